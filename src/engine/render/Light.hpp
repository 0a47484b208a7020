#pragma once
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

namespace kv {

enum class LightType { Directional, Point, Spot };

// The sun is the one directional light; lamps are point or spot lights, and each object is lit
// by its nearest few.
class Light : public Component {
public:
    LightType type = LightType::Point;
    Color color = Color::White();
    float intensity = 1;
    float range = 6;
    float spotAngle = 60;
    bool shadows = false;  // the sun's shadows at high quality

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kv
