#include "content/items/ItemModels.hpp"
#include "content/kit/KitNames.hpp"
#include "content/kit/Palette.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace kav::content {

namespace {

constexpr float kDeskHeight = 0.75f;

// A five-pointed star in the xy plane, point up, for the Pelito set's badges.
std::array<Vector2, 10> Star(float outer, float inner) {
    std::array<Vector2, 10> p{};
    for (int i = 0; i < 10; ++i) {
        const float a = std::numbers::pi_v<float> * (0.5f + float(i) * 0.2f);
        const float r = i % 2 == 0 ? outer : inner;
        p[std::size_t(i)] = {std::cos(a) * r, std::sin(a) * r};
    }
    return p;
}

void StarBadge(MeshBuilder& b, Vector3 at, float size, Color c, float depth = 0.02f) {
    const auto star = Star(size, size * 0.45f);
    b.PushTransform(at);
    b.Extrude(star, depth, c);
    b.PopTransform();
}

// ---- the alien set: round, grown rather than built, with a green glow ----

Color AlienShell() { return Paint(Tone::AccentTeal, -0.35f); }
Color AlienGlow() { return Shade(Paint(Tone::LeafGreen), 0.45f); }

// A saucer of a table on one stalk, a glowing ring round its rim.
void AlienDesk(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    const Color shell = AlienShell(), dark = Shade(shell, -0.3f);
    b.Sphere({0, kDeskHeight - 0.03f, 0}, {0.66f, 0.045f, 0.36f}, shell, 4, 20);
    const std::array stalk{Vector2{0.28f, 0}, Vector2{0.3f, 0.03f}, Vector2{0.08f, 0.12f}, Vector2{0.06f, 0.5f},
                           Vector2{0.2f, kDeskHeight - 0.05f}};
    b.Lathe(stalk, dark, 14);
    for (int i = 0; i < 3; ++i) {
        b.PushTransform({0, 0.3f, 0}, {0, float(i) * 120.0f, 0});
        b.Sphere({0, 0, 0.08f}, {0.03f, 0.08f, 0.03f}, shell, 3, 6);  // nodules on the stalk
        b.PopTransform();
    }
    BeginGlow(m, AlienGlow());
    b.PushTransform({0, kDeskHeight - 0.035f, 0}, {0, 0, 0}, {1, 1, 0.55f});
    b.Cylinder({0, 0, 0}, 0.655f, 0.012f, m.glow, 24);
    b.PopTransform();
    b.Cylinder({0, 0.005f, 0}, 0.22f, 0.01f, m.glow, 14);
    // The foot is a box too: on the stalk's own 20 cm a tower at one end tipped the top, and the
    // parts on it slid each time the cafe loaded.
    m.boxes = {{{0, kDeskHeight - 0.03f, 0}, {1.3f, 0.08f, 0.7f}},
               {{0, 0.35f, 0}, {0.2f, 0.7f, 0.2f}},
               {{0, 0.03f, 0}, {0.42f, 0.06f, 0.42f}}};
    m.mass = 20;
}

// An egg-shaped pod on a stem, its opening to the front, two feelers on top.
void AlienChair(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    const Color shell = AlienShell(), pad = Paint(Tone::Lilac, -0.15f);
    b.Cylinder({0, 0, 0}, 0.24f, 0.03f, Shade(shell, -0.3f), 14);
    b.Cylinder({0, 0.03f, 0}, 0.04f, 0.33f, Shade(shell, -0.2f), 8);
    b.Sphere({0, 0.44f, 0}, {0.27f, 0.07f, 0.26f}, shell, 4, 14);   // the cup of the seat
    b.Sphere({0, 0.49f, 0.01f}, {0.22f, 0.04f, 0.2f}, pad, 3, 12);  // its cushion
    b.Sphere({0, 0.78f, -0.2f}, {0.27f, 0.36f, 0.09f}, shell, 6, 14);
    b.Sphere({0, 0.78f, -0.16f}, {0.2f, 0.28f, 0.05f}, pad, 5, 12);
    for (float x : {-0.1f, 0.1f}) {
        b.Beam({x, 1.08f, -0.2f}, {x * 2.2f, 1.28f, -0.22f}, 0.014f, shell);
        b.Sphere({x * 2.2f, 1.29f, -0.22f}, Vector3(0.03f), AlienGlow(), 3, 6);
    }
    m.boxes = {{{0, 0.25f, 0}, {0.54f, 0.5f, 0.52f}}, {{0, 0.8f, -0.2f}, {0.54f, 0.6f, 0.18f}}};
    m.mass = 8;
    AddChairAnchors(m);
}

// An oval screen held up by a bent stalk, a glowing eye at its foot.
void AlienMonitor(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    const Color shell = AlienShell();
    b.Sphere({0, 0.02f, 0.04f}, {0.14f, 0.025f, 0.1f}, Shade(shell, -0.2f), 3, 12);
    b.Beam({0, 0.03f, 0.06f}, {0, 0.16f, 0.1f}, 0.04f, shell);
    b.Beam({0, 0.16f, 0.1f}, {0, 0.3f, 0.05f}, 0.04f, shell);
    b.Sphere({0, 0.31f, 0.02f}, {0.32f, 0.2f, 0.035f}, shell, 6, 18);  // the oval shell
    AddScreen(m, {-0.21f, 0.42f, -0.02f}, 0.42f, 0.22f);
    BeginGlow(m, AlienGlow());
    b.Sphere({0, 0.04f, -0.05f}, Vector3(0.02f), m.glow, 3, 8);
    for (float x : {-0.25f, 0.25f}) b.Sphere({x, 0.46f, 0.0f}, Vector3(0.018f), m.glow, 3, 6);
    m.boxes = {{{0, 0.26f, 0.03f}, {0.64f, 0.52f, 0.2f}}};
    m.mass = 4;
}

// A tall seed pod on three claws, its seams glowing.
void AlienTower(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    const Color shell = AlienShell();
    const std::array pod{Vector2{0.05f, 0.04f}, Vector2{0.15f, 0.12f}, Vector2{0.17f, 0.3f},
                         Vector2{0.12f, 0.5f},  Vector2{0.04f, 0.58f}, Vector2{0.0f, 0.6f}};
    b.Lathe(pod, shell, 12);
    for (int i = 0; i < 3; ++i) {
        b.PushTransform({0, 0, 0}, {0, float(i) * 120.0f + 30.0f, 0});
        b.Beam({0, 0.12f, 0.12f}, {0, 0.0f, 0.2f}, 0.03f, Shade(shell, -0.3f));
        b.PopTransform();
    }
    BeginGlow(m, AlienGlow());
    for (int i = 0; i < 4; ++i) {
        b.PushTransform({0, 0, 0}, {0, float(i) * 90.0f + 45.0f, 0});
        b.Beam({0, 0.14f, -0.155f}, {0, 0.46f, -0.125f}, 0.012f, m.glow);
        b.PopTransform();
    }
    b.Sphere({0, 0.6f, 0}, Vector3(0.035f), m.glow, 3, 8);
    m.boxes = {{{0, 0.31f, 0}, {0.36f, 0.62f, 0.36f}}};
    m.mass = 9;
}

// A crescent of round keys on a shell that glows from below.
void AlienKeyboard(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    const Color shell = AlienShell(), key = Paint(Tone::Lilac, 0.1f);
    for (int i = 0; i < 9; ++i) {
        const float a = (float(i) - 4.0f) * 0.12f;
        b.PushTransform({std::sin(a) * 0.6f, 0, -0.55f + std::cos(a) * 0.6f}, {0, a * 57.3f, 0});
        b.Sphere({0, 0.012f, 0}, {0.036f, 0.016f, 0.085f}, shell, 3, 8);
        for (int k = 0; k < 3; ++k) b.Cylinder({0, 0.02f, -0.05f + 0.05f * float(k)}, 0.017f, 0.012f, key, 8);
        b.PopTransform();
    }
    BeginGlow(m, AlienGlow());
    for (int i = 0; i < 8; ++i) {
        const float a = (float(i) - 3.5f) * 0.12f;
        b.Sphere({std::sin(a) * 0.6f, 0.004f, -0.55f + std::cos(a) * 0.6f - 0.09f}, {0.03f, 0.004f, 0.01f}, m.glow, 2,
                 6);
    }
    m.boxes = {{{0, 0.016f, 0.0f}, {0.6f, 0.032f, 0.18f}}};
    m.mass = 0.7f;
}

// A little flying saucer with a glass dome.
void AlienMouse(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    b.Sphere({0, 0.012f, 0}, {0.05f, 0.012f, 0.05f}, Paint(Tone::Steel), 3, 12);
    b.Sphere({0, 0.022f, 0}, {0.024f, 0.018f, 0.024f}, Paint(Tone::Sky, 0.1f), 3, 10);
    BeginGlow(m, AlienGlow());
    for (int i = 0; i < 6; ++i) {
        const float a = float(i) * std::numbers::pi_v<float> / 3.0f;
        b.Sphere({std::cos(a) * 0.042f, 0.011f, std::sin(a) * 0.042f}, Vector3(0.006f), m.glow, 2, 5);
    }
    m.boxes = {{{0, 0.02f, 0}, {0.1f, 0.04f, 0.1f}}};
    m.mass = 0.1f;
}

// ---- the gold set: carved, turned and crowned ----

Color GoldBody() { return Paint(Tone::Gold); }
Color GoldDeep() { return Paint(Tone::Gold, -0.3f); }
Color Velvet() { return Paint(Tone::AccentRed, -0.3f); }

// A turned leg, thick at the knee and the foot.
void TurnedLeg(MeshBuilder& b, Vector3 at, float height, Color c) {
    const std::array leg{Vector2{0.035f, 0},
                         Vector2{0.045f, 0.04f},
                         Vector2{0.025f, height * 0.3f},
                         Vector2{0.04f, height * 0.55f},
                         Vector2{0.025f, height * 0.8f},
                         Vector2{0.035f, height}};
    b.PushTransform(at);
    b.Lathe(leg, c, 10);
    b.PopTransform();
}

// A writing desk of gold, its apron carved with a crest, on turned legs.
void GoldDesk(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    b.Box({0, kDeskHeight - 0.02f, 0}, {1.3f, 0.05f, 0.68f}, GoldBody(), 0.02f, 3);
    b.Box({0, kDeskHeight - 0.08f, 0}, {1.2f, 0.08f, 0.6f}, GoldDeep(), 0.01f);  // apron
    for (float x : {-0.57f, 0.57f})
        for (float z : {-0.27f, 0.27f}) TurnedLeg(b, {x, 0, z}, kDeskHeight - 0.1f, GoldBody());
    b.Sphere({0, kDeskHeight - 0.08f, -0.31f}, {0.07f, 0.05f, 0.02f}, Velvet(), 3, 10);  // the crest's jewel
    for (float x : {-0.12f, 0.12f})
        b.Sphere({x, kDeskHeight - 0.08f, -0.305f}, {0.05f, 0.025f, 0.015f}, GoldBody(), 3, 8);
    m.boxes = {{{0, kDeskHeight - 0.05f, 0}, {1.3f, 0.1f, 0.68f}}};
    for (float x : {-0.57f, 0.57f}) m.boxes.push_back({{x, 0.33f, 0}, {0.08f, 0.66f, 0.62f}});
    m.mass = 30;
}

// A throne: a tall arched back with a crown, red velvet, turned legs and rolled arms.
void GoldChair(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    for (float x : {-0.22f, 0.22f})
        for (float z : {-0.2f, 0.2f}) TurnedLeg(b, {x, 0, z}, 0.4f, GoldBody());
    b.Box({0, 0.43f, 0}, {0.54f, 0.07f, 0.5f}, GoldBody(), 0.02f);
    b.Box({0, 0.48f, 0.01f}, {0.46f, 0.05f, 0.44f}, Velvet(), 0.02f);
    b.Box({0, 0.88f, -0.24f}, {0.54f, 0.86f, 0.07f}, GoldBody(), 0.03f);
    b.Box({0, 0.86f, -0.2f}, {0.42f, 0.7f, 0.03f}, Velvet(), 0.015f);
    b.Sphere({0, 1.31f, -0.24f}, {0.27f, 0.08f, 0.04f}, GoldBody(), 3, 12);  // the arch
    for (int i = -1; i <= 1; ++i) {
        b.Cone({float(i) * 0.11f, 1.35f, -0.24f}, 0.035f, 0.1f + (i == 0 ? 0.05f : 0.0f), GoldBody(), 6);
        b.Sphere({float(i) * 0.11f, 1.46f + (i == 0 ? 0.05f : 0.0f), -0.24f}, Vector3(0.02f), Velvet(), 2, 6);
    }
    for (float x : {-0.28f, 0.28f}) {
        b.Box({x, 0.58f, 0.1f}, {0.04f, 0.22f, 0.04f}, GoldBody());
        b.PushTransform({x, 0.7f, -0.05f}, {90, 0, 0});
        b.Cylinder({0, 0, 0}, 0.035f, 0.34f, GoldDeep(), 10);  // rolled arm
        b.PopTransform();
    }
    m.boxes = {{{0, 0.26f, 0}, {0.6f, 0.52f, 0.54f}}, {{0, 0.92f, -0.24f}, {0.56f, 0.94f, 0.08f}}};
    m.mass = 14;
    AddChairAnchors(m);
}

// A screen in a carved picture frame, a crown on its top.
void GoldMonitor(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    b.Box({0, 0.015f, 0.03f}, {0.3f, 0.03f, 0.18f}, GoldDeep(), 0.01f);
    TurnedLeg(b, {0, 0.03f, 0.05f}, 0.13f, GoldBody());
    b.Box({0, 0.33f, 0.02f}, {0.64f, 0.4f, 0.05f}, GoldBody(), 0.02f);
    b.Box({0, 0.33f, 0.0f}, {0.58f, 0.34f, 0.03f}, GoldDeep(), 0.006f);
    for (float x : {-0.32f, 0.32f})
        for (float y : {0.13f, 0.53f}) b.Sphere({x, y, 0.0f}, Vector3(0.03f), GoldBody(), 3, 8);  // corner knobs
    for (int i = -1; i <= 1; ++i)
        b.Cone({float(i) * 0.06f, 0.53f, 0.02f}, 0.022f, 0.06f + (i == 0 ? 0.03f : 0.0f), GoldBody(), 6);
    AddScreen(m, {-0.26f, 0.48f, -0.016f}, 0.52f, 0.3f);
    m.boxes = {{{0, 0.28f, 0.03f}, {0.66f, 0.56f, 0.2f}}};
    m.mass = 6;
}

// A tower of gold with fluted columns at its corners and a crown on its front.
void GoldTower(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    b.Box({0, 0.04f, 0}, {0.26f, 0.08f, 0.48f}, GoldDeep(), 0.015f);
    b.Box({0, 0.26f, 0}, {0.2f, 0.38f, 0.42f}, GoldBody(), 0.01f);
    b.Box({0, 0.48f, 0}, {0.26f, 0.06f, 0.48f}, GoldDeep(), 0.015f);
    for (float x : {-0.1f, 0.1f})
        for (float z : {-0.2f, 0.2f}) b.Cylinder({x, 0.08f, z}, 0.02f, 0.37f, GoldBody(), 8);
    b.Box({0, 0.27f, -0.212f}, {0.12f, 0.2f, 0.008f}, Velvet(), 0.004f);
    for (int i = -1; i <= 1; ++i)
        b.Cone({float(i) * 0.03f, 0.31f, -0.218f}, 0.012f, 0.03f + (i == 0 ? 0.015f : 0.0f), GoldBody(), 5);
    b.Box({0, 0.27f, -0.218f}, {0.07f, 0.02f, 0.006f}, GoldBody());
    m.boxes = {{{0, 0.255f, 0}, {0.26f, 0.51f, 0.48f}}};
    m.mass = 12;
}

// A keyboard of gold with pearl keys.
void GoldKeyboard(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    b.Box({0, 0.015f, 0}, {0.46f, 0.03f, 0.17f}, GoldBody(), 0.01f);
    b.Box({0, 0.02f, 0.075f}, {0.44f, 0.03f, 0.025f}, GoldDeep(), 0.008f);
    for (int row = 0; row < 4; ++row) {
        b.BeginRow();
        for (int k = 0; k < 13; ++k) {
            if (row == 3 && (k == 5 || k == 7)) continue;
            const float w = (row == 3 && k == 6) ? 0.12f : 0.024f;
            b.Box({-0.18f + 0.03f * float(k), 0.034f, -0.05f + 0.03f * float(row)}, {w, 0.01f, 0.024f},
                  Paint(Tone::PlasterWhite), 0.004f);
        }
        b.EndRow();
    }
    m.boxes = {{{0, 0.02f, 0}, {0.46f, 0.04f, 0.17f}}};
    m.mass = 1.2f;
}

// A gold mouse with a red jewel where the wheel would be.
void GoldMouse(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    b.Sphere({0, 0.018f, 0}, {0.03f, 0.022f, 0.05f}, GoldBody(), 4, 10);
    b.Box({0, 0.03f, -0.02f}, {0.003f, 0.01f, 0.03f}, GoldDeep());
    b.Sphere({0, 0.04f, -0.022f}, Vector3(0.008f), Velvet(), 3, 6);
    b.Beam({0, 0.01f, 0.05f}, {0.0f, 0.004f, 0.1f}, 0.006f, GoldDeep());
    m.boxes = {{{0, 0.02f, 0.01f}, {0.06f, 0.04f, 0.11f}}};
    m.mass = 0.2f;
}

// ---- the Pelito set: deep blue and orange, rounded, stars everywhere ----

Color Purple() { return Paint(Tone::AccentBlue, -0.15f); }
Color Orange() { return Paint(Tone::AccentOrange); }
Color StarYellow() { return Paint(Tone::AccentYellow); }

// A rounded blue desk on orange ball-footed legs, a star on its front.
void PelitoDesk(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    b.Box({0, kDeskHeight - 0.03f, 0}, {1.24f, 0.06f, 0.64f}, Purple(), 0.03f, 3);
    for (float x : {-0.54f, 0.54f})
        for (float z : {-0.24f, 0.24f}) {
            b.Cylinder({x, 0.06f, z}, 0.04f, kDeskHeight - 0.12f, Orange(), 10);
            b.Sphere({x, 0.05f, z}, Vector3(0.06f), Purple(), 4, 10);
        }
    b.Box({0, 0.45f, 0.26f}, {1.0f, 0.4f, 0.03f}, Orange(), 0.015f);
    StarBadge(b, {0, kDeskHeight - 0.03f, -0.33f}, 0.06f, StarYellow());
    BeginGlow(m, StarYellow());
    StarBadge(b, {0, 0.45f, 0.28f}, 0.12f, m.glow);
    m.boxes = {{{0, kDeskHeight - 0.03f, 0}, {1.24f, 0.06f, 0.64f}}, {{0, 0.45f, 0.26f}, {1.0f, 0.4f, 0.03f}}};
    for (float x : {-0.54f, 0.54f}) m.boxes.push_back({{x, 0.36f, 0}, {0.12f, 0.72f, 0.6f}});
    m.mass = 20;
}

// A chair whose back is a big star, on four orange legs.
void PelitoChair(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    for (float x : {-0.19f, 0.19f})
        for (float z : {-0.19f, 0.19f}) b.Cylinder({x, 0, z}, 0.025f, 0.42f, Orange(), 8);
    b.Box({0, 0.45f, 0}, {0.48f, 0.07f, 0.46f}, Purple(), 0.03f);
    b.Box({0, 0.6f, -0.21f}, {0.06f, 0.24f, 0.04f}, Orange(), 0.01f);
    StarBadge(b, {0, 0.92f, -0.22f}, 0.3f, Purple(), 0.06f);
    StarBadge(b, {0, 0.92f, -0.18f}, 0.16f, StarYellow(), 0.025f);
    m.boxes = {{{0, 0.24f, 0}, {0.48f, 0.48f, 0.46f}}, {{0, 0.9f, -0.22f}, {0.56f, 0.56f, 0.07f}}};
    m.mass = 6;
    AddChairAnchors(m);
}

// A monitor with a round blue bezel and two star horns.
void PelitoMonitor(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    b.Sphere({0, 0.02f, 0.03f}, {0.14f, 0.025f, 0.1f}, Orange(), 3, 12);
    b.Cylinder({0, 0.03f, 0.05f}, 0.025f, 0.14f, Orange(), 8);
    b.Box({0, 0.32f, 0.02f}, {0.6f, 0.37f, 0.05f}, Purple(), 0.04f);
    for (float x : {-0.26f, 0.26f}) StarBadge(b, {x, 0.54f, 0.02f}, 0.06f, StarYellow(), 0.03f);
    AddScreen(m, {-0.25f, 0.47f, -0.006f}, 0.5f, 0.29f);
    m.boxes = {{{0, 0.3f, 0.03f}, {0.64f, 0.6f, 0.2f}}};
    m.mass = 5;
}

// A blue tower with an orange front and a star that glows.
void PelitoTower(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    b.Box({0, 0.24f, 0}, {0.22f, 0.46f, 0.44f}, Purple(), 0.04f);
    b.Box({0, 0.24f, -0.215f}, {0.18f, 0.4f, 0.02f}, Orange(), 0.01f);
    for (float x : {-0.07f, 0.07f})
        for (float z : {-0.17f, 0.17f}) b.Sphere({x, 0.02f, z}, Vector3(0.025f), Orange(), 3, 6);
    BeginGlow(m, StarYellow());
    StarBadge(b, {0, 0.3f, -0.228f}, 0.06f, m.glow, 0.01f);
    m.boxes = {{{0, 0.24f, 0}, {0.22f, 0.48f, 0.44f}}};
    m.mass = 9;
}

// A split keyboard in two blue halves with orange keys.
void PelitoKeyboard(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    for (float side : {-1.0f, 1.0f}) {
        b.PushTransform({side * 0.12f, 0, 0}, {0, side * -8.0f, 0});
        b.Box({0, 0.014f, 0}, {0.21f, 0.028f, 0.15f}, Purple(), 0.012f);
        for (int row = 0; row < 4; ++row) {
            b.BeginRow();
            for (int k = 0; k < 6; ++k)
                b.Box({-0.075f + 0.03f * float(k), 0.032f, -0.045f + 0.03f * float(row)}, {0.024f, 0.01f, 0.024f},
                      row == 0 ? StarYellow() : Orange(), 0.004f);
            b.EndRow();
        }
        b.PopTransform();
    }
    m.boxes = {{{0, 0.02f, 0}, {0.48f, 0.04f, 0.18f}}};
    m.mass = 0.8f;
}

// A round puck of a mouse with a star on its back.
void PelitoMouse(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    b.Sphere({0, 0.014f, 0}, {0.036f, 0.02f, 0.048f}, Purple(), 4, 10);
    b.PushTransform({0, 0.033f, 0.005f}, {90, 0, 0});
    b.Extrude(Star(0.018f, 0.008f), 0.004f, StarYellow());
    b.PopTransform();
    m.boxes = {{{0, 0.018f, 0}, {0.072f, 0.036f, 0.096f}}};
    m.mass = 0.1f;
}

}  // namespace

std::vector<NamedModel> ThemedPartModels() {
    return {{"AlienDesk", AlienDesk},     {"AlienChair", AlienChair},         {"AlienMonitor", AlienMonitor},
            {"AlienTower", AlienTower},   {"AlienKeyboard", AlienKeyboard},   {"AlienMouse", AlienMouse},
            {"GoldDesk", GoldDesk},       {"GoldChair", GoldChair},           {"GoldMonitor", GoldMonitor},
            {"GoldTower", GoldTower},     {"GoldKeyboard", GoldKeyboard},     {"GoldMouse", GoldMouse},
            {"PelitoDesk", PelitoDesk},   {"PelitoChair", PelitoChair},       {"PelitoMonitor", PelitoMonitor},
            {"PelitoTower", PelitoTower}, {"PelitoKeyboard", PelitoKeyboard}, {"PelitoMouse", PelitoMouse}};
}

}  // namespace kav::content
