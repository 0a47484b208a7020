#pragma once
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Transform.hpp"

#include <cstdint>

namespace kv {

// A camera pose the CameraBrain may take: the enabled one of highest priority wins, and among
// equals the one enabled last. It follows a target's pose when given one, and turns to look at
// another when given that.
class VirtualCamera : public Component {
public:
    int priority = 10;
    float fieldOfView = 60;  // vertical, degrees
    Ref<Transform> follow;
    Vector3 followOffset{0, 0, 0};  // in the follow target's frame
    Ref<Transform> lookAt;

    Vector3 position() const;
    Quaternion rotation() const;
    std::uint64_t enabledStamp() const { return enabledStamp_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t enabledStamp_ = 0;
};

}  // namespace kv
