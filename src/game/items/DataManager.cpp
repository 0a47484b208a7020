#include "game/items/DataManager.hpp"

namespace kav {

BuildItemRef DataManager::GetBuildItemPrefab(std::string_view id) const {
    for (const BuildItemRef& item : _buildItems)
        if (item && item->assetName == id) return item;
    return nullptr;
}

}  // namespace kav
