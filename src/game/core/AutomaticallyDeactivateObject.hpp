#pragma once
#include "engine/scene/Component.hpp"

namespace kav {

// Switches its object off a while after each time it is switched on (a notice that goes by itself).
class AutomaticallyDeactivateObject final : public kv::Component {
public:
    float deactivateDelay = 0;  // seconds of scaled time

    void OnEnable() override;

private:
    kv::Routine DeactivateLater();
};

}  // namespace kav
