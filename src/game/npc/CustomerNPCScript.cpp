#include "game/npc/CustomerNPCScript.hpp"

// Placeholder bodies so that callers link; the owner of this class replaces them.
namespace kav {
void CustomerNPCScript::SetAngry(bool angry) { isAngry = angry; }
void CustomerNPCScript::Exit() {}
void CustomerNPCScript::Kabur() {}
void CustomerNPCScript::Kabur(float, float, bool, float) {}
void CustomerNPCScript::DitonjokPasKabur() {}
void CustomerNPCScript::SetReactionBayar(float, float) {}
void CustomerNPCScript::ActivateControllerOnHand(kv::GameObject*, const ControllerHandPosition*) {}
void CustomerNPCScript::DeactivateControllerOnHand() {}
}  // namespace kav
