#include "game/player/PlayerInteractScript.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/scene/GameObject.hpp"
#include "game/player/ITriggerEvent.hpp"

namespace kav {

namespace {
// The component of an object that implements the interaction contract, if any.
kv::Component* TriggerEventOf(const kv::GameObject& go) {
    for (const auto& c : go.components())
        if (c && !c->IsDestroying() && dynamic_cast<ITriggerEvent*>(c.get())) return c.get();
    return nullptr;
}
}  // namespace

ITriggerEvent* PlayerInteractScript::CurrentTriggerEvent() const {
    return dynamic_cast<ITriggerEvent*>(_currentTriggerEvent.get());
}

void PlayerInteractScript::TriggerEnter(kv::Collider& other) {
    if (kv::Component* c = TriggerEventOf(other.gameObject())) _currentTriggerEvent = c;
}

// Leaving any interactable, not only the current one, forgets the current one: the player
// re-enters a trigger to get a prompt again.
void PlayerInteractScript::TriggerExit(kv::Collider& other) {
    if (!TriggerEventOf(other.gameObject())) return;
    ITriggerEvent* current = CurrentTriggerEvent();
    if (!current) return;
    if (current->IsInteractionToggleEnter() && _hasEntered) ExitInteract();
    _currentTriggerEvent.reset();
}

void PlayerInteractScript::Interact() {
    ITriggerEvent* current = CurrentTriggerEvent();
    if (!current) return;
    if (current->IsInteractionToggleEnter()) _hasEntered = !_hasEntered;
    current->Execute();
}

void PlayerInteractScript::ExitInteract() {
    if (!_hasEntered) return;
    if (ITriggerEvent* current = CurrentTriggerEvent()) current->Execute();
    _hasEntered = false;
}

void PlayerInteractScript::ClearTriggerEvent() {
    if (!CurrentTriggerEvent()) return;
    _hasEntered = false;
    _currentTriggerEvent.reset();
}

}  // namespace kav
