#include "game/player/PlayerInteractScript.hpp"

#include "game/player/ITriggerEvent.hpp"

// Placeholder bodies so that callers link; the owner of this class replaces them.
namespace kav {
ITriggerEvent* PlayerInteractScript::CurrentTriggerEvent() const {
    return dynamic_cast<ITriggerEvent*>(_currentTriggerEvent.get());
}
void PlayerInteractScript::TriggerEnter(kv::Collider&) {}
void PlayerInteractScript::TriggerExit(kv::Collider&) {}
void PlayerInteractScript::Interact() {}
void PlayerInteractScript::ExitInteract() {}
void PlayerInteractScript::ClearTriggerEvent() {}
}  // namespace kav
