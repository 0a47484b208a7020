#pragma once
#include "engine/core/Math.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Resources.hpp"

#include <memory>
#include <string>
#include <vector>

namespace kav {

// A placeable item's definition. Its asset name is the item's id in saves and look-ups.
struct BuildItem {
    std::string assetName;
    std::string Name;  // in the building menus
    kv::SpriteRef UiPicture;
    kv::TemplateRef Prefab;      // made when the item is placed, bought or loaded
    kv::TemplateRef ghostCache;  // the placing mode's translucent preview
    std::string itemNameEn, itemNameId;
    kv::Color itemNameTextColor{1, 1, 1, 0.78431374f};
    bool notPlaceableOnTable = false;
    bool isWallObject = false;  // wall and ceiling items are kinematic once placed
    bool isCeilingObject = false;
    int wishingWellPoint = 0;

    // True when it has a template; logs what is missing.
    bool isValid() const;
};
using BuildItemRef = std::shared_ptr<const BuildItem>;

// A list of items that a building menu offers together.
struct BuildItemContainer {
    std::vector<BuildItemRef> items;

    bool isValid() const { return !items.empty(); }
};

}  // namespace kav
