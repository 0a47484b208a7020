/*
 * Starts a timed routine on each enable; at its end the whole object goes inactive, not just this
 * component.
 */
#include "game/core/AutomaticallyDeactivateObject.hpp"

#include "engine/scene/GameObject.hpp"

namespace kav {

void AutomaticallyDeactivateObject::OnEnable() { StartRoutine(DeactivateLater()); }

kv::Routine AutomaticallyDeactivateObject::DeactivateLater() {
    co_await kv::WaitForSeconds(deactivateDelay);
    gameObject().SetActive(false);
}

}  // namespace kav
