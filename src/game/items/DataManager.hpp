#pragma once
#include "game/core/Singleton.hpp"
#include "game/items/BuildItem.hpp"

#include <string_view>
#include <vector>

namespace kav {

// The cafe scene's registry of build items by asset name. Look-ups return the first exact,
// case-sensitive match in configured order, or nothing. Posters, paints and discs join it with
// their own classes.
class DataManager final : public SceneInstance<DataManager> {
public:
    std::vector<BuildItemRef> _buildItems;  // every item that can be placed, bought or loaded

    BuildItemRef GetBuildItemPrefab(std::string_view id) const;
};

}  // namespace kav
