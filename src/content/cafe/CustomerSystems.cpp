/*
 * Sets up the cafe's customers on one object under the managers: the spawner with its street ends
 * and templates, the NPC manager, and the skin and hair palettes. The game manager then receives
 * references to all three. It relies on the scene's root and managers existing, on the street's
 * spots being in place, and on the customer templates being registered.
 */
#include "content/cafe/CafeScene.hpp"

#include "content/characters/Customers.hpp"
#include "content/kit/Props.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/npc/CustomerNPCSpawner.hpp"
#include "game/npc/NPCManager.hpp"
#include "game/npc/RandomColorManager.hpp"

namespace kav::content {

using namespace kv;

namespace {

// Looks the templates up by path and keeps the order given, so the content must be registered
// before the scene is built.
CustomerNPCSpawner::Templates Of(std::initializer_list<std::string_view> paths) {
    CustomerNPCSpawner::Templates out;
    for (std::string_view p : paths) out.push_back(RT().resources().LoadTemplate(std::string(p)));
    return out;
}

}  // namespace

void AddCustomerSystems(CafeScene& scene) {
    GameObject* go = AddNode(scene.managers, "CustomerSpawner");
    auto* spawner = go->AddComponent<CustomerNPCSpawner>();
    // They come from both ends of the street and go back the way they came.
    if (Transform* spots = scene.root->transform().Find("Spots"))
        for (const char* name : {"CustomerSpawnWest", "CustomerSpawnEast"})
            if (Transform* spot = spots->Find(name)) spawner->spawnPoints.emplace_back(spot);
    // A missing spot is skipped silently above; only the loss of both is logged, and set-up still
    // goes on.
    if (spawner->spawnPoints.empty()) Log::Error("The street has no customer spawn spots");
    spawner->customerPrefab = Of({customers::kCustomer});
    spawner->bocahSMPPrefab = Of({customers::kSchoolboy});
    spawner->sultanPrefab = Of({customers::kRichMan});
    spawner->sultanGoldPrefab = Of({customers::kGoldRichMan});
    spawner->custPCPelitoPrefab = Of({customers::kPelitoFan});
    // Shares its template with the PC list above; what differs is the spawner's list, not the
    // person's look.
    spawner->custConsolePelitoPrefab = Of({customers::kPelitoFan});
    spawner->alienPrefab = Of({customers::kAlien});
    spawner->bocahAlienPrefab = Of({customers::kAlienKid});
    spawner->bocahSMPConsolePrefab = Of({customers::kSchoolboy});
    spawner->bocahSDConsolePrefab = Of({customers::kKid});

    auto* npcs = go->AddComponent<NPCManager>();
    npcs->alienBocahSpawnChance = 30;
    npcs->guruKeAlienSpawnChance = 20;

    auto* colors = go->AddComponent<RandomColorManager>();
    colors->skinColors = scene.data.looks.skin;
    colors->hairColors = scene.data.looks.hair;

    // Without a game manager the components still exist, but nothing is pointed at them here.
    if (GameManager* gm = scene.gameManager) {
        gm->customerSpawner = spawner;
        gm->randomColorManager = colors;
        gm->npcManager = npcs;
    }
}

}  // namespace kav::content
