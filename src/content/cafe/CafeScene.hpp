#pragma once
#include "content/data/ContentData.hpp"
#include "game/quests/QuestNPC.hpp"

#include <string>

namespace kv {
class GameObject;
}

namespace kav {
class GameManager;
class NPCQuestScript;
class QuestRewardManager;
class StoryReferenceManager;
}  // namespace kav

namespace kav::content {

// What the pieces of the cafe scene hang their objects on. The scene is built inactive; each
// piece adds its objects and sets the game manager's references to them, and the scene wakes
// once all are in.
struct CafeScene {
    const ContentData& data;
    kv::GameObject* root = nullptr;      // "Street": the town
    kv::GameObject* managers = nullptr;  // "Managers": the cafe's per-scene managers
    kv::GameObject* player = nullptr;    // the player root
    kv::GameObject* hud = nullptr;       // the screen canvas of the HUD
    GameManager* gameManager = nullptr;
    StoryReferenceManager* storyReferences = nullptr;  // the chapters' shared objects
    QuestRewardManager* questRewards = nullptr;        // rewards paid at the claim
};

// In the order the scene calls them.
void AddGameManager(CafeScene& scene);      // the hub, the pause menu, the wallet, the guidebook
void AddPlayerParts(CafeScene& scene);      // hands, look prompt, interaction, hotbar
void AddItemSystems(CafeScene& scene);      // the registry, placing, the item parent, drop areas
void AddSeatSystems(CafeScene& scene);      // billing
void AddCustomerSystems(CafeScene& scene);  // the spawner and the look palettes
void AddOperatorDesk(CafeScene& scene);     // the desk, its screen, the tablet, the shop computer
void AddStaff(CafeScene& scene);            // the guard, mother, electrician, technician, shamans
void AddCustomerGivers(CafeScene& scene);   // the sultan, the student and the alien who want their kind served
void AddThreats(CafeScene& scene);          // the incidents' tuning, the troublemakers and their spots
void AddDecorations(CafeScene& scene);      // posters, paint and discs: the registry, the walls
void AddFuseBox(CafeScene& scene);          // the fuse box's wire panel and the cafe in a power cut
void AddPolice(CafeScene& scene);           // the police's rules, the post's officers and prisoners
void AddStory(CafeScene& scene);            // the chapters' shared objects, the claim's rewards, the skip
void AddDevTools(CafeScene& scene);         // the cheat panel, in developer mode only

// A quest giver on a person: his own body takes deliveries, a volume round him takes the talk.
NPCQuestScript* AddQuestGiver(kv::GameObject* person, QuestNPCType type, std::string en, std::string id);

}  // namespace kav::content
