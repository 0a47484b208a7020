#pragma once
#include "engine/scene/Ref.hpp"
#include "game/widgets/AnimationOpenClose.hpp"

#include <vector>

namespace kav {

// The animations of a menu panel's parts, played together; the first is the panel's own, whose
// close decides when the panel is gone.
using PanelAnims = std::vector<kv::Ref<AnimationOpenClose>>;

// Opens every part; showing the panel is the caller's business.
void OpenAll(const PanelAnims& anims);
// Closes every part; when the first has closed, firstClosed runs.
void CloseAll(const PanelAnims& anims, TweenCallback firstClosed);

}  // namespace kav
