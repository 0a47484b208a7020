#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace kav {

class PlayerInteractScript;

// On the player's trigger collider: tells the player which interactable volumes it walks into
// and out of.
class PlayerInteractColliderScript final : public kv::Component {
public:
    kv::Ref<PlayerInteractScript> playerInteractScript;

    void OnTriggerEnter(kv::Collider& other) override;
    void OnTriggerExit(kv::Collider& other) override;
};

}  // namespace kav
