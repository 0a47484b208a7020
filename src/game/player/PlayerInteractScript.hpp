#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace kv {
class Collider;
}

namespace kav {

class ITriggerEvent;

// Which interactable the player stands in, and entering and leaving it.
class PlayerInteractScript final : public kv::Component {
public:
    // The current interactable while its component is alive, else null.
    ITriggerEvent* CurrentTriggerEvent() const;
    bool IsInteracting() const { return _isInteracting; }
    void SetIsInteracting(bool v) { _isInteracting = v; }
    bool HasEntered() const { return _hasEntered; }
    void SetHasEntered(bool v) { _hasEntered = v; }

    void TriggerEnter(kv::Collider& other);
    void TriggerExit(kv::Collider& other);
    void Interact();
    void ExitInteract();
    // Forgets the current interactable after a one-shot interaction, so its prompt goes.
    void ClearTriggerEvent();

private:
    kv::Ref<kv::Component> _currentTriggerEvent;  // the component implementing ITriggerEvent
    bool _isInteracting = false;
    bool _hasEntered = false;
};

}  // namespace kav
