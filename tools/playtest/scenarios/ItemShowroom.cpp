// Every item on the tour: a showroom of the playtester's own with a seat of each grade and set
// built from the real item templates, the decorations on the floor, a table, the wall and the
// ceiling, and then every item's icon, a screenful at a time.
#include "Scenario.hpp"
#include "content/Content.hpp"
#include "content/items/ItemCatalogue.hpp"
#include "content/kit/Palette.hpp"
#include "content/kit/Props.hpp"
#include "content/screens/Theme.hpp"
#include "content/screens/Widgets.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Canvas.hpp"

#include <algorithm>
#include <string>

namespace kv::playtest {

namespace {

using kav::content::CatalogueItem;
using kav::content::ItemKind;
using kav::content::Paint;
using kav::content::Tone;

// A seat as the player builds one: the table, its screen, keys and mouse on top, the tower beside
// it, the chair in front.
struct Seat {
    const char* label;
    const char *table, *chair, *monitor, *keyboard, *tower, *mouse;
};
constexpr Seat kSeats[]{
    {"seat-cheap", "Desk", "Chair", "Monitor", "Keyboard", "Tower", "Mouse"},
    {"seat-middle", "DeskSteel", "ChairOffice", "MonitorFlat", "KeyboardSlim", "TowerBlack", "MouseOptical"},
    {"seat-dear", "DeskGaming", "ChairGaming", "MonitorWide", "KeyboardRGB", "TowerRGB", "MouseGaming"},
    {"seat-console", "ConsoleTable", "ConsoleChair", "ConsoleTV", "Controller", "ConsoleMachine", nullptr},
    {"seat-alien", "AlienDesk", "AlienChair", "AlienMonitor", "AlienKeyboard", "AlienTower", "AlienMouse"},
    {"seat-gold", "GoldDesk", "GoldChair", "GoldMonitor", "GoldKeyboard", "GoldTower", "GoldMouse"},
    {"seat-pelito", "PelitoDesk", "PelitoChair", "PelitoMonitor", "PelitoKeyboard", "PelitoTower", "PelitoMouse"},
    {"seat-galaxy", "GalaxyConsoleTable", "GalaxyChair", "GalaxyTV", "GalaxyController", "GalaxyConsole", nullptr},
};
constexpr float kSeatSpacing = 4;

Bounds WorldBounds(GameObject& go) {
    std::vector<Renderer*> renderers;
    go.GetComponentsInChildren(renderers, true);
    Bounds b = renderers.empty() ? Bounds{} : renderers[0]->bounds();
    for (Renderer* r : renderers) b.Encapsulate(r->bounds());
    return b;
}

// Makes an item at x, z with the bottom of its model resting on the height y.
GameObject* Put(const std::string& id, Vector3 at, float yaw = 0) {
    const CatalogueItem* item = kav::content::FindCatalogueItem(id);
    if (!item) throw Playtest::Failed{"showroom", "no item " + id + " in the catalogue"};
    GameObject* go = Instantiate(item->build->Prefab, at, math::Euler(0, yaw, 0));
    const Bounds b = WorldBounds(*go);
    go->transform().SetPosition(go->transform().position() + Vector3{at.x - b.center.x, at.y - b.min().y + 0.002f, 0});
    return go;
}

void Hang(GameObject* go) {
    if (auto* body = go->GetComponent<Rigidbody>()) body->isKinematic = true;
}

float TopOf(GameObject& table) { return WorldBounds(table).max().y; }

void BuildSeat(const Seat& s, float x) {
    GameObject* table = Put(s.table, {x, 0, 0});
    const float top = TopOf(*table);
    Put(s.monitor, {x, top, 0.14f});
    Put(s.keyboard, {x - 0.05f, top, -0.15f});
    if (s.mouse) Put(s.mouse, {x + 0.36f, top, -0.14f});
    const bool console = s.mouse == nullptr;
    Put(s.tower, console ? Vector3{x + 0.35f, top, -0.05f} : Vector3{x + 0.95f, 0, 0.05f});
    Put(s.chair, {x, 0, console ? -1.1f : -0.75f});
}

// The floor, the back wall and a ceiling beam the decorations hang from; the sun and a sky.
void BuildShowroom(Runtime& rt) {
    auto& settings = rt.Service<RenderSettings>();
    settings.fog = false;
    auto* sunGo = GameObject::Create("Sun");
    sunGo->transform().SetRotation(math::Euler(50, 30, 0));
    auto* sun = sunGo->AddComponent<Light>();
    sun->type = LightType::Directional;
    sun->intensity = 0.9f;
    settings.sun = sun;
    auto* camGo = GameObject::Create("ShowroomCamera");
    auto* cam = camGo->AddComponent<Camera>();
    cam->isMain = true;
    cam->clear = CameraClear::SolidColor;
    cam->backgroundColor = Paint(Tone::Sky, 0.1f);
    cam->fieldOfView = 40;

    const float width = kSeatSpacing * float(std::size(kSeats) + 2);  // the seats, then the decorations
    GameObject* hall = GameObject::Create("Hall");
    kav::content::MeshBuilder b;
    b.Box({width * 0.5f - 2, -0.05f, 3}, {width + 4, 0.1f, 12}, Paint(Tone::TileDark), 0, 8);
    b.Box({width * 0.5f - 2, 1.6f, 2.2f}, {width + 4, 3.3f, 0.1f}, Paint(Tone::Mint, -0.1f));
    b.Box({width * 0.5f - 2, 3.0f, 0.6f}, {width + 4, 0.12f, 0.3f}, Paint(Tone::WoodDark));  // the beam
    b.DarkenNearGround(0, 0.3f, 0.2f);
    kav::content::AddMesh(hall, "Mesh", b);
    kav::content::AddSolids(hall, kav::content::SolidKind::Ground,
                            {{{width * 0.5f - 2, -0.05f, 3}, {width + 4, 0.1f, 12}}});
}

// The items come once the hall stands, so that each wakes with its body at once.
void PlaceItems() {
    for (std::size_t i = 0; i < std::size(kSeats); ++i) BuildSeat(kSeats[i], float(i) * kSeatSpacing);

    // The decorations beyond the seats: floor ones in a row, table ones on a bench, wall ones on
    // the back wall, ceiling ones under the beam.
    float floorX = float(std::size(kSeats)) * kSeatSpacing, wallX = floorX, ceilingX = floorX;
    GameObject* bench = Put("Desk", {floorX + 4.5f, 0, 0.6f});
    const float benchTop = TopOf(*bench);
    float benchX = floorX + 4.0f;
    for (const CatalogueItem& c : kav::content::ItemCatalogue()) {
        if (c.kind != ItemKind::Decoration) continue;
        const std::string& id = c.build->assetName;
        if (c.build->isWallObject) {
            // A wall item's face is its +z: it hangs on the back wall facing the room, as still as
            // the placing mode leaves it.
            GameObject* go = Put(id, {wallX, 1.3f, 2.0f}, 180);
            const float back = WorldBounds(*go).max().z;
            go->transform().SetPosition(go->transform().position() + Vector3{0, 0, 2.148f - back});
            Hang(go);
            wallX += 0.9f;
        } else if (c.build->isCeilingObject) {
            GameObject* go = Put(id, {ceilingX, 2.95f, 0.6f});
            go->transform().SetRotation(math::Euler(180, 0, 0));
            const Bounds bb = WorldBounds(*go);
            go->transform().SetPosition(go->transform().position() + Vector3{0, 2.95f - bb.max().y, 0});
            Hang(go);
            ceilingX += 1.3f;
        } else if (c.build->notPlaceableOnTable) {
            GameObject* go = Put(id, {floorX, 0, -0.8f});
            floorX += std::max(0.8f, WorldBounds(*go).size().x + 0.3f);
        } else {
            Put(id, {benchX, benchTop, 0.6f});
            benchX += 0.2f;
        }
    }
}

void LookAt(Playtest& t, const std::string& label, Vector3 target, float distance, float height) {
    Runtime& rt = t.runtime();
    Transform& cam = rt.Find("ShowroomCamera")->transform();
    const Vector3 eye = target + Vector3{-0.55f * distance, height, -distance};
    cam.SetPosition(eye);
    const Vector3 d = glm::normalize(target - eye);
    cam.SetRotation(math::Euler(-std::asin(d.y) * math::Rad2Deg, std::atan2(d.x, d.z) * math::Rad2Deg, 0));
    t.Play(0.3f);
    t.SavePicture(label);
}

// Every icon, named, on as many screens as the catalogue fills: a screen holds six rows.
void IconSheets(Playtest& t) {
    using namespace kav::content::theme;
    const auto& items = kav::content::ItemCatalogue();
    constexpr std::size_t kColumns = 11, kRows = 6, kPerSheet = kColumns * kRows;
    constexpr float kCell = 110, kRow = 112;
    for (std::size_t first = 0, sheet = 1; first < items.size(); first += kPerSheet, ++sheet) {
        ui::Canvas* canvas = MakeScreenCanvas("IconSheet", 50);
        GameObject* panel = StretchedPanel(&canvas->gameObject(), "Sheet", 12);
        for (std::size_t i = first; i < std::min(items.size(), first + kPerSheet); ++i) {
            const std::size_t n = i - first;
            const float x = 20 + float(n % kColumns) * kCell, y = -14 - float(n / kColumns) * kRow;
            Picture(panel, "Icon", items[i].build->UiPicture, {{0, 1}, {x + 21, y}, {72, 72}});
            Label(panel, "Name", items[i].build->assetName, {{0, 1}, {x, y - 74}, {kCell - 4, 22}}, TextRole::Small,
                  ui::TextAnchor::MiddleCenter);
        }
        t.Play(0.3f);
        t.SavePicture("item-icons-" + std::to_string(sheet));
        t.runtime().DestroyImmediate(&canvas->gameObject());
    }
}

}  // namespace

void TourItems(Playtest& t) {
    Runtime& rt = t.runtime();
    rt.RegisterScene("PlaytestShowroom", BuildShowroom);
    rt.LoadScene("PlaytestShowroom");
    t.Play(0.1f);
    PlaceItems();
    t.Play(1.0f);
    for (std::size_t i = 0; i < std::size(kSeats); ++i)
        LookAt(t, kSeats[i].label, {float(i) * kSeatSpacing + 0.3f, 0.6f, -0.1f}, 2.4f, 1.7f);
    const float decor = float(std::size(kSeats)) * kSeatSpacing;
    LookAt(t, "decorations-floor-and-table", {decor + 3.0f, 0.6f, 0}, 5.0f, 1.6f);
    LookAt(t, "decorations-wall-and-ceiling", {decor + 2.4f, 2.0f, 1.2f}, 4.2f, -0.4f);
    IconSheets(t);
}

void PlayItems(Playtest& t) {
    if (!kav::content::RegisterContent(t.runtime())) throw Playtest::Failed{"content", "the content did not load"};
    TourItems(t);
}

}  // namespace kv::playtest
