/*
 * Picks the winning virtual camera and moves the brain's own transform to it, blending when the
 * winner changes. The registry is searched afresh each LateUpdate, and the brain compares the
 * result with the camera it followed last to detect a switch.
 */
#include "engine/animation/CameraBrain.hpp"

#include "engine/animation/VirtualCamera.hpp"
#include "engine/tween/Ease.hpp"

#include <algorithm>

namespace kv {

void VirtualCameras::Add(VirtualCamera* c) {
    if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end()) cameras_.emplace_back(c);
}

void VirtualCameras::Remove(VirtualCamera* c) {
    std::erase_if(cameras_, [c](const Ref<VirtualCamera>& r) { return !r || r.get() == c; });
}

VirtualCamera* VirtualCameras::Live() const {
    VirtualCamera* best = nullptr;
    for (const Ref<VirtualCamera>& r : cameras_) {
        VirtualCamera* c = r.get();
        if (!c || c->IsDestroying() || !c->isActiveAndEnabled()) continue;
        // Stamps break ties: with priorities 10, 10 and 5, the later enabled of the two tens wins.
        if (!best || c->priority > best->priority ||
            (c->priority == best->priority && c->enabledStamp() > best->enabledStamp()))
            best = c;
    }
    return best;
}

void CameraBrain::LateUpdate() {
    VirtualCamera* live = RT().Service<VirtualCameras>().Live();
    if (!live) return;
    Transform& t = transform();
    const Time& time = RT().time();
    float dt = ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime;
    if (live != live_.get()) {
        // The frame of the switch already shows the blend under way.
        blending_ = hasPose_ && blendTime > 0;
        elapsed_ = dt;
        // The blend starts from the pose shown now, not from the old camera, so a switch in the
        // middle of a blend continues without a jump.
        fromPosition_ = t.position();
        fromRotation_ = t.rotation();
        fromFov_ = fov_;
        live_ = live;
    } else if (blending_) {
        elapsed_ += dt;
    }
    Vector3 p = live->position();
    Quaternion q = live->rotation();
    float fov = live->fieldOfView;
    if (blending_) {
        // Clamping keeps an overlong frame from overshooting: with blendTime 0.6, elapsed 0.3
        // gives 0.5 and elapsed 0.9 gives 1.
        float k = EaseValue(Ease::InOutSine, math::Clamp01(elapsed_ / blendTime));
        // The target is read anew each frame, so a moving camera is still met exactly when k
        // reaches 1.
        p = fromPosition_ + (p - fromPosition_) * k;
        q = math::Slerp(fromRotation_, q, k);
        fov = fromFov_ + (fov - fromFov_) * k;
        if (elapsed_ >= blendTime) blending_ = false;
    }
    t.SetPositionAndRotation(p, q);
    fov_ = fov;
    hasPose_ = true;
    if (Camera* cam = camera.get()) cam->fieldOfView = fov;
}

}  // namespace kv
