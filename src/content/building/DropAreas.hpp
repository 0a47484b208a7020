#pragma once
#include "engine/scene/Resources.hpp"

namespace kv {
class GameObject;
}

namespace kav::content {

// The street's drop areas: the trash area and the recycle yard, trigger volumes at the spots of
// those names. An item left in one is consumed after the game manager's trashPartsDuration.
void AddDropAreas(kv::GameObject* parent);

// The puff an item goes up in when a drop area consumes it, or a thrown item vanishes: the
// template that item templates give their PickablesScript.trashedEffect.
kv::TemplateRef ItemConsumedEffect();

}  // namespace kav::content
