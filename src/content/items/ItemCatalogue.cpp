/*
 * Turns the item rows of the content data into definitions, shop records and templates, and keeps
 * them in the Runtime's statics. RegisterItems fills two parallel vectors; the template lambdas
 * search them by id when they run, so the catalogue must still be filled by then. Each icon starts
 * as a named sprite without a texture, shared by the definition and the shop record, and
 * DrawItemIcons later fills that same sprite.
 */
#include "content/items/ItemCatalogue.hpp"

#include "content/items/ItemTemplates.hpp"
#include "content/kit/IconRenderer.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/scene/GameObject.hpp"

namespace kav::content {

namespace {

struct Catalogue {
    std::vector<CatalogueItem> items;
    std::vector<ItemRow> rows;  // beside items, in the same order
};

std::string ItemPath(const std::string& id) { return "Items/" + id; }

// Draws the icons after the first frame the Runtime draws, between frames, where the renderer is
// free.
class ItemIcons final : public kv::RuntimeService {
public:
    explicit ItemIcons(kv::Runtime& rt) : rt_(rt) {}
    void OnEndOfFrame() override {
        // Without a RenderSystem the flag stays down, so a later frame looks again.
        if (done_ || !rt_.FindService<kv::RenderSystem>()) return;
        done_ = true;
        DrawItemIcons(rt_);
    }

private:
    kv::Runtime& rt_;
    bool done_ = false;
};
std::string GhostPath(const std::string& id) { return "Ghosts/" + id; }

}  // namespace

const std::vector<CatalogueItem>& ItemCatalogue() { return kv::RT().Statics<Catalogue>().items; }

// Linear search, null when no id matches. The pointer leads into the catalogue's vector, so it
// does not outlive the next RegisterItems.
const CatalogueItem* FindCatalogueItem(std::string_view id) {
    for (const CatalogueItem& c : ItemCatalogue())
        if (c.build && c.build->assetName == id) return &c;
    return nullptr;
}

void RegisterItems(kv::Runtime& rt, const ContentData& data, ContentIndex& index) {
    Catalogue& catalogue = rt.Statics<Catalogue>();
    // Emptying first makes a second registration replace the entries instead of doubling them.
    catalogue = {};
    for (const ItemRow& row : data.items) {
        auto icon = std::make_shared<kv::Sprite>();
        icon->name = "icon:" + ItemPath(row.id);

        auto shop = std::make_shared<ShopItemPC>();
        shop->_itemID = row.id;
        shop->_itemName = row.name[0];
        shop->_itemNames = row.name;
        shop->_icon = icon;
        shop->_price = row.price;
        shop->_moneyType = row.currency;
        shop->_bonus = row.bonus;
        shop->_wp = row.wp;

        auto build = std::make_shared<BuildItem>();
        build->assetName = row.id;
        build->Name = row.name[0];
        build->itemNameEn = row.name[0];
        build->itemNameId = row.name[1];
        build->UiPicture = icon;
        build->notPlaceableOnTable = row.place == ItemPlace::Floor;
        build->isWallObject = row.place == ItemPlace::Wall;
        build->isCeilingObject = row.place == ItemPlace::Ceiling;
        build->wishingWellPoint = row.wishingWell;

        // The templates find their item through the catalogue when they build, so that the
        // definition and its templates do not hold each other.
        const std::string id = row.id;
        // The lambda holds its own copy of the id, since it can run long after this loop's row is
        // gone.
        auto item = kv::MakeTemplate(row.id, [id]() -> kv::GameObject* {
            Catalogue& c = kv::RT().Statics<Catalogue>();
            for (std::size_t i = 0; i < c.items.size(); ++i)
                if (c.items[i].build->assetName == id) return BuildItemObject(c.rows[i], c.items[i]);
            return nullptr;
        });
        auto ghost = kv::MakeTemplate(row.id, [id]() -> kv::GameObject* {
            Catalogue& c = kv::RT().Statics<Catalogue>();
            for (const ItemRow& r : c.rows)
                if (r.id == id) return BuildItemGhost(r);
            return nullptr;
        });
        build->Prefab = item;
        build->ghostCache = ghost;
        shop->ItemPrefab = item;
        rt.resources().AddTemplate(ItemPath(row.id), item);
        rt.resources().AddTemplate(GhostPath(row.id), ghost);
        index.templates.push_back(ItemPath(row.id));
        index.templates.push_back(GhostPath(row.id));
        // build and shop are empty after these moves, so whatever reads them has to stand above.
        // The row follows at once to keep both vectors in step.
        catalogue.items.push_back({std::move(build), std::move(shop), row.tab, row.kind});
        catalogue.rows.push_back(row);
    }
    rt.Service<ItemIcons>();
}

void DrawItemIcons(kv::Runtime& rt) {
    Catalogue& catalogue = rt.Statics<Catalogue>();
    auto& icons = rt.Service<IconRenderer>();
    for (std::size_t i = 0; i < catalogue.items.size(); ++i) {
        const kv::SpriteRef& picture = catalogue.items[i].build->UiPicture;
        // A picture with a texture is done, so a repeated call draws only what is missing.
        if (picture->texture) continue;
        kv::GameObject* look = BuildItemLook(catalogue.rows[i]);
        // This writes into the shared sprite rather than swapping the reference, so the shop
        // record sees the drawing too. An empty result leaves the picture as it was, to be tried
        // on the next call.
        if (kv::SpriteRef drawn = icons.IconOf(*look, ItemPath(catalogue.rows[i].id))) *picture = *drawn;
        rt.DestroyImmediate(look);
    }
}

}  // namespace kav::content
