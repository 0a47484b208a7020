/*
 * Rebuilds the list from the object's direct children, hides them, then shows the one drawn.
 */
#include "game/npc/ChildRandomizer.hpp"

#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"

namespace kav {

void ChildRandomizer::Start() {
    children.clear();
    for (kv::Transform* child : transform().children()) {
        children.emplace_back(&child->gameObject());
        child->gameObject().SetActive(false);
    }
    // The upper bound is exclusive. With three children and canAllInactive the draw is -1 to 2, so
    // one time in four nothing shows; the check below also covers having no children.
    const int pick = kv::RT().random().Range(canAllInactive ? -1 : 0, int(children.size()));
    if (pick >= 0 && pick < int(children.size())) children[static_cast<std::size_t>(pick)]->SetActive(true);
}

}  // namespace kav
