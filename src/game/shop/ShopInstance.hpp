#pragma once
#include "game/core/Singleton.hpp"

namespace kv {
class Transform;
}

namespace kav {

// The shop computer: its tabs sell seat parts, decorations and unlocks, and bought goods are
// delivered at one of its spots.
class ShopInstance final : public SceneInstance<ShopInstance> {
public:
    kv::Transform* GetRandomSpawner();
    void SetSpecialItemPurchased(int index);
};

}  // namespace kav
