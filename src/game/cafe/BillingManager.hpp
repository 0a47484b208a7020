#pragma once
#include "engine/scene/Ref.hpp"
#include "game/cafe/ComputerSetScript.hpp"
#include "game/core/Singleton.hpp"
#include "game/npc/CustomerTypes.hpp"

namespace kv {
class Transform;
}

namespace kav {

// The billing rows of the operator screen and the tablet, one per working seat, and payment.
class BillingManager final : public SceneInstance<BillingManager> {
public:
    kv::Ref<kv::Transform> BillingSpawnParent;        // the billing window's rows
    kv::Ref<kv::Transform> BillingSpawnParentTablet;  // the tablet's rows
    kv::Ref<kv::GameObject> acceptBillingPCBtn;       // accept-all, shown by the desk's CPU upgrade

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
    void SetIsWindowOpen(bool open);
    void SetIsTabletOpen(bool open);
};

}  // namespace kav
