#pragma once
#include "engine/scene/GameObject.hpp"

namespace kav::content {

// The town beyond the main street: the lanes to the square and the alien alley, the back lane
// behind the cafe's row, the path out to the outskirts, a landmark in each quarter (the village gate
// over the main street, the square's monument, the alien alley's saucer, the outskirts' banyan)
// and signposts at the corners that point the way. Its places are built later at their spots.
kv::GameObject* BuildQuarters(kv::GameObject* parent);

}  // namespace kav::content
