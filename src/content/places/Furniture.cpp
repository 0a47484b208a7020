#include "content/places/Furniture.hpp"
#include "content/kit/KitNames.hpp"

#include "content/kit/Palette.hpp"
#include "content/kit/Props.hpp"
#include "content/places/Signs.hpp"

#include <array>

namespace kav::content {

namespace {

constexpr float kDeskHeight = 0.75f;

GameObject* Piece(GameObject* parent, const char* name, Vector3 position, float yaw,
                  const std::function<void(MeshBuilder&)>& build, std::vector<kv::MaterialRef> materials = {}) {
    GameObject* go = AddNode(parent, name, position, {0, yaw, 0});
    AddMesh(go, "Mesh", SharedMesh(std::string("Furniture/") + name, build), {0, 0, 0}, {0, 0, 0},
            std::move(materials));
    return go;
}

GameObject* Loose(GameObject* parent, const char* name, Vector3 position, float yaw, Vector3 size, float mass,
                  const std::function<void(MeshBuilder&)>& build) {
    GameObject* go = Piece(parent, name, position, yaw, build);
    AddSolids(go, SolidKind::SmallDynamic, {{{0, size.y * 0.5f, 0}, size}}, mass);
    return go;
}

// The lit screen shows a desktop; it ignores the light, so it glows at night. Its uv runs right and
// down from the screen's top left, turned up the right way here.
kv::MaterialRef ScreenMaterial() {
    auto m = TexturedMaterial(
        "Kit/Screen", [] { return PaintDesktop(); }, true);
    m->tiling = {1.0f / 0.51f, -1.0f / 0.3f};
    m->offset = {0, 1};
    return m;
}

}  // namespace

GameObject* PlaceDesk(GameObject* parent, Vector3 position, float yaw) {
    GameObject* go = Piece(parent, "Desk", position, yaw, [](MeshBuilder& b) {
        const Color wood = Paint(Tone::Wood), dark = Paint(Tone::WoodDark);
        b.Box({0, kDeskHeight - 0.02f, 0}, {1.2f, 0.04f, 0.62f}, wood, 0.012f, 3);
        for (float x : {-0.56f, 0.56f})
            for (float z : {-0.26f, 0.26f})
                b.Box({x, (kDeskHeight - 0.04f) * 0.5f, z}, {0.05f, kDeskHeight - 0.04f, 0.05f}, dark, 0.008f);
        b.Box({0, 0.45f, 0.27f}, {1.08f, 0.42f, 0.02f}, dark);  // modesty panel at the back
        b.DarkenNearGround(0, 0.5f, 0.35f);
    });
    // The top, the legs and the back panel: a tower or a kicked foot fits underneath.
    std::vector<SolidBox> parts{{{0, kDeskHeight - 0.02f, 0}, {1.2f, 0.04f, 0.62f}},
                                {{0, 0.45f, 0.27f}, {1.08f, 0.42f, 0.02f}}};
    for (float x : {-0.56f, 0.56f})
        for (float z : {-0.26f, 0.26f})
            parts.push_back({{x, (kDeskHeight - 0.04f) * 0.5f, z}, {0.05f, kDeskHeight - 0.04f, 0.05f}});
    AddSolids(go, SolidKind::Static, std::move(parts));
    CastBlobShadow(go);
    return go;
}

GameObject* PlaceChair(GameObject* parent, Vector3 position, float yaw) {
    GameObject* go = Piece(parent, "Chair", position, yaw, [](MeshBuilder& b) {
        const Color frame = Paint(Tone::SteelDark), cushion = Paint(Tone::AccentBlue, -0.25f);
        // An office chair: five-star base on castors, a gas column, seat and a padded back.
        for (int i = 0; i < 5; ++i) {
            b.PushTransform({0, 0.06f, 0}, {0, float(i) * 72.0f, 0});
            b.Box({0, 0, 0.17f}, {0.05f, 0.035f, 0.34f}, frame, 0.01f);
            b.Sphere({0, -0.03f, 0.32f}, Vector3(0.03f), Paint(Tone::Charcoal), 3, 6);
            b.PopTransform();
        }
        b.Cylinder({0, 0.06f, 0}, 0.025f, 0.34f, Paint(Tone::Steel), 8);
        b.Box({0, 0.44f, 0}, {0.46f, 0.07f, 0.44f}, cushion, 0.03f);
        b.Box({0, 0.5f, -0.22f}, {0.06f, 0.14f, 0.04f}, frame, 0.01f);
        b.Box({0, 0.78f, -0.24f}, {0.44f, 0.5f, 0.07f}, cushion, 0.035f);
    });
    AddSolids(go, SolidKind::SmallDynamic,
              {{{0, 0.24f, 0}, {0.5f, 0.48f, 0.5f}}, {{0, 0.78f, -0.24f}, {0.44f, 0.5f, 0.08f}}}, 7);
    CastBlobShadow(go);
    return go;
}

GameObject* PlaceMonitor(GameObject* parent, Vector3 position, float yaw) {
    GameObject* go =
        Piece(parent, "Monitor", position, yaw,
              [](MeshBuilder& b) {
                  const Color body = Paint(Tone::Charcoal);
                  b.Box({0, 0.01f, 0.02f}, {0.24f, 0.02f, 0.18f}, body, 0.006f);              // foot
                  b.Box({0, 0.14f, 0.06f}, {0.05f, 0.26f, 0.03f}, body, 0.008f);              // neck
                  b.Box({0, 0.3f, 0.02f}, {0.56f, 0.34f, 0.035f}, body, 0.012f);              // bezel
                  b.Box({0, 0.3f, 0.045f}, {0.2f, 0.16f, 0.04f}, Shade(body, 0.08f), 0.01f);  // the back's bulge
                  b.Box({0.24f, 0.145f, -0.0005f}, {0.02f, 0.008f, 0.004f}, Paint(Tone::AccentTeal));  // power light
                  b.SetSlot(1);
                  b.Grid({-0.255f, 0.445f, -0.0002f}, {0.51f, 0, 0}, {0, -0.3f, 0}, 1, 1, Color::White());
              },
              {LitMaterial(), ScreenMaterial()});
    AddSolids(go, SolidKind::SmallDynamic, {{{0, 0.24f, 0.02f}, {0.56f, 0.48f, 0.18f}}}, 4);
    return go;
}

GameObject* PlaceTower(GameObject* parent, Vector3 position, float yaw) {
    GameObject* go = Piece(parent, "Tower", position, yaw, [](MeshBuilder& b) {
        const Color body = Paint(Tone::Charcoal, 0.05f);
        b.Box({0, 0.23f, 0}, {0.2f, 0.44f, 0.44f}, body, 0.012f);
        b.Box({0, 0.23f, -0.222f}, {0.16f, 0.38f, 0.01f}, Paint(Tone::Charcoal, -0.3f));
        for (int i = 0; i < 3; ++i)
            b.Box({0, 0.38f - 0.03f * float(i), -0.228f}, {0.12f, 0.008f, 0.004f}, Paint(Tone::Steel));
        b.Box({0, 0.08f, -0.229f}, {0.02f, 0.02f, 0.004f}, Paint(Tone::AccentTeal));
        for (float x : {-0.08f, 0.08f})
            for (float z : {-0.18f, 0.18f}) b.Box({x, 0.005f, z}, {0.03f, 0.01f, 0.03f}, Paint(Tone::Charcoal, -0.4f));
    });
    AddSolids(go, SolidKind::SmallDynamic, {{{0, 0.23f, 0}, {0.2f, 0.46f, 0.44f}}}, 8);
    CastBlobShadow(go);
    return go;
}

GameObject* PlaceKeyboard(GameObject* parent, Vector3 position, float yaw) {
    return Loose(parent, "Keyboard", position, yaw, {0.44f, 0.03f, 0.15f}, 0.6f, [](MeshBuilder& b) {
        b.Box({0, 0.012f, 0}, {0.44f, 0.024f, 0.15f}, Paint(Tone::Charcoal), 0.006f);
        for (int row = 0; row < 4; ++row)
            for (int k = 0; k < 13; ++k) {
                const float w = (row == 3 && k == 6) ? 0.12f : 0.024f;
                if (row == 3 && (k == 5 || k == 7)) continue;
                b.Box({-0.18f + 0.03f * float(k), 0.027f, -0.045f + 0.03f * float(row)}, {w, 0.01f, 0.024f},
                      Paint(Tone::SteelDark, 0.15f));
            }
    });
}

GameObject* PlaceMouse(GameObject* parent, Vector3 position, float yaw) {
    GameObject* pad = Piece(parent, "MousePad", position, yaw, [](MeshBuilder& b) {
        b.Box({0, 0.002f, 0}, {0.24f, 0.004f, 0.2f}, Paint(Tone::AccentBlue, -0.3f), 0.002f);
    });
    return Loose(pad, "Mouse", {0, 0.004f, 0}, 0, {0.06f, 0.035f, 0.1f}, 0.1f, [](MeshBuilder& b) {
        b.Sphere({0, 0.014f, 0}, {0.03f, 0.018f, 0.05f}, Paint(Tone::Charcoal), 4, 8);
        b.Box({0, 0.03f, -0.02f}, {0.004f, 0.004f, 0.025f}, Paint(Tone::Steel));
    });
}

GameObject* PlaceCup(GameObject* parent, Vector3 position, float yaw) {
    return Loose(parent, "Cup", position, yaw, {0.09f, 0.1f, 0.09f}, 0.3f, [](MeshBuilder& b) {
        const std::array mug{Vector2{0.036f, 0}, Vector2{0.04f, 0.006f}, Vector2{0.042f, 0.095f},
                             Vector2{0.036f, 0.095f}, Vector2{0.036f, 0.08f}};
        b.Lathe(mug, Paint(Tone::PlasterWhite), 12);
        b.Cylinder({0, 0.075f, 0}, 0.036f, 0.006f, Paint(Tone::WoodDark, -0.3f), 12);  // coffee
        b.Box({0.05f, 0.05f, 0}, {0.012f, 0.05f, 0.012f}, Paint(Tone::PlasterWhite), 0.004f);
        b.Box({0.044f, 0.074f, 0}, {0.02f, 0.01f, 0.012f}, Paint(Tone::PlasterWhite));
        b.Box({0.044f, 0.026f, 0}, {0.02f, 0.01f, 0.012f}, Paint(Tone::PlasterWhite));
        b.Box({0, 0.05f, 0.041f}, {0.03f, 0.03f, 0.004f}, Paint(Tone::AccentRed));
    });
}

GameObject* PlaceSnack(GameObject* parent, Vector3 position, float yaw) {
    return Loose(parent, "Snack", position, yaw, {0.16f, 0.05f, 0.22f}, 0.1f, [](MeshBuilder& b) {
        // A puffed crisp packet: a pillow with crimped ends and a bright label.
        b.Sphere({0, 0.025f, 0}, {0.075f, 0.025f, 0.09f}, Paint(Tone::AccentOrange), 4, 8);
        for (float z : {-0.1f, 0.1f}) b.Box({0, 0.02f, z}, {0.15f, 0.012f, 0.025f}, Paint(Tone::AccentRed), 0.004f);
        b.Box({0, 0.046f, 0}, {0.07f, 0.006f, 0.06f}, Paint(Tone::AccentYellow), 0.003f);
    });
}

GameObject* PlaceNoodleCup(GameObject* parent, Vector3 position, float yaw) {
    return Loose(parent, "NoodleCup", position, yaw, {0.1f, 0.11f, 0.1f}, 0.15f, [](MeshBuilder& b) {
        const std::array cup{Vector2{0.035f, 0}, Vector2{0.05f, 0.1f}};
        b.Lathe(cup, Paint(Tone::PlasterWhite), 12);
        b.Cylinder({0, 0.04f, 0}, 0.043f, 0.03f, Paint(Tone::AccentRed), 12);
        b.Cylinder({0, 0.1f, 0}, 0.051f, 0.006f, Paint(Tone::AccentYellow), 12);
    });
}

GameObject* PlacePcSeat(GameObject* parent, const char* name, Vector3 position, float yaw) {
    GameObject* seat = AddNode(parent, name, position, {0, yaw, 0});
    PlaceDesk(seat, {0, 0, 0}, 0);
    PlaceMonitor(seat, {0, kDeskHeight, 0.1f}, 0);
    PlaceKeyboard(seat, {-0.05f, kDeskHeight, -0.14f}, 0);
    PlaceMouse(seat, {0.36f, kDeskHeight, -0.12f}, 0);
    PlaceTower(seat, {0.42f, 0, 0.04f}, 0);
    PlaceChair(seat, {0, 0, -0.62f}, 0);
    PlaceCup(seat, {-0.44f, kDeskHeight, -0.05f}, 20);
    return seat;
}

GameObject* PlaceOperatorDesk(GameObject* parent, Vector3 position, float yaw) {
    GameObject* desk = AddNode(parent, "OperatorDesk", position, {0, yaw, 0});
    GameObject* counter = Piece(desk, "OperatorCounter", {0, 0, 0}, 0, [](MeshBuilder& b) {
        const Color wood = Paint(Tone::Wood), panel = Paint(Tone::AccentTeal, -0.15f);
        b.Box({0, kDeskHeight - 0.02f, 0}, {2.0f, 0.05f, 0.7f}, wood, 0.015f, 3);         // work top
        b.Box({-0.75f, kDeskHeight - 0.02f, -0.6f}, {0.5f, 0.05f, 0.55f}, wood, 0.015f);  // the L's arm
        b.Box({0, 0.53f, 0.37f}, {2.04f, 1.06f, 0.06f}, panel, 0.02f, 3);                 // front panel
        b.Box({0, 1.08f, 0.42f}, {2.1f, 0.04f, 0.2f}, wood, 0.01f);                       // customers' ledge
        b.Box({0, 0.35f, 0.405f}, {2.04f, 0.08f, 0.01f}, Paint(Tone::AccentYellow));      // a stripe
        b.Box({-1.0f, 0.37f, 0}, {0.05f, 0.74f, 0.66f}, Paint(Tone::WoodDark), 0.01f);
        b.Box({1.0f, 0.37f, 0}, {0.05f, 0.74f, 0.66f}, Paint(Tone::WoodDark), 0.01f);
        b.Box({-0.75f, 0.37f, -0.86f}, {0.48f, 0.74f, 0.05f}, Paint(Tone::WoodDark), 0.01f);
        b.DarkenNearGround(0, 0.6f, 0.35f);
    });
    AddSolids(counter, SolidKind::Static,
              {{{0, kDeskHeight - 0.02f, 0}, {2.0f, 0.05f, 0.7f}},
               {{-0.75f, kDeskHeight - 0.02f, -0.6f}, {0.5f, 0.05f, 0.55f}},
               {{0, 0.55f, 0.37f}, {2.04f, 1.1f, 0.06f}},
               {{0, 1.08f, 0.42f}, {2.1f, 0.04f, 0.2f}},
               {{-1.0f, 0.37f, 0}, {0.05f, 0.74f, 0.66f}},
               {{1.0f, 0.37f, 0}, {0.05f, 0.74f, 0.66f}},
               {{-0.75f, 0.37f, -0.86f}, {0.48f, 0.74f, 0.05f}}});
    CastBlobShadow(counter);
    PlaceMonitor(desk, {0.1f, kDeskHeight, 0.15f}, 0);
    PlaceKeyboard(desk, {0.1f, kDeskHeight, -0.1f}, 0);
    PlaceMouse(desk, {0.5f, kDeskHeight, -0.08f}, 0);
    PlaceCup(desk, {-0.5f, kDeskHeight, 0.05f}, -30);
    PlaceSnack(desk, {-0.75f, kDeskHeight, -0.55f}, 25);
    PlaceNoodleCup(desk, {-0.65f, kDeskHeight, -0.75f}, 0);
    PlaceTower(desk, {0.75f, 0, 0.1f}, 0);
    PlaceChair(desk, {0.1f, 0, -0.6f}, 0);
    return desk;
}

GameObject* PlaceStool(GameObject* parent, Vector3 position, Color color) {
    GameObject* go = AddNode(parent, "Stool", position);
    const std::string key =
        "Furniture/Stool/" + std::to_string(int(color.r * 255)) + std::to_string(int(color.b * 255));
    AddMesh(go, "Mesh", SharedMesh(key, [color](MeshBuilder& b) {
                // The round-topped plastic stool of every warung: a dished seat on four splayed legs.
                const std::array top{Vector2{0.15f, 0.41f}, Vector2{0.16f, 0.45f}, Vector2{0.14f, 0.455f}};
                b.Lathe(top, color, 14);
                for (int i = 0; i < 4; ++i) {
                    b.PushTransform({0, 0, 0}, {0, 45.0f + 90.0f * float(i), 0});
                    b.PushTransform({0, 0.21f, 0.14f}, {8, 0, 0});
                    b.Box({0, 0, 0}, {0.06f, 0.43f, 0.035f}, Shade(color, -0.08f), 0.012f);
                    b.PopTransform();
                    b.PopTransform();
                }
                b.Box({0, 0.16f, 0}, {0.26f, 0.02f, 0.02f}, Shade(color, -0.12f));
                b.Box({0, 0.16f, 0}, {0.02f, 0.02f, 0.26f}, Shade(color, -0.12f));
                b.DarkenNearGround(0, 0.3f, 0.25f);
            }));
    AddSolids(go, SolidKind::SmallDynamic, {{{0, 0.23f, 0}, {0.34f, 0.46f, 0.34f}}}, 1.2f);
    CastBlobShadow(go);
    return go;
}

}  // namespace kav::content
