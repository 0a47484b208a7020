#pragma once
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace kv {

class Rigidbody;

// A ball joint with a twist about axis and a swing cone, between the Rigidbody on this object
// and connectedBody: a ragdoll's shoulder, hip or knee.
class CharacterJoint : public Component {
public:
    Ref<Rigidbody> connectedBody;
    Vector3 anchor{0, 0, 0};  // in this object's space
    Vector3 axis{1, 0, 0};    // twist axis
    Vector3 swingAxis{0, 1, 0};
    float lowTwistLimit = -20;  // degrees
    float highTwistLimit = 70;
    float swing1Limit = 40;
    float swing2Limit = 40;
    bool enableCollision = false;  // between the two joined bodies

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kv
