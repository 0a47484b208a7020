#pragma once
#include "game/npc/SpecialNPCParentScript.hpp"

namespace kv {
class GameObject;
}

namespace kav {

struct ControllerHandPosition;

// A customer: walks to his seat, sits, asks for billing, plays, then pays, rages or runs off.
class CustomerNPCScript final : public SpecialNPCParentScript {
public:
    CustomerType custType = CustomerType::Normal;
    bool isSultan = false;
    float percentageChanceKabur = 25;

    bool IsAngry() const { return isAngry; }
    bool IsPunched() const { return isPunched; }
    void SetAngry(bool angry);
    void Exit() override;
    void Kabur() override;
    // The unpaid run-off at time-up: he keeps his bill and can be punched to pay it.
    void Kabur(float billing, float bonus, bool isConsoleSet, float totalWP);
    void DitonjokPasKabur();
    void SetReactionBayar(float jumlah, float jumlahWP);
    void ActivateControllerOnHand(kv::GameObject* obj, const ControllerHandPosition* handPos);
    void DeactivateControllerOnHand();

private:
    bool isAngry = false;
    bool isPunched = false;
};

}  // namespace kav
