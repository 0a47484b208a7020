#pragma once
#include "Playtest.hpp"

#include <string>
#include <string_view>

namespace kv::playtest {

// The operator desk as the cafe's scenarios use it, by the names its screen's controls carry.
// The first active object of that name in the running scenes, depth first; null when none.
GameObject* FindNamed(Runtime& rt, std::string_view name);
GameObject* FindNamed(Transform& root, std::string_view name);
// A control on a world canvas (the desk's screen), clicked where the player sees it.
void ClickInWorld(Playtest& t, GameObject& control);
// The same for the first active control of that name, once it shows.
void ClickNamed(Playtest& t, const std::string& name);
// Walks up to the desk and presses F until the view sits at its screen; and back up.
void SitAtDesk(Playtest& t);
void StandUp(Playtest& t);

}  // namespace kv::playtest
