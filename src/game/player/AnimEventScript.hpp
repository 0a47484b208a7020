#pragma once
#include "engine/scene/Component.hpp"

namespace kav {

// On the hands model: hands the punch clip's events to the player.
class AnimEventScript final : public kv::Component {
public:
    void PunchSwingSFX();
    void Hit();
    void ReadyToHit();

    void OnAnimationEvent(std::string_view name) override;
};

}  // namespace kav
