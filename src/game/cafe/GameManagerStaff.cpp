/*
 * Puts the staff characters into their hired state, carries the guard's and electrician's paid
 * time in from the save record and out to the save, and marks router upgrades. Hiring has two
 * entries: one for a day that starts with the quest chain already done, one for the moment the
 * chain ends. Both also update the salary panel for the guard and the electrician; the other three
 * characters have no panel step. Characters and the panel are tested for null one by one, so a
 * missing one skips only its own step.
 */
#include "game/cafe/GajiManager.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/cafe/InternetManager.hpp"
#include "game/npc/EmakScript.hpp"
#include "game/npc/NPCListrikScript.hpp"
#include "game/npc/SatpamScript.hpp"
#include "game/npc/ShamanScript.hpp"
#include "game/quests/QuestNPC.hpp"
#include "game/save/SaveLoadDataManager.hpp"

namespace kav {

// A chain finished in an earlier visit: he starts the day at his post.
void GameManager::SetNPCUnlock(QuestNPCType type) {
    GajiManager* salaries = GajiManager::Instance();
    switch (type) {
        case QuestNPCType::Satpam:
            // The type needs its full name here because the member SatpamScript hides the class of
            // the same name inside GameManager; the shaman cases do the same.
            if (::kav::SatpamScript* guard = SatpamScript.get()) guard->SetHiredAtStart();
            if (salaries) salaries->SetSatpamLockPanel();
            break;
        case QuestNPCType::Listrik:
            if (NPCListrikScript* electrician = TukangListrikScript.get()) electrician->SetHiredAtStart();
            if (salaries) salaries->SetTukangListrikLockPanel();
            break;
        case QuestNPCType::Emak:
            if (EmakScript* mother = emakScript.get()) mother->SetHiredAtStart();
            break;
        case QuestNPCType::Shaman:
            if (::kav::ShamanScript* shaman = ShamanScript.get()) shaman->SetHiredAtStart();
            break;
        case QuestNPCType::Shaman2:
            if (::kav::Shaman2Script* shaman = Shaman2Script.get()) shaman->SetHiredAtStart();
            break;
        default:
            break;
    }
}

// The chain's last quest just claimed: hired, he walks to his post.
void GameManager::UnlockNPC(QuestNPCType type) {
    GajiManager* salaries = GajiManager::Instance();
    switch (type) {
        case QuestNPCType::Satpam:
            if (::kav::SatpamScript* guard = SatpamScript.get()) guard->SetState(SatpamState::WalkBack);
            if (salaries) salaries->SetSatpamLockPanel();
            break;
        case QuestNPCType::Listrik:
            // The electrician runs on the guard's state enum, as both shamans below run on the
            // mother's.
            if (NPCListrikScript* electrician = TukangListrikScript.get()) electrician->SetState(SatpamState::WalkBack);
            if (salaries) salaries->SetTukangListrikLockPanel();
            break;
        case QuestNPCType::Emak:
            if (EmakScript* mother = emakScript.get()) {
                // For the mother and the shamans the flag is set here, before the state change, so
                // SetState already runs on a hired character.
                mother->isHired = true;
                mother->SetState(EmakState::WalkBack);
            }
            break;
        case QuestNPCType::Shaman:
            if (::kav::ShamanScript* shaman = ShamanScript.get()) {
                shaman->isHired = true;
                shaman->SetState(EmakState::WalkBack);
            }
            break;
        case QuestNPCType::Shaman2:
            if (::kav::Shaman2Script* shaman = Shaman2Script.get()) {
                shaman->isHired = true;
                shaman->SetState(EmakState::WalkBack);
            }
            break;
        default:
            break;
    }
}

// Also when they are not hired: the paid time waits for them.
void GameManager::PayStaffAtStart(const PlayerSaveData& record) {
    if (NPCListrikScript* electrician = TukangListrikScript.get())
        electrician->PayListrik(record.TukangListrikDuration);
    if (::kav::SatpamScript* guard = SatpamScript.get()) guard->PaySatpam(record.SatpamDuration);
}

void GameManager::SaveStaffTimers() {
    ::kav::SatpamScript* guard = SatpamScript.get();
    NPCListrikScript* electrician = TukangListrikScript.get();
    // One call stores both timers, so with either character absent nothing is written rather than
    // half a pair.
    if (!guard || !electrician) return;
    SaveLoadDataManager::Instance()->SaveNPCTimer(guard->timerPay, electrician->timerPay, false);
}

void GameManager::SetRouterUpgrade(int index) {
    // The index is used as a subscript directly, so it must lie inside IsRouterUpgrade. The flag
    // goes first because the call below rewrites the chance text from GameManager's current
    // percentage.
    IsRouterUpgrade[static_cast<std::size_t>(index)] = true;
    if (InternetManager* internet = InternetManager::Instance()) internet->SetSpecialItemPurchased(index);
}

}  // namespace kav
