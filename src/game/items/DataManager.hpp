#pragma once
#include "game/core/Singleton.hpp"
#include "game/items/BuildItem.hpp"

#include <string_view>
#include <vector>

namespace kav {

// The cafe scene's registry: build items by asset name (and, with later content, posters, paints
// and discs by id). Look-ups return the first exact match in configured order, or nothing.
class DataManager final : public SceneInstance<DataManager> {
public:
    std::vector<BuildItemRef> _buildItems;

    BuildItemRef GetBuildItemPrefab(std::string_view id) const;
};

}  // namespace kav
