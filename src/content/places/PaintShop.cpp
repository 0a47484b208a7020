/*
 * Builds the paint shop from the decor tables: shelves of cans that can be bought, their price
 * tags, and the board for the group cards. Each paint becomes a rack placed in its shelving unit's
 * own frame, so one layout serves both walls. The can groups, spawn points and templates are
 * handed to PaintShopManager, which holds what the shop needs at run time. The canvas and price
 * tag helpers stand outside the anonymous namespace and know nothing of paint.
 */
#include "content/items/DecorTables.hpp"
#include "content/kit/GameLayers.hpp"
#include "content/kit/KitNames.hpp"
#include "content/kit/Palette.hpp"
#include "content/kit/Props.hpp"
#include "content/places/DecorPlaces.hpp"
#include "content/places/Spots.hpp"
#include "content/screens/Widgets.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/cafe/PaintRackScript.hpp"
#include "game/cafe/PaintShopManager.hpp"
#include "game/cafe/PaintUIShop.hpp"
#include "game/core/LanguageText.hpp"

namespace kav::content {

namespace {

using kv::ui::RectTransform;

constexpr float kCanR = 0.075f, kCanH = 0.16f;
constexpr float kShelfDepth = 0.36f, kShelfLength = 3.6f;
// Upper faces of the boards, lowest first: each board is 0.04 thick and centred 0.02 below its
// height, so a can placed at that height stands on it. Three shelves of kPerRow cans make slots 0
// to 11, and a unit must not be given more.
constexpr std::array kShelfHeights{0.42f, 0.92f, 1.42f};
constexpr int kPerRow = 4;

// A display can: its steel, then the band (slot 1) and lid (slot 2) the rack's paint tints.
kv::MeshRef DisplayCan() {
    return SharedMesh("PaintShop/Can", [](MeshBuilder& b) {
        b.Cylinder({0, 0, 0}, kCanR, kCanH, Paint(Tone::Steel, 0.1f), 16);
        b.Cylinder({0, kCanH - 0.005f, 0}, kCanR + 0.003f, 0.01f, Paint(Tone::Steel, -0.1f), 16);
        b.SetSlot(1);
        // The band is a little wider than the steel so that the two surfaces don't coincide. It
        // runs from 0.032 to 0.12 up the can, and is white so that the tint alone colours it.
        b.Cylinder({0, kCanH * 0.2f, 0}, kCanR + 0.002f, kCanH * 0.55f, Color::White(), 16);
        b.SetSlot(2);
        b.PushTransform({0, kCanH + 0.002f, 0}, {-90, 0, 0});
        b.Grid({-kCanR * 0.8f, -kCanR * 0.8f, 0}, {kCanR * 1.6f, 0, 0}, {0, kCanR * 1.6f, 0}, 1, 1, Color::White());
        b.PopTransform();
    });
}

// A shelving unit along a side wall, its shelves running along z, open towards +x in its frame.
GameObject* Shelving(GameObject* parent, const std::string& name, Vector3 at, float yaw) {
    // The unit's origin is the foot of one end at the wall: the shelves reach from x 0 to 0.36 and
    // from z 0 to 3.6. Racks relies on this frame.
    GameObject* unit = AddNode(parent, name, at, {0, yaw, 0});
    AddMesh(unit, "Mesh", SharedMesh("PaintShop/Shelving", [](MeshBuilder& b) {
                const Color wood = Paint(Tone::Wood, 0.05f), dark = Paint(Tone::WoodDark);
                for (float y : kShelfHeights)
                    b.Box({kShelfDepth * 0.5f, y - 0.02f, kShelfLength * 0.5f}, {kShelfDepth, 0.04f, kShelfLength},
                          wood, 0.008f);
                // Uprights at both ends and in the middle, at z 1.8, which falls between the
                // second and third cans at 1.35 and 2.25.
                for (float z : {0.02f, kShelfLength * 0.5f, kShelfLength - 0.02f})
                    b.Box({kShelfDepth * 0.5f, 0.95f, z}, {kShelfDepth, 1.9f, 0.04f}, dark, 0.008f);
                b.Box({0.01f, 0.95f, kShelfLength * 0.5f}, {0.02f, 1.9f, kShelfLength}, Paint(Tone::Cream, -0.1f));
            }));
    // Solid only at the back: the cans on the shelves are what the look ray meets.
    AddSolids(unit, SolidKind::Static, {{{0.05f, 0.95f, kShelfLength * 0.5f}, {0.1f, 1.9f, kShelfLength}}});
    return unit;
}

// One rack: a can on a shelf, looked at and bought with interact, its price on the shelf's edge.
PaintRackScript* Rack(GameObject* parent, const std::string& name, Vector3 at, const PaintDataItemRef& paint,
                      GameObject* tags) {
    GameObject* go = AddNode(parent, name, at);
    go->SetLayer(layer::Pickables);
    go->SetTag(std::string(PaintRackScript::kTag));
    GameObject* can =
        AddMesh(go, "Can", DisplayCan(), {0, 0, 0}, {0, 0, 0}, {LitMaterial(), LitMaterial(), LitMaterial()});
    // The box is larger than the can, 0.195 wide against 0.15, so that a small can is easier to
    // aim at.
    auto* box = go->AddComponent<kv::BoxCollider>();
    box->center = {0, kCanH * 0.6f, 0};
    box->size = {kCanR * 2.6f, kCanH * 1.3f, kCanR * 2.6f};
    auto* rack = go->AddComponent<PaintRackScript>();
    rack->paintCanMesh = can->GetComponent<kv::MeshRenderer>();
    // These indices must match the mesh slots set in DisplayCan, and the three materials given
    // above.
    rack->materialIdxColor = 1;
    rack->materialIdxTexture = 2;
    // Without a paint the rack gets no data, names or price tag, and `tags` is not used, so it may
    // be null. The caller then sets the names itself.
    if (paint) {
        rack->data = paint;
        rack->interactionNameEn = "Buy " + paint->_itemNames[0];
        rack->interactionNameId = "Beli " + paint->_itemNames[1];
        rack->_text = AddPriceTag(tags, name, {0, 0}, {64, 22}, false);
    }
    return rack;
}

// Cans on a shelving unit, four to a shelf from the top down, from slot `first` on; the group
// holds them, and their price tags on a canvas along the shelves' front edge.
void Racks(const std::vector<PaintDataItemRef>& paints, std::size_t first, GameObject* group) {
    // The canvas has 200 units to the metre and is centred on the unit, just in front of the
    // shelves. As a child of the group, it is shown and hidden along with the group's cans.
    GameObject* tags = AddWorldCanvas(group, "PriceTags", {kShelfDepth + 0.01f, 0.95f, kShelfLength * 0.5f},
                                      {0, -90, 0}, {kShelfLength * 200, 1.9f * 200}, kShelfLength);
    for (std::size_t i = 0; i < paints.size(); ++i) {
        const int slot = static_cast<int>(first + i);
        // Slot 5, for example, is row 1, column 1: the middle shelf at 0.92, with z = 3.6 * 1.5 /
        // 4 = 1.35.
        const int row = slot / kPerRow, col = slot % kPerRow;
        const float y = kShelfHeights[kShelfHeights.size() - 1 - static_cast<std::size_t>(row)];
        const float z = kShelfLength * (float(col) + 0.5f) / float(kPerRow);
        PaintRackScript* rack =
            Rack(group, "Rack " + paints[i]->ItemID(), {kShelfDepth * 0.45f, y, z}, paints[i], tags);
        // This moves the label, not its plate, which stays at the canvas's centre, so the offsets
        // count from there. The can in slot 5 gets (-90, -18): 0.45 m left of centre, and 12 units
        // (6 cm) below its shelf's top.
        if (auto* rt = rack->_text ? rack->_text->GetComponent<RectTransform>() : nullptr)
            rt->Place({0.5f, 0.5f}, {(z - kShelfLength * 0.5f) * 200, (y - 0.95f) * 200 - 12}, {64, 22});
    }
}

// A group's card, asleep: its name, its swatches, its price and the sold overlay, with the buy button.
GameObject* Card(GameObject* cards) {
    GameObject* go = theme::Panel(cards, "Card", {{0.5f, 0.5f}, {0, 0}, {300, 380}});
    // The card stays inactive, as it is only the template that the shop's cards are made from.
    go->SetActive(false);
    auto* card = go->AddComponent<PaintUIShop>();
    GameObject* title = GameObject::Create("Name", go, false);
    title->AddComponent<RectTransform>()->Place({0.5f, 1}, {0, -40}, {270, 56});
    auto* name = title->AddComponent<LanguageText>();
    name->font = theme::DisplayFont();
    name->fontSize = 30;
    name->bestFit = true;
    name->alignment = kv::ui::TextAnchor::MiddleCenter;
    name->color = Paint(Tone::Charcoal, -0.2f);
    name->gameObject().SetActive(true);
    card->_shopName = name;
    for (int i = 0; i < 4; ++i) {
        const Vector2 at{-90.0f + 60 * float(i), 40};
        // A colour and a texture image share each of the four places, so index i means the same
        // swatch in both lists.
        for (bool texture : {false, true}) {
            GameObject* s = GameObject::Create(texture ? "Texture" : "Colour", go, false);
            s->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, at, {52, 52});
            auto* img = s->AddComponent<kv::ui::Image>();
            s->SetActive(true);
            (texture ? card->_texturesImage : card->_coloursImage).emplace_back(img);
        }
    }
    card->_shopSpecialPrice = theme::Label(go, "Price", "", {{0.5f, 0.5f}, {0, -50}, {260, 44}}, theme::TextRole::Title,
                                           kv::ui::TextAnchor::MiddleCenter);
    auto* buy = theme::PrimaryButton(go, "Buy", "BELI / BUY", {{0.5f, 0}, {0, 50}, {220, 56}});
    buy->onClick.Add(card, &PaintUIShop::PurchaseSpecialItem);
    // Same anchor and offset as the buy button but slightly larger, so it covers the button when
    // shown.
    GameObject* sold = theme::Panel(go, "Sold", {{0.5f, 0}, {0, 50}, {240, 64}});
    theme::Label(sold, "Text", "SOLD / TERJUAL", {{0.5f, 0.5f}, {0, 0}, {230, 56}}, theme::TextRole::Title,
                 kv::ui::TextAnchor::MiddleCenter)
        ->color = Paint(Tone::LeafGreen, -0.3f);
    sold->SetActive(false);
    card->_soldPanel = sold;
    return go;
}

}  // namespace

