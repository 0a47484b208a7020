/*
 * Builds the desks, chairs, monitors, towers, keyboards and mice of three grades from simple
 * shapes, and lists them by name for the model table. A builder adds shapes to the mesh it is
 * given, then sets collision boxes and mass. FindItemModel runs it for the near mesh and again for
 * the coarser copies, so it must give the same model on each run. Shapes land in the slot chosen
 * last, so body parts come first and screen or glow parts after them.
 */
#include "content/items/ItemModels.hpp"
#include "content/kit/KitNames.hpp"
#include "content/kit/Palette.hpp"

#include <array>

namespace kav::content {

namespace {

// Height of the working surface, not of the top's middle. A top 0.04 thick is therefore centred
// 0.02 lower, at 0.73, and spans 0.71 to 0.75.
constexpr float kDeskHeight = 0.75f;

// ---- the cheap grade: what a kampung cafe starts with ----

// A plain wooden table on four square legs.
void DeskWood(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    const Color wood = Paint(Tone::Wood), dark = Paint(Tone::WoodDark);
    b.Box({0, kDeskHeight - 0.02f, 0}, {1.2f, 0.04f, 0.62f}, wood, 0.012f, 3);
    // Boxes take a centre and full sizes. A leg 0.71 high centred at 0.355 runs from the floor to
    // the underside of the top; a change to the top's thickness has to be carried into both
    // numbers.
    for (float x : {-0.56f, 0.56f})
        for (float z : {-0.26f, 0.26f})
            b.Box({x, (kDeskHeight - 0.04f) * 0.5f, z}, {0.05f, kDeskHeight - 0.04f, 0.05f}, dark, 0.008f);
    b.Box({0, 0.45f, 0.27f}, {1.08f, 0.42f, 0.02f}, dark);  // modesty panel at the back
    b.DarkenNearGround(0, 0.5f, 0.35f);
    // The top comes first because the first box counts as the main body. With more than one box
    // the item also keeps its origin on the floor instead of moving it to a box's centre.
    m.boxes = {{{0, kDeskHeight - 0.02f, 0}, {1.2f, 0.04f, 0.62f}}, {{0, 0.45f, 0.27f}, {1.08f, 0.42f, 0.02f}}};
    // One slab per side stands for its two legs: 0.57 deep covers both, from -0.285 to 0.285. The
    // space between the slabs stays open for a chair and knees.
    for (float x : {-0.56f, 0.56f}) m.boxes.push_back({{x, 0.36f, 0}, {0.05f, 0.72f, 0.57f}});
    m.mass = 18;
}

// A slatted wooden chair: four legs, a seat and a back of two rails.
void ChairWood(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    const Color wood = Paint(Tone::Wood, 0.05f), dark = Paint(Tone::WoodDark);
    for (float x : {-0.19f, 0.19f}) {
        for (float z : {-0.19f, 0.19f}) b.Box({x, 0.215f, z}, {0.04f, 0.43f, 0.04f}, dark, 0.006f);
        b.Box({x, 0.68f, -0.2f}, {0.04f, 0.5f, 0.04f}, dark, 0.006f);  // back posts
    }
    // Four slats 0.1 deep at a step of 0.11 leave gaps of 1 cm, centred on z = 0 from -0.215 to
    // 0.215. Their undersides lie at 0.43, exactly on top of the legs.
    for (int i = 0; i < 4; ++i) b.Box({0, 0.445f, -0.165f + 0.11f * float(i)}, {0.44f, 0.03f, 0.1f}, wood, 0.006f);
    for (float y : {0.62f, 0.82f}) b.Box({0, y, -0.2f}, {0.4f, 0.08f, 0.025f}, wood, 0.008f);
    b.Box({0, 0.12f, 0}, {0.38f, 0.025f, 0.025f}, dark);  // the stretcher
    b.DarkenNearGround(0, 0.3f, 0.3f);
    // The seat collides as one solid block down to the floor, legs included, and the thin back
    // stands on it from 0.46 to 0.94.
    m.boxes = {{{0, 0.23f, 0}, {0.44f, 0.46f, 0.44f}}, {{0, 0.7f, -0.2f}, {0.42f, 0.48f, 0.05f}}};
    m.mass = 5;
    // This assigns the whole list of points, so an anchor added before the call would be lost.
    AddChairAnchors(m);
}

// A deep grey tube monitor, its glass a little bulged.
void MonitorTube(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    const Color shell = Paint(Tone::Cream, -0.12f);
    b.Box({0, 0.03f, 0.02f}, {0.26f, 0.04f, 0.24f}, shell, 0.01f);                    // swivel foot
    b.Box({0, 0.26f, 0.0f}, {0.42f, 0.36f, 0.1f}, shell, 0.02f);                      // face
    b.Box({0, 0.25f, 0.14f}, {0.34f, 0.28f, 0.2f}, Shade(shell, -0.06f), 0.03f);      // the tube's back
    b.Box({0, 0.245f, 0.27f}, {0.2f, 0.16f, 0.08f}, Shade(shell, -0.1f), 0.02f);      // neck
    // The face's front lies at z = -0.05. The small parts are centred at -0.052 and 0.006 thick,
    // so they are half sunk and stand 5 mm proud, with no gap behind them.
    b.Box({0.16f, 0.1f, -0.052f}, {0.03f, 0.012f, 0.006f}, Paint(Tone::AccentTeal));  // power light
    for (int i = 0; i < 3; ++i)
        b.Box({-0.15f + 0.03f * float(i), 0.1f, -0.052f}, {0.018f, 0.012f, 0.006f}, Shade(shell, -0.3f));
    b.Box({0, 0.265f, -0.051f}, {0.36f, 0.27f, 0.004f}, Paint(Tone::Charcoal));  // black surround
    b.SetSlot(kScreenSlot);
    // These must equal the lengths of the Grid's two edges below, because FitScreen divides the
    // uvs by them; a mismatch would crop the wallpaper or run it past its edge.
    m.screen = {0.33f, 0.24f};
    // The glass lies 1 mm in front of the black surround, whose face is at -0.053. In the same
    // plane the two would flicker. The surround shows 15 mm wide on each side: (0.36 - 0.33) / 2.
    b.Grid({-0.165f, 0.385f, -0.054f}, {0.33f, 0, 0}, {0, -0.24f, 0}, 1, 1, Color::White());
    // A single box makes the item templates move the origin to the box's centre and draw the mesh
    // back by as much. A second box here would change the item's pivot, and with it how it is
    // placed and held.
    m.boxes = {{{0, 0.22f, 0.1f}, {0.42f, 0.44f, 0.4f}}};
    m.mass = 9;
}

// A beige box tower with a floppy slot and a round button.
void TowerBeige(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    const Color body = Paint(Tone::Cream, -0.1f);
    b.Box({0, 0.21f, 0}, {0.19f, 0.4f, 0.42f}, body, 0.01f);
    // The front is layered towards -z: the case ends at -0.21, this plate at -0.217, and the drive
    // bays and slot at -0.221. A part moved back by a few millimetres vanishes into the one behind
    // it.
    b.Box({0, 0.21f, -0.212f}, {0.17f, 0.38f, 0.01f}, Shade(body, -0.05f));
    for (int i = 0; i < 2; ++i)
        b.Box({0, 0.35f - 0.05f * float(i), -0.219f}, {0.13f, 0.035f, 0.004f}, Shade(body, -0.18f));
    b.Box({0, 0.25f, -0.219f}, {0.08f, 0.006f, 0.004f}, Paint(Tone::Charcoal));  // floppy slot
    b.Cylinder({0, 0.13f, -0.216f}, 0.018f, 0.006f, Shade(body, -0.25f), 10);
    // A cylinder stands upright along y; the turn of -90 degrees about x points it to -z, out of
    // the front. The pop puts the parts after it back into the tower's own frame.
    b.PushTransform({0, 0.13f, -0.216f}, {-90, 0, 0});
    b.Cylinder({0, 0, 0}, 0.016f, 0.008f, Shade(body, -0.25f), 10);  // power button
    b.PopTransform();
    b.Box({0.05f, 0.08f, -0.219f}, {0.012f, 0.012f, 0.004f}, Paint(Tone::AccentTeal));
    m.boxes = {{{0, 0.21f, 0}, {0.19f, 0.42f, 0.42f}}};
    m.mass = 8;
}

// A chunky cream keyboard with grey keys.
void KeyboardBasic(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    const Color shell = Paint(Tone::Cream, -0.08f);
    b.Box({0, 0.014f, 0}, {0.44f, 0.028f, 0.16f}, shell, 0.006f);
    for (int row = 0; row < 4; ++row) {
        // A skipped key only continues the inner loop, so EndRow still closes each row that was
        // begun.
        b.BeginRow();
        for (int k = 0; k < 13; ++k) {
            // In the last row key 6 becomes the space bar, 0.12 wide at x = 0, from -0.06 to 0.06.
            // Keys 5 and 7, at -0.03 and 0.03, would lie inside it and are left out.
            if (row == 3 && (k == 5 || k == 7)) continue;
            const float w = (row == 3 && k == 6) ? 0.12f : 0.024f;
            // Caps of 0.024 at a step of 0.03 leave gaps of 6 mm. Thirteen of them run from -0.18
            // to 0.18, so the count, the start and the step must change together to stay centred.
            b.Box({-0.18f + 0.03f * float(k), 0.032f, -0.045f + 0.03f * float(row)}, {w, 0.01f, 0.024f},
                  Paint(Tone::Steel, 0.2f));
        }
        b.EndRow();
    }
    m.boxes = {{{0, 0.02f, 0}, {0.44f, 0.04f, 0.16f}}};
    m.mass = 0.8f;
}

// A round cream mouse with its cord.
void MouseBall(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    const Color shell = Paint(Tone::Cream, -0.06f);
    // A sphere takes half sizes where a box takes full ones: 0.032 across here matches the 0.065
    // width of the collision box.
    b.Sphere({0, 0.016f, 0}, {0.032f, 0.02f, 0.052f}, shell, 4, 8);
    b.Box({0, 0.034f, -0.025f}, {0.003f, 0.003f, 0.03f}, Shade(shell, -0.3f));
    b.Beam({0, 0.01f, 0.05f}, {0.02f, 0.004f, 0.12f}, 0.006f, Paint(Tone::Charcoal));
    // The box ends at z = 0.065 while the cord runs on to 0.12, so the cord collides with nothing
    // and cannot hold the mouse off a wall.
    m.boxes = {{{0, 0.018f, 0.01f}, {0.065f, 0.036f, 0.11f}}};
    m.mass = 0.1f;
}

// ---- the middle grade: a proper computer cafe ----

// A laminate computer desk on steel legs, with a raised shelf for the monitor and a drawer box.
void DeskSteel(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    const Color top = Paint(Tone::PlasterWhite, -0.06f), steel = Paint(Tone::Steel), drawer = Paint(Tone::Sky, -0.1f);
    b.Box({0, kDeskHeight - 0.015f, 0}, {1.3f, 0.03f, 0.66f}, top, 0.008f, 3);
    for (float x : {-0.62f, 0.62f}) {
        b.Box({x, 0.37f, 0}, {0.04f, 0.72f, 0.04f}, steel, 0.006f);
        b.Box({x, 0.02f, 0}, {0.06f, 0.04f, 0.6f}, steel, 0.01f);  // sled feet
        b.Box({x, 0.37f, 0.28f}, {0.03f, 0.7f, 0.03f}, steel);
    }
    b.Box({0, 0.3f, 0.29f}, {1.2f, 0.04f, 0.02f}, steel);                // cross bar
    // The drawer box fills the right side from 0.28 to 0.62, up to the leg's middle, which leaves
    // the knee room left of it. Its front is at z = -0.3, where the two handles are set in half
    // their depth.
    b.Box({0.45f, 0.5f, -0.02f}, {0.34f, 0.46f, 0.56f}, drawer, 0.01f);  // drawer box
    for (float y : {0.62f, 0.42f}) b.Box({0.45f, y, -0.302f}, {0.12f, 0.02f, 0.01f}, steel);
    // The shelf's underside is at 0.8475, which leaves nearly 10 cm above the desk for a keyboard
    // to slide under. Its side boards start on the desk at 0.75 and end at 0.85, just inside the
    // shelf, so no slit shows.
    b.Box({0, kDeskHeight + 0.11f, 0.2f}, {1.0f, 0.025f, 0.24f}, top, 0.006f);  // monitor shelf
    for (float x : {-0.48f, 0.48f}) b.Box({x, kDeskHeight + 0.05f, 0.2f}, {0.03f, 0.1f, 0.22f}, top);
    b.DarkenNearGround(0, 0.5f, 0.3f);
    // The shelf has a box of its own, so a monitor can rest on it at 0.8725 while the room beneath
    // stays free. Its side boards have none.
    m.boxes = {{{0, kDeskHeight - 0.015f, 0}, {1.3f, 0.03f, 0.66f}},
               {{0.45f, 0.5f, -0.02f}, {0.34f, 0.46f, 0.56f}},
               {{0, kDeskHeight + 0.11f, 0.2f}, {1.0f, 0.025f, 0.24f}}};
    for (float x : {-0.62f, 0.62f}) m.boxes.push_back({{x, 0.37f, 0}, {0.06f, 0.74f, 0.6f}});
    m.mass = 24;
}

// An office chair: five-star base on castors, a gas column, a padded seat and back.
void ChairOffice(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    const Color frame = Paint(Tone::SteelDark), cushion = Paint(Tone::AccentBlue, -0.25f);
    for (int i = 0; i < 5; ++i) {
        // The frame sits on the column's axis at hub height and turns 72 degrees per arm: 0, 72,
        // 144, 216 and 288. An arm runs from the axis out to 0.34, and its castor, 0.03 below the
        // hub with a radius of 0.03, just touches the floor.
        b.PushTransform({0, 0.06f, 0}, {0, float(i) * 72.0f, 0});
        b.Box({0, 0, 0.17f}, {0.05f, 0.035f, 0.34f}, frame, 0.01f);
        b.Sphere({0, -0.03f, 0.32f}, Vector3(0.03f), Paint(Tone::Charcoal), 3, 6);
        b.PopTransform();
    }
    b.Cylinder({0, 0.06f, 0}, 0.025f, 0.34f, Paint(Tone::Steel), 8);
    b.Box({0, 0.44f, 0}, {0.48f, 0.07f, 0.46f}, cushion, 0.03f);
    b.Box({0, 0.5f, -0.22f}, {0.06f, 0.14f, 0.04f}, frame, 0.01f);
    b.Box({0, 0.8f, -0.24f}, {0.44f, 0.52f, 0.07f}, cushion, 0.035f);
    for (float x : {-0.25f, 0.25f}) {
        b.Box({x, 0.56f, 0}, {0.04f, 0.16f, 0.04f}, frame);
        b.Box({x, 0.64f, 0.01f}, {0.06f, 0.03f, 0.24f}, Paint(Tone::Charcoal), 0.01f);  // arm rests
    }
    // The first box is wide enough for the arm rests, whose outer edges are at 0.28, and solid
    // from the floor to 0.48. The star base has no shape of its own, so its castors reach past the
    // box without colliding.
    m.boxes = {{{0, 0.24f, 0}, {0.56f, 0.48f, 0.56f}}, {{0, 0.8f, -0.24f}, {0.44f, 0.52f, 0.08f}}};
    m.mass = 9;
    AddChairAnchors(m);
}

// A flat screen on a neck and a foot.
void MonitorFlat(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    const Color body = Paint(Tone::Charcoal);
    b.Box({0, 0.01f, 0.02f}, {0.24f, 0.02f, 0.18f}, body, 0.006f);
    b.Box({0, 0.14f, 0.06f}, {0.05f, 0.26f, 0.03f}, body, 0.008f);
    b.Box({0, 0.3f, 0.02f}, {0.56f, 0.34f, 0.035f}, body, 0.012f);
    b.Box({0, 0.3f, 0.045f}, {0.2f, 0.16f, 0.04f}, Shade(body, 0.08f), 0.01f);
    b.Box({0.24f, 0.145f, -0.0005f}, {0.02f, 0.008f, 0.004f}, Paint(Tone::AccentTeal));
    b.SetSlot(kScreenSlot);
    // The panel spans 0.13 to 0.47 and the picture 0.145 to 0.445, so the bezel is 15 mm below and
    // 25 mm above and at the sides. Resizing the picture means changing this, the Grid's corner
    // and both its edges.
    m.screen = {0.51f, 0.3f};
    b.Grid({-0.255f, 0.445f, -0.0002f}, {0.51f, 0, 0}, {0, -0.3f, 0}, 1, 1, Color::White());
    // The box is as deep as the foot, 0.18, not as the thin panel, so the monitor has a base to
    // stand on.
    m.boxes = {{{0, 0.24f, 0.03f}, {0.56f, 0.48f, 0.18f}}};
    m.mass = 4;
}

// A black midi tower: a front of mesh with a blue light strip, a vent on top.
void TowerBlack(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    const Color body = Paint(Tone::Charcoal, 0.05f);
    b.Box({0, 0.23f, 0}, {0.2f, 0.44f, 0.44f}, body, 0.012f);
    b.Box({0, 0.23f, -0.222f}, {0.16f, 0.38f, 0.01f}, Paint(Tone::Charcoal, -0.3f));
    // Eight slats from y = 0.09 to 0.37, each 0.012 high at a step of 0.04, leave the dark panel
    // visible between them. They stand 3 mm in front of it.
    for (int i = 0; i < 8; ++i)
        b.Box({0, 0.09f + 0.04f * float(i), -0.228f}, {0.14f, 0.012f, 0.004f}, Paint(Tone::SteelDark));
    for (int i = 0; i < 4; ++i)
        b.Box({0, 0.453f, -0.12f + 0.07f * float(i)}, {0.14f, 0.004f, 0.03f}, Paint(Tone::SteelDark));
    for (float x : {-0.08f, 0.08f})
        for (float z : {-0.18f, 0.18f}) b.Box({x, 0.005f, z}, {0.03f, 0.01f, 0.03f}, Paint(Tone::Charcoal, -0.4f));
    // A tower has no screen, so slot 1 stays empty and m.screen zero: FitScreen then returns early
    // and the look fills slot 1 with the plain lit material, which keeps the glow material at its
    // own index.
    b.SetSlot(kGlowSlot);
    m.glow = Paint(Tone::AccentBlue, 0.3f);
    // The strip's front is at -0.231, 1 mm ahead of the slats, so the slat ends it crosses do not
    // cut it up.
    b.Box({0.07f, 0.23f, -0.229f}, {0.008f, 0.36f, 0.004f}, m.glow);
    m.boxes = {{{0, 0.23f, 0}, {0.2f, 0.46f, 0.44f}}};
    m.mass = 9;
}

// A slim black keyboard with a number pad.
void KeyboardSlim(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    b.Box({0, 0.011f, 0}, {0.46f, 0.022f, 0.15f}, Paint(Tone::Charcoal), 0.006f);
    for (int row = 0; row < 5; ++row) {
        b.BeginRow();
        for (int k = 0; k < 12; ++k) {
            // In the last row keys 4, 6 and 7 are left out and key 5 becomes the space bar. It
            // gets its own middle, -0.085, instead of the -0.075 its column would give, and is
            // 0.11 wide.
            if (row == 4 && (k > 3 && k < 8 && k != 5)) continue;
            const float w = (row == 4 && k == 5) ? 0.11f : 0.022f;
            const float x = (row == 4 && k == 5) ? -0.085f : -0.205f + 0.026f * float(k);
            b.Box({x, 0.025f, -0.055f + 0.026f * float(row)}, {w, 0.006f, 0.022f}, Paint(Tone::SteelDark, 0.1f));
        }
        b.EndRow();
        // The pad is a row of its own because a gap parts it from the main keys: those end at
        // 0.092 and the pad begins at 0.119.
        b.BeginRow();  // the number pad's
        for (int k = 0; k < 3; ++k)
            b.Box({0.13f + 0.026f * float(k), 0.025f, -0.055f + 0.026f * float(row)}, {0.022f, 0.006f, 0.022f},
                  Paint(Tone::SteelDark, 0.1f));
        b.EndRow();
    }
    m.boxes = {{{0, 0.015f, 0}, {0.46f, 0.03f, 0.15f}}};
    m.mass = 0.6f;
}

// A black optical mouse with a blue wheel, curved to the hand.
void MouseOptical(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    b.Sphere({0, 0.015f, 0}, {0.03f, 0.02f, 0.05f}, Paint(Tone::Charcoal), 4, 10);
    // The second, smaller ellipsoid sits higher and further back. Its top is at 0.038 against the
    // shell's 0.035, so it breaks through as the hump under the palm.
    b.Sphere({0.004f, 0.022f, 0.012f}, {0.026f, 0.016f, 0.034f}, Paint(Tone::SteelDark), 4, 10);
    b.Box({0, 0.034f, -0.024f}, {0.006f, 0.008f, 0.014f}, Paint(Tone::AccentBlue));
    m.boxes = {{{0, 0.018f, 0}, {0.06f, 0.036f, 0.1f}}};
    m.mass = 0.09f;
}

// ---- the dear grade: what the town's gamers queue for ----

// A black gaming desk on angled legs, a carbon top with a glowing front edge, a cup holder.
void DeskGaming(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    const Color top = Paint(Tone::Charcoal, 0.08f), leg = Paint(Tone::Charcoal, -0.2f), red = Paint(Tone::AccentRed);
    b.Box({0, kDeskHeight - 0.02f, 0}, {1.4f, 0.04f, 0.7f}, top, 0.01f, 3);
    for (float x : {-0.62f, 0.62f}) {
        // The Z of a gaming desk's leg: a foot, a slanted post, a top arm.
        b.Box({x, 0.025f, 0}, {0.07f, 0.05f, 0.62f}, leg, 0.015f);
        // The post slants from the back of the foot (z = 0.12) to the front of the top arm (z =
        // -0.12). Its ends meet the foot's upper face and the inside of the arm, so the joints
        // stay closed.
        b.Beam({x, 0.05f, 0.12f}, {x, kDeskHeight - 0.05f, -0.12f}, 0.07f, leg);
        b.Box({x, kDeskHeight - 0.06f, 0}, {0.07f, 0.04f, 0.6f}, leg, 0.01f);
        // The sign follows the side, so the flash lies on each leg's outer face. The leg is 0.035
        // wide either way; an offset of 0.036 sinks the flash 1 mm and lets 3 mm show.
        b.Box({x + (x > 0 ? 0.036f : -0.036f), 0.4f, 0}, {0.004f, 0.3f, 0.04f}, red);  // red flashes
    }
    b.Box({0, 0.4f, 0.3f}, {1.2f, 0.05f, 0.04f}, leg);
    // The cup holder hangs over the right edge, past the top's end at 0.7, and has no collision
    // box, nor has the hook on the left.
    b.Cylinder({0.74f, kDeskHeight - 0.1f, -0.2f}, 0.05f, 0.08f, leg, 12);            // cup holder
    b.Box({-0.72f, kDeskHeight - 0.12f, -0.1f}, {0.03f, 0.08f, 0.03f}, red, 0.005f);  // headphone hook
    b.SetSlot(kGlowSlot);
    m.glow = Paint(Tone::AccentTeal, 0.25f);
    // The front edge of the top is at -0.35; the strip reaches from -0.349 to -0.355 and so stays
    // visible. It is a little shorter than the top, 1.36 against 1.4, and its twin lights the back
    // edge.
    b.Box({0, kDeskHeight - 0.02f, -0.352f}, {1.36f, 0.012f, 0.006f}, m.glow);
    b.Box({0, kDeskHeight - 0.02f, 0.352f}, {1.36f, 0.012f, 0.006f}, m.glow);
    m.boxes = {{{0, kDeskHeight - 0.02f, 0}, {1.4f, 0.04f, 0.7f}}, {{0, 0.4f, 0.3f}, {1.2f, 0.05f, 0.04f}}};
    for (float x : {-0.62f, 0.62f}) m.boxes.push_back({{x, 0.36f, 0}, {0.08f, 0.72f, 0.62f}});
    m.mass = 30;
}

// A racing-style gaming chair: a tall winged back with a head pillow, thick arms, red and black.
void ChairGaming(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    const Color black = Paint(Tone::Charcoal, 0.05f), red = Paint(Tone::AccentRed);
    for (int i = 0; i < 5; ++i) {
        // The same five-armed star as the office chair's, but larger: the hub at 0.07 and castors
        // of radius 0.035 again meet the floor at 0. Changing one of the two heights alone would
        // lift or sink the wheels.
        b.PushTransform({0, 0.07f, 0}, {0, float(i) * 72.0f, 0});
        b.Box({0, 0, 0.18f}, {0.06f, 0.04f, 0.36f}, Paint(Tone::Steel), 0.012f);
        b.Sphere({0, -0.035f, 0.34f}, Vector3(0.035f), black, 3, 6);
        b.PopTransform();
    }
    b.Cylinder({0, 0.07f, 0}, 0.03f, 0.34f, Paint(Tone::Steel), 8);
    b.Box({0, 0.45f, 0}, {0.52f, 0.09f, 0.5f}, black, 0.035f);
    for (float x : {-0.2f, 0.2f}) b.Box({x, 0.5f, 0.02f}, {0.1f, 0.04f, 0.46f}, red, 0.015f);  // bolsters
    // Everything up to the pop is placed from the middle of the back and leans with it. Turning -8
    // degrees about x moves the top about 6 cm to -z, away from the desk; the pillow's 0.32 thus
    // means roughly 1.27 above the floor.
    b.PushTransform({0, 0.95f, -0.27f}, {-8, 0, 0});
    b.Box({0, 0, 0}, {0.5f, 0.86f, 0.09f}, black, 0.04f);
    for (float x : {-0.22f, 0.22f}) b.Box({x, -0.05f, 0.04f}, {0.08f, 0.7f, 0.06f}, red, 0.02f);  // the wings
    b.Box({0, 0.32f, 0.05f}, {0.24f, 0.12f, 0.08f}, red, 0.04f);                                  // head pillow
    b.Box({0, 0.42f, 0}, {0.26f, 0.06f, 0.1f}, black, 0.02f);
    b.PopTransform();
    for (float x : {-0.29f, 0.29f}) {
        b.Box({x, 0.58f, -0.02f}, {0.05f, 0.2f, 0.05f}, black);
        b.Box({x, 0.69f, 0.0f}, {0.08f, 0.04f, 0.28f}, black, 0.015f);
    }
    // The back's box stays upright although the mesh leans, so near the top the two differ by a
    // few centimetres.
    m.boxes = {{{0, 0.25f, 0}, {0.6f, 0.5f, 0.6f}}, {{0, 0.95f, -0.27f}, {0.5f, 0.86f, 0.1f}}};
    m.mass = 16;
    AddChairAnchors(m);
}

// A wide screen with a thin bezel on a V-shaped stand, lit from behind.
void MonitorWide(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    const Color body = Paint(Tone::Charcoal, -0.1f);
    // Both beams end at the same point behind the panel, (0, 0.01, 0.1), and open towards the
    // user, which gives the V.
    b.Beam({-0.17f, 0.01f, -0.04f}, {0, 0.01f, 0.1f}, 0.03f, Paint(Tone::Steel));
    b.Beam({0.17f, 0.01f, -0.04f}, {0, 0.01f, 0.1f}, 0.03f, Paint(Tone::Steel));
    b.Box({0, 0.17f, 0.09f}, {0.06f, 0.32f, 0.03f}, Paint(Tone::Steel), 0.01f);
    b.Box({0, 0.34f, 0.02f}, {0.82f, 0.37f, 0.025f}, body, 0.008f);
    b.Box({0, 0.34f, 0.05f}, {0.6f, 0.26f, 0.04f}, Shade(body, 0.06f), 0.015f);
    b.Box({0, 0.16f, -0.011f}, {0.06f, 0.006f, 0.002f}, Paint(Tone::AccentRed));
    b.SetSlot(kScreenSlot);
    // The picture leaves an even bezel of 15 mm: 0.82 - 0.79 and 0.37 - 0.34 are both 0.03, halved
    // per side.
    m.screen = {0.79f, 0.34f};
    b.Grid({-0.395f, 0.51f, -0.0127f}, {0.79f, 0, 0}, {0, -0.34f, 0}, 1, 1, Color::White());
    // The screen has to be finished before this, since what follows lands in the glow slot. The
    // strip lies on the rear shell, which ends at z = 0.07, and so faces the wall.
    b.SetSlot(kGlowSlot);
    m.glow = Paint(Tone::AccentRed, 0.15f);
    b.Box({0, 0.34f, 0.072f}, {0.5f, 0.01f, 0.004f}, m.glow);
    m.boxes = {{{0, 0.26f, 0.03f}, {0.82f, 0.53f, 0.2f}}};
    m.mass = 6;
}

// A tall tower with a glass side: glowing fans inside, a red front stripe.
void TowerRGB(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    const Color body = Paint(Tone::Charcoal, -0.05f);
    b.Box({0, 0.27f, 0}, {0.23f, 0.52f, 0.48f}, body, 0.015f);
    b.Box({0, 0.27f, -0.242f}, {0.19f, 0.46f, 0.01f}, Paint(Tone::Charcoal, 0.1f), 0.004f);
    b.Box({0, 0.27f, -0.249f}, {0.02f, 0.44f, 0.004f}, Paint(Tone::AccentRed));
    b.Box({-0.116f, 0.28f, 0}, {0.004f, 0.44f, 0.42f}, Paint(Tone::Sky, -0.5f));  // the tinted glass
    for (float x : {-0.09f, 0.09f})
        for (float z : {-0.19f, 0.19f}) b.Box({x, 0.005f, z}, {0.04f, 0.012f, 0.04f}, Paint(Tone::Steel));
    b.SetSlot(kGlowSlot);
    m.glow = Paint(Tone::AccentTeal, 0.1f);
    for (float y : {0.16f, 0.39f}) {
        // Turning 90 degrees about z lays the ring flat against the left side. It starts at x =
        // -0.12, just beyond the glass that ends at -0.118; behind that glass, which is opaque, it
        // would not be seen.
        b.PushTransform({-0.12f, y, -0.1f}, {0, 0, 90});
        b.Cylinder({0, 0, 0}, 0.07f, 0.004f, m.glow, 14);  // a fan's ring
        b.PopTransform();
    }
    b.PushTransform({-0.12f, 0.33f, 0.12f}, {0, 0, 90});
    b.Cylinder({0, 0, 0}, 0.05f, 0.004f, m.glow, 12);
    b.PopTransform();
    // A single box again, slightly wider than the case so that the glass fits in; the thin rings
    // stand out of it by a few millimetres.
    m.boxes = {{{0, 0.27f, 0}, {0.24f, 0.54f, 0.48f}}};
    m.mass = 12;
}

// A mechanical keyboard with tall caps in rainbow rows and a glow beneath.
void KeyboardRGB(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    b.Box({0, 0.016f, 0}, {0.45f, 0.032f, 0.16f}, Paint(Tone::Charcoal, -0.1f), 0.008f);
    // Indexed by the row of the loop below, so it needs at least as many tones as there are rows;
    // a sixth row would read past its end.
    const Tone rows[]{Tone::AccentRed, Tone::AccentOrange, Tone::AccentYellow, Tone::AccentTeal, Tone::AccentBlue};
    for (int row = 0; row < 5; ++row) {
        b.BeginRow();
        for (int k = 0; k < 14; ++k) {
            // Key 6 of the last row is the space bar, 0.13 wide at x = -0.015, from -0.08 to 0.05.
            // Leaving out 4, 5, 7, 8 and 9 keeps it clear of its neighbours: key 3 ends at -0.093
            // and key 10 begins at 0.093.
            if (row == 4 && k > 3 && k < 10 && k != 6) continue;
            const float w = (row == 4 && k == 6) ? 0.13f : 0.024f;
            b.Box({-0.195f + 0.03f * float(k), 0.042f, -0.06f + 0.03f * float(row)}, {w, 0.016f, 0.024f},
                  Shade(Paint(rows[row]), -0.15f), 0.003f);
        }
        b.EndRow();
    }
    b.SetSlot(kGlowSlot);
    m.glow = Paint(Tone::AccentTeal, 0.2f);
    // The strip touches the shell's front edge at z = -0.08 from outside and hangs low, between
    // 0.001 and 0.007, so it reads as light from beneath.
    b.Box({0, 0.004f, -0.082f}, {0.44f, 0.006f, 0.004f}, m.glow);
    m.boxes = {{{0, 0.025f, 0}, {0.45f, 0.05f, 0.16f}}};
    m.mass = 1.1f;
}

// An angular gaming mouse with thumb buttons and a glowing logo.
void MouseGaming(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    // The mouse's outline seen from the side, x along its length and y up.
    const std::array side{Vector2{-0.055f, 0}, Vector2{0.05f, 0}, Vector2{0.06f, 0.018f}, Vector2{0.02f, 0.04f},
                          Vector2{-0.04f, 0.03f}};
    // The turn of 90 degrees about y points the outline's +x to -z, so its low nose at 0.06
    // becomes the front, and the extruded 0.066 becomes the width. Parts added after the pop are
    // in the mouse's own axes again.
    b.PushTransform({0, 0, 0}, {0, 90, 0});
    b.Extrude(side, 0.066f, Paint(Tone::Charcoal));
    b.PopTransform();
    b.Box({0.036f, 0.02f, -0.01f}, {0.008f, 0.01f, 0.03f}, Paint(Tone::AccentRed), 0.002f);  // thumb buttons
    b.Box({0, 0.036f, -0.035f}, {0.008f, 0.01f, 0.016f}, Paint(Tone::Steel));
    b.SetSlot(kGlowSlot);
    m.glow = Paint(Tone::AccentRed, 0.2f);
    // The back slopes from about 0.033 down to 0.030 under the logo, whose top is at 0.035, so it
    // stays above the shell along its whole length.
    b.Box({0, 0.033f, 0.03f}, {0.02f, 0.004f, 0.02f}, m.glow);
    m.boxes = {{{0, 0.02f, 0}, {0.07f, 0.04f, 0.12f}}};
    m.mass = 0.1f;
}

}  // namespace

// The names are the keys by which item rows and props ask for a model, compared exactly. A renamed
// entry that a row still uses leaves that item a bare object without mesh or colliders. BuilderOf
// takes the first match and asks this family first, so a name here hides the same name in a later
// family.
std::vector<NamedModel> SeatPartModels() {
    return {{"DeskWood", DeskWood},     {"ChairWood", ChairWood},         {"MonitorTube", MonitorTube},
            {"TowerBeige", TowerBeige}, {"KeyboardBasic", KeyboardBasic}, {"MouseBall", MouseBall},
            {"DeskSteel", DeskSteel},   {"ChairOffice", ChairOffice},     {"MonitorFlat", MonitorFlat},
            {"TowerBlack", TowerBlack}, {"KeyboardSlim", KeyboardSlim},   {"MouseOptical", MouseOptical},
            {"DeskGaming", DeskGaming}, {"ChairGaming", ChairGaming},     {"MonitorWide", MonitorWide},
            {"TowerRGB", TowerRGB},     {"KeyboardRGB", KeyboardRGB},     {"MouseGaming", MouseGaming}};
}

}  // namespace kav::content
