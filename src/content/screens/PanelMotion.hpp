#pragma once
#include "engine/scene/GameObject.hpp"

namespace kav {
class AnimationOpenClose;
}

namespace kav::content {

// How the menus' dialogs come and go, on real time so that they move while the game is paused:
// the whole dialog, backdrop and all, fades in and out...
AnimationOpenClose* FadeMotion(kv::GameObject* dialog);
// ...while its panel springs up from a little smaller and sinks back as it goes.
AnimationOpenClose* PopMotion(kv::GameObject* panel);

}  // namespace kav::content
