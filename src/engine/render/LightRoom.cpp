/*
 * Tests whether a point is in a room's turned box, and lists the room in the registry while
 * enabled.
 */
#include "engine/render/LightRoom.hpp"

#include "engine/render/RenderRegistry.hpp"
#include "engine/scene/Transform.hpp"

namespace kv {

bool LightRoom::Contains(const Vector3& worldPoint) const {
    // Folds all eight corners onto one: with a size of 4, local x of -2 and 2 both count as
    // inside.
    const Vector3 local = glm::abs(transform().InverseTransformPoint(worldPoint));
    const Vector3 half = size * 0.5f;
    return local.x <= half.x && local.y <= half.y && local.z <= half.z;
}

void LightRoom::OnEnable() { RenderRegistry::Add(RT().Service<RenderRegistry>().rooms, this); }
void LightRoom::OnDisable() { RenderRegistry::Remove(RT().Service<RenderRegistry>().rooms, this); }

}  // namespace kv
