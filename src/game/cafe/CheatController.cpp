/*
 * Turns the panel's buttons into calls on the quest manager, the game manager or the clock. The
 * quest buttons build a list of quest ids, numbered or spelled out, and hand it to Claim or
 * Progress, which pass the ids on one at a time in list order. Nothing is remembered between
 * presses, so progress pressed twice is sent twice, and a button whose manager is absent does
 * nothing.
 */
#include "game/cafe/CheatController.hpp"

#include "engine/scene/GameObject.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/DayNightManager.hpp"
#include "game/quests/QuestManager.hpp"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace kav {

namespace {

// "Chapter2-1" .. "Chapter2-25": every number from first to last, in ascending order.
std::vector<std::string> Numbered(std::string_view prefix, int first, int last) {
    std::vector<std::string> ids;
    for (int n = first; n <= last; ++n) ids.push_back(std::string(prefix) + std::to_string(n));
    return ids;
}

void Claim(const std::vector<std::string>& ids) {
    if (QuestManager* quests = QuestManager::Instance())
        for (const std::string& id : ids) quests->ClaimCompletedQuest(id);
}

void Progress(const std::vector<std::string>& ids, int amount) {
    if (QuestManager* quests = QuestManager::Instance())
        for (const std::string& id : ids) quests->AddQuestProgress(id, amount);
}

// Each view is copied into a string of its own, so the list doesn't depend on the text passed in.
std::vector<std::string> Ids(std::initializer_list<std::string_view> ids) { return {ids.begin(), ids.end()}; }

}  // namespace

void CheatController::Start() {
    if (kv::GameObject* buttons = cheatButtons.get()) buttons->SetActive(true);
}

void CheatController::ClaimmAllNPC() {
    // Shaman2 and Shaman2-1 to Shaman2-3 are separate ids, so both forms are listed.
    Claim(Ids({"Satpam1", "Satpam2", "Shaman1", "Shaman2", "Shaman3", "Listrik1", "Listrik2", "Emak1", "Emak2",
               "Shaman2-1", "Shaman2-2", "Shaman2-3"}));
}

void CheatController::CheatShaman2() { Progress(Numbered("Shaman2-", 1, 3), 1); }
void CheatController::CheatQuest() { Progress(Numbered("Chapter1-", 1, 9), 1); }
// Reaches one quest further than CheatQuest: 1 to 10 against 1 to 9.
void CheatController::CheatAllQuestClear() { Claim(Numbered("Chapter1-", 1, 10)); }
void CheatController::CheatQuest2() { Progress(Numbered("Chapter2-", 1, 25), 1); }
void CheatController::CheatAllQuest2Clear() { Claim(Numbered("Chapter2-", 1, 26)); }
void CheatController::CheatQuest3() { Progress(Numbered("Chapter3-", 1, 37), 1); }
void CheatController::CheatAllQuest3Clear() { Claim(Numbered("Chapter3-", 1, 37)); }
void CheatController::CheatQuest4() { Progress(Numbered("Chapter4-", 1, 9), 1); }
void CheatController::CheatAllQuest4Clear() { Claim(Numbered("Chapter4-", 1, 9)); }

void CheatController::CheatQuestCustomer() {
    Progress(Ids({"CustSultanGold1", "CustSultanGold2", "CustSultanGold3", "CustBocahSMP1", "CustBocahSMP2",
                  "CustBocahSMP3", "CustAlien1", "CustAlien2", "CustAlien3"}),
             25);
}

// These ids have no dash: teleport1 gets 5, and teleport2 to teleport6 get 25 each.
void CheatController::CheatQuestTeleport() {
    Progress({"teleport1"}, 5);
    Progress(Numbered("teleport", 2, 6), 25);
}

void CheatController::CheatTime() {
    if (GameManager* gm = GameManager::Instance())
        if (DayNightManager* clock = gm->dayNightManager.get()) clock->timeOfDay += 1;
}

// Through the balances' own setters, so the integer ones meet their ceilings like any change.
void CheatController::CheatMoney() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    gm->SetMoney(gm->Money() + 100'000'000.0f);
    // The sum is made in 64 bits, so a balance near the 32-bit top, such as 2,147,483,000 plus
    // 1,000, reaches the setter whole instead of overflowing.
    gm->SetSpecialToken(std::int64_t{gm->SpecialToken()} + 1'000);
    gm->SetGold(std::int64_t{gm->Gold()} + 100);
    gm->SetWP(std::int64_t{gm->WP()} + 10'000);
}

}  // namespace kav
