/*
 * Builds the cafe's jukebox and the paintable quest walls, and runs the builders of the street's
 * other decor. Places come from named spots: the jukebox's is converted into the cafe's frame
 * because it becomes the cafe's child, while the walls use their street spots directly. Each
 * object gets its mesh, its solids and then the script that gives it its rules.
 */
#include "content/places/DecorPlaces.hpp"

#include "content/items/DecorTables.hpp"
#include "content/kit/KitNames.hpp"
#include "content/kit/Palette.hpp"
#include "content/kit/Props.hpp"
#include "content/places/Spots.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Renderer.hpp"
#include "game/cafe/PaintableWallScript.hpp"
#include "game/cafe/WallManager.hpp"
#include "game/items/JukeboxScript.hpp"

#include <string_view>

namespace kav::content {

namespace {

// A rounded cabinet with a glowing arch, a grille and the slot a disc is thrown into; its front
// faces +z.
void Jukebox(GameObject* parent, Vector3 at, float yaw) {
    GameObject* box = AddNode(parent, "Jukebox", at, {0, yaw, 0});
    AddMesh(box, "Mesh",
            SharedMesh("Cafe/Jukebox",
                       [](MeshBuilder& b) {
                           const Color wood = Paint(Tone::WoodDark, 0.05f), chrome = Paint(Tone::Steel, 0.35f);
                           b.Box({0, 0.55f, 0}, {0.72f, 1.1f, 0.5f}, wood, 0.04f);
                           // The turn lays the cylinder along z to form the rounded top. Its
                           // radius of 0.36 is half the cabinet's width, so the curve meets the
                           // sides flush and peaks at 1.46.
                           b.PushTransform({0, 1.1f, 0}, {90, 0, 0});
                           b.Cylinder({0, -0.25f, 0}, 0.36f, 0.5f, wood, 20);
                           b.PopTransform();
                           b.Box({0, 0.32f, 0.255f}, {0.5f, 0.36f, 0.02f}, Paint(Tone::Charcoal), 0.01f);  // the grille
                           for (int i = 0; i < 6; ++i)
                               b.Box({0, 0.18f + 0.055f * float(i), 0.27f}, {0.46f, 0.012f, 0.01f}, chrome);
                           b.Box({0, 0.78f, 0.26f}, {0.28f, 0.04f, 0.03f}, Paint(Tone::HairBlack));  // the slot
                           b.Box({0, 0.72f, 0.27f}, {0.5f, 0.05f, 0.02f}, chrome, 0.01f);
                           // From here on faces use the second material, the glowing one, so unlit
                           // parts have to be added before this call.
                           b.SetSlot(1);
                           b.PushTransform({0, 1.1f, 0.255f});
                           for (int i = 0; i < 9; ++i) {
                               // Nine wedges of 20 degrees sweep the half circle from +x to -x;
                               // even ones are yellow, so both ends match.
                               const float a0 = 3.14159f * float(i) / 9, a1 = 3.14159f * float(i + 1) / 9;
                               b.Quad({std::cos(a0) * 0.3f, std::sin(a0) * 0.3f, 0},
                                      {std::cos(a1) * 0.3f, std::sin(a1) * 0.3f, 0},
                                      {std::cos(a1) * 0.22f, std::sin(a1) * 0.22f, 0},
                                      {std::cos(a0) * 0.22f, std::sin(a0) * 0.22f, 0},
                                      i % 2 ? Paint(Tone::AccentOrange, 0.2f) : Paint(Tone::AccentYellow, 0.3f));
                           }
                           b.PopTransform();
                           b.Box({-0.3f, 0.55f, 0.255f}, {0.05f, 0.9f, 0.02f}, Paint(Tone::AccentRed, 0.2f));
                           b.Box({0.3f, 0.55f, 0.255f}, {0.05f, 0.9f, 0.02f}, Paint(Tone::AccentRed, 0.2f));
                       }),
            {0, 0, 0}, {0, 0, 0}, {LitMaterial(), GlowMaterial(Paint(Tone::LampWarm, 0.3f))});
    AddSolids(box, SolidKind::Static, {{{0, 0.7f, 0}, {0.72f, 1.4f, 0.5f}}});
    // The slot's volume reaches out in front, so that a disc thrown at the jukebox falls into it.
    GameObject* slot = AddNode(box, "Slot", {0, 0.9f, 0.45f});
    // A trigger lets the disc pass in instead of bouncing off. In the cabinet's frame it spans z
    // 0.225 to 0.675, starting just inside the front face at 0.25, so no gap is left between them.
    auto* volume = slot->AddComponent<kv::BoxCollider>();
    volume->isTrigger = true;
    volume->size = {0.8f, 0.9f, 0.45f};
    slot->AddComponent<JukeboxScript>();
}

constexpr const char* kQuestWallPaint = "paint-grey";

// A surface shows the paint its id names from the start, as a reload would paint it.
Color PaintColour(std::string_view id) {
    // The first matching paint wins, and an unknown id falls back to white.
    for (const PaintDataItemRef& p : Decor().paints)
        if (p->ItemID() == id) return p->color;
    return Color::White();
}

// A plastered panel on the neighbours' house, grey until painted; it faces +z in its frame.
void QuestWall(GameObject* parent, const char* spot, const char* id) {
    const Spot& s = StreetSpot(spot);
    GameObject* panel = AddMesh(parent, id,
                                SharedMesh("QuestWall/Panel",
                                           [](MeshBuilder& b) {
                                               // One mesh serves all the panels, so it stays white
                                               // and leaves the colour to each wall's paint. It is
                                               // centred on its origin, which puts its foot at
                                               // -0.95, where the darkening starts.
                                               b.Box({0, 0, 0}, {2.2f, 1.9f, 0.06f}, Color::White(), 0.01f, 4);
                                               b.DarkenNearGround(-0.95f, 0.5f, 0.2f);
                                           }),
                                s.position, {0, s.yaw, 0}, {LitMaterial()});
    AddSolids(panel, SolidKind::Static, {{{0, 0, 0}, {2.2f, 1.9f, 0.06f}}});
    panel->SetTag(std::string(PaintableWallScript::kTag));
    auto* wall = panel->AddComponent<PaintableWallScript>();
    // The id, mesh and material index are filled in before ApplyPaint, which is handed only a
    // colour and a paint id.
    wall->wallID = id;
    wall->wallMesh = panel->GetComponent<kv::MeshRenderer>();
    wall->materialIdx = 0;
    wall->ApplyPaint(PaintColour(kQuestWallPaint), kQuestWallPaint);
}

}  // namespace

void BuildJukeboxAndQuestWalls(GameObject* street) {
    // The cafe has to be built under the street by now; without it the jukebox is left out, but
    // the walls are still made.
    if (kv::Transform* cafe = street->transform().Find("Cafe")) {
        const Spot& s = StreetSpot("Jukebox");
        // The cafe's own yaw is taken off because the parent adds it back: a spot at 180 in a cafe
        // at 90 becomes 90 here.
        Jukebox(&cafe->gameObject(), SpotInFrameOf("Cafe", "Jukebox"), s.yaw - StreetSpot("Cafe").yaw);
    }
    GameObject* walls = AddNode(street, "QuestWalls");
    // Paired by index with QUEST_WALLS_ID, so this list must be at least as long. The id string
    // passed below lives only until QuestWall returns, so its pointer must not be kept.
    const char* spots[]{"QuestWall1", "QuestWall2", "QuestWall3", "QuestWall4"};
    for (std::size_t i = 0; i < WallManager::QUEST_WALLS_ID.size(); ++i)
        QuestWall(walls, spots[i], std::string(WallManager::QUEST_WALLS_ID[i]).c_str());
}

void BuildDecorPlaces(GameObject* street) {
    BuildPaintShop(street);
    BuildStands(street);
    BuildJukeboxAndQuestWalls(street);
}

}  // namespace kav::content
