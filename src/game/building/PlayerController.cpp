/*
 * Walks the character with W, A, S and D and turns the view with the mouse, once per frame.
 * Sideways mouse movement turns the whole body, so walking follows it from the next frame;
 * vertical movement only tilts the camera transform, through Pitch.
 */
#include "game/building/PlayerController.hpp"

#include "engine/input/Input.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "game/building/ObjectSelector.hpp"

namespace kav {

namespace {
// Applied as a steady speed, not an acceleration: no fall velocity is carried between frames.
constexpr float kGravity = -9.81f;
constexpr float kMousePerDegree = 10;  // pixels of mouse for a unit of the mouse axis
}  // namespace

void PlayerController::Start() {
    myTransform = &transform();
    controller = GetComponent<kv::CharacterController>();
    if (!cam)
        if (auto* c = gameObject().GetComponentInChildren<kv::Camera>()) cam = &c->transform();
    if (ObjectSelector* s = selector.get()) s->OnMenuCollapse.Add(this, &PlayerController::BlockCamera);
}

void PlayerController::OnDisable() {
    if (ObjectSelector* s = selector.get()) s->OnMenuCollapse.Remove(this, &PlayerController::BlockCamera);
}

// Near level the pitch follows the mouse and stops at camAngle either way; a camera found beyond
// that band is set level again.
float PlayerController::Pitch(float p, float turn, float a) {
    // Angles run from 0 to 360, so a limit of 60 allows 0 to 60 and 300 to 360. From 90 the result
    // is 0; with a turn of 20, 350 gives 10 and 50 stops at 60. The extra degree tolerates
    // rounding at the limit.
    if (p > a + 1 && p < 360 - a - 1) return 0;
    float next = p + turn;
    if (next < 0) next += 360;
    if (next >= 360) next -= 360;
    if (next > a && next < 180) next = a;
    if (next >= 180 && next < 360 - a) next = 360 - a;
    return next;
}

void PlayerController::Update() {
    const kv::Input& in = runtime().Service<kv::Input>();
    kv::Transform* me = myTransform.get();
    if (!me) return;
    const float vertical = float(in.GetKey(kv::Key::W)) - float(in.GetKey(kv::Key::S));
    const float horizontal = float(in.GetKey(kv::Key::D)) - float(in.GetKey(kv::Key::A));
    if (kv::CharacterController* c = controller.get()) {
        const kv::Vector3 walk = (me->forward() * vertical + me->right() * horizontal) * MoveSpeed;
        const float dt = runtime().time().deltaTime;
        c->Move((walk + kv::Vector3(0, kGravity, 0)) * dt);
    }
    // Holds the body's turn as well as the tilt, while walking goes on.
    if (stopCamRotation) return;
    const kv::Vector2 mouse = in.mouseDelta() / kMousePerDegree;
    me->Rotate({0, RotSpeed * mouse.x, 0});
    vertRot = RotSpeed * -mouse.y;
    if (kv::Transform* eye = cam.get()) {
        float p = eye->localEulerAngles().x;
        // Pitch works on 0 to 360, so -10 becomes 350.
        if (p < 0) p += 360;
        const float pitch = Pitch(p, vertRot, camAngle);
        eye->SetLocalEulerAngles({pitch, 0, 0});
    }
}

}  // namespace kav
