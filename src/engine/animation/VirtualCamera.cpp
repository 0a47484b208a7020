/*
 * Works out a virtual camera's pose on demand from its follow and look-at targets, falling back to
 * its own transform, and lists the camera with the VirtualCameras service while it is enabled.
 */
#include "engine/animation/VirtualCamera.hpp"

#include "engine/animation/CameraBrain.hpp"
#include "engine/scene/Runtime.hpp"

namespace kv {

Vector3 VirtualCamera::position() const {
    if (Transform* f = follow.get()) return f->TransformPoint(followOffset);
    return transform().position();
}

Quaternion VirtualCamera::rotation() const {
    if (Transform* target = lookAt.get()) {
        Vector3 d = target->position() - position();
        // Within 0.0001 units of the target there is no usable direction, so the follow target's
        // rotation or the camera's own is used.
        if (math::SqrLength(d) > 1e-8f) return math::LookRotation(d);
    }
    if (Transform* f = follow.get()) return f->rotation();
    return transform().rotation();
}

void VirtualCamera::OnEnable() {
    auto& all = RT().Service<VirtualCameras>();
    enabledStamp_ = all.NextStamp();
    all.Add(this);
}

void VirtualCamera::OnDisable() {
    if (auto* all = RT().FindService<VirtualCameras>()) all->Remove(this);
}

}  // namespace kv
