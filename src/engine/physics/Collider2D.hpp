#pragma once
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

namespace kv {

// A flat shape in the XY plane of its transform, for panels seen through their own camera.
// Overlapping 2D colliders tell each other enter and exit (and stay, for triggers).
class Collider2D : public Component {
public:
    bool isTrigger = false;
    Vector2 offset{0, 0};

    // The shape in world XY.
    struct WorldShape {
        bool circle = false;
        Vector2 center{0, 0};
        float radius = 0;        // circle
        Vector2 axisX{1, 0};     // box, unit
        Vector2 axisY{0, 1};     // box, unit
        Vector2 halfSize{0, 0};  // box
    };
    virtual WorldShape worldShape() const = 0;
    bool OverlapPoint(const Vector2& p) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};
    WorldShape worldShape() const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    WorldShape worldShape() const override;
};

// One side's view of two solid 2D colliders touching.
struct Collision2D {
    Collider2D* collider = nullptr;       // the other
    Collider2D* otherCollider = nullptr;  // ours
    Transform& transform() const;
    GameObject& gameObject() const;
};

}  // namespace kv
