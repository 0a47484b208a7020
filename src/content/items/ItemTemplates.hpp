#pragma once
#include "content/data/ItemsData.hpp"
#include "content/items/ItemModels.hpp"

#include <string_view>

namespace kv {
class GameObject;
}

namespace kav::content {

struct CatalogueItem;

// The tag of an item's root: a seat part's kind ("Chair", "Monitor", "Keyboard", "Tower",
// "Mouse"), "Table", or "Pickable" for the rest.
const char* ItemTag(ItemKind kind);

// The object an item is, inactive: its model, body and colliders on layer Pickables, tagged by
// ItemTag, its pickable and flag components, a chair's anchors, a table's seat.
kv::GameObject* BuildItemObject(const ItemRow& row, const CatalogueItem& item);
// The placing mode's preview: the same outline in the ghost look, trigger boxes and no body.
kv::GameObject* BuildItemGhost(const ItemRow& row);
// An item's model standing still as a prop, its origin on the floor at position, its boxes of the
// given kind: for shows that need the look of an item but none of its rules.
kv::GameObject* PlaceItemProp(kv::GameObject* parent, std::string_view model, kv::Vector3 position, float yaw,
                              SolidKind kind);

// Only the model's look, for drawing its icon.
kv::GameObject* BuildItemLook(const ItemRow& row);

}  // namespace kav::content
