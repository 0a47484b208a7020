#pragma once
#include "content/data/ItemsData.hpp"
#include "content/items/ItemModels.hpp"

namespace kv {
class GameObject;
}

namespace kav::content {

struct CatalogueItem;

// The object an item is, inactive: its model, body and colliders on layer Pickables, tagged for
// the hand ("Pickable", or "Table"), its pickable and flag components, a seat part's trigger
// tagged by its kind for the seat, a chair's anchors, a table's seat.
kv::GameObject* BuildItemObject(const ItemRow& row, const CatalogueItem& item);
// The placing mode's preview: the same outline in the ghost look, trigger boxes and no body.
kv::GameObject* BuildItemGhost(const ItemRow& row);
// Only the model's look, for drawing its icon.
kv::GameObject* BuildItemLook(const ItemRow& row);

}  // namespace kav::content
