#pragma once
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

#include <vector>

namespace kav::content {

// What a piece is made of for physics and navigation, declared where the piece is built. Its
// colliders, navigation sources and, for a loose item, its body are made from it in AddSolids.
enum class SolidKind {
    Ground,        // walkable: floors, pavement, road, kerbs
    Static,        // blocks: walls, counters, trunks
    SmallDynamic,  // a loose item that can be knocked over; with one box, its origin is the box's centre
};

struct SolidBox {
    kv::Vector3 center{0, 0, 0};  // in the object's frame
    kv::Vector3 size{1, 1, 1};
};

// Made real when first active: colliders, a body for loose items, and navigation sources.
class Solids : public kv::Component {
public:
    SolidKind kind = SolidKind::Static;
    float mass = 0;  // kilograms, for small dynamic items
    std::vector<SolidBox> boxes;
    void Awake() override;
};

}  // namespace kav::content
