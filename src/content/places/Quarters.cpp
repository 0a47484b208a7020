#include "content/places/Quarters.hpp"
#include "content/kit/KitNames.hpp"

#include "content/kit/Palette.hpp"
#include "content/kit/Props.hpp"
#include "content/places/Buildings.hpp"
#include "content/places/Landscape.hpp"
#include "content/places/Signs.hpp"
#include "content/places/Spots.hpp"
#include "content/places/StreetProps.hpp"

#include <array>
#include <cmath>
#include <initializer_list>

namespace kav::content {

namespace {

// A rectangle of the map, in metres of x and z.
struct Area {
    float x0, z0, x1, z1;
};

// The lanes and the square are paved; the back lane and the ways out to the outskirts are earth.
constexpr std::array kPaved{
    Area{-19.0f, 6.6f, -16.0f, 24.0f},   // the lane from the main street to the square
    Area{11.2f, 6.6f, 13.8f, 24.0f},     // and the one to the alien alley
    Area{-40.0f, 24.0f, -14.0f, 46.0f},  // the square
    Area{13.8f, 24.0f, 38.0f, 32.0f},    // the alien alley
};
constexpr std::array kEarth{
    Area{-19.0f, 19.5f, 13.8f, 22.5f},   // the back lane behind the cafe's row
    Area{-1.2f, 22.5f, 1.2f, 48.0f},     // the path north
    Area{-8.0f, 48.0f, 8.0f, 64.0f},     // the outskirts' clearing round the well
    Area{-30.0f, 57.5f, -8.0f, 60.5f},   // out to the graveyard
    Area{-32.0f, 60.5f, -16.0f, 70.0f},  // the graveyard's ground
    Area{8.0f, 60.0f, 30.0f, 62.5f},     // out to the witch's clearing
    Area{20.0f, 62.5f, 32.0f, 72.0f},    // the clearing
    Area{-2.0f, 64.0f, 10.0f, 76.0f},    // on to the forest's edge
};

void Grounds(GameObject* parent) {
    MeshBuilder paved, earth;
    for (const Area& a : kPaved)
        paved.Grid({a.x0, 0, a.z0}, {0, 0, a.z1 - a.z0}, {a.x1 - a.x0, 0, 0}, std::max(1, int((a.x1 - a.x0) / 4)),
                   std::max(1, int((a.z1 - a.z0) / 4)), Color::White());
    paved.Mottle(0.05f, 1.0f);
    AddMesh(parent, "Paving", paved, {0, 0, 0}, {0, 0, 0}, {PavingMaterial()});
    for (const Area& a : kEarth)
        earth.Grid({a.x0, -0.008f, a.z0}, {0, 0, a.z1 - a.z0}, {a.x1 - a.x0, 0, 0}, std::max(1, int((a.x1 - a.x0) / 4)),
                   std::max(1, int((a.z1 - a.z0) / 4)), Paint(Tone::Soil, 0.12f));
    earth.Mottle(0.08f, 1.4f);
    AddMesh(parent, "Earth", earth);
}

// The village gate over the main street at the town's west end, red and white, welcoming.
void Gate(GameObject* parent) {
    constexpr float kX = -36, kZ = kRoadHalf + 0.7f, kH = 5.2f;
    GameObject* go = AddNode(parent, "VillageGate", {kX, 0, 0});
    MeshBuilder b;
    for (float s : {-1.0f, 1.0f}) {
        b.Box({0, 0.3f, s * kZ}, {0.9f, 0.6f, 0.9f}, Paint(Tone::PlasterWhite, -0.1f), 0.03f);
        for (int i = 0; i < 6; ++i)
            b.Box({0, 0.6f + 0.75f * (float(i) + 0.5f), s * kZ}, {0.6f, 0.75f, 0.6f},
                  i % 2 == 0 ? Paint(Tone::AccentRed) : Paint(Tone::PlasterWhite), 0.02f);
        b.Cone({0, kH + 0.1f, s * kZ}, 0.45f, 0.8f, Paint(Tone::Gold), 8);
    }
    b.Box({0, kH - 0.2f, 0}, {0.5f, 0.9f, 2 * kZ + 0.6f}, Paint(Tone::AccentRed, -0.1f), 0.03f);
    b.Box({0, kH + 0.3f, 0}, {0.6f, 0.12f, 2 * kZ + 0.9f}, Paint(Tone::PlasterWhite), 0.02f);
    b.DarkenNearGround(0, 1.0f, 0.35f);
    AddMesh(go, "Mesh", b);
    // The welcome faces the town, and its back those who arrive.
    AddBoard(go, "SELAMAT DATANG", Paint(Tone::AccentRed, -0.15f), Paint(Tone::AccentYellow, 0.2f),
             {0.26f, kH - 0.6f, 0}, -90, 2 * kZ - 0.6f, 0.8f);
    AddBoard(go, "KAMPUNG KAVELORI", Paint(Tone::AccentRed, -0.15f), Paint(Tone::AccentYellow, 0.2f),
             {-0.26f, kH - 0.6f, 0}, 90, 2 * kZ - 0.6f, 0.8f);
    AddSolids(go, SolidKind::Static, {{{0, kH * 0.5f, kZ}, {0.9f, kH, 0.9f}}, {{0, kH * 0.5f, -kZ}, {0.9f, kH, 0.9f}}});
}

// The square's monument on its stepped base, a flame of gold at its top, and the flag beside it.
void Monument(GameObject* parent) {
    const Spot& at = StreetSpot("Square");
    GameObject* go = AddNode(parent, "Monument", at.position);
    MeshBuilder b;
    const Color stone = Paint(Tone::PlasterWhite, -0.12f);
    b.Box({0, 0.2f, 0}, {4.4f, 0.4f, 4.4f}, Shade(stone, -0.1f));
    b.Box({0, 0.6f, 0}, {3.2f, 0.4f, 3.2f}, stone);
    b.Box({0, 1.05f, 0}, {2.0f, 0.5f, 2.0f}, Shade(stone, 0.05f), 0.03f);
    const std::array shaft{Vector2{0.75f, 1.3f}, Vector2{0.62f, 2.0f}, Vector2{0.4f, 7.2f}, Vector2{0.5f, 7.4f},
                           Vector2{0.0f, 7.6f}};
    b.PushTransform({0, 0, 0}, {0, 45, 0});
    b.Lathe(shaft, Shade(stone, 0.08f), 4);
    b.PopTransform();
    const std::array flame{Vector2{0.22f, 7.6f}, Vector2{0.36f, 8.0f}, Vector2{0.2f, 8.6f}, Vector2{0.0f, 9.1f}};
    b.Lathe(flame, Paint(Tone::Gold), 8);
    for (float a : {0.0f, 90.0f, 180.0f, 270.0f}) {  // a low hedge round each corner of the base
        b.PushTransform({0, 0, 0}, {0, a, 0});
        b.Box({1.9f, 0.35f, 1.9f}, {0.6f, 0.7f, 0.6f}, Paint(Tone::LeafGreen, -0.1f), 0.1f);
        b.PopTransform();
    }
    // The flagpole, red over white.
    b.Cylinder({3.6f, 0, 3.0f}, 0.06f, 8.0f, Paint(Tone::Steel, 0.1f), 6);
    b.Sphere({3.6f, 8.05f, 3.0f}, Vector3(0.1f), Paint(Tone::Gold), 3, 6);
    b.Box({4.35f, 7.45f, 3.0f}, {1.4f, 0.45f, 0.03f}, Paint(Tone::AccentRed));
    b.Box({4.35f, 7.0f, 3.0f}, {1.4f, 0.45f, 0.03f}, Paint(Tone::PlasterWhite));
    b.DarkenNearGround(0, 0.8f, 0.3f);
    AddMesh(go, "Mesh", b);
    AddSolids(go, SolidKind::Static, {{{0, 0.65f, 0}, {4.4f, 1.3f, 4.4f}}, {{3.6f, 2, 3.0f}, {0.2f, 4, 0.2f}}});
}

// The alien alley is a lane between houses: two on its north side leave room for Aliong's shop
// between them, one and the long wall that is to carry the graffiti stand on its south side.
void AlleyHouses(GameObject* parent) {
    GameObject* houses = AddNode(parent, "AlleyHouses");
    const Color roof = Paint(Tone::Terracotta, -0.06f);
    BuildHouse(houses, "House AlleySouth",
               {.width = 6,
                .depth = 7,
                .floors = 2,
                .windows = {-1.8f, 1.8f},
                .plaster = Paint(Tone::Lilac, -0.1f),
                .trim = Paint(Tone::PlasterWhite),
                .roof = roof},
               {18.0f, 0, 23.8f}, 180);
    BuildHouse(houses, "House AlleyNorthWest",
               {.width = 5.5f,
                .depth = 7,
                .floors = 1,
                .doorX = 1.2f,
                .windows = {-1.3f},
                .plaster = Paint(Tone::Sky, -0.15f),
                .trim = Paint(Tone::Cream),
                .roof = roof},
               {16.75f, 0, 32.0f}, 0);
    BuildHouse(houses, "House AlleyNorthEast",
               {.width = 6.5f,
                .depth = 7,
                .floors = 2,
                .doorX = -1.5f,
                .windows = {1.4f},
                .plaster = Paint(Tone::Apricot, -0.15f),
                .trim = Paint(Tone::PlasterWhite),
                .roof = roof},
               {31.75f, 0, 32.0f}, 0);
    const Spot& graffiti = StreetSpot("GraffitiWall");
    GameObject* wall = AddNode(houses, "GraffitiWall", {graffiti.position.x, 0, graffiti.position.z - 0.2f});
    MeshBuilder b;
    b.Box({0, 1.3f, 0}, {8.0f, 2.6f, 0.25f}, Paint(Tone::PlasterWhite, -0.15f), 0, 4);
    b.Box({0, 2.65f, 0}, {8.1f, 0.1f, 0.32f}, Paint(Tone::Pavement, -0.25f));
    b.DarkenNearGround(0, 1.0f, 0.4f);
    b.Mottle(0.07f, 0.6f);
    AddMesh(wall, "Mesh", b);
    AddSolids(wall, SolidKind::Static, {{{0, 1.3f, 0}, {8.0f, 2.6f, 0.25f}}});
}

// A flying saucer parked on a pole over the alien alley, its dome and rim lights aglow.
void Saucer(GameObject* parent) {
    GameObject* go = AddNode(parent, "Saucer", {37.0f, 0, 31.0f});
    MeshBuilder b;
    b.Cylinder({0, 0, 0}, 0.12f, 4.6f, Paint(Tone::SteelDark), 8);
    b.Cylinder({0, 0, 0}, 0.4f, 0.2f, Paint(Tone::Charcoal), 8);
    const std::array hull{Vector2{0.3f, 4.5f}, Vector2{1.1f, 4.7f}, Vector2{1.8f, 4.95f}, Vector2{1.1f, 5.2f},
                          Vector2{0.7f, 5.25f}};
    b.Lathe(hull, Paint(Tone::Steel, 0.15f), 14, false);
    b.SetSlot(1);
    const std::array dome{Vector2{0.7f, 5.25f}, Vector2{0.62f, 5.6f}, Vector2{0.35f, 5.85f}, Vector2{0.0f, 5.92f}};
    b.Lathe(dome, Color::White(), 10);
    for (int i = 0; i < 8; ++i) {
        const float a = float(i) * 0.785f;
        b.Sphere({std::cos(a) * 1.75f, 4.95f, std::sin(a) * 1.75f}, Vector3(0.08f), Color::White(), 2, 5);
    }
    AddMesh(go, "Mesh", b, {0, 0, 0}, {0, 0, 0}, {LitMaterial(), GlowMaterial(Color(0.45f, 1.0f, 0.55f))});
    AddSolids(go, SolidKind::Static, {{{0, 2.3f, 0}, {0.4f, 4.6f, 0.4f}}});
}

// The old banyan at the outskirts: a fat trunk, roots hanging from its branches, a wide crown.
void Banyan(GameObject* parent) {
    GameObject* go = AddNode(parent, "Banyan", {-10.0f, 0, 68.0f});
    MeshBuilder b;
    const std::array trunk{Vector2{1.3f, 0}, Vector2{0.9f, 0.6f}, Vector2{0.8f, 3.5f}, Vector2{1.0f, 4.6f},
                           Vector2{0.5f, 5.4f}};
    b.Lathe(trunk, Paint(Tone::TrunkBrown, -0.1f), 9);
    for (int i = 0; i < 5; ++i) {
        const float a = float(i) * 1.256f;
        const Vector3 fork{std::cos(a) * 0.6f, 4.3f, std::sin(a) * 0.6f};
        const Vector3 tip{std::cos(a) * 3.4f, 6.0f, std::sin(a) * 3.4f};
        b.Beam(fork, tip, 0.3f, Paint(Tone::TrunkBrown, -0.05f));
        for (float t : {0.45f, 0.8f}) {
            const Vector3 p = fork + (tip - fork) * t;
            b.Beam(p, {p.x, 0, p.z}, 0.05f, Paint(Tone::TrunkBrown, 0.1f));
        }
    }
    const Color leaf = Paint(Tone::LeafGreen, -0.2f);
    b.Sphere({0, 7.2f, 0}, {4.2f, 2.0f, 4.2f}, leaf, 5, 10);
    for (int i = 0; i < 5; ++i) {
        const float a = float(i) * 1.256f + 0.6f;
        b.Sphere({std::cos(a) * 3.4f, 6.4f, std::sin(a) * 3.4f}, {2.2f, 1.4f, 2.2f}, Shade(leaf, 0.06f * float(i % 3)),
                 4, 8);
    }
    b.DarkenNearGround(0, 1.5f, 0.4f);
    AddMesh(go, "Mesh", b);
    AddSolids(go, SolidKind::Static, {{{0, 2.5f, 0}, {2.0f, 5.0f, 2.0f}}});
    CastBlobShadow(go);
}

// A broadleaf tree of the forest's edge, one mesh for all of them, turned and scaled.
kv::MeshRef ForestTree() {
    return SharedMesh("Quarters/ForestTree", [](MeshBuilder& b) {
        b.Cylinder({0, 0, 0}, 0.28f, 3.2f, Paint(Tone::TrunkBrown, -0.15f), 6);
        b.Sphere({0, 4.2f, 0}, {2.2f, 1.8f, 2.2f}, Paint(Tone::LeafGreen, -0.28f), 4, 7);
        b.Sphere({0.6f, 5.4f, -0.3f}, {1.5f, 1.3f, 1.5f}, Paint(Tone::LeafGreen, -0.18f), 3, 7);
        b.DarkenNearGround(0, 1.2f, 0.35f);
    });
}

kv::MeshRef Bush() {
    return SharedMesh("Quarters/Bush", [](MeshBuilder& b) {
        b.Sphere({0, 0.35f, 0}, {0.7f, 0.5f, 0.6f}, Paint(Tone::LeafGreen, -0.08f), 3, 7);
        b.Sphere({0.5f, 0.25f, 0.2f}, {0.45f, 0.35f, 0.4f}, Paint(Tone::PaddyGreen, -0.12f), 3, 6);
        b.DarkenNearGround(0, 0.5f, 0.3f);
    });
}

// The forest closes the town to the north; bushes dot the grass between the quarters.
void Greenery(GameObject* parent) {
    GameObject* green = AddNode(parent, "Greenery");
    for (int i = 0; i < 16; ++i) {
        const float x = -42.0f + 5.6f * float(i) + 1.2f * std::sin(float(i) * 2.1f);
        const float z = 78.5f + 1.2f * std::sin(float(i) * 1.3f);
        const float scale = 0.9f + 0.25f * float((i * 7) % 3);
        GameObject* t = AddMesh(green, "ForestTree", ForestTree(), {x, 0, z}, {0, float(i) * 47.0f, 0});
        t->transform().SetLocalScale(Vector3(scale));
        AddSolids(t, SolidKind::Static, {{{0, 1.6f, 0}, {0.6f, 3.2f, 0.6f}}});
    }
    static constexpr std::array kBushes{
        Vector3{-12, 0, 24}, Vector3{-6, 0, 31},  Vector3{5, 0, 33},   Vector3{9, 0, 40},   Vector3{-10, 0, 41},
        Vector3{-4, 0, 45},  Vector3{-36, 0, 50}, Vector3{-28, 0, 52}, Vector3{-14, 0, 55}, Vector3{12, 0, 53},
        Vector3{24, 0, 50},  Vector3{36, 0, 56},  Vector3{40, 0, 70},  Vector3{-40, 0, 66}, Vector3{14, 0, 70},
        Vector3{-22, 0, 74}, Vector3{32, 0, 76},  Vector3{41, 0, 36},  Vector3{-42, 0, 28}, Vector3{20, 0, 36},
        Vector3{-33, 0, 20}, Vector3{28, 0, 19},  Vector3{-11, 0, 73}, Vector3{5, 0, 68}};
    for (std::size_t i = 0; i < kBushes.size(); ++i)
        AddMesh(green, "Bush", Bush(), kBushes[i], {0, float(i) * 73.0f, 0});
    PlaceBananaTree(green, {-6.5f, 0, 52.5f}, 20);
    PlaceBananaTree(green, {9.5f, 0, 63.5f}, 110);
    PlaceBananaTree(green, {-27.0f, 0, 55.5f}, 200);
    PlaceBananaTree(green, {29.0f, 0, 58.0f}, 300);
}

// A signpost's finger: which way it points (degrees, 0 north) and where to.
struct Finger {
    const char* to;
    float pointing;
};

// A green post with a finger for each place, lettered on both faces so it reads from either side.
void Signpost(GameObject* parent, Vector3 at, std::initializer_list<Finger> fingers) {
    GameObject* post = AddNode(parent, "Signpost", at);
    const Color green = Paint(Tone::LeafGreen, -0.35f), white = Paint(Tone::PlasterWhite);
    AddMesh(post, "Post", SharedMesh("Quarters/SignpostPost", [green](MeshBuilder& m) {
                m.Cylinder({0, 0, 0}, 0.05f, 2.7f, Shade(green, -0.2f), 6);
                m.Sphere({0, 2.72f, 0}, Vector3(0.07f), Shade(green, -0.2f), 2, 6);
            }));
    constexpr float kLength = 1.5f, kHeight = 0.3f;
    float y = 2.3f;
    for (const Finger& f : fingers) {
        GameObject* finger = AddNode(post, std::string("To ") + f.to, {0, 0, 0}, {0, f.pointing - 90, 0});
        // In the finger's frame x runs the way it points; the board stands out from the post.
        AddMesh(finger, "Board",
                SharedMesh("Quarters/SignpostBoard",
                           [green](MeshBuilder& m) {
                               m.Box({kLength * 0.5f + 0.08f, kHeight * 0.5f, 0}, {kLength, kHeight, 0.02f}, green);
                           }),
                {0, y, 0});
        AddBoard(finger, f.to, green, white, {kLength * 0.5f + 0.08f, y, -0.012f}, 0, kLength, kHeight, Arrow::Right);
        AddBoard(finger, f.to, green, white, {kLength * 0.5f + 0.08f, y, 0.012f}, 180, kLength, kHeight, Arrow::Left);
        y -= 0.4f;
    }
    AddSolids(post, SolidKind::Static, {{{0, 1.35f, 0}, {0.12f, 2.7f, 0.12f}}});
}

void Signposts(GameObject* parent) {
    GameObject* signs = AddNode(parent, "Signposts");
    Signpost(signs, {-15.6f, 0, 6.9f}, {{"ALUN-ALUN", 0}, {"PINGGIR KOTA", 0}, {"WARNET", 90}});
    Signpost(signs, {11.0f, 0, 6.9f}, {{"GANG ALIEN", 0}, {"WARNET", -90}});
    Signpost(signs, {1.8f, 0, 22.9f}, {{"PINGGIR KOTA", 0}, {"ALUN-ALUN", -90}, {"GANG ALIEN", 90}});
    Signpost(signs, {-15.4f, 0, 24.6f}, {{"WARNET", 180}, {"PINGGIR KOTA", 90}});
    Signpost(signs, {14.4f, 0, 24.6f}, {{"WARNET", 180}, {"PINGGIR KOTA", -90}});
    Signpost(signs, {2.2f, 0, 47.4f}, {{"SUMUR", 0}, {"KUBURAN", -90}, {"HUTAN", 90}});
}

}  // namespace

GameObject* BuildQuarters(GameObject* parent) {
    GameObject* q = AddNode(parent, "Quarters");
    Grounds(q);
    Gate(q);
    Monument(q);
    AlleyHouses(q);
    Saucer(q);
    Banyan(q);
    Greenery(q);
    Signposts(q);
    return q;
}

}  // namespace kav::content
