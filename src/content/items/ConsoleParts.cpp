#include "content/items/ItemModels.hpp"
#include "content/kit/KitNames.hpp"
#include "content/kit/Palette.hpp"

#include <array>
#include <cmath>

namespace kav::content {

namespace {

constexpr float kCabinetHeight = 0.45f;

// A low TV cabinet: two doors, an open shelf in the middle for the machine.
void ConsoleTable(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    const Color wood = Paint(Tone::Wood, -0.1f), door = Paint(Tone::Cream, -0.05f), dark = Paint(Tone::WoodDark);
    b.Box({0, kCabinetHeight - 0.02f, 0}, {1.3f, 0.04f, 0.46f}, wood, 0.01f, 3);
    b.Box({0, 0.05f, 0}, {1.28f, 0.04f, 0.44f}, wood, 0.008f);
    for (float x : {-0.63f, -0.2f, 0.2f, 0.63f}) b.Box({x, 0.24f, 0}, {0.03f, 0.36f, 0.44f}, wood);
    b.Box({0, 0.24f, 0.21f}, {1.26f, 0.36f, 0.02f}, dark);  // the back
    b.Box({0, 0.22f, 0}, {0.38f, 0.02f, 0.42f}, wood);      // the shelf
    for (float x : {-0.415f, 0.415f}) {
        b.Box({x, 0.245f, -0.215f}, {0.4f, 0.34f, 0.02f}, door, 0.006f);
        b.Box({x + (x < 0 ? 0.16f : -0.16f), 0.25f, -0.23f}, {0.015f, 0.08f, 0.015f}, Paint(Tone::Steel));
    }
    for (float x : {-0.6f, 0.6f})
        for (float z : {-0.19f, 0.19f}) b.Box({x, 0.015f, z}, {0.04f, 0.03f, 0.04f}, dark);
    b.DarkenNearGround(0, 0.3f, 0.3f);
    m.boxes = {{{0, 0.24f, 0}, {1.3f, 0.44f, 0.46f}}};
    m.mass = 22;
}

// A low black machine lying flat: a disc slot, a glowing stripe, two ports.
void ConsoleMachine(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    const Color body = Paint(Tone::Charcoal, 0.08f);
    b.Box({0, 0.04f, 0}, {0.32f, 0.07f, 0.26f}, body, 0.012f);
    b.Box({0, 0.078f, 0.02f}, {0.3f, 0.008f, 0.2f}, Paint(Tone::PlasterWhite, -0.1f), 0.004f);  // the white lid
    b.Box({-0.05f, 0.05f, -0.131f}, {0.16f, 0.006f, 0.004f}, Paint(Tone::Charcoal, -0.4f));     // disc slot
    for (float x : {0.08f, 0.11f}) b.Box({x, 0.03f, -0.131f}, {0.018f, 0.01f, 0.004f}, Paint(Tone::Steel));
    BeginGlow(m, Paint(Tone::AccentBlue, 0.35f));
    b.Box({0, 0.018f, -0.131f}, {0.3f, 0.004f, 0.004f}, m.glow);
    m.boxes = {{{0, 0.042f, 0}, {0.32f, 0.084f, 0.26f}}};
    m.mass = 3;
}

// A gamepad: two grips, a cross, four coloured buttons and two sticks.
void Controller(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    const Color body = Paint(Tone::Charcoal, 0.1f);
    b.Box({0, 0.02f, 0}, {0.12f, 0.03f, 0.07f}, body, 0.012f);
    for (float x : {-0.06f, 0.06f}) b.Sphere({x, 0.018f, 0.018f}, {0.03f, 0.02f, 0.045f}, body, 4, 8);  // grips
    b.Box({-0.055f, 0.037f, -0.005f}, {0.03f, 0.006f, 0.01f}, Paint(Tone::SteelDark));                  // the cross
    b.Box({-0.055f, 0.037f, -0.005f}, {0.01f, 0.006f, 0.03f}, Paint(Tone::SteelDark));
    const std::array<std::pair<Vector3, Tone>, 4> buttons{{{{0.055f, 0.037f, -0.018f}, Tone::AccentYellow},
                                                           {{0.055f, 0.037f, 0.008f}, Tone::AccentBlue},
                                                           {{0.042f, 0.037f, -0.005f}, Tone::AccentRed},
                                                           {{0.068f, 0.037f, -0.005f}, Tone::LeafGreen}}};
    for (const auto& [at, tone] : buttons) b.Cylinder(at, 0.006f, 0.005f, Paint(tone), 8);
    for (float x : {-0.022f, 0.022f}) {
        b.Cylinder({x, 0.034f, 0.018f}, 0.006f, 0.008f, Paint(Tone::SteelDark), 8);
        b.Cylinder({x, 0.042f, 0.018f}, 0.011f, 0.004f, Paint(Tone::Charcoal, -0.2f), 10);
    }
    m.boxes = {{{0, 0.022f, 0.008f}, {0.18f, 0.044f, 0.1f}}};
    m.mass = 0.25f;
}

// A flat TV on two feet, a speaker bar under its screen.
void ConsoleTV(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    const Color body = Paint(Tone::Charcoal, -0.05f);
    for (float x : {-0.36f, 0.36f}) {
        b.Beam({x - 0.05f, 0.006f, -0.06f}, {x, 0.05f, 0.02f}, 0.02f, Paint(Tone::Steel));
        b.Beam({x + 0.05f, 0.006f, 0.08f}, {x, 0.05f, 0.02f}, 0.02f, Paint(Tone::Steel));
    }
    b.Box({0, 0.34f, 0.02f}, {0.96f, 0.56f, 0.04f}, body, 0.01f);
    b.Box({0, 0.34f, 0.05f}, {0.7f, 0.4f, 0.04f}, Shade(body, 0.06f), 0.015f);
    b.Box({0, 0.085f, -0.002f}, {0.5f, 0.03f, 0.004f}, Paint(Tone::SteelDark));  // the speaker grille
    b.Box({0.4f, 0.085f, -0.003f}, {0.012f, 0.012f, 0.004f}, Paint(Tone::AccentRed));
    AddScreen(m, {-0.46f, 0.605f, -0.0005f}, 0.92f, 0.49f);
    m.boxes = {{{0, 0.31f, 0.02f}, {0.96f, 0.62f, 0.2f}}};
    m.mass = 10;
}

// A bucket gaming chair on a swivel disc, speakers in its head wings.
void ConsoleChair(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    const Color shell = Paint(Tone::AccentTeal, -0.2f), dark = Paint(Tone::Charcoal);
    b.Cylinder({0, 0, 0}, 0.26f, 0.04f, dark, 16);
    b.Cylinder({0, 0.04f, 0}, 0.05f, 0.3f, Paint(Tone::Steel), 10);
    b.Box({0, 0.4f, 0}, {0.56f, 0.12f, 0.5f}, shell, 0.05f);
    b.Box({0, 0.46f, 0.02f}, {0.44f, 0.04f, 0.42f}, dark, 0.02f);
    b.PushTransform({0, 0.8f, -0.25f}, {-12, 0, 0});
    b.Box({0, 0, 0}, {0.56f, 0.74f, 0.12f}, shell, 0.05f);
    b.Box({0, -0.04f, 0.06f}, {0.42f, 0.58f, 0.03f}, dark, 0.02f);
    for (float x : {-0.3f, 0.3f}) {
        b.Box({x, 0.22f, 0.06f}, {0.08f, 0.24f, 0.16f}, shell, 0.03f);  // head wings
        b.PushTransform({x * 1.02f, 0.22f, 0.14f}, {90, 0, 0});
        b.Cylinder({0, 0, 0}, 0.035f, 0.008f, Paint(Tone::SteelDark), 10);  // speakers
        b.PopTransform();
    }
    b.PopTransform();
    for (float x : {-0.3f, 0.3f}) b.Box({x, 0.55f, -0.02f}, {0.07f, 0.16f, 0.38f}, shell, 0.03f);
    m.boxes = {{{0, 0.25f, 0}, {0.6f, 0.5f, 0.56f}}, {{0, 0.8f, -0.26f}, {0.64f, 0.74f, 0.14f}}};
    m.mass = 12;
    AddChairAnchors(m);
}

// ---- the galaxy set, a console seat of the Pelito theme: night blue, ringed like a planet, full of stars ----

Color Night() { return Paint(Tone::AccentBlue, -0.55f); }
Color Nebula() { return Paint(Tone::Lilac, -0.25f); }
Color StarWhite() { return Paint(Tone::PlasterWhite, 0.1f); }
Color RingGlow() { return Shade(Paint(Tone::AccentTeal), 0.45f); }

// Stars scattered evenly over a face that looks towards -z, the same scatter on every copy.
void StarField(MeshBuilder& b, Vector3 center, float width, float height, int count) {
    for (int i = 1; i <= count; ++i) {
        const float u = std::fmod(0.5f + 0.7548777f * float(i), 1.0f) - 0.5f;
        const float v = std::fmod(0.5f + 0.5698403f * float(i), 1.0f) - 0.5f;
        const float size = i % 3 == 0 ? 0.014f : 0.008f;
        b.Box({center.x + u * width, center.y + v * height, center.z}, {size, size, 0.004f}, StarWhite());
    }
}

// A flat ring about the vertical, tilted a little, as a planet wears it.
void Ring(MeshBuilder& b, Vector3 at, float radius, float tilt, Color c) {
    b.PushTransform(at, {tilt, 0, 0});
    b.Cylinder({0, -0.003f, 0}, radius, 0.006f, c, 24);
    b.PopTransform();
}

// A cabinet rounded at both ends, stars on its doors, a ringed planet on one of them.
void GalaxyConsoleTable(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    const Color night = Night(), top = Nebula();
    constexpr float kBody = 1.1f, kRadius = 0.23f;
    b.Box({0, kCabinetHeight - 0.02f, 0}, {kBody, 0.04f, 2 * kRadius}, top, 0.008f, 3);
    b.Box({0, 0.215f, 0}, {kBody, 0.39f, 2 * kRadius - 0.02f}, night, 0.01f);
    for (float x : {-kBody / 2, kBody / 2}) {
        b.Cylinder({x, 0.02f, 0}, kRadius - 0.01f, 0.39f, night, 16);
        b.Cylinder({x, kCabinetHeight - 0.04f, 0}, kRadius, 0.04f, top, 16);
    }
    b.Box({0, 0.22f, -0.226f}, {0.4f, 0.3f, 0.012f}, Shade(night, -0.45f), 0.004f);  // the smoked glass door
    StarField(b, {-0.39f, 0.22f, -0.222f}, 0.3f, 0.3f, 9);
    StarField(b, {0.39f, 0.22f, -0.222f}, 0.3f, 0.3f, 7);
    b.Sphere({0.4f, 0.24f, -0.23f}, {0.055f, 0.055f, 0.02f}, Paint(Tone::AccentOrange), 4, 12);
    for (float z : {-0.17f, 0.17f})
        for (float x : {-0.6f, 0.6f}) b.Sphere({x, 0.012f, z}, Vector3(0.022f), Shade(night, -0.3f), 3, 8);
    BeginGlow(m, RingGlow());
    b.PushTransform({0.4f, 0.24f, -0.23f}, {0, 0, -20});
    b.Sphere({0, 0, 0}, {0.1f, 0.01f, 0.028f}, m.glow, 3, 16);  // the planet's ring, seen nearly edge on
    b.PopTransform();
    b.Box({0, kCabinetHeight - 0.045f, -kRadius - 0.001f}, {kBody, 0.012f, 0.004f}, m.glow);
    b.DarkenNearGround(0, 0.3f, 0.3f);
    m.boxes = {{{0, 0.235f, 0}, {kBody + 2 * kRadius, 0.43f, 2 * kRadius}}};
    m.mass = 24;
}

// A small planet lying on its side: a dome on a round body, a glowing ring about its waist.
void GalaxyConsole(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    const Color night = Night();
    b.Cylinder({0, 0, 0}, 0.15f, 0.06f, night, 20);
    b.Sphere({0, 0.06f, 0}, {0.14f, 0.05f, 0.14f}, Nebula(), 4, 18);
    b.Box({0, 0.03f, -0.148f}, {0.12f, 0.006f, 0.01f}, Shade(night, -0.5f));  // disc slot
    StarField(b, {0, 0.07f, -0.1f}, 0.16f, 0.04f, 5);
    BeginGlow(m, RingGlow());
    Ring(b, {0, 0.05f, 0}, 0.2f, 6, m.glow);
    b.Sphere({0, 0.112f, 0}, Vector3(0.012f), m.glow, 2, 8);
    m.boxes = {{{0, 0.056f, 0}, {0.4f, 0.112f, 0.4f}}};
    m.mass = 3;
}

// A round-bellied gamepad, its middle button in a glowing ring.
void GalaxyController(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    const Color body = Night();
    b.Sphere({0, 0.022f, 0}, {0.07f, 0.02f, 0.045f}, body, 4, 14);
    for (float x : {-0.062f, 0.062f}) b.Sphere({x, 0.018f, 0.02f}, {0.032f, 0.02f, 0.042f}, Nebula(), 4, 10);
    for (float x : {-0.026f, 0.026f}) {
        b.Cylinder({x, 0.036f, 0.012f}, 0.006f, 0.008f, Paint(Tone::SteelDark), 8);
        b.Cylinder({x, 0.044f, 0.012f}, 0.011f, 0.004f, Paint(Tone::Charcoal, -0.2f), 10);
    }
    for (int i = 0; i < 4; ++i) {
        const float a = float(i) * 1.5707964f;
        b.Cylinder({0.052f + std::cos(a) * 0.011f, 0.036f, -0.012f + std::sin(a) * 0.011f}, 0.005f, 0.004f, StarWhite(),
                   8);
    }
    b.Box({-0.052f, 0.038f, -0.012f}, {0.026f, 0.005f, 0.008f}, StarWhite());
    b.Box({-0.052f, 0.038f, -0.012f}, {0.008f, 0.005f, 0.026f}, StarWhite());
    BeginGlow(m, RingGlow());
    b.Cylinder({0, 0.038f, -0.014f}, 0.012f, 0.003f, m.glow, 12);
    b.Cylinder({0, 0.04f, -0.014f}, 0.006f, 0.003f, body, 10);
    m.boxes = {{{0, 0.022f, 0.008f}, {0.19f, 0.044f, 0.11f}}};
    m.mass = 0.25f;
}

// A TV on a little ringed planet for a foot, a ring round the set itself, stars on its back.
void GalaxyTV(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    const Color night = Night();
    b.Sphere({0, 0.065f, 0.03f}, Vector3(0.065f), Paint(Tone::AccentOrange), 5, 14);
    b.Cylinder({0, 0.12f, 0.03f}, 0.03f, 0.05f, night, 10);
    b.Box({0, 0.405f, 0.02f}, {1.0f, 0.57f, 0.05f}, night, 0.05f);
    b.Box({0, 0.405f, 0.05f}, {0.74f, 0.4f, 0.04f}, Shade(night, 0.08f), 0.03f);
    StarField(b, {0, 0.41f, 0.071f}, 0.7f, 0.36f, 14);
    AddScreen(m, {-0.46f, 0.655f, -0.006f}, 0.92f, 0.49f);
    BeginGlow(m, RingGlow());
    Ring(b, {0, 0.065f, 0.03f}, 0.12f, 12, m.glow);
    b.Box({0, 0.69f, -0.004f}, {0.8f, 0.01f, 0.004f}, m.glow);
    b.PushTransform({0, 0.42f, 0.06f}, {0, 0, -8});
    b.Sphere({0, 0, 0}, {0.76f, 0.05f, 0.014f}, m.glow, 3, 24);  // a planet's ring passing behind the set
    b.PopTransform();
    m.boxes = {{{0, 0.345f, 0.03f}, {1.0f, 0.69f, 0.2f}}};
    m.mass = 10;
}

// A gaming chair with a round back like a full moon, a glowing rim round it, stars on its cushion.
void GalaxyChair(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    const Color night = Night(), cushion = Nebula();
    b.Cylinder({0, 0, 0}, 0.27f, 0.04f, night, 18);
    b.Cylinder({0, 0.04f, 0}, 0.05f, 0.3f, Paint(Tone::Steel), 10);
    b.Box({0, 0.4f, 0}, {0.56f, 0.12f, 0.5f}, night, 0.05f);
    b.Box({0, 0.46f, 0.02f}, {0.44f, 0.04f, 0.42f}, cushion, 0.02f);
    for (float x : {-0.3f, 0.3f}) b.Box({x, 0.55f, -0.02f}, {0.07f, 0.16f, 0.38f}, night, 0.03f);
    b.PushTransform({0, 0.86f, -0.27f}, {-12, 0, 0});
    b.PushTransform({0, 0, 0}, {90, 0, 0});
    b.Cylinder({0, -0.04f, 0}, 0.33f, 0.1f, night, 24);
    b.Cylinder({0, 0.06f, 0}, 0.26f, 0.02f, cushion, 20);
    b.PopTransform();
    StarField(b, {0, 0, 0.081f}, 0.34f, 0.34f, 12);
    StarField(b, {0, 0, -0.041f}, 0.4f, 0.4f, 10);
    BeginGlow(m, RingGlow());
    b.PushTransform({0, 0, 0}, {90, 0, 0});
    b.Cylinder({0, 0, 0}, 0.35f, 0.02f, m.glow, 24);  // inside the back: only its rim shows
    b.PopTransform();
    b.PopTransform();
    m.boxes = {{{0, 0.25f, 0}, {0.6f, 0.5f, 0.56f}}, {{0, 0.86f, -0.27f}, {0.7f, 0.7f, 0.14f}}};
    m.mass = 13;
    AddChairAnchors(m);
}

}  // namespace

std::vector<NamedModel> ConsoleModels() {
    return {{"ConsoleTable", ConsoleTable},   {"ConsoleMachine", ConsoleMachine},
            {"Controller", Controller},       {"ConsoleTV", ConsoleTV},
            {"ConsoleChair", ConsoleChair},   {"GalaxyConsoleTable", GalaxyConsoleTable},
            {"GalaxyConsole", GalaxyConsole}, {"GalaxyController", GalaxyController},
            {"GalaxyTV", GalaxyTV},           {"GalaxyChair", GalaxyChair}};
}

}  // namespace kav::content
