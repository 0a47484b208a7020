#pragma once
#include "engine/render/Camera.hpp"
#include "engine/scene/Runtime.hpp"

#include <vector>

namespace kv {

class VirtualCamera;

// The enabled virtual cameras, in the order they were switched on.
class VirtualCameras : public RuntimeService {
public:
    explicit VirtualCameras(Runtime&) {}
    void Add(VirtualCamera* c);
    void Remove(VirtualCamera* c);
    std::uint64_t NextStamp() { return ++stamp_; }
    // Highest priority; among equals the most recently enabled.
    VirtualCamera* Live() const;

private:
    std::vector<Ref<VirtualCamera>> cameras_;
    std::uint64_t stamp_ = 0;
};

// Sits on the object of the real camera and gives it the live virtual camera's pose and field of
// view, after every LateUpdate. A change of live camera blends position, rotation and field of
// view over blendTime with an ease in and out; a blend time of 0 cuts.
class CameraBrain : public Component {
public:
    Ref<Camera> camera;  // set by the rig; its field of view follows
    float blendTime = 0.6f;
    bool ignoreTimeScale = false;

    VirtualCamera* liveCamera() const { return live_.get(); }
    bool isBlending() const { return blending_; }
    float fieldOfView() const { return fov_; }

    int ExecutionOrder() const override { return 10000; }
    void LateUpdate() override;

private:
    Ref<VirtualCamera> live_;
    bool hasPose_ = false;
    bool blending_ = false;
    float elapsed_ = 0;
    Vector3 fromPosition_{0, 0, 0};
    Quaternion fromRotation_{1, 0, 0, 0};
    float fromFov_ = 60;
    float fov_ = 60;
};

}  // namespace kv
