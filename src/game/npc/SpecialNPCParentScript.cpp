#include "game/npc/SpecialNPCParentScript.hpp"

#include "engine/scene/Transform.hpp"
#include "game/cafe/ComputerSetScript.hpp"

// Placeholder bodies so that callers link; the owner of this class replaces them.
namespace kav {
void SpecialNPCParentScript::SetTarget(kv::Transform* t, ComputerSetScript* p, kv::Transform* exit) {
    target = t;
    pc = p;
    exitTarget = exit;
}
void SpecialNPCParentScript::Exit() {}
void SpecialNPCParentScript::Kabur() {}
void SpecialNPCParentScript::EnableAgentSafely() {}
void SpecialNPCParentScript::RememberStandUpPos() {}
}  // namespace kav
