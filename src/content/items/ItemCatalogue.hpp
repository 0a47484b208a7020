#pragma once
#include "content/Content.hpp"
#include "content/data/ContentData.hpp"
#include "game/items/BuildItem.hpp"
#include "game/shop/ShopItems.hpp"

#include <string>
#include <vector>

namespace kav::content {

// One thing the player can buy, carry and place: its definition (template "Items/<id>", ghost
// "Ghosts/<id>", icon), its shop record and the shop tab that sells it.
struct CatalogueItem {
    BuildItemRef build;
    ShopItemPCRef shop;
    std::string tab;
    ItemKind kind = ItemKind::Decoration;
};

// Every item of data/items.yaml, in its order, for the Runtime the items were registered in.
const std::vector<CatalogueItem>& ItemCatalogue();
const CatalogueItem* FindCatalogueItem(std::string_view id);

// Registers the item templates, their ghosts and icons, and the catalogue. The icons are drawn
// after the first frame of a Runtime that draws (before that, and without drawing, their pictures
// have no texture yet); DrawItemIcons draws them at once.
void RegisterItems(kv::Runtime& rt, const ContentData& data, ContentIndex& index);

// Draws every icon not yet drawn into its item's picture (the same picture the definition and the
// shop record hold). Needs the RenderSystem initialised on a current GL context.
void DrawItemIcons(kv::Runtime& rt);

}  // namespace kav::content
