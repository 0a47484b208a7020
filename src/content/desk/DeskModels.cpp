/*
 * Builds the operator's desk out of coloured boxes, cylinders and spheres, and returns pointers to
 * its pieces in a DeskModels. Each helper adds its pieces under the desk's root through Model,
 * then gives the larger ones solids and a blob shadow. Pieces with two looks are built twice in
 * nearly the same spot, the plain one switched on and the better one off, so an upgrade swaps
 * which of the two is active. Coordinates are local to the desk: y is 0 at the floor, the
 * customers stand towards +z and the operator sits towards -z.
 */
#include "content/desk/DeskModels.hpp"

#include "content/kit/KitNames.hpp"
#include "content/kit/MeshBuilder.hpp"
#include "content/kit/Palette.hpp"
#include "content/kit/Props.hpp"
#include "content/kit/Solids.hpp"

#include <array>
#include <functional>

namespace kav::content {

namespace {

// The keyboard, mouse, monitor, clutter and eyes are all placed from this, but the counter's legs,
// front panel and ledge use fixed heights that have to be changed along with it.
constexpr float kTop = 0.75f;  // the work top's height

// Makes a node at the given position with its mesh at the node's own origin, so solids added to
// the returned node use the same coordinates as the build function. The name is also part of the
// shared mesh's key, so two different shapes must not carry the same name.
GameObject* Model(GameObject* parent, const char* name, Vector3 position,
                  const std::function<void(MeshBuilder&)>& build, bool active,
                  std::vector<kv::MaterialRef> materials = {}) {
    GameObject* go = AddNode(parent, name, position);
    AddMesh(go, "Mesh", SharedMesh(std::string("Desk/") + name, build), {0, 0, 0}, {0, 0, 0}, std::move(materials));
    go->SetActive(active);
    return go;
}

// The order matters: the lit material is slot 0 and the glowing one slot 1, which is what
// SetSlot(1) selects in the build functions. A model that draws into slot 1 must be given this
// list.
std::vector<kv::MaterialRef> Glowing(Color glow) { return {LitMaterial(), GlowMaterial(glow)}; }

// An L of counter with a front panel towards the customers and a ledge they lean on.
void Counter(MeshBuilder& b, float width, Color top, Color panel, Color side) {
    // Boxes are given by their centre and full size: at a width of 2 this top spans x -1 to 1 and
    // z -0.35 to 0.35.
    b.Box({0, kTop - 0.02f, 0}, {width, 0.05f, 0.7f}, top, 0.015f, 3);
    // The short arm of the L lies at the -x end on the operator's side. It runs from z -0.875 to
    // -0.325 and so overlaps the main top by 0.025, which leaves no gap at the joint.
    b.Box({-width * 0.5f + 0.25f, kTop - 0.02f, -0.6f}, {0.5f, 0.05f, 0.55f}, top, 0.015f);
    // The panel reaches from the floor to 1.06, exactly where the ledge's underside begins.
    b.Box({0, 0.53f, 0.37f}, {width + 0.04f, 1.06f, 0.06f}, panel, 0.02f, 3);
    b.Box({0, 1.08f, 0.42f}, {width + 0.1f, 0.04f, 0.2f}, top, 0.01f);
    for (float x : {-width * 0.5f, width * 0.5f}) b.Box({x, 0.37f, 0}, {0.05f, 0.74f, 0.66f}, side, 0.01f);
    b.Box({-width * 0.5f + 0.25f, 0.37f, -0.86f}, {0.48f, 0.74f, 0.05f}, side, 0.01f);
}

// Follows the boxes of Counter one by one, so a change there needs the same change here, and both
// must be called with the same width. The front panel is 1.1 tall here instead of 1.06, which
// takes it up to the ledge's upper face.
std::vector<SolidBox> CounterSolids(float width) {
    return {{{0, kTop - 0.02f, 0}, {width, 0.05f, 0.7f}},
            {{-width * 0.5f + 0.25f, kTop - 0.02f, -0.6f}, {0.5f, 0.05f, 0.55f}},
            {{0, 0.55f, 0.37f}, {width + 0.04f, 1.1f, 0.06f}},
            {{0, 1.08f, 0.42f}, {width + 0.1f, 0.04f, 0.2f}},
            {{-width * 0.5f, 0.37f, 0}, {0.05f, 0.74f, 0.66f}},
            {{width * 0.5f, 0.37f, 0}, {0.05f, 0.74f, 0.66f}},
            {{-width * 0.5f + 0.25f, 0.37f, -0.86f}, {0.48f, 0.74f, 0.05f}}};
}

void Tables(GameObject* desk, DeskModels& out) {
    out.table = Model(
        desk, "Table", {0, 0, 0},
        [](MeshBuilder& b) {
            Counter(b, 2.0f, Paint(Tone::Wood), Paint(Tone::AccentTeal, -0.15f), Paint(Tone::WoodDark));
            // The panel's front face is at z 0.4, and the stripe's back face (0.405 - 0.005) rests
            // right on it.
            b.Box({0, 0.35f, 0.405f}, {2.04f, 0.08f, 0.01f}, Paint(Tone::AccentYellow));  // a painted stripe
            b.DarkenNearGround(0, 0.6f, 0.35f);
        },
        true);
    AddSolids(out.table, SolidKind::Static, CounterSolids(2.0f));
    CastBlobShadow(out.table);
    // Dark polished wood edged in brass, with a glowing strip along the front and a name plate.
    out.grandTable = Model(
        desk, "GrandTable", {0, 0, 0},
        [](MeshBuilder& b) {
            const Color brass = Paint(Tone::AccentYellow, -0.1f);
            Counter(b, 2.3f, Paint(Tone::WoodDark, -0.1f), Paint(Tone::WoodDark, 0.1f), Paint(Tone::Charcoal));
            // These strips follow the counter's width of 2.3: the first runs along the operator's
            // edge of the top, the second along the front of the ledge, which is 0.1 wider.
            b.Box({0, kTop + 0.01f, -0.352f}, {2.3f, 0.012f, 0.01f}, brass);
            b.Box({0, 1.105f, 0.525f}, {2.4f, 0.012f, 0.01f}, brass);
            for (float x : {-0.9f, -0.3f, 0.3f, 0.9f})
                b.Box({x, 0.53f, 0.405f}, {0.5f, 0.9f, 0.01f}, Paint(Tone::Wood, -0.2f), 0.01f);
            b.Box({0, 0.95f, 0.41f}, {0.44f, 0.1f, 0.012f}, brass, 0.004f);
            // From here the boxes go to the glowing material. They are white because their colour
            // is that of the glow passed to Glowing.
            b.SetSlot(1);
            b.Box({0, 0.08f, 0.41f}, {2.3f, 0.025f, 0.012f}, Color::White());
            b.Box({0, 1.06f, 0.41f}, {2.3f, 0.012f, 0.012f}, Color::White());
            // Back to the lit material before the last step, so that anything added after this
            // point does not glow by accident.
            b.SetSlot(0);
            b.DarkenNearGround(0, 0.6f, 0.3f);
        },
        false, Glowing(Paint(Tone::AccentTeal, -0.1f)));
    // The solids hang on this table's own node, as the plain table is narrower and has its own
    // set.
    AddSolids(out.grandTable, SolidKind::Static, CounterSolids(2.3f));
    CastBlobShadow(out.grandTable);
}

void Towers(GameObject* desk, DeskModels& out) {
    // Both towers stand under the work top, whose underside is at 0.705: this one ends at 0.45 and
    // the turbo tower at 0.63, so a taller case would cut through the counter.
    out.tower = Model(
        desk, "Tower", {0.75f, 0, 0.1f},
        [](MeshBuilder& b) {
            const Color body = Paint(Tone::Steel, -0.05f);
            b.Box({0, 0.23f, 0}, {0.2f, 0.44f, 0.44f}, body, 0.012f);
            // The face is on the -z side, towards the operator; each detail lies a little further
            // out than the one behind it, or it would be hidden inside the case.
            b.Box({0, 0.23f, -0.222f}, {0.16f, 0.38f, 0.01f}, Paint(Tone::Steel, -0.25f));
            for (int i = 0; i < 3; ++i)
                b.Box({0, 0.38f - 0.03f * float(i), -0.228f}, {0.12f, 0.008f, 0.004f}, Paint(Tone::PlasterWhite));
            b.Box({0, 0.08f, -0.229f}, {0.02f, 0.02f, 0.004f}, Paint(Tone::AccentTeal));
        },
        true);
    AddSolids(out.tower, SolidKind::Static, {{{0, 0.23f, 0}, {0.2f, 0.46f, 0.44f}}});
    // A tall black case with a glass side full of light and three spinning-fan rings on its face.
    out.turboTower = Model(
        desk, "TurboTower", {0.75f, 0, 0.1f},
        [](MeshBuilder& b) {
            const Color body = Paint(Tone::Charcoal, -0.2f);
            b.Box({0, 0.31f, 0}, {0.24f, 0.6f, 0.5f}, body, 0.015f);
            b.Box({0, 0.62f, 0}, {0.2f, 0.02f, 0.44f}, Paint(Tone::AccentRed), 0.005f);
            for (float z : {-0.2f, 0.2f}) b.Box({0, 0.015f, z}, {0.22f, 0.03f, 0.05f}, Paint(Tone::AccentRed, -0.2f));
            b.SetSlot(1);
            // The case ends at x -0.12; centred at -0.121, the glass stands 0.003 out of it.
            b.Box({-0.121f, 0.33f, 0}, {0.004f, 0.48f, 0.42f}, Color::White());
            for (int i = 0; i < 3; ++i) {
                // A cylinder stands upright along y, so a quarter turn about x lays it flat
                // against the face. The three discs sit at heights 0.48, 0.33 and 0.18.
                b.PushTransform({0, 0.48f - 0.15f * float(i), -0.252f}, {90, 0, 0});
                b.Cylinder({0, 0, 0}, 0.06f, 0.006f, Color::White(), 14);
                b.PopTransform();
            }
            b.SetSlot(0);
            // The dark hubs need a loop of their own because they belong to the lit slot. With
            // half the radius and 0.004 further out, each covers the middle of its disc and leaves
            // a glowing ring 0.03 wide.
            for (int i = 0; i < 3; ++i) {
                b.PushTransform({0, 0.48f - 0.15f * float(i), -0.256f}, {90, 0, 0});
                b.Cylinder({0, 0, 0}, 0.03f, 0.006f, Paint(Tone::Charcoal), 10);
                b.PopTransform();
            }
        },
        false, Glowing(Paint(Tone::AccentBlue, -0.1f)));
    AddSolids(out.turboTower, SolidKind::Static, {{{0, 0.31f, 0}, {0.24f, 0.62f, 0.5f}}});
    CastBlobShadow(out.turboTower);
}

// The foot shared by both chairs: five legs, a castor at the end of each, and the column that
// carries the seat.
void ChairBase(MeshBuilder& b, Color frame) {
    for (int i = 0; i < 5; ++i) {
        // Each leg is drawn along +z and turned by a further 72 degrees, so five make a full
        // circle. The push needs its pop in the same pass, or the turns would add up.
        b.PushTransform({0, 0.06f, 0}, {0, float(i) * 72.0f, 0});
        b.Box({0, 0, 0.17f}, {0.05f, 0.035f, 0.34f}, frame, 0.01f);
        // The castor's centre is at 0.06 - 0.03 = 0.03, the same as its radius, so it just touches
        // the floor.
        b.Sphere({0, -0.03f, 0.32f}, Vector3(0.03f), Paint(Tone::Charcoal), 3, 6);
        b.PopTransform();
    }
    // The column ends at 0.06 + 0.34 = 0.4, so a seat placed on this base needs its underside at
    // about that height.
    b.Cylinder({0, 0.06f, 0}, 0.025f, 0.34f, Paint(Tone::Steel), 8);
}

void Chairs(GameObject* desk, DeskModels& out) {
    // The chair faces the monitor: its back is towards -z.
    out.chair = Model(
        desk, "Chair", {0.1f, 0, -0.62f},
        [](MeshBuilder& b) {
            const Color cushion = Paint(Tone::AccentBlue, -0.25f);
            ChairBase(b, Paint(Tone::SteelDark));
            b.Box({0, 0.44f, 0}, {0.46f, 0.07f, 0.44f}, cushion, 0.03f);
            b.Box({0, 0.5f, -0.22f}, {0.06f, 0.14f, 0.04f}, Paint(Tone::SteelDark), 0.01f);
            b.Box({0, 0.78f, -0.24f}, {0.44f, 0.5f, 0.07f}, cushion, 0.035f);
        },
        true);
    // The solid covers the foot and the seat up to 0.48; the back has none.
    AddSolids(out.chair, SolidKind::Static, {{{0, 0.24f, 0}, {0.5f, 0.48f, 0.5f}}});
    CastBlobShadow(out.chair);
    // A boss's chair: deep leather seat, padded arms, a tall back with a headrest and red piping.
    out.bossChair = Model(
        desk, "BossChair", {0.1f, 0, -0.64f},
        [](MeshBuilder& b) {
            const Color leather = Paint(Tone::TrunkBrown, -0.15f), piping = Paint(Tone::AccentRed, -0.1f);
            ChairBase(b, Paint(Tone::Charcoal));
            b.Box({0, 0.45f, 0}, {0.56f, 0.1f, 0.52f}, leather, 0.045f, 2);
            for (float x : {-0.3f, 0.3f}) {
                b.Box({x, 0.6f, 0.0f}, {0.07f, 0.05f, 0.42f}, leather, 0.02f);
                b.Box({x, 0.53f, 0.12f}, {0.04f, 0.12f, 0.04f}, Paint(Tone::Charcoal));
            }
            b.Box({0, 0.9f, -0.27f}, {0.54f, 0.82f, 0.1f}, leather, 0.05f, 2);
            b.Box({0, 1.38f, -0.28f}, {0.36f, 0.16f, 0.1f}, leather, 0.05f);
            // The back's front face is at z -0.22, and the piping reaches 0.008 out of it, to
            // -0.212.
            for (float y : {0.72f, 0.92f, 1.12f}) b.Box({0, y, -0.217f}, {0.5f, 0.012f, 0.01f}, piping);
        },
        false);
    AddSolids(out.bossChair, SolidKind::Static, {{{0, 0.26f, 0}, {0.56f, 0.52f, 0.56f}}});
    CastBlobShadow(out.bossChair);
}

void Hands(GameObject* desk, DeskModels& out) {
    out.keyboard = Model(
        desk, "Keyboard", {0.1f, kTop, -0.12f},
        [](MeshBuilder& b) {
            b.Box({0, 0.012f, 0}, {0.44f, 0.024f, 0.15f}, Paint(Tone::PlasterWhite, -0.1f), 0.006f);
            for (int row = 0; row < 4; ++row)
                for (int k = 0; k < 13; ++k) {
                    // In the last row key 6, centred at x 0, is 0.12 wide and takes the places of
                    // keys 5 and 7 at -0.03 and 0.03, which are left out.
                    if (row == 3 && (k == 5 || k == 7)) continue;
                    const float w = (row == 3 && k == 6) ? 0.12f : 0.024f;
                    b.Box({-0.18f + 0.03f * float(k), 0.027f, -0.045f + 0.03f * float(row)}, {w, 0.01f, 0.024f},
                          Paint(Tone::Steel, 0.2f));
                }
        },
        true);
    // Black with lit keys and a padded wrist rest.
    out.glowKeyboard = Model(
        desk, "GlowKeyboard", {0.1f, kTop, -0.12f},
        [](MeshBuilder& b) {
            b.Box({0, 0.014f, 0}, {0.48f, 0.028f, 0.17f}, Paint(Tone::Charcoal, -0.2f), 0.006f);
            b.Box({0, 0.01f, -0.13f}, {0.46f, 0.02f, 0.07f}, Paint(Tone::Charcoal, 0.05f), 0.01f);
            b.SetSlot(1);
            for (int row = 0; row < 4; ++row)
                for (int k = 0; k < 14; ++k) {
                    // Fourteen keys have no middle one, so the long key is made of two: keys 6 and
                    // 7, at x -0.015 and 0.015 and 0.054 wide, overlap into one bar from -0.042 to
                    // 0.042. Keys 5 and 8 make room for it.
                    if (row == 3 && (k == 5 || k == 8)) continue;
                    const float w = (row == 3 && (k == 6 || k == 7)) ? 0.054f : 0.024f;
                    b.Box({-0.195f + 0.03f * float(k), 0.031f, -0.05f + 0.032f * float(row)}, {w, 0.01f, 0.025f},
                          Color::White());
                }
        },
        false, Glowing(Paint(Tone::AccentTeal, -0.1f)));
    out.mouse = Model(
        desk, "Mouse", {0.55f, kTop, -0.1f},
        [](MeshBuilder& b) {
            b.Box({0, 0.002f, 0}, {0.24f, 0.004f, 0.2f}, Paint(Tone::AccentBlue, -0.3f), 0.002f);
            b.Sphere({0, 0.018f, 0}, {0.03f, 0.018f, 0.05f}, Paint(Tone::PlasterWhite, -0.1f), 4, 8);
        },
        true);
    // A wide pad with a lit rim under an angular mouse with a light stripe.
    out.gamingMouse = Model(
        desk, "GamingMouse", {0.58f, kTop, -0.1f},
        [](MeshBuilder& b) {
            b.Box({0, 0.002f, 0}, {0.34f, 0.004f, 0.28f}, Paint(Tone::Charcoal, -0.2f), 0.002f);
            b.Box({0, 0.02f, 0}, {0.065f, 0.03f, 0.11f}, Paint(Tone::Charcoal), 0.014f);
            b.SetSlot(1);
            // The pad's half sizes are 0.17 and 0.14, so strips centred 0.001 beyond them form a
            // rim around its edge.
            for (float z : {-0.141f, 0.141f}) b.Box({0, 0.004f, z}, {0.34f, 0.006f, 0.004f}, Color::White());
            for (float x : {-0.171f, 0.171f}) b.Box({x, 0.004f, 0}, {0.004f, 0.006f, 0.28f}, Color::White());
            b.Box({0, 0.036f, 0.01f}, {0.008f, 0.004f, 0.07f}, Color::White());
        },
        false, Glowing(Paint(Tone::AccentRed, 0.2f)));
}

// A wide monitor whose glass is left dark: the desktop's canvas lies over it.
void Monitor(GameObject* desk, DeskModels& out) {
    GameObject* monitor = Model(
        desk, "Monitor", {0.1f, kTop, 0.18f},
        [](MeshBuilder& b) {
            const Color body = Paint(Tone::Charcoal);
            b.Box({0, 0.01f, 0.03f}, {0.28f, 0.02f, 0.2f}, body, 0.006f);
            b.Box({0, 0.14f, 0.07f}, {0.06f, 0.26f, 0.03f}, body, 0.008f);
            b.Box({0, 0.3f, 0.02f}, {0.67f, 0.4f, 0.035f}, body, 0.012f);
            b.Box({0, 0.3f, 0.045f}, {0.24f, 0.18f, 0.04f}, Shade(body, 0.08f), 0.01f);
            b.Box({0, 0.3f, -0.0005f}, {0.63f, 0.36f, 0.002f}, Paint(Tone::Charcoal, -0.4f));
            b.Box({0.3f, 0.11f, -0.001f}, {0.02f, 0.008f, 0.004f}, Paint(Tone::AccentTeal));
        },
        true);
    AddSolids(monitor, SolidKind::Static, {{{0, 0.3f, 0.02f}, {0.67f, 0.4f, 0.05f}}});
    // The glass's front face is at z -0.0015, so this node lies 0.0015 before it and the canvas is
    // not buried in the glass. At kDeskScreenWidth a 16:9 canvas is 0.62 by about 0.349, which
    // fits the glass of 0.63 by 0.36.
    out.screen = AddNode(monitor, "Screen", {0, 0.3f, -0.003f});
    // The eyes are at height 1.12 and the screen's middle at 1.05, some 0.62 further on: a fall of
    // about 6.5 degrees, which the tilt of 6 nearly matches. Moving the monitor means working this
    // out again.
    out.eyes = AddNode(desk, "Eyes", {0.1f, kTop + 0.37f, -0.44f}, {6, 0, 0});
}

void Clutter(GameObject* desk) {
    // The returned node is dropped: the clutter has a single look and nothing needs to find it
    // later. It gets no solids either.
    Model(
        desk, "Clutter", {0, kTop, 0},
        [](MeshBuilder& b) {
            // A mug of coffee, a crisp packet and a stack of receipts on the spike.
            const std::array mug{Vector2{0.036f, 0}, Vector2{0.04f, 0.006f}, Vector2{0.042f, 0.095f},
                                 Vector2{0.036f, 0.095f}, Vector2{0.036f, 0.08f}};
            b.PushTransform({-0.5f, 0, 0.05f});
            // The outline is pairs of radius and height: up the outside, over the rim at 0.095 and
            // down the inside to 0.08. The coffee below fills that opening, its surface at 0.081.
            b.Lathe(mug, Paint(Tone::PlasterWhite), 12);
            b.Cylinder({0, 0.075f, 0}, 0.036f, 0.006f, Paint(Tone::WoodDark, -0.3f), 12);
            b.Box({0, 0.05f, 0.041f}, {0.03f, 0.03f, 0.004f}, Paint(Tone::AccentRed));
            b.PopTransform();
            b.Sphere({-0.75f, 0.025f, -0.55f}, {0.075f, 0.025f, 0.09f}, Paint(Tone::AccentOrange), 4, 8);
            b.Box({-0.75f, 0.046f, -0.55f}, {0.07f, 0.006f, 0.06f}, Paint(Tone::AccentYellow), 0.003f);
            b.Cylinder({-0.62f, 0, 0.22f}, 0.035f, 0.01f, Paint(Tone::Charcoal), 10);
            b.Cylinder({-0.62f, 0, 0.22f}, 0.003f, 0.12f, Paint(Tone::Steel), 6);
            // Five thin sheets 0.012 apart, the highest at 0.068, so the spike of 0.12 still
            // sticks out; each is a shade darker than the one under it.
            for (int i = 0; i < 5; ++i)
                b.Box({-0.62f, 0.02f + 0.012f * float(i), 0.22f}, {0.07f, 0.002f, 0.1f},
                      Paint(Tone::PlasterWhite, -0.05f * float(i)));
        },
        true);
}

}  // namespace

// The root is made first because everything else hangs below it, directly or through the monitor,
// so position and yaw move the desk as a whole. On return the better looks are inactive; whoever
// upgrades a piece has to switch its plain partner off as well, or the two will overlap.
DeskModels BuildDeskModels(GameObject* parent, Vector3 position, float yaw) {
    DeskModels out;
    out.root = AddNode(parent, "OperatorDesk", position, {0, yaw, 0});
    Tables(out.root, out);
    Towers(out.root, out);
    Chairs(out.root, out);
    Hands(out.root, out);
    Monitor(out.root, out);
    Clutter(out.root);
    // The wider table ends at x -1.15 and its ledge at -1.2, so the spot at -1.45 is clear of both
    // looks.
    out.decorationDrop = AddNode(out.root, "DecorationDrop", {-1.45f, 0.05f, -0.45f});
    return out;
}

}  // namespace kav::content
