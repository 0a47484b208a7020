#include "content/items/ItemCatalogue.hpp"

// Placeholder bodies: the owner of the items replaces them.
namespace kav::content {
namespace {
struct Catalogue {
    std::vector<CatalogueItem> items;
};
}  // namespace
const std::vector<CatalogueItem>& ItemCatalogue() { return kv::RT().Statics<Catalogue>().items; }
const CatalogueItem* FindCatalogueItem(std::string_view id) {
    for (const CatalogueItem& c : ItemCatalogue())
        if (c.build && c.build->assetName == id) return &c;
    return nullptr;
}
void RegisterItems(kv::Runtime&, const ContentData&, ContentIndex&) {}
}  // namespace kav::content
