#pragma once
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

namespace kav {

// On a console controller: the local pose of its copy in a customer's hand.
struct ControllerHandPosition final : public kv::Component {
    kv::Vector3 positionInCustHand{0, 0, 0};
    kv::Vector3 rotationInCustHand{0, 0, 0};  // Euler degrees
};

}  // namespace kav
