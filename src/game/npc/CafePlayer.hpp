#pragma once

namespace kv {
class Transform;
}

namespace kav {

// The transform of the cafe's player, which NPCs face and fall away from; null outside the cafe.
// Apart, so that rules that animate need not see the player's input types.
kv::Transform* CafePlayerTransform();

}  // namespace kav
