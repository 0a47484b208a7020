#include "content/cafe/CafeScene.hpp"
#include "content/characters/PersonAnimation.hpp"
#include "content/characters/StaffPeople.hpp"
#include "content/kit/Props.hpp"
#include "content/places/Spots.hpp"
#include "engine/scene/Transform.hpp"
#include "game/quests/NPCCustomerQuestScript.hpp"

namespace kav::content {

using namespace kv;

namespace {

struct CustomerGiver {
    const char* name;
    PersonRole role;
    QuestNPCType type;
    const char* waits;  // his spot across the road, facing the cafe
    LanguageTexts talk;
};

}  // namespace

// Three customers who each want the cafe to serve their kind; with the chain done they walk off
// down the road and are gone for good.
void AddCustomerGivers(CafeScene& scene) {
    const CustomerGiver givers[] = {
        {"Sultan",
         PersonRole::RichMan,
         QuestNPCType::CustSultanGold,
         "SultanWaits",
         {"Talk to the sultan", "Ngobrol dengan sultan"}},
        {"Student",
         PersonRole::Schoolkid,
         QuestNPCType::CustBocahSMP,
         "StudentWaits",
         {"Talk to the student", "Ngobrol dengan anak SMP"}},
        {"AlienTourist",
         PersonRole::Alien,
         QuestNPCType::CustAlien,
         "AlienTouristWaits",
         {"Talk to the alien tourist", "Ngobrol dengan turis alien"}},
    };
    Transform* spots = scene.root->transform().Find("Spots");
    Transform* away = spots ? spots->Find("CustomerSpawnEast") : nullptr;
    GameObject* holder = AddNode(scene.root, "CustomerGivers");
    for (const CustomerGiver& g : givers) {
        StaffBody b = BuildStaffBody(g.name, g.role, RoleLook(g.role), person::MakeController(), 1.3f);
        const Spot& spot = StreetSpot(g.waits);
        b.root->transform().SetPositionAndRotation(spot.position, math::Euler(0, spot.yaw, 0));
        b.root->transform().SetParent(&holder->transform(), true);
        b.root->AddComponent<NPCCustomerQuestScript>()->finishedPos = away;
        AddQuestGiver(b.root, g.type, g.talk[0], g.talk[1]);
        b.root->SetActive(true);
    }
}

}  // namespace kav::content
