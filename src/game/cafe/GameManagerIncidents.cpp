// The cafe's incidents: the bomber, power and internet rolls on their timers, and the mass
// changes of every seat for a kids' fight and a ghost.
#include "engine/scene/Runtime.hpp"
#include "game/cafe/ComputerSetScript.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/npc/BocahNPCScript.hpp"
#include "game/npc/CustomerNPCScript.hpp"
#include "game/npc/CustomerNPCSpawner.hpp"
#include "game/npc/NPCListrikScript.hpp"

#include <array>

namespace kav {

namespace {

// An incident happens when its chance is above a draw from 1 to 99: a chance of 1 never does,
// one above 99 always.
bool Rolls(float chance) { return chance > static_cast<float>(kv::RT().random().Range(1, 100)); }

// The timer runs by the frame's scaled time; true once it reaches the period, and then it restarts.
bool PeriodDone(float& timer, float period) {
    timer += kv::RT().time().deltaTime;
    if (timer < period) return false;
    timer = 0;
    return true;
}

void KidRunsOff(kv::Ref<BocahNPCScript>& slot) {
    if (BocahNPCScript* kid = slot.get()) kid->Kabur();
    slot = nullptr;
}

}  // namespace

void GameManager::IncidentsStep() {
    if (_isKaveloOpen && PeriodDone(timerBomber, bomberSpawnDurSec) && !computers.empty() &&
        Rolls(percentageChanceSpawnBomber))
        if (CustomerNPCSpawner* spawner = customerSpawner.get()) spawner->SpawnBomberRandomTarget();

    // A paid electrician keeps the power on: the timer stands while he is on duty.
    const NPCListrikScript* electrician = TukangListrikScript.get();
    if (!_isMatiLampu && !(electrician && electrician->IsOnDuty()) &&
        PeriodDone(_currentMatiLampuDur, TriggerChanceMatiLampuDur) && Rolls(PercentageChanceMatiLampu))
        SetIsMatiLampu(true);

    // A roll during a cut repeats the cut's effects, its pop-up among them.
    if (PeriodDone(_currentInternetMatiDur, TriggerChanceInternetMatiDur) && Rolls(GetCalculatedPercentage()))
        SetIsInternetMati(true);
}

// Seats may leave the list while they are told something.
std::vector<kv::Ref<ComputerSetScript>> GameManager::SeatsCopy() const { return computers; }

float GameManager::GetCalculatedPercentage() const {
    static constexpr std::array<float, 3> kRouterCuts{10, 15, 20};
    float chance = PercentageChanceInternetMati;
    for (std::size_t i = 0; i < kRouterCuts.size(); ++i)
        if (IsRouterUpgrade[i]) chance -= kRouterCuts[i];
    return chance;
}

void GameManager::BocahBerantem(ComputerSetScript* pcTempatBerantem) {
    if (_isLagiBerantem) return;
    SetIsLagiBerantem(true);
    for (const kv::Ref<ComputerSetScript>& ref : SeatsCopy()) {
        ComputerSetScript* seat = ref.get();
        if (!seat) continue;
        if (CustomerNPCScript* cust = seat->customer.get()) {
            seat->ReactivateControllerInUse();
            cust->DeactivateControllerOnHand();
            cust->Kabur();
            seat->customer = nullptr;
        }
        if (seat != pcTempatBerantem) {
            KidRunsOff(seat->bocah1);
            KidRunsOff(seat->bocah2);
        }
        seat->SetState(PCState::Reserved);
    }
}

void GameManager::SelesaiBerantem() {
    if (!_isLagiBerantem) return;
    SetIsLagiBerantem(false);
    if (_isMatiLampu) return;
    for (const kv::Ref<ComputerSetScript>& ref : SeatsCopy())
        if (ComputerSetScript* seat = ref.get()) seat->SetState(PCState::Standby);
}

void GameManager::AdaHantu() {
    if (computers.empty() || _isLagiBerantem) return;
    for (const kv::Ref<ComputerSetScript>& ref : SeatsCopy()) {
        ComputerSetScript* seat = ref.get();
        if (!seat) continue;
        if (CustomerNPCScript* cust = seat->customer.get()) cust->Kabur();
        seat->customer = nullptr;
        KidRunsOff(seat->bocah1);
        KidRunsOff(seat->bocah2);
        seat->SetState(PCState::Standby);
    }
}

}  // namespace kav
