#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace kv {
class GameObject;
}

namespace kav {

// The developer's panel in the cafe: buttons that jump quests along, claim quest chains, add to
// the balances and move the clock, for testing the story and the economy. Each button calls one
// method; the panel is in the scene only when the game runs in developer mode.
class CheatController final : public kv::Component {
public:
    kv::Ref<kv::GameObject> cheatButtons;

    void ClaimmAllNPC();         // every staff and shaman chain claimed
    void CheatShaman2();         // the second shaman's three quests along by one
    void CheatQuest();           // chapter 1's quests 1-9 along by one
    void CheatAllQuestClear();   // chapter 1's quests 1-10 claimed
    void CheatQuest2();          // chapter 2's 1-25 along by one
    void CheatAllQuest2Clear();  // chapter 2's 1-26 claimed
    void CheatQuest3();          // chapter 3's 1-37 along by one
    void CheatAllQuest3Clear();  // chapter 3's 1-37 claimed
    void CheatQuest4();          // chapter 4's 1-9 along by one
    void CheatAllQuest4Clear();  // chapter 4's 1-9 claimed
    void CheatQuestCustomer();   // the customer chains along by 25
    void CheatQuestTeleport();   // the first teleport along by 5, the others by 25
    void CheatTime();            // the clock an hour on
    void CheatMoney();           // Lp100.000.000, 1.000 Sp, 100 Gold and 10.000 Wp more

    void Start() override;
};

}  // namespace kav
