#pragma once
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace kv {
class Camera;
}

namespace kav {

// Letterboxes its camera to the target picture on screens taller than it.
class CameraCrop final : public kv::Component {
public:
    kv::Vector2 targetAspect{16, 9};

    void UpdateCrop();

    void Start() override;
    void Update() override;

private:
    kv::Ref<kv::Camera> _camera;
    kv::Vector2 _cropped{0, 0};  // the screen size the crop was made for
};

}  // namespace kav