GameObject* AddWorldCanvas(GameObject* parent, const std::string& name, Vector3 at, Vector3 euler, Vector2 units,
                           float width) {
    GameObject* go = GameObject::Create(name, parent, false);
    go->transform().SetLocalPosition(at);
    go->transform().SetLocalEulerAngles(euler);
    // One scale for all axes, so the height follows from the units: 1000 by 420 units at a width
    // of 2.6 comes out 1.092 high. `units.x` must not be zero.
    go->transform().SetLocalScale(Vector3(width / units.x));
    auto* canvas = go->AddComponent<kv::ui::Canvas>();
    canvas->renderMode = kv::ui::CanvasRenderMode::WorldSpace;
    canvas->worldPixelsPerUnit = 2;
    go->AddComponent<RectTransform>()->sizeDelta = units;
    go->SetActive(true);
    return go;
}

// Returns the text inside the plate, empty until someone sets it. The plate object is made even
// without `withPlate`, which only decides on the background and the text colour that suits it.
kv::ui::Text* AddPriceTag(GameObject* canvas, const std::string& name, Vector2 at, Vector2 size, bool withPlate) {
    GameObject* plate = GameObject::Create(name, canvas, false);
    plate->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, at, size);
    if (withPlate) plate->AddComponent<kv::ui::Image>()->color = Paint(Tone::Charcoal, -0.2f);
    // Leaves a margin of 3 units at the sides and 1 above and below: a 64 by 22 tag has 58 by 20
    // for its text.
    auto* text = theme::Label(plate, "Price", "", {{0.5f, 0.5f}, {0, 0}, size - Vector2(6, 2)}, theme::TextRole::Body,
                              kv::ui::TextAnchor::MiddleCenter);
    text->color = withPlate ? Paint(Tone::AccentYellow, 0.3f) : Paint(Tone::Charcoal, -0.2f);
    text->font = theme::DisplayFont();
    text->bestFit = true;
    text->maxSize = size.y * 0.8f;
    plate->SetActive(true);
    return text;
}

