#pragma once
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

namespace kv {

// A solid wall: a rectangle `size` across in its object's xy plane, centred, through the middle of
// a wall `thickness` thick. What lies wholly behind it, seen from an eye on the side its object's z
// axis points to, is not drawn. Only for a wall nothing is seen through from that side: its windows
// glazed with panes facing out, its doors shut by a leaf.
class Occluder : public Component {
public:
    Vector2 size{1, 1};
    float thickness = 0.2f;
    bool bothSides = false;  // nothing is seen through it from either side

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kv
