#include "content/places/Landscape.hpp"
#include "content/kit/KitNames.hpp"

#include "content/kit/Palette.hpp"
#include "content/kit/Picture.hpp"
#include "content/kit/Props.hpp"
#include "content/places/Spots.hpp"
#include "content/places/StreetProps.hpp"
#include "engine/render/Renderer.hpp"

#include <array>
#include <cmath>
#include <cstdint>

namespace kav::content {

namespace {

constexpr float kRoadLength = 160;  // the road runs on out of town into the fields

}  // namespace

kv::MaterialRef PavingMaterial() {
    return TexturedMaterial("Kit/Paving", [] {
        Picture p(128, 128);
        p.Tiles(64, 3, Paint(Tone::Pavement), Paint(Tone::PavementDark, -0.1f), -0.05f);
        return p.ToTexture("Paving");
    });
}

namespace {

// Rows of young rice standing in the water: darker bands over the paddies' own colours.
kv::MaterialRef RiceRows() {
    auto m = TexturedMaterial("Kit/RiceRows", [] {
        Picture p(32, 32, kv::Color::White());
        for (int i = 0; i < 4; ++i) {
            p.Rect(1.0f + 8.0f * float(i), 0, 4.5f, 32, kv::Color(0.55f, 0.7f, 0.45f));
            for (int j = 0; j < 8; ++j)
                p.Circle(3.2f + 8.0f * float(i), 2.0f + 4.0f * float(j), 1.6f, kv::Color(0.45f, 0.62f, 0.35f));
        }
        return p.ToTexture("RiceRows");
    });
    m->tiling = {2.5f, 2.5f};
    return m;
}

void Road(GameObject* parent) {
    const float L = kRoadLength, y = -kRoadDrop;
    MeshBuilder road;
    road.Grid({-L * 0.5f, y, -kRoadHalf + 0.3f}, {0, 0, 2 * kRoadHalf - 0.6f}, {L, 0, 0}, 2, 80, Paint(Tone::Asphalt));
    road.Mottle(0.06f, 1.3f);
    // Dashed centre line, solid edge lines.
    for (float x = -L * 0.5f; x < L * 0.5f; x += 4.0f)
        road.OpenBox({x + 1.0f, y + 0.004f, 0}, {2.0f, 0.01f, 0.14f}, Paint(Tone::RoadPaint), MeshBuilder::kTop);
    for (float z : {-kRoadHalf + 0.55f, kRoadHalf - 0.55f})
        road.OpenBox({0, y + 0.004f, z}, {L, 0.01f, 0.12f}, Paint(Tone::RoadPaint, -0.05f), MeshBuilder::kTop);
    // A zebra crossing in front of the cafe's door.
    const float crossing = StreetSpot("CafeDoor").position.x;
    for (int i = 0; i < 7; ++i)
        road.OpenBox({crossing, y + 0.005f, -kRoadHalf + 1.0f + 1.0f * float(i)}, {3.0f, 0.01f, 0.5f},
                     Paint(Tone::RoadPaint), MeshBuilder::kTop);
    // Gutters: a dark concrete channel along each edge, then the kerb up to the pavement.
    for (float s : {-1.0f, 1.0f}) {
        road.Box({0, y - 0.05f, s * (kRoadHalf - 0.15f)}, {L, 0.02f, 0.3f}, Paint(Tone::Gutter));
        road.Box({0, y - 0.02f, s * (kRoadHalf - 0.31f)}, {L, 0.08f, 0.04f}, Paint(Tone::Kerb, -0.15f));
        road.Box({0, -kRoadDrop * 0.5f - 0.03f, s * (kRoadHalf + 0.1f)}, {L, kRoadDrop + 0.06f, 0.2f},
                 Paint(Tone::Kerb), 0.02f);
        // Painted kerb stones, red and white, through the town; out of it the kerb is bare.
        for (float x = -kStreetHalfLength; x < kStreetHalfLength; x += 1.0f)
            road.OpenBox(
                {x + 0.5f, -0.005f, s * (kRoadHalf + 0.1f)}, {0.98f, 0.02f, 0.21f},
                (int(std::floor(x)) % 2 == 0) ? Paint(Tone::AccentRed, -0.1f) : Paint(Tone::PlasterWhite, -0.05f),
                MeshBuilder::kTop);
    }
    GameObject* r = AddMesh(parent, "Road", road);
    AddSolids(r, SolidKind::Ground, {{{0, y - 0.1f, 0}, {L, 0.2f, 2 * kRoadHalf}}});
    AddSolids(r, SolidKind::Ground,  // the kerbs: stepped over, and walked along
              {{{0, -kRoadDrop * 0.5f, kRoadHalf + 0.1f}, {L, kRoadDrop, 0.2f}},
               {{0, -kRoadDrop * 0.5f, -kRoadHalf - 0.1f}, {L, kRoadDrop, 0.2f}}});

    // Pavements, paved in the town and ending in packed earth out of it.
    MeshBuilder pave;
    const float pw = kPavementEdge - kRoadHalf - 0.2f, half = kStreetHalfLength;
    for (float s : {-1.0f, 1.0f}) {
        const float z0 = s > 0 ? kRoadHalf + 0.2f : -kPavementEdge;
        pave.Grid({-half, 0, z0}, {0, 0, pw}, {2 * half, 0, 0}, 3, 60, Color::White());
    }
    pave.Mottle(0.05f, 1.0f);
    GameObject* p = AddMesh(parent, "Pavement", pave, {0, 0, 0}, {0, 0, 0}, {PavingMaterial()});
    AddSolids(p, SolidKind::Ground,
              {{{0, -0.05f, (kRoadHalf + kPavementEdge) * 0.5f}, {2 * half, 0.1f, pw + 0.2f}},
               {{0, -0.05f, -(kRoadHalf + kPavementEdge) * 0.5f}, {2 * half, 0.1f, pw + 0.2f}}});
}

// Flooded and green paddies in a patchwork, with raised earth dikes between them: one long dike
// for each row and column of paddies, so that the fields cost few triangles however far they go.
void RiceFields(MeshBuilder& b, MeshBuilder& dikes, float x0, float x1, float z0, float z1, float cell, int seed) {
    auto n = static_cast<std::uint32_t>(seed);  // unsigned, so the generator wraps
    const Color soil = Paint(Tone::Soil, 0.05f);
    for (float x = x0; x < x1 - 0.1f; x += cell) {
        dikes.OpenBox({x + 0.15f, -0.22f, (z0 + z1) * 0.5f}, {0.3f, 0.12f, z1 - z0}, soil,
                      MeshBuilder::kTop | MeshBuilder::kNegX | MeshBuilder::kPosX);
        for (float z = z0; z < z1 - 0.1f; z += cell * 0.7f) {
            n = n * 1103515245 + 12345;
            const int kind = static_cast<int>((n >> 16) & 7u);
            const float w = std::min(cell, x1 - x), d = std::min(cell * 0.7f, z1 - z);
            Color c = Paint(Tone::PaddyGreen, 0.04f * float(kind % 3) - 0.1f);
            if (kind == 0) c = kv::Lerp(Paint(Tone::Water), Paint(Tone::PaddyGreen), 0.35f);
            if (kind == 5) c = Paint(Tone::Lemon, -0.15f);  // ripening
            b.Grid({x + 0.3f, -0.25f, z + 0.3f}, {0, 0, d - 0.6f}, {w - 0.6f, 0, 0}, 1, 1, c);
        }
    }
    for (float z = z0; z < z1 - 0.1f; z += cell * 0.7f)
        dikes.OpenBox({(x0 + x1) * 0.5f, -0.22f, z + 0.15f}, {x1 - x0, 0.12f, 0.3f}, soil,
                      MeshBuilder::kTop | MeshBuilder::kNegZ | MeshBuilder::kPosZ);
}

void Surroundings(GameObject* parent) {
    // Fields behind the buildings on both sides and on round the ends of the street.
    // Behind the cafe's row the town goes on north to its edge, with fields all round it.
    MeshBuilder fields, dikes;
    RiceFields(fields, dikes, -90, 90, kTownNorth, 120, 12, 7);
    RiceFields(fields, dikes, -90, -kTownHalfWidth, kRowBack, kTownNorth, 10, 19);
    RiceFields(fields, dikes, kTownHalfWidth, 90, kRowBack, kTownNorth, 10, 23);
    RiceFields(fields, dikes, -80, 80, -90, -17, 12, 11);
    RiceFields(fields, dikes, -80, -kStreetHalfLength, -17, -kPavementEdge, 8, 3);
    RiceFields(fields, dikes, kStreetHalfLength, 80, -17, -kPavementEdge, 8, 5);
    RiceFields(fields, dikes, -80, -kStreetHalfLength, kPavementEdge, 17, 8, 13);
    RiceFields(fields, dikes, kStreetHalfLength, 80, kPavementEdge, 17, 8, 17);
    fields.Mottle(0.05f, 2.0f);
    AddMesh(parent, "RiceFields", fields, {0, 0, 0}, {0, 0, 0}, {RiceRows()});
    dikes.Mottle(0.08f, 1.5f);
    AddMesh(parent, "Dikes", dikes);

    // Packed earth between buildings and behind them, and the wide ground out to the hills.
    MeshBuilder ground;
    for (float s : {-1.0f, 1.0f}) {
        const float z0 = s > 0 ? kPavementEdge : -17.0f;
        ground.Grid({-kStreetHalfLength, -0.02f, z0}, {0, 0, 17.0f - kPavementEdge}, {2 * kStreetHalfLength, 0, 0}, 6,
                    20, Paint(Tone::Soil, 0.18f));
    }
    // The town's grass behind the row, out to its edge.
    ground.Grid({-kTownHalfWidth, -0.02f, kRowBack}, {0, 0, kTownNorth - kRowBack}, {2 * kTownHalfWidth, 0, 0}, 8, 12,
                Paint(Tone::LeafGreen, 0.12f));
    ground.Grid({-400, -0.3f, -400}, {0, 0, 800}, {800, 0, 0}, 10, 10, Paint(Tone::LeafGreen, -0.1f));
    ground.Mottle(0.08f, 4.0f);
    GameObject* g = AddMesh(parent, "Ground", ground);
    const float yard = 17.0f - kPavementEdge, yardZ = (17.0f + kPavementEdge) * 0.5f;
    AddSolids(g, SolidKind::Ground,
              {{{0, -0.4f, 0}, {200, 0.2f, 200}},
               {{0, -0.07f, (kRowBack + kTownNorth) * 0.5f}, {2 * kTownHalfWidth, 0.1f, kTownNorth - kRowBack}},
               {{0, -0.07f, yardZ}, {2 * kStreetHalfLength, 0.1f, yard}},
               {{0, -0.07f, -yardZ}, {2 * kStreetHalfLength, 0.1f, yard}}});

    // Low wooded hills all round the horizon, and the volcano to the north.
    MeshBuilder far;
    for (int i = 0; i < 28; ++i) {
        const float a = float(i) / 28.0f * 6.2832f;
        const float r = 210.0f + 25.0f * std::sin(float(i) * 2.3f);
        const float hgt = 18.0f + 10.0f * std::sin(float(i) * 1.7f + 1.0f);
        // Domes: what would lie under the ground is never built.
        static constexpr std::array kDome{Vector2{1, 0}, Vector2{0.87f, 0.5f}, Vector2{0.5f, 0.87f}, Vector2{0, 1}};
        far.PushTransform({std::cos(a) * r, -4, std::sin(a) * r}, {0, 0, 0}, {45, hgt, 30});
        far.Lathe(kDome, Paint(Tone::LeafGreen, -0.25f + 0.05f * float(i % 3)), 8, false);
        far.PopTransform();
    }
    const std::array slope{Vector2{160, -2}, Vector2{110, 18}, Vector2{70, 42}, Vector2{38, 68}, Vector2{22, 80}};
    const std::array peak{Vector2{22.5f, 79.5f}, Vector2{16, 86}, Vector2{11, 88}, Vector2{9, 86.5f}, Vector2{0, 86}};
    far.PushTransform({60, 0, 300});
    far.Lathe(slope, Paint(Tone::Volcano), 20);
    far.Lathe(peak, Paint(Tone::VolcanoSnow, -0.1f), 20);
    for (int i = 0; i < 4; ++i)  // a lazy plume
        far.Sphere({4.0f * float(i), 92.0f + 6.0f * float(i), -2.0f * float(i)}, Vector3(7.0f + 2.5f * float(i)),
                   Paint(Tone::PlasterWhite, -0.1f), 4, 8);
    far.PopTransform();
    // Round the whole town: from inside a walled room it shows only through the ways out.
    AddMesh(parent, "Horizon", far)->GetComponent<kv::MeshRenderer>()->outdoors = true;

    // Palms and bananas dotted along the dikes.
    GameObject* trees = AddNode(parent, "Trees");
    const std::array palms{Vector3{-31, 0, 20.5f}, Vector3{-8, 0, 27},   Vector3{6, 0, 25.5f}, Vector3{22, 0, 20.5f},
                           Vector3{38, 0, 16},     Vector3{-36, 0, -10}, Vector3{-22, 0, -19}, Vector3{-6, 0, -25},
                           Vector3{9, 0, -22},     Vector3{21, 0, -24},  Vector3{37, 0, -9},   Vector3{-20, 0, 52},
                           Vector3{16, 0, 47},     Vector3{33, 0, 40},   Vector3{-37, 0, 57}};
    for (std::size_t i = 0; i < palms.size(); ++i)
        PlaceCoconutTree(trees, palms[i], float(i) * 67.0f, 8.0f + 6.0f * float(i % 3));
    const std::array bananas{Vector3{-8.4f, 0, 18.6f}, Vector3{6.5f, 0, 17.5f}, Vector3{16, 0, 17.8f},
                             Vector3{-21, 0, 18.5f},   Vector3{-12, 0, -18},    Vector3{3, 0, -18.5f},
                             Vector3{14, 0, -18},      Vector3{38, 0, 9}};
    for (std::size_t i = 0; i < bananas.size(); ++i) PlaceBananaTree(trees, bananas[i], float(i) * 41.0f);
}

}  // namespace

GameObject* BuildLandscape(GameObject* parent) {
    GameObject* land = AddNode(parent, "Landscape");
    Road(land);
    Surroundings(land);
    return land;
}

}  // namespace kav::content