void BuildPaintShop(GameObject* street) {
    const Spot& spot = StreetSpot("PaintShop");
    GameObject* shop = AddNode(street, "PaintShop", spot.position, {0, spot.yaw, 0});
    auto* manager = shop->AddComponent<PaintShopManager>();
    for (const char* drop : {"PaintShopDrop1", "PaintShopDrop2"}) {
        const Spot& d = StreetSpot(drop);
        // The drops hang from the street because their spots are given in its frame; under the
        // shop they would be shifted and turned by its own pose.
        manager->boughtPaintCanSpawnPos.emplace_back(&AddNode(street, drop, d.position, {0, d.yaw, 0})->transform());
    }
    manager->paintCanPrefab = kv::RT().resources().LoadTemplate("Items/PaintCan");
    const DecorTables& tables = Decor();

    // The open paints along the west wall, the three groups along the east wall.
    Racks(tables.openPaints, 0, AddNode(Shelving(shop, "ShelvesWest", {-2.25f, 0, 2.9f}, 0), "Open"));
    // Turned by 180 the shelves run towards -z, so the origin goes to the far end, at 6.5, and the
    // unit covers the same stretch as the west one, back to 2.9.
    GameObject* east = Shelving(shop, "ShelvesEast", {2.25f, 0, 2.9f + kShelfLength}, 180);
    std::size_t first = 0;
    for (const PaintGroupRecord& g : tables.groups) {
        GameObject* group = AddNode(east, "Group " + g.unlock->ItemID());
        Racks(g.paints, first, group);
        // The groups share one unit, each starting at the slot after the last: after a group of
        // four, the next begins at slot 4, on the middle shelf.
        first += g.paints.size();
        PaintShopGroup record;
        record.ShopItemUnlockable = g.unlock;
        record.PaintDataItems = g.paints;
        record.PaintCanGroup = group;
        record.isFloor = g.isFloor;
        manager->_paintShopGroups.push_back(std::move(record));
    }

    // A free can for an ad, on the counter.
    PaintRackScript* random = Rack(shop, "RandomRack", {0, 1.0f, 1.5f}, nullptr, nullptr);
    // Rack was given no paint, so the names are set here. The colours to draw from are the open
    // paints only, not those of the groups.
    random->_isRandom = true;
    random->_randomColours = tables.openPaints;
    random->interactionNameEn = "Watch an ad: a free random paint can";
    random->interactionNameId = "Nonton iklan: kaleng cat acak gratis";

    // The group cards stand on a board over the counter, towards the door.
    AddMesh(shop, "CardBoard",
            SharedMesh("PaintShop/CardBoard",
                       [](MeshBuilder& b) {
                           b.Box({0, 0, 0}, {2.75f, 1.2f, 0.04f}, Paint(Tone::Wood, -0.1f), 0.01f);
                           for (float x : {-1.1f, 1.1f})
                               b.Beam({x, 0.6f, 0}, {x, 1.05f, 0}, 0.01f, Paint(Tone::Charcoal));
                       }),
            {0, 2.0f, 1.99f});
    // The canvas floats 0.02 in front of the board's face, and at 2.6 by 1.092 stays within its
    // edges.
    GameObject* board = AddWorldCanvas(shop, "GroupCards", {0, 2.0f, 1.95f}, {0, 0, 0}, {1000, 420}, 2.6f);
    auto* row = board->AddComponent<kv::ui::HorizontalLayoutGroup>();
    // Three cards of 300 with two gaps of 24 take 948 of the canvas's 1000 units; a fourth would
    // not fit.
    row->spacing = 24;
    row->childAlignment = kv::ui::TextAnchor::MiddleCenter;
    manager->_paintParent = &board->transform();
    // No card is made here: the manager gets the template and, in `_paintParent`, the row to put
    // its cards in.
    manager->_paintUIShopPrefab = kv::MakeTemplate("PaintShop/Card", [] { return Card(nullptr); });
}

}  // namespace kav::content
