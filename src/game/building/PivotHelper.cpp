/*
 * Unhooks the pivot's first child, schedules the pivot's own destruction and returns that child,
 * or null when childless.
 */
#include "game/building/PivotHelper.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"

namespace kav {

kv::Transform* PivotHelper::DeletePivot() {
    kv::Transform* child = transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
    if (child) child->SetParent(nullptr, true);
    kv::Destroy(&gameObject(), 0.1f);
    return child;
}

}  // namespace kav
