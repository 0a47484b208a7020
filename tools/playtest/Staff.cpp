#include "Staff.hpp"

#include "Desk.hpp"
#include "DeskClicks.hpp"
#include "Hands.hpp"
#include "Menus.hpp"
#include "Walking.hpp"
#include "content/places/Daylight.hpp"
#include "content/places/Spots.hpp"
#include "engine/scene/Transform.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/npc/InternetNPCScript.hpp"
#include "game/player/PlayerInteractScript.hpp"
#include "game/player/PlayerScript.hpp"
#include "game/quests/NPCQuestScript.hpp"
#include "game/quests/OnTriggerEnterNPCQuest.hpp"
#include "game/quests/QuestManager.hpp"
#include "game/save/SaveLoadDataManager.hpp"

#include <cmath>
#include <string>

namespace kv::playtest {

namespace {

GameObject& Person(Playtest& t, std::string_view who) {
    GameObject* go = t.runtime().Find("Street/Staff/" + std::string(who));
    if (!go) throw Playtest::Failed{"find " + std::string(who), "the street has no such staff member"};
    return *go;
}

void Face(Playtest& t, const std::string& step, const Vector3& at) {
    const Vector3 eye = ThePlayer(t).transform().position();
    TurnTo(t, step, std::atan2(at.x - eye.x, at.z - eye.z) * math::Rad2Deg);
}

}  // namespace

void TalkTo(Playtest& t, GameObject& person, const std::string& name) {
    auto* giver = person.GetComponent<kav::NPCQuestScript>();
    if (!giver || !giver->currentQuest()) throw Playtest::Failed{"talk to the " + name, "he has no quest to give"};
    kav::PlayerScript& hands = TheHands(t);
    auto talking = [&] {
        const kav::PlayerInteractScript* reach = hands.playerInteractScript();
        auto* talk = reach ? dynamic_cast<kav::OnTriggerEnterNPCQuest*>(reach->CurrentTriggerEvent()) : nullptr;
        return talk && talk->questScript.get() == giver;
    };
    RunAfter(t, "walk up to the " + name, person, 40, 0.9f);
    // Leaving a neighbour's volume on the way in drops the prompt: a step back and in again brings it.
    if (!talking()) {
        const Vector3 here = ThePlayer(t).transform().position(), at = person.transform().position();
        WalkTo(t, "step back from the " + name, here + (here - at) * 2.0f, 4, 0.3f);
        RunAfter(t, "walk up to the " + name + " again", person, 10, 0.9f);
    }
    Face(t, "face the " + name, person.transform().position());
    t.Step("stand where the " + name + " can be talked to", 3, talking);
    t.SavePicture("talk-" + name);
    t.player().Tap(Key::F);
}

void TalkToStaff(Playtest& t, std::string_view who) {
    GameObject& person = Person(t, who);
    const auto* giver = person.GetComponent<kav::NPCQuestScript>();
    const kav::QuestNPC* quest = giver ? giver->currentQuest() : nullptr;
    const std::string id = quest ? quest->QuestID : "", name(who);
    TalkTo(t, person, name);
    t.Step("the " + name + " takes the finished quest", 2,
           [&] { return kav::QuestManager::Instance()->IsCompletedQuestClaimed(id); });
}

// The staff app's caption in the player's language.
std::string_view StaffLabel() {
    return kav::SaveLoadDataManager::Instance()->GetLanguage() == kav::Language::English ? "Staff" : "Karyawan";
}

// The desk's walk starts from the cafe's front, where the player comes into the street.
void ToTheCafeFront(Playtest& t) {
    WalkTo(t, "go back to the cafe's front", kav::content::StreetSpot("PlayerStart").position, 30);
}

void PayStaffAtDesk(Playtest& t) {
    ToTheCafeFront(t);
    SitAtDesk(t);
    OpenDeskApp(t, StaffLabel(), "StaffWindow");
    GameObject* window = FindNamed(t.runtime(), "StaffWindow");
    for (const char* card : {"Guard", "Electrician"}) {
        GameObject* cardGo = window ? FindNamed(window->transform(), card) : nullptr;
        Transform* pay = cardGo ? cardGo->transform().Find("Pay") : nullptr;
        if (!pay) throw Playtest::Failed{"pay the staff", std::string("the staff app has no pay button for ") + card};
        ClickInWorld(t, pay->gameObject());
        t.Play(0.3f);
    }
    t.SavePicture("staff-app-paid");
    CloseDeskApp(t);
    StandUp(t);
}

void CallTheTechnician(Playtest& t) {
    kav::GameManager* gm = kav::GameManager::Instance();
    t.Step("the internet is cut", 1, [&] { return gm && gm->IsInternetMati(); });
    ToTheCafeFront(t);
    SitAtDesk(t);
    OpenDeskApp(t, "Internet", "InternetWindow");
    GameObject* window = FindNamed(t.runtime(), "InternetWindow");
    GameObject* tile = window ? FindNamed(window->transform(), "CallSlow") : nullptr;
    Transform* call = tile ? tile->transform().Find("Call") : nullptr;
    if (!call) throw Playtest::Failed{"call the technician", "the internet app has no slow call"};
    ClickInWorld(t, call->gameObject());
    auto* technician = Person(t, "Technician").GetComponent<kav::InternetNPCScript>();
    t.Step("mas Dorin sets off for the router", 2,
           [&] { return technician->State() != kav::TeknisiInternetState::Standby; });
    CloseDeskApp(t);
    StandUp(t);
    t.Step("mas Dorin mends the router", 90, [&] { return !gm->IsInternetMati(); });
    Face(t, "watch mas Dorin leave", technician->transform().position());
    t.SavePicture("technician-done");
    t.Step("mas Dorin is back in his corner", 120,
           [&] { return technician->State() == kav::TeknisiInternetState::Standby; });
}

void TourStaff(Playtest& t) {
    t.runtime().LoadScene("street");
    WaitForTheCafeToLoad(t);
    kav::content::SetTimeOfDay(kav::content::kNoon);
    t.Play(0.5f);
    for (const char* who : {"Guard", "Shaman1"}) {
        Face(t, std::string("look at the ") + who + "'s quest", Person(t, who).transform().position());
        t.SavePicture(std::string("staff-quest-") + who);
    }
    SitAtDesk(t);
    OpenDeskApp(t, StaffLabel(), "StaffWindow");
    t.SavePicture("staff-app");
    CloseDeskApp(t);
    OpenDeskApp(t, "Internet", "InternetWindow");
    t.SavePicture("internet-app");
    CloseDeskApp(t);
    StandUp(t);
}

}  // namespace kv::playtest
