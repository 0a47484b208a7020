#pragma once
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

namespace kv {

// An indoor space that keeps its lamps' light in, whatever its walls are made of: a lamp inside
// the room lights only what stands in it, and what stands in it takes no lamp from outside.
// Where a thing stands is the centre of its bounds, so an item carried out of the door is lit by
// the street.
class LightRoom : public Component {
public:
    Vector3 size{1, 1, 1};  // the room's box, centred on its object and turned with it
    // The share of its lamps' light that walls and ceiling throw back onto every side of what
    // stands in it, so that a lit room has no black faces.
    float bounce = 0;

    bool Contains(const Vector3& worldPoint) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kv
