#include "game/cafe/ComputerSetScript.hpp"

// Placeholder bodies so that callers link; the owner of this class replaces them.
namespace kav {
void ComputerSetScript::SetState(PCState state) { _state = state; }
void ComputerSetScript::CallBilling(float) {}
void ComputerSetScript::AcceptBilling() {}
void ComputerSetScript::RejectBilling() {}
void ComputerSetScript::CustomerGaveUp(CustomerNPCScript*) {}
void ComputerSetScript::UsirCustomerBocah() {}
void ComputerSetScript::MatiListrik() {}
void ComputerSetScript::TablePickedUp() {}
void ComputerSetScript::SetCanvasTableNum(int) {}
}  // namespace kav
