#pragma once
#include "engine/scene/Component.hpp"

namespace kv {

// The ears of the scene, usually on the camera. The most recently enabled listener hears.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kv
