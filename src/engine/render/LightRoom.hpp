#pragma once
#include "engine/core/Math.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

#include <vector>

namespace kv {

class GameObject;

// A door way or window of a walled room, in the room's own frame: a box through its wall's thickness.
struct RoomOpening {
    Bounds box;
    Ref<GameObject> shutBy;  // while this is active the opening is shut: the wall an unlock takes away
};

// An indoor space that keeps its lamps' light in, whatever its walls are made of: a lamp inside
// the room lights only what stands in it, and what stands in it takes no lamp from outside.
// Where a thing stands is the centre of its bounds, so an item carried out of the door is lit by
// the street.
//
// A walled room also hides: from inside it, what stands wholly outside is drawn only if it is seen
// through one of its openings, and from outside, what stands wholly inside it likewise. What
// straddles its box (its shell, a customer in the door) is always drawn.
class LightRoom : public Component {
public:
    Vector3 size{1, 1, 1};  // the room's box, centred on its object and turned with it
    // The share of its lamps' light that walls and ceiling throw back onto every side of what
    // stands in it, so that a lit room has no black faces.
    float bounce = 0;
    // Set by the content that builds the walls, once nothing is seen through them but through
    // `openings`, and each face of the box lies within a wall, the floor or the ceiling: then an
    // eye in the box is within the walls. An unwalled room hides nothing.
    bool walled = false;
    std::vector<RoomOpening> openings;
    // False for walls alone: a room of a larger one that keeps the light for both.
    bool keepsLight = true;

    bool Contains(const Vector3& worldPoint) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kv
