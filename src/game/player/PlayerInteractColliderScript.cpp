#include "game/player/PlayerInteractColliderScript.hpp"

#include "engine/physics/Collider.hpp"
#include "game/player/PlayerInteractScript.hpp"

namespace kav {

// Only volumes count: walls and furniture the collider brushes are no interactables.
void PlayerInteractColliderScript::OnTriggerEnter(kv::Collider& other) {
    if (other.isTrigger && playerInteractScript) playerInteractScript->TriggerEnter(other);
}

void PlayerInteractColliderScript::OnTriggerExit(kv::Collider& other) {
    if (other.isTrigger && playerInteractScript) playerInteractScript->TriggerExit(other);
}

}  // namespace kav
