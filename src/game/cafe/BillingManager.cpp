/*
 * Keeps two parallel lists of billing rows, for the window and the tablet, in which a row's index
 * is also its seat's index in GameManager's computers. A seat pushes its state and proposal in by
 * index, and the row's buttons call straight back into that seat. When play ends the seat calls
 * PayBilling, which credits the balances and queues the money sound. Adding, removing and
 * renumbering treat both lists alike, because lookups by index rely on them staying in step.
 */
#include "game/cafe/BillingManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "game/cafe/BillingPrefab.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/DayNightManager.hpp"
#include "game/core/TextFormat.hpp"
#include "game/core/UIUtilityManager.hpp"

#include <fmt/format.h>
#include <cmath>

namespace kav {

namespace {

constexpr const char* kMoneyClip = "receiveMoney";
constexpr float kMoneySoundGap = 0.2f;

}  // namespace

// Returns null when the template gives no object or one without a BillingPrefab, destroying what
// was made; CreatePC still stores that null, which keeps later indices aligned.
BillingPrefab* BillingManager::MakeRow(ComputerSetScript* css, kv::Transform* parent, int number) {
    kv::GameObject* go = kv::Instantiate(UIBillingPrefab, parent);
    auto* row = go ? go->GetComponent<BillingPrefab>() : nullptr;
    if (!row) {
        kv::Log::Error("BillingManager: the billing row template has no BillingPrefab");
        if (go) kv::Destroy(go);
        return nullptr;
    }
    // Set ahead of SetNumber, which picks the CONSOLE or PC prefix from it.
    row->isConsole = css->isConsoleSet;
    row->SetNumber(number);
    // The handlers hold a Ref and test it at each click, since the seat may be gone by then.
    kv::Ref<ComputerSetScript> seat = css;
    if (row->Accept)
        row->Accept->onClick.Add([seat] {
            if (seat) seat->AcceptBilling();
        });
    if (row->Reject)
        row->Reject->onClick.Add([seat] {
            if (seat) seat->RejectBilling();
        });
    return row;
}

void BillingManager::CreatePC(ComputerSetScript* css) {
    if (!css) return;
    ListBillingPC.emplace_back(MakeRow(css, BillingSpawnParent.get(), static_cast<int>(ListBillingPC.size()) + 1));
    ListBillingTablet.emplace_back(
        MakeRow(css, BillingSpawnParentTablet.get(), static_cast<int>(ListBillingTablet.size()) + 1));
}

void BillingManager::RemoveListBillingPC(int index) {
    for (auto* list : {&ListBillingPC, &ListBillingTablet}) {
        if (index < 0 || static_cast<std::size_t>(index) >= list->size()) continue;
        // Read out before the erase, which removes the slot it comes from.
        BillingPrefab* row = (*list)[static_cast<std::size_t>(index)].get();
        list->erase(list->begin() + index);
        if (row) kv::Destroy(&row->gameObject());
    }
    UpdatePCNumber();
}

// An empty slot is skipped but still uses up its number: row, null, row are numbered 1 and 3.
void BillingManager::UpdatePCNumber() {
    for (auto* list : {&ListBillingPC, &ListBillingTablet})
        for (std::size_t i = 0; i < list->size(); ++i)
            if (BillingPrefab* row = (*list)[i].get()) row->SetNumber(static_cast<int>(i) + 1);
}

void BillingManager::SetBillingState(int index, PCState state) {
    for (auto* list : {&ListBillingPC, &ListBillingTablet})
        if (index >= 0 && static_cast<std::size_t>(index) < list->size())
            if (BillingPrefab* row = (*list)[static_cast<std::size_t>(index)].get()) row->SetBillingState(state);
}

void BillingManager::SetBillingProposal(int index, float durationSeconds, float totalBonus, bool isSultan,
                                        CustomerType custType, bool isConsoleSet, float totalWP) {
    const float hours = durationSeconds / TIME_DIVIDER;
    for (auto* list : {&ListBillingPC, &ListBillingTablet}) {
        if (index < 0 || static_cast<std::size_t>(index) >= list->size()) continue;
        BillingPrefab* row = (*list)[static_cast<std::size_t>(index)].get();
        if (!row) continue;
        // An alien pays his bonus in special tokens; the price shown is the bonus.
        const float val = custType == CustomerType::Alien
                              ? totalBonus
                              : GetInitialBillingPrice(durationSeconds, totalBonus, isSultan, isConsoleSet);
        row->SetBillingProposal(val, hours, custType, totalWP);
    }
}

// The duration is matched by exact float equality, so it has to be a value from the same table, as
// GetRandomBillingDuration draws it; no match logs a warning and gives 0. With a base of 100, 2
// money per point and a bonus of 5 the price is 110, which a sultan factor of 2 and a night factor
// of 1.5 raise to 330.
float BillingManager::GetInitialBillingPrice(float duration, float bonus, bool isSultan, bool isConsoleSet) const {
    const std::vector<Billing>& table = isConsoleSet ? _consoleBillings : _billings;
    const Billing* row = nullptr;
    for (const Billing& b : table)
        if (b.BillingDuration == duration) {
            row = &b;
            break;
        }
    if (!row) {
        kv::Log::Warning("BillingManager: no billing row for {} s", duration);
        return 0;
    }
    const GameManager* gm = GameManager::Instance();
    float price = row->BillingPrice + row->BillingBonusMultiplier * bonus;
    if (isSultan && gm) price *= gm->sultanPayMultiplier;
    if (gm && gm->dayNightManager && gm->dayNightManager->IsNight()) price *= gm->NightBillingMultiplier();
    return price;
}

float BillingManager::GetRandomBillingDuration(CustomerType custType, bool isConsoleSet) {
    if (custType == CustomerType::Alien) return ALIEN_DURATION_BILLING;
    const std::vector<Billing>& table = isConsoleSet ? _consoleBillings : _billings;
    if (table.empty()) {
        kv::Log::Error("BillingManager: the {} billing table is empty", isConsoleSet ? "console" : "PC");
        return ALIEN_DURATION_BILLING;
    }
    // Range leaves out its upper bound, so four rows draw 0 to 3 and the index stays inside the
    // table.
    const int pick = kv::RT().random().Range(0, static_cast<int>(table.size()));
    return table[static_cast<std::size_t>(pick)].BillingDuration;
}

// WP is credited whatever the customer type, then an alien adds tokens and the others add money.
// The price is worked out again here, so night counts as it stands at payment.
float BillingManager::PayBilling(float duration, float bonus, bool isAngry, bool isSultan, CustomerType custType,
                                 bool isConsoleSet, float totalWP) {
    GameManager* gm = GameManager::Instance();
    if (gm) gm->SetWP(gm->WP() + kv::math::RoundToInt(totalWP));
    float paid = 0;
    std::string message;
    if (custType == CustomerType::Alien) {
        // The fraction is dropped before the credit: a bonus of 12.7 adds 12 tokens.
        if (gm) gm->SetSpecialToken(gm->SpecialToken() + kv::math::SaturateToInt(std::trunc(bonus)));
        message = fmt::format("+ Sp{}    + Wp{}", bonus, totalWP);
        paid = bonus;
    } else {
        float price = GetInitialBillingPrice(duration, bonus, isSultan, isConsoleSet);
        // The percentage is the share still paid, not the part taken off: at 40 a price of 200
        // becomes 80.
        if (isAngry && gm) price = price * gm->angryCustomerPayReductionPercent / 100;
        if (gm) gm->SetMoney(gm->Money() + price);
        message = fmt::format("+ Lp{}    + Wp{}", TextFormat::CurrencyDigit(price), totalWP);
        paid = price;
    }
    UIUtilityManager::Instance()->PopUpText(message, payPopUpTextDur);
    QueueAudioRecieveMoney();
    return paid;
}

void BillingManager::AcceptAllBilling() {
    // One list is enough, because the tablet's row leads to the same seat; AcceptBilling ignores a
    // seat that isn't waiting for an answer.
    for (const auto& row : ListBillingPC)
        if (row && row->Accept) row->Accept->onClick.Invoke();
}

// Payments that come close together are heard one after another, a short gap apart.
void BillingManager::QueueAudioRecieveMoney() {
    // An empty queue means no clip is within its gap, so this test has to come before the new
    // entry is added.
    if (_audioQueue.empty()) PlayAudioRecieveMoney();
    _audioQueue.emplace_back(kMoneyClip);
}

void BillingManager::PlayAudioRecieveMoney() {
    AudioManager::Instance()->PlayAudio(kMoneyClip);
    kv::tween::DelayedCall(
        kMoneySoundGap,
        [this] {
            if (_audioQueue.empty()) return;
            // The front entry stands for the clip already started and leaves only after the gap,
            // so payments in between queue up instead of sounding at once.
            _audioQueue.pop_front();
            if (!_audioQueue.empty()) PlayAudioRecieveMoney();
        },
        this);
}

// Pairs row i with computer i and stops at the shorter list. After 30 of 120 seconds the row is
// given 90 left of 120.
void BillingManager::UpdateTimeViews(const std::vector<kv::Ref<BillingPrefab>>& rows) {
    const GameManager* gm = GameManager::Instance();
    if (!gm) return;
    for (std::size_t i = 0; i < rows.size() && i < gm->computers.size(); ++i) {
        const ComputerSetScript* seat = gm->computers[i].get();
        if (rows[i] && seat && seat->ShouldUpdateBilling())
            rows[i]->UpdateBilling(seat->billingDuration - seat->timer, seat->billingDuration);
    }
}

void BillingManager::Update() {
    if (_isWindowOpen) UpdateTimeViews(ListBillingPC);
    if (_isTabletOpen) UpdateTimeViews(ListBillingTablet);
}

}  // namespace kav
