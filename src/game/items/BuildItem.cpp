#include "game/items/BuildItem.hpp"

#include "engine/core/Log.hpp"

namespace kav {

// A missing name only costs the menus a label; a missing ghost only the placing preview. Without a
// template there is nothing to make.
bool BuildItem::isValid() const {
    if (Name.empty()) kv::Log::Warning("Build Item name is null");
    if (!Prefab) {
        kv::Log::Error("item: {} has null Prefab!", assetName);
        return false;
    }
    if (!ghostCache) kv::Log::Error("item: {} has no cached ghost please regenerate it", assetName);
    return true;
}

}  // namespace kav
