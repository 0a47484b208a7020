#include "content/items/ItemTemplates.hpp"

#include "content/building/DropAreas.hpp"
#include "content/building/GhostLook.hpp"
#include "content/items/DecorItems.hpp"
#include "content/items/ItemCatalogue.hpp"
#include "content/kit/GameLayers.hpp"
#include "content/kit/Props.hpp"
#include "content/places/Signs.hpp"
#include "content/seats/SeatRig.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "game/cafe/ControllerHandPosition.hpp"
#include "game/cafe/MonitorScreenScript.hpp"
#include "game/items/EntityEnumFlag.hpp"
#include "game/items/PickablesScript.hpp"

#include <algorithm>

namespace kav::content {

using kv::GameObject;
using kv::Vector3;

// The seat tells parts apart by the tag of what enters its volume; the hand picks up all of them.
const char* ItemTag(ItemKind kind) {
    switch (kind) {
        case ItemKind::Table:
            return "Table";
        case ItemKind::Chair:
            return "Chair";
        case ItemKind::Monitor:
            return "Monitor";
        case ItemKind::Keyboard:
            return "Keyboard";
        case ItemKind::Tower:
            return "Tower";
        case ItemKind::Mouse:
            return "Mouse";
        case ItemKind::Decoration:
            break;
    }
    return "Pickable";
}

namespace {

// A loose item of one box has its origin at the box's centre (continuous detection wants it
// there), so every part of the item and of its ghost is drawn back by as much.
Vector3 Origin(const ItemModel& m) { return m.boxes.size() == 1 ? m.boxes[0].center : Vector3{0, 0, 0}; }

std::vector<SolidBox> Shifted(const ItemModel& m) {
    std::vector<SolidBox> boxes = m.boxes;
    for (SolidBox& b : boxes) b.center -= Origin(m);
    return boxes;
}

// A monitor's screen shows a desktop until its seat gives it wallpapers.
kv::MaterialRef ScreenMaterial() {
    return TexturedMaterial(
        "Items/Screen", [] { return PaintDesktop(); }, true);
}

std::vector<kv::MaterialRef> LookMaterials(const ItemModel& m) {
    std::vector<kv::MaterialRef> mats{LitMaterial()};
    if (m.mesh->submeshes.size() > kScreenSlot) mats.push_back(m.screen.x > 0 ? ScreenMaterial() : LitMaterial());
    if (m.mesh->submeshes.size() > kGlowSlot) mats.push_back(GlowMaterial(m.glow));
    return mats;
}

void SetLayerDeep(GameObject* go, int layer) {
    go->SetLayer(layer);
    for (kv::Transform* child : go->transform().children()) SetLayerDeep(&child->gameObject(), layer);
}

// Held in front of the view: the model's middle lower and further away the bigger it is, small
// things off to the right where a hand holds them, the face of each towards the player (a wall
// item's face is +z, a ceiling item hangs from its base).
void HandPose(PickablesScript& p, const ItemRow& row, const ItemModel& m) {
    const kv::Bounds& b = m.mesh->bounds();
    const float reach = std::max({b.extents.x, b.extents.y, b.extents.z});
    const bool small = reach < 0.3f;
    const float yaw = small ? -15.0f : 10.0f;
    p.rotationOnCam = row.place == ItemPlace::Wall      ? Vector3{0, 180 + yaw, 0}
                      : row.place == ItemPlace::Ceiling ? Vector3{180, yaw, 0}
                                                        : Vector3{0, yaw, 0};
    const Vector3 middle{small ? 0.25f : 0.0f, -0.2f - b.extents.y * 0.7f, 0.42f + reach * 1.2f};
    p.positionOnCam = middle - kv::math::Euler(p.rotationOnCam) * (b.center - Origin(m));
}

// The item's meshes under root, its origin drawn back onto its body's centre.
void AddLook(GameObject* root, const ItemModel& m, kv::Vector3 euler = {0, 0, 0}) {
    AddMesh(root, "Mesh", m.mesh, -Origin(m), euler, LookMaterials(m));
}

}  // namespace

kv::GameObject* PlaceItemProp(kv::GameObject* parent, std::string_view model, Vector3 position, float yaw,
                              SolidKind kind) {
    GameObject* go = AddNode(parent, std::string(model), position, {0, yaw, 0});
    const ItemModel* m = FindItemModel(model);
    if (!m) {
        kv::Log::Error("there is no item model '{}'", model);
        return go;
    }
    AddMesh(go, "Mesh", m->mesh, {0, 0, 0}, {0, 0, 0}, LookMaterials(*m));
    AddSolids(go, kind, m->boxes, m->mass);
    CastBlobShadow(go);
    return go;
}

kv::GameObject* BuildItemLook(const ItemRow& row) {
    GameObject* root = GameObject::Create(row.id, nullptr, false);
    // Icons are seen from +z: the item turns its front to them; a wall item's front is +z already,
    // and a ceiling item, modelled hanging from y = 0 upwards, turns over.
    const Vector3 turn = row.place == ItemPlace::Wall      ? Vector3{0, 0, 0}
                         : row.place == ItemPlace::Ceiling ? Vector3{180, 0, 0}
                                                           : Vector3{0, 180, 0};
    const ItemModel* m = FindItemModel(row.model);
    if (!m) return root;
    GameObject* front = AddNode(root, "Front", {0, 0, 0}, turn);
    // A poster's icon shows its picture, not the bare frame.
    if (kv::TextureRef picture = PosterPictureOf(row.model))
        AddPosterLook(front, row.model, picture, -Origin(*m), {0, 0, 0});
    else
        AddLook(front, *m);
    return root;
}

kv::GameObject* BuildItemObject(const ItemRow& row, const CatalogueItem& item) {
    GameObject* root = GameObject::Create(row.id, nullptr, false);
    const ItemModel* m = FindItemModel(row.model);
    if (!m) return root;
    AddLook(root, *m);
    const Vector3 origin = Origin(*m);
    root->SetTag(ItemTag(row.kind));
    if (row.place == ItemPlace::Floor || row.kind == ItemKind::Table || row.kind == ItemKind::Chair ||
        row.kind == ItemKind::Tower)
        CastBlobShadow(root);
    for (const auto& [name, at] : m->points) AddNode(root, name, at - origin);
    auto* flag = root->AddComponent<EntityEnumFlag>();
    flag->_entityEnum = row.flags;
    flag->_entityEnum2 = row.flags2;
    auto* pick = root->AddComponent<PickablesScript>();
    pick->itemToPlace = item.build;
    pick->Shopitem = item.shop;
    pick->trashedEffect = ItemConsumedEffect();
    HandPose(*pick, row, *m);
    AddDecorParts(root, row, origin);
    if (m->screen.x > 0) {
        auto* screen = root->AddComponent<MonitorScreenScript>();
        screen->mesh = root->transform().Find("Mesh")->gameObject().GetComponent<kv::MeshRenderer>();
        screen->screenMatIdx = {kScreenSlot};
        screen->imgChangeDur = 6;
    }
    // A customer holds the controller's copy in his right hand, its grips towards him.
    if (row.console && row.kind == ItemKind::Keyboard) {
        auto* hand = root->AddComponent<ControllerHandPosition>();
        hand->positionInCustHand = {-0.07f, -0.02f, 0.05f};
        hand->rotationInCustHand = {20, 180, 0};
    }
    AddSolids(root, SolidKind::SmallDynamic, Shifted(*m), m->mass);
    if (row.kind == ItemKind::Table) AddComputerSet(root, row.console);
    SetLayerDeep(root, layer::Pickables);
    return root;
}

kv::GameObject* BuildItemGhost(const ItemRow& row) {
    GameObject* model = GameObject::Create(row.id, nullptr, false);
    if (const ItemModel* m = FindItemModel(row.model)) AddLook(model, *m);
    GameObject* ghost = BuildGhost(*model);
    kv::RT().DestroyImmediate(model);
    SetLayerDeep(ghost, layer::ObjectGhost);
    return ghost;
}

}  // namespace kav::content
