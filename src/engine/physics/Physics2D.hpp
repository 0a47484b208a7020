#pragma once
#include "engine/physics/Collider2D.hpp"
#include "engine/scene/Layers.hpp"
#include "engine/scene/Runtime.hpp"

#include <cstdint>
#include <map>
#include <vector>

namespace kv {

// The 2D colliders of one Runtime: overlap queries and contacts, checked each physics step.
class Physics2DWorld : public RuntimeService {
public:
    explicit Physics2DWorld(Runtime&) {}
    void OnFixedStep() override;

    void Add(Collider2D* c);
    void Remove(Collider2D* c);
    // In the order the colliders were switched on.
    std::vector<Collider2D*> OverlapCircle(const Vector2& point, float radius, LayerMask mask) const;
    std::vector<Collider2D*> OverlapPoint(const Vector2& point, LayerMask mask) const;

private:
    struct Pair {
        Ref<Collider2D> a, b;
        bool trigger = false;
    };
    std::vector<Collider2D*> colliders_;
    std::map<std::pair<std::uint64_t, std::uint64_t>, Pair> touching_;
};

namespace Physics2D {
std::vector<Collider2D*> OverlapCircleAll(const Vector2& point, float radius, LayerMask mask = LayerMask::All());
Collider2D* OverlapCircle(const Vector2& point, float radius, LayerMask mask = LayerMask::All());
Collider2D* OverlapPoint(const Vector2& point, LayerMask mask = LayerMask::All());
}  // namespace Physics2D

}  // namespace kv
