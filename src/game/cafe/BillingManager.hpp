#pragma once
#include "engine/scene/Ref.hpp"
#include "engine/scene/Resources.hpp"
#include "game/cafe/ComputerSetScript.hpp"
#include "game/core/Singleton.hpp"
#include "game/npc/CustomerTypes.hpp"

#include <deque>
#include <string>
#include <vector>

namespace kv {
class Transform;
}

namespace kav {

class BillingPrefab;

// One row of a billing table: a play time the customer may ask for and what it costs.
struct Billing {
    float BillingDuration = 0;         // seconds of play
    float BillingBonusMultiplier = 0;  // money per bonus point
    float BillingPrice = 0;            // base price
};

// The billing rows of the operator screen and the tablet, one per working seat in the order of
// GameManager.computers, the price tables, and payment.
class BillingManager final : public SceneInstance<BillingManager> {
public:
    static constexpr float ALIEN_DURATION_BILLING = 120;  // seconds
    static constexpr float TIME_DIVIDER = 60;             // seconds per hour shown

    kv::TemplateRef UIBillingPrefab;                  // a row, with a BillingPrefab on its root
    kv::Ref<kv::Transform> BillingSpawnParent;        // the billing window's rows
    kv::Ref<kv::Transform> BillingSpawnParentTablet;  // the tablet's rows
    std::vector<kv::Ref<BillingPrefab>> ListBillingPC, ListBillingTablet;
    std::vector<Billing> _billings, _consoleBillings;
    kv::Ref<kv::GameObject> acceptBillingPCBtn;      // accept-all, shown by the desk's CPU upgrade
    kv::Ref<kv::GameObject> acceptBillingTabletBtn;  // the tablet's accept-all, there from the start
    float payPopUpTextDur = 1;

    const std::vector<Billing>& Billings() const { return _billings; }
    const std::vector<Billing>& consoleBillings() const { return _consoleBillings; }

    void CreatePC(ComputerSetScript* css);
    void RemoveListBillingPC(int index);
    void UpdatePCNumber();
    void SetBillingState(int index, PCState state);
    void SetBillingProposal(int index, float durationSeconds, float totalBonus, bool isSultan, CustomerType custType,
                            bool isConsoleSet, float totalWP);
    float GetInitialBillingPrice(float duration, float bonus, bool isSultan, bool isConsoleSet) const;
    float GetRandomBillingDuration(CustomerType custType, bool isConsoleSet);
    float PayBilling(float duration, float bonus, bool isAngry, bool isSultan, CustomerType custType, bool isConsoleSet,
                     float totalWP);
    void AcceptAllBilling();
    void SetIsWindowOpen(bool open) { _isWindowOpen = open; }
    void SetIsTabletOpen(bool open) { _isTabletOpen = open; }
    bool IsWindowOpen() const { return _isWindowOpen; }
    bool IsTabletOpen() const { return _isTabletOpen; }
    void QueueAudioRecieveMoney();
    void PlayAudioRecieveMoney();

    void Update() override;

private:
    BillingPrefab* MakeRow(ComputerSetScript* css, kv::Transform* parent, int number);
    void UpdateTimeViews(const std::vector<kv::Ref<BillingPrefab>>& rows);

    bool _isWindowOpen = false, _isTabletOpen = false;
    std::deque<std::string> _audioQueue;
};

}  // namespace kav
