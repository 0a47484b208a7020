#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "game/items/EntityEnumFlag.hpp"

#include <vector>

namespace kv {
class GameObject;
class Transform;
class Rigidbody;
}  // namespace kv

namespace kav {

class CustomerNPCScript;

// A seat's state, shared with its billing row.
enum class PCState : int { NotReady = 0, Standby = 1, Reserved = 2, WaitBilling = 3, InUse = 4, MatiListrik = 5 };

// A PC or console seat: the parts on one table, its rating and its cycle of customers.
class ComputerSetScript final : public kv::Component {
public:
    std::vector<kv::Ref<kv::GameObject>> chair, monitor, keyboard, tower, mouse;
    kv::Ref<kv::Rigidbody> firstChairRB;
    float bonusMeja = 0, bonusKursi = 0, bonusMonitor = 0, bonusKeyboard = 0, bonusTower = 0, bonusMouse = 0,
          totalBonus = 0;
    float wpMeja = 0, wpKursi = 0, wpMonitor = 0, wpKeyboard = 0, wpTower = 0, wpMouse = 0, totalWP = 0;
    float timer = 0, callCustomerDur = 0;
    kv::Ref<kv::Transform> npcSittingPos, npcSMPSittingPos, bocahPos1, bocahPos2;
    kv::Ref<CustomerNPCScript> customer;
    float billingDuration = 0;
    EntityEnum pcTheme = EntityEnum::NormalPCSet;
    bool isConsoleSet = false;
    bool IsMade = false;

    PCState State() const { return _state; }
    void SetState(PCState state);

    void CallBilling(float duration);
    void AcceptBilling();
    void RejectBilling();
    void CustomerGaveUp(CustomerNPCScript* cust);
    void UsirCustomerBocah();
    void MatiListrik();
    bool ShouldUpdateBilling() const { return _state == PCState::InUse; }
    void TablePickedUp();
    void SetCanvasTableNum(int num);

private:
    PCState _state = PCState::NotReady;
};

}  // namespace kav
