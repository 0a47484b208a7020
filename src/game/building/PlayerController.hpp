#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace kv {
class CharacterController;
class Transform;
}  // namespace kv

namespace kav {

class ObjectSelector;

// The building demo's plain walking camera: WASD walks, the mouse turns the body and pitches the
// camera within camAngle of level. It stops turning while the build menu is open and expanded.
class PlayerController final : public kv::Component {
public:
    float camAngle = 20;
    float MoveSpeed = 7;
    float RotSpeed = 5;
    kv::Ref<kv::Transform> myTransform;
    kv::Ref<kv::CharacterController> controller;
    kv::Ref<kv::Transform> cam;  // the camera among the children
    kv::Ref<ObjectSelector> selector;
    bool stopCamRotation = false;
    float vertRot = 0;

    void BlockCamera(bool val) { stopCamRotation = !val; }
    // The new pitch for a pitch p (0..360) and a turn of vertRot, as the demo clamps it.
    static float Pitch(float p, float vertRot, float camAngle);

    void Start() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace kav
