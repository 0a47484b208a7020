/*
 * Drags a wire end across the panel, snaps it to nearby terminals and marks matching pairs as
 * joined. Start records the resting pose that Restart and OnMouseUp return to. Each drag goes
 * through UpdateWire, which keeps position, angle and drawn length in step. The joined state is
 * held by the lightOn object itself.
 */
#include "game/cafe/Wire.hpp"

#include "engine/physics/Physics2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "game/cafe/OnTriggerEnterElectricBox.hpp"

namespace kav {

void Wire::Start() {
    kv::Transform& end = transform();
    startPoint = end.parent() ? end.parent()->position() : end.position();
    startPosition = end.position();
    _startRotation = end.rotation();
    if (wireEnd) _wireEndSizeOriginal = wireEnd->size;
    if (OnTriggerEnterElectricBox* box = ElectricBoxTrigger.get()) box->OnElectricBoxOpen.Add(this, &Wire::Restart);
    // Must follow the captures above, since Restart writes those values back.
    Restart();
}

void Wire::Restart() {
    kv::Transform& end = transform();
    // The holder moves first, because moving a parent carries its child along.
    if (kv::Transform* holder = end.parent()) holder->SetPosition(startPoint);
    end.SetPositionAndRotation(startPosition, _startRotation);
    if (wireEnd) wireEnd->size = _wireEndSizeOriginal;
    if (lightOn) lightOn->SetActive(false);
}

void Wire::UpdateWire(kv::Vector3 newPosition) {
    kv::Transform& end = transform();
    end.SetPosition(newPosition);
    // A negative x scale flips the direction, so the mirrored sprite still points from holder to
    // end.
    const kv::Vector3 along = (newPosition - startPoint) * end.lossyScale().x;
    // At startPoint there is no direction to turn to, so the last rotation stays.
    if (glm::dot(along, along) > 1e-12f) end.SetRotation(kv::math::FromToRotation(kv::math::Right, along));
    if (wireEnd) wireEnd->size.x = glm::distance(startPoint, newPosition);
}

void Wire::Done() {
    if (lightOn) lightOn->SetActive(true);
}

bool Wire::IsDone() const { return lightOn && lightOn->activeInHierarchy(); }

void Wire::OnMouseDrag(kv::Vector2 pointer) {
    if (IsDone() || !otherCamLmao) return;
    const kv::Camera& cam = *otherCamLmao;
    // The pointer's point on the panel's plane, whatever the camera's kind.
    const kv::Transform& eye = cam.transform();
    // Distance along the view axis, not straight-line distance, puts the point on the end's plane.
    const float depth = glm::dot(transform().position() - eye.position(), eye.forward());
    const kv::Vector3 p = cam.ScreenToWorldPoint({pointer.x, pointer.y, depth});
    const kv::Vector2 flat{p.x, p.y};
    for (kv::Collider2D* c : kv::Physics2D::OverlapCircleAll(flat, kSnapRadius)) {
        // The end's own collider lies within reach too and would otherwise be snapped to.
        if (&c->gameObject() == &gameObject()) continue;
        kv::Transform& other = c->transform();
        UpdateWire(other.position());
        const kv::Transform* holder = transform().parent();
        const kv::Transform* terminal = other.parent();
        if (holder && terminal && holder->gameObject().name() == terminal->gameObject().name()) {
            if (OnTriggerEnterElectricBox* box = ElectricBoxTrigger.get()) box->SwitchChange(1);
            if (Wire* joined = c->gameObject().GetComponent<Wire>()) joined->Done();
            Done();
        }
        // The first other collider takes the end, matching or not; the rest are ignored.
        return;
    }
    UpdateWire({flat.x, flat.y, 0});
}

// Let go unjoined, the end springs back; the holder stays.
void Wire::OnMouseUp(kv::Vector2) {
    if (!IsDone()) UpdateWire(startPosition);
}

}  // namespace kav
