/*
 * Models the cafe's decorations in code from boxes, cylinders, spheres, beams and turned profiles.
 * Each builder fills the ItemModelParts it is given: shapes go into its mesh, then come rough
 * boxes round them and a mass. DecorationModels() pairs the builders with their names, and nothing
 * is modelled until one of them is called. Shapes are placed in the transform on top of the
 * builder's stack, so each PushTransform needs its PopTransform or all later parts shift. Things
 * that stand have y = 0 at their foot, wall pieces have z = 0 at their back, and ceiling pieces
 * have y = 0 at their mount.
 */
#include "content/items/ItemModels.hpp"
#include "content/kit/KitNames.hpp"
#include "content/kit/Palette.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace kav::content {

namespace {

// For the sines and cosines below, which take radians. The angles given to PushTransform are in
// degrees, so the two must not be mixed.
constexpr float kPi = std::numbers::pi_v<float>;

// Leaves fanning out from a point: long flattened spheres tipped outwards.
void Leaves(MeshBuilder& b, Vector3 at, int count, float length, float tilt, Color c, float turn = 0) {
    // Spreads the leaves evenly over the full circle: 7 leaves stand about 51 degrees apart. The
    // turn shifts the whole ring, so that a second ring can fill the gaps of the first. A count of
    // zero draws nothing.
    for (int i = 0; i < count; ++i) {
        // The tilt is measured from upright: 0 points straight up, 55 leans well out and anything
        // above 90 droops.
        b.PushTransform(at, {tilt, turn + float(i) * 360.0f / float(count), 0});
        // The centre lies half a length up and the radius along the leaf is half a length, so its
        // lower tip touches the given point. A leaf of 0.42 runs from 0 to 0.42. The shade goes
        // round in three steps, 0, 0.06 and 0.12, to tell neighbours apart.
        b.Sphere({0, length * 0.5f, 0}, {length * 0.18f, length * 0.5f, length * 0.05f}, Shade(c, (i % 3) * 0.06f), 3,
                 6);
        b.PopTransform();
    }
}

// A terracotta pot with soil in it.
void Pot(MeshBuilder& b, float radius, float height) {
    // The profile is given as radius and height, from the foot upwards and over the rim. For a
    // radius of 0.16 and a height of 0.3 the foot is 0.112 wide from the axis, the rim 0.176.
    const std::array pot{Vector2{radius * 0.7f, 0}, Vector2{radius, height * 0.85f},
                         Vector2{radius * 1.1f, height * 0.88f}, Vector2{radius * 1.1f, height},
                         Vector2{radius * 0.95f, height}};
    b.Lathe(pot, Paint(Tone::Terracotta), 14, true);
    // The soil ends at 0.94 of the height, a little under the rim, and its radius stays inside the
    // lip's 0.95. Plants must start below that level to look rooted.
    b.Cylinder({0, height * 0.8f, 0}, radius * 0.93f, height * 0.14f, Paint(Tone::Soil), 14);
}

// ---- plants ----

// A leafy plant in a big pot, for a corner of the floor.
void PottedPlant(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    Pot(b, 0.16f, 0.3f);
    // Starts at 0.28, just inside the soil, whose top is at 0.3 * 0.94 = 0.282, so no gap shows
    // under the stem.
    b.Cylinder({0, 0.28f, 0}, 0.015f, 0.35f, Paint(Tone::TrunkBrown), 6);
    Leaves(b, {0, 0.55f, 0}, 7, 0.42f, 55, Paint(Tone::LeafGreen));
    // A second, steeper ring, higher up and turned by 30 degrees so that its leaves do not stand
    // right above the lower ones.
    Leaves(b, {0, 0.62f, 0}, 5, 0.36f, 25, Paint(Tone::LeafGreen, 0.12f), 30);
    // Comes after all the shapes, once the whole plant is in the mesh; the sofa and the water
    // dispenser keep the same order.
    b.DarkenNearGround(0, 0.25f, 0.25f);
    // A box is given by its centre and full size, so this one reaches from the floor to 0.9. It is
    // narrower than the foliage: the lower leaves reach about 0.34 outwards, the box 0.22.
    m.boxes = {{{0, 0.45f, 0}, {0.44f, 0.9f, 0.44f}}};
    m.mass = 6;
}

// A round cactus with arms in a small pot, for a desk.
void Cactus(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    Pot(b, 0.05f, 0.08f);
    const Color green = Paint(Tone::LeafGreen, -0.1f);
    // Reaches from 0.07 to 0.23, so its lower end is sunk in the soil, whose top is at about
    // 0.075.
    b.Sphere({0, 0.15f, 0}, {0.04f, 0.08f, 0.04f}, green, 5, 10);
    // One arm on each side, mirrored by the sign: a small ball as the elbow, overlapping the body,
    // and an upright part on top of it.
    for (float side : {-1.0f, 1.0f}) {
        b.Sphere({side * 0.045f, 0.15f, 0}, {0.018f, 0.018f, 0.018f}, green, 3, 6);
        b.Sphere({side * 0.055f, 0.18f, 0}, {0.016f, 0.035f, 0.016f}, green, 4, 6);
    }
    b.Sphere({0, 0.232f, 0}, Vector3(0.014f), Paint(Tone::AccentRed, 0.2f), 3, 6);  // a flower
    m.boxes = {{{0, 0.12f, 0}, {0.12f, 0.24f, 0.12f}}};
    m.mass = 0.5f;
}

// A fern in a hanging basket; it hangs from the ceiling, so it is modelled upside down.
void HangingPlant(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    // Half a turn about x, lifted by 0.75, so a height y in here ends up at 0.75 - y. The basket
    // can be described the right way up, and its hanging point at 0.75 lands on the model's
    // origin, the mount.
    b.PushTransform({0, 0.75f, 0}, {180, 0, 0});
    const std::array basket{Vector2{0.06f, 0}, Vector2{0.16f, 0.08f}, Vector2{0.17f, 0.16f}};
    b.Lathe(basket, Paint(Tone::Wood, 0.1f), 12, true);
    // Three cords, 120 degrees apart, from the basket's rim to the common hanging point.
    for (int i = 0; i < 3; ++i) {
        const float a = float(i) * 2 * kPi / 3;
        b.Beam({std::cos(a) * 0.16f, 0.16f, std::sin(a) * 0.16f}, {0, 0.75f, 0}, 0.008f, Paint(Tone::WoodDark));
    }
    // Tilted past 90 degrees, so these leaves hang over the rim; the shorter ring after it rises
    // at 40 degrees and fills the middle.
    Leaves(b, {0, 0.12f, 0}, 9, 0.3f, 105, Paint(Tone::LeafGreen, 0.05f));
    Leaves(b, {0, 0.14f, 0}, 5, 0.2f, 40, Paint(Tone::PaddyGreen), 20);
    b.PopTransform();
    m.boxes = {{{0, 0.45f, 0}, {0.5f, 0.9f, 0.5f}}};
    m.mass = 2;
}

// ---- on the wall (their back on the wall at z = 0, their face towards +z) ----

// A round wall clock with a red second hand.
void WallClock(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    // Cylinders stand along y; the quarter turn about x lays that axis along z, so the discs face
    // out of the wall. With the shift of 0.02 the case, from -0.02 to 0.02, ends up between z = 0
    // and z = 0.04.
    b.PushTransform({0, 0, 0.02f}, {90, 0, 0});
    b.Cylinder({0, -0.02f, 0}, 0.16f, 0.04f, Paint(Tone::AccentRed, -0.1f), 20);
    // Slightly thicker than the case, so its front lies at 0.042 and stands 0.002 proud of the red
    // rim. With equal fronts the two would share one plane and flicker.
    b.Cylinder({0, -0.021f, 0}, 0.14f, 0.043f, Paint(Tone::PlasterWhite), 20);
    b.PopTransform();
    // One mark every 30 degrees. Sine goes to x and cosine to y, so the first mark is at the top
    // and not at the side.
    for (int i = 0; i < 12; ++i) {
        const float a = float(i) * kPi / 6;
        b.Box({std::sin(a) * 0.12f, std::cos(a) * 0.12f, 0.043f}, {0.01f, 0.02f, 0.004f}, Paint(Tone::Charcoal));
    }
    // The three hands lie at growing depths, 0.046, 0.05 and 0.054, so that they pass over each
    // other where they cross at the centre.
    b.Beam({0, 0, 0.046f}, {0.05f, 0.06f, 0.046f}, 0.012f, Paint(Tone::Charcoal));    // hour hand
    b.Beam({0, 0, 0.05f}, {-0.02f, -0.1f, 0.05f}, 0.008f, Paint(Tone::Charcoal));     // minute hand
    b.Beam({0, 0, 0.054f}, {0.09f, -0.05f, 0.054f}, 0.003f, Paint(Tone::AccentRed));  // seconds
    m.boxes = {{{0, 0, 0.025f}, {0.32f, 0.32f, 0.05f}}};
    m.mass = 1;
}

// A wooden frame round a picture made of shapes.
void Frame(MeshBuilder& b, float w, float h, Color wood) {
    // The width and height given are the outer ones; t is the width of a rail and d its depth. The
    // side rails are shortened by 2 * t to fit between the top and bottom ones without overlapping
    // them.
    const float t = 0.04f, d = 0.03f;
    b.Box({0, h * 0.5f - t * 0.5f, d * 0.5f}, {w, t, d}, wood, 0.005f);
    b.Box({0, -h * 0.5f + t * 0.5f, d * 0.5f}, {w, t, d}, wood, 0.005f);
    b.Box({-w * 0.5f + t * 0.5f, 0, d * 0.5f}, {t, h - 2 * t, d}, wood, 0.005f);
    b.Box({w * 0.5f - t * 0.5f, 0, d * 0.5f}, {t, h - 2 * t, d}, wood, 0.005f);
    // The cream backing fills the opening: a frame of 0.42 by 0.58 leaves 0.34 by 0.5. Both outer
    // sizes must exceed 0.08, or the inner ones turn negative. Its front is at z = 0.01, so the
    // pictures begin just beyond that.
    b.Box({0, 0, 0.005f}, {w - 2 * t, h - 2 * t, 0.01f}, Paint(Tone::Cream), 0);
}

// A framed poster of the cafe's favourite game: a hero with a sword under a red sun.
void PosterFrame(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    Frame(b, 0.42f, 0.58f, Paint(Tone::WoodDark));
    // The poster is built up in thin layers, each further from the wall: the ground at 0.011, the
    // sun at 0.013, the hero at 0.016 and the sword at 0.018. The ground ends at y = -0.19, which
    // leaves a cream strip below it for the title band.
    b.Box({0, 0.03f, 0.011f}, {0.34f, 0.44f, 0.002f}, Paint(Tone::AccentBlue, -0.35f));
    b.PushTransform({0, 0.1f, 0.013f}, {90, 0, 0});
    b.Cylinder({0, -0.001f, 0}, 0.09f, 0.002f, Paint(Tone::AccentRed), 18);  // the sun
    b.PopTransform();
    b.Box({0, -0.09f, 0.016f}, {0.07f, 0.16f, 0.003f}, Paint(Tone::Charcoal));  // the hero
    b.Box({0, 0.0f, 0.016f}, {0.05f, 0.05f, 0.003f}, Paint(Tone::Skin));
    b.Beam({0.03f, -0.06f, 0.018f}, {0.12f, 0.08f, 0.018f}, 0.01f, Paint(Tone::Steel));  // the sword
    b.Box({0, -0.23f, 0.013f}, {0.3f, 0.05f, 0.003f}, Paint(Tone::AccentYellow));        // the title band
    m.boxes = {{{0, 0, 0.015f}, {0.42f, 0.58f, 0.03f}}};
    m.mass = 1.5f;
}

// A wide framed painting of the rice fields under the volcano.
void LandscapeFrame(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    Frame(b, 0.7f, 0.46f, Paint(Tone::Gold, -0.2f));
    b.Box({0, 0.05f, 0.011f}, {0.62f, 0.28f, 0.002f}, Paint(Tone::Sky, 0.1f));
    b.Box({0, -0.13f, 0.011f}, {0.62f, 0.12f, 0.002f}, Paint(Tone::PaddyGreen));
    // A slope with a flat top, its base at y = -0.07, level with the upper edge of the green
    // field.
    const std::array volcano{Vector2{-0.22f, -0.07f}, Vector2{0.18f, -0.07f}, Vector2{0.02f, 0.15f},
                             Vector2{-0.06f, 0.15f}};
    b.PushTransform({0, 0, 0.014f});
    b.Extrude(volcano, 0.004f, Paint(Tone::Volcano));
    // Shares the mountain's two top corners, and its lower corners lie close to the slopes at y =
    // 0.11. If the mountain changes, these points must follow by hand.
    const std::array snow{Vector2{-0.085f, 0.11f}, Vector2{0.05f, 0.11f}, Vector2{0.02f, 0.15f},
                          Vector2{-0.06f, 0.15f}};
    // Adds to the transform already pushed, so the snow sits at 0.014 + 0.003 = 0.017, in front of
    // the rock. That is why two pops follow.
    b.PushTransform({0, 0, 0.003f});
    b.Extrude(snow, 0.004f, Paint(Tone::VolcanoSnow));
    b.PopTransform();
    b.PopTransform();
    // Lighter rows in the field, 0.13 apart and centred: the outer ones end at x = 0.31 on either
    // side, exactly the edge of the frame's opening.
    for (int i = 0; i < 5; ++i)
        b.Box({-0.26f + 0.13f * float(i), -0.12f, 0.015f}, {0.1f, 0.006f, 0.002f}, Paint(Tone::PaddyGreen, 0.2f));
    b.PushTransform({0.22f, 0.12f, 0.013f}, {90, 0, 0});
    b.Cylinder({0, -0.001f, 0}, 0.035f, 0.002f, Paint(Tone::AccentYellow), 14);
    b.PopTransform();
    m.boxes = {{{0, 0, 0.015f}, {0.7f, 0.46f, 0.03f}}};
    m.mass = 2;
}

// ---- air and water ----

// A standing fan: a round base, a pole, a caged blade head.
void StandFan(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    const Color white = Paint(Tone::PlasterWhite, -0.05f), blue = Paint(Tone::Sky, -0.2f);
    b.Cylinder({0, 0, 0}, 0.18f, 0.04f, white, 16);
    b.Cylinder({0, 0.04f, 0}, 0.02f, 0.9f, Paint(Tone::Steel), 8);
    b.Box({0, 0.98f, 0.05f}, {0.08f, 0.1f, 0.14f}, white, 0.02f);  // the motor
    // Turned so that the cylinders' axis lies along z. The fan blows towards -z, with the motor
    // behind the head on the +z side.
    b.PushTransform({0, 1.05f, -0.04f}, {90, 0, 0});
    b.Cylinder({0, -0.02f, 0}, 0.2f, 0.015f, blue, 20);   // the cage's rim
    b.Cylinder({0, -0.04f, 0}, 0.04f, 0.04f, white, 10);  // the hub
    b.PopTransform();
    // The blades are turned about z round the head's centre. Each runs from 0.01 to 0.19 along its
    // own y, so it stays inside the rim's radius of 0.2.
    for (int i = 0; i < 3; ++i) {
        b.PushTransform({0, 1.05f, -0.06f}, {0, 0, float(i) * 120.0f});
        b.Sphere({0, 0.1f, 0}, {0.055f, 0.09f, 0.008f}, Shade(blue, 0.2f), 3, 8);
        b.PopTransform();
    }
    // The front of the cage: eight wires from a point at z = -0.09 back to the rim at -0.05. The
    // slant keeps them clear of the hub, which ends at -0.08.
    for (int i = 0; i < 8; ++i) {
        const float a = float(i) * kPi / 4;
        b.Beam({0, 1.05f, -0.09f}, {std::cos(a) * 0.2f, 1.05f + std::sin(a) * 0.2f, -0.05f}, 0.005f, white);
    }
    m.boxes = {{{0, 0.62f, 0}, {0.42f, 1.26f, 0.4f}}};
    m.mass = 4;
}

// A ceiling fan with four wooden blades, modelled upside down from its mount.
void CeilingFan(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    // The same half turn as for the hanging plant, here about a height of 0.45: the ceiling cup,
    // from 0.4 to 0.45, lands between 0.05 and 0 and so touches the mount.
    b.PushTransform({0, 0.45f, 0}, {180, 0, 0});
    b.Cylinder({0, 0.4f, 0}, 0.06f, 0.05f, Paint(Tone::PlasterWhite), 12);  // ceiling cup
    b.Cylinder({0, 0.12f, 0}, 0.015f, 0.28f, Paint(Tone::Steel), 8);
    b.Cylinder({0, 0.05f, 0}, 0.1f, 0.08f, Paint(Tone::PlasterWhite, -0.05f), 14);
    for (int i = 0; i < 4; ++i) {
        // Quarter turns with 20 degrees added, so that the blades do not line up with the model's
        // axes.
        b.PushTransform({0, 0.08f, 0}, {0, float(i) * 90.0f + 20.0f, 0});
        // Runs from 0.1 to 0.6 from the axis; the tip gives the 1.2 width of the box below. A
        // longer blade needs a wider box.
        b.Box({0, 0, 0.35f}, {0.14f, 0.012f, 0.5f}, Paint(Tone::Wood), 0.004f);
        b.Box({0, 0.01f, 0.12f}, {0.03f, 0.02f, 0.1f}, Paint(Tone::Steel));
        b.PopTransform();
    }
    b.Sphere({0, 0.02f, 0}, {0.06f, 0.04f, 0.06f}, Paint(Tone::Cream), 3, 10);  // the light
    b.PopTransform();
    m.boxes = {{{0, 0.22f, 0}, {1.2f, 0.45f, 1.2f}}};
    m.mass = 6;
}

// A water dispenser with a blue gallon on top and two taps.
void WaterDispenser(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    const Color body = Paint(Tone::PlasterWhite, -0.04f);
    b.Box({0, 0.45f, 0}, {0.32f, 0.9f, 0.32f}, body, 0.02f);
    // The front is the -z side: the body's face is at z = -0.16, and the recess, taps and tray
    // stand a little out from it.
    b.Box({0, 0.5f, -0.165f}, {0.22f, 0.16f, 0.02f}, Paint(Tone::Charcoal, 0.2f), 0.01f);  // the tap recess
    b.Box({-0.05f, 0.56f, -0.17f}, {0.03f, 0.04f, 0.03f}, Paint(Tone::AccentBlue));
    b.Box({0.05f, 0.56f, -0.17f}, {0.03f, 0.04f, 0.03f}, Paint(Tone::AccentRed));
    b.Box({0, 0.42f, -0.17f}, {0.2f, 0.01f, 0.05f}, Paint(Tone::SteelDark));  // the drip tray
    // The last point has radius 0, which closes the bottle at the top. Standing on the body at
    // 0.9, it ends at 0.9 + 0.36 = 1.26, the height of the box below.
    const std::array gallon{Vector2{0.05f, 0}, Vector2{0.13f, 0.04f}, Vector2{0.14f, 0.2f}, Vector2{0.13f, 0.34f},
                            Vector2{0.0f, 0.36f}};
    b.PushTransform({0, 0.9f, 0});
    b.Lathe(gallon, Paint(Tone::Water, 0.25f), 14);
    b.PopTransform();
    b.DarkenNearGround(0, 0.3f, 0.25f);
    m.boxes = {{{0, 0.63f, 0}, {0.32f, 1.26f, 0.32f}}};
    m.mass = 14;
}

// ---- the waiting corner ----

// A two-seat sofa with plump cushions.
void Sofa(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    const Color cloth = Paint(Tone::Apricot, -0.15f), base = Paint(Tone::WoodDark);
    b.Box({0, 0.2f, 0}, {1.5f, 0.24f, 0.8f}, cloth, 0.04f);
    // Two seat cushions, each 0.68 wide round x = 0.36 on its side, which leaves a seam of 0.04 in
    // the middle. The sitter faces -z, as the backrest stands at +z.
    for (float x : {-0.36f, 0.36f}) b.Box({x, 0.37f, -0.04f}, {0.68f, 0.12f, 0.66f}, Shade(cloth, 0.08f), 0.05f);
    b.Box({0, 0.6f, 0.3f}, {1.5f, 0.56f, 0.2f}, cloth, 0.06f);
    for (float x : {-0.36f, 0.36f}) b.Box({x, 0.6f, 0.17f}, {0.64f, 0.36f, 0.12f}, Shade(cloth, 0.1f), 0.05f);
    for (float x : {-0.7f, 0.7f}) b.Box({x, 0.42f, 0}, {0.16f, 0.3f, 0.8f}, cloth, 0.05f);  // the arms
    // Four feet from the floor up to 0.08, exactly where the underside of the base begins.
    for (float x : {-0.66f, 0.66f})
        for (float z : {-0.32f, 0.32f}) b.Cylinder({x, 0, z}, 0.025f, 0.08f, base, 8);
    b.DarkenNearGround(0, 0.25f, 0.3f);
    // Two boxes, one for the seat and one for the backrest. A single one round the whole sofa
    // would also fill the open space above the seat.
    m.boxes = {{{0, 0.3f, 0}, {1.5f, 0.5f, 0.8f}}, {{0, 0.6f, 0.3f}, {1.5f, 0.56f, 0.2f}}};
    m.mass = 40;
}

// A snack rack of three shelves full of bright packets.
void SnackShelf(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    const Color frame = Paint(Tone::Steel);
    for (float x : {-0.3f, 0.3f})
        for (float z : {-0.15f, 0.15f}) b.Box({x, 0.6f, z}, {0.025f, 1.2f, 0.025f}, frame);
    const Tone packets[]{Tone::AccentRed, Tone::AccentYellow, Tone::AccentOrange, Tone::AccentBlue, Tone::LeafGreen};
    // Boards at heights 0.15, 0.53 and 0.91. A packet's centre is 0.1 above its board and its half
    // height 0.09, so it stands exactly on the board's upper face.
    for (int shelf = 0; shelf < 3; ++shelf) {
        const float y = 0.15f + 0.38f * float(shelf);
        b.Box({0, y, 0}, {0.62f, 0.02f, 0.32f}, Paint(Tone::SteelDark));
        // Adding the shelf number moves the colours on by one per shelf: the first packet is red
        // on the lowest, yellow on the next and orange on the top one, so no column repeats a
        // colour. The 5 in the remainder is the length of the packets array.
        for (int k = 0; k < 5; ++k)
            b.Box({-0.24f + 0.12f * float(k), y + 0.1f, -0.04f}, {0.09f, 0.18f, 0.05f}, Paint(packets[(k + shelf) % 5]),
                  0.01f);
    }
    b.Box({0, 1.22f, 0.0f}, {0.64f, 0.14f, 0.02f}, Paint(Tone::AccentRed), 0.01f);  // the top sign
    m.boxes = {{{0, 0.62f, 0}, {0.64f, 1.26f, 0.34f}}};
    m.mass = 12;
}

// ---- on the table ----

void Cup(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    // The profile climbs the outside, crosses the rim and goes down inside as far as 0.08. It can
    // stop there because the coffee, from 0.075 to 0.081, covers the end.
    const std::array mug{Vector2{0.036f, 0}, Vector2{0.04f, 0.006f}, Vector2{0.042f, 0.095f}, Vector2{0.036f, 0.095f},
                         Vector2{0.036f, 0.08f}};
    b.Lathe(mug, Paint(Tone::PlasterWhite), 12);
    b.Cylinder({0, 0.075f, 0}, 0.036f, 0.006f, Paint(Tone::WoodDark, -0.3f), 12);  // coffee
    // The handle is this upright piece and the two short ones after it, which join it to the mug's
    // wall near its top and bottom.
    b.Box({0.05f, 0.05f, 0}, {0.012f, 0.05f, 0.012f}, Paint(Tone::PlasterWhite), 0.004f);
    b.Box({0.044f, 0.074f, 0}, {0.02f, 0.01f, 0.012f}, Paint(Tone::PlasterWhite));
    b.Box({0.044f, 0.026f, 0}, {0.02f, 0.01f, 0.012f}, Paint(Tone::PlasterWhite));
    b.Box({0, 0.05f, -0.041f}, {0.03f, 0.03f, 0.004f}, Paint(Tone::AccentRed));
    // Moved by 0.005 towards the handle, so that it covers the handle side and the opposite wall
    // alike.
    m.boxes = {{{0.005f, 0.05f, 0}, {0.1f, 0.1f, 0.09f}}};
    m.mass = 0.3f;
}

// A puffed crisp packet: a pillow with crimped ends and a bright label.
void Snack(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    // Lies flat: the centre is as high as the vertical radius, 0.025, so it just touches the
    // table. The crimped ends overlap its tips and leave no gap.
    b.Sphere({0, 0.025f, 0}, {0.075f, 0.025f, 0.09f}, Paint(Tone::AccentOrange), 4, 8);
    for (float z : {-0.1f, 0.1f}) b.Box({0, 0.02f, z}, {0.15f, 0.012f, 0.025f}, Paint(Tone::AccentRed), 0.004f);
    b.Box({0, 0.046f, 0}, {0.07f, 0.006f, 0.06f}, Paint(Tone::AccentYellow), 0.003f);
    m.boxes = {{{0, 0.025f, 0}, {0.16f, 0.05f, 0.22f}}};
    m.mass = 0.1f;
}

// A cup that widens upwards, closed by a lid. The lid is 0.001 wider than the mouth and covers it,
// so the inside needs no modelling.
void NoodleCup(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    const std::array cup{Vector2{0.035f, 0}, Vector2{0.05f, 0.1f}};
    b.Lathe(cup, Paint(Tone::PlasterWhite), 12);
    b.Cylinder({0, 0.04f, 0}, 0.043f, 0.03f, Paint(Tone::AccentRed), 12);
    b.Cylinder({0, 0.1f, 0}, 0.051f, 0.006f, Paint(Tone::AccentYellow), 12);
    b.Box({0, 0.065f, -0.045f}, {0.03f, 0.02f, 0.004f}, Paint(Tone::AccentYellow));
    m.boxes = {{{0, 0.053f, 0}, {0.1f, 0.106f, 0.1f}}};
    m.mass = 0.15f;
}

// ---- light and sound ----

// A desk lamp on a jointed arm, its bulb lit.
void DeskLamp(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    const Color arm = Paint(Tone::AccentYellow, -0.1f);
    b.Cylinder({0, 0, 0.04f}, 0.07f, 0.02f, Paint(Tone::Charcoal), 14);
    b.Beam({0, 0.02f, 0.04f}, {0, 0.22f, 0.08f}, 0.015f, arm);
    b.Beam({0, 0.22f, 0.08f}, {0, 0.3f, -0.06f}, 0.015f, arm);
    // A ball where the two arm pieces meet, to hide the corner between their ends.
    b.Sphere({0, 0.22f, 0.08f}, Vector3(0.015f), Paint(Tone::Charcoal), 3, 6);
    b.PushTransform({0, 0.3f, -0.07f}, {-30, 0, 0});
    const std::array shade{Vector2{0.02f, 0.04f}, Vector2{0.065f, -0.03f}};
    b.Lathe(shade, arm, 14, false);
    b.PopTransform();
    // The plain parts come before this call and the glowing ones after it, drawn in m.glow. The
    // pendant lamp and the neon sign keep the same order.
    BeginGlow(m, Paint(Tone::LampWarm));
    // Placed after the shade's tilt has been popped, so these are model coordinates, close to the
    // shade's centre at y = 0.3 and z = -0.07.
    b.Sphere({0, 0.29f, -0.08f}, Vector3(0.022f), m.glow, 3, 8);
    m.boxes = {{{0, 0.17f, 0}, {0.16f, 0.34f, 0.2f}}};
    m.mass = 1;
}

// A wooden bookshelf speaker with two cones.
void Speaker(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    b.Box({0, 0.13f, 0}, {0.16f, 0.26f, 0.18f}, Paint(Tone::WoodDark), 0.01f);
    b.Box({0, 0.13f, -0.091f}, {0.14f, 0.24f, 0.004f}, Paint(Tone::Charcoal));
    // Pairs of height and radius: a small cone above, a large one below. They span 0.16 to 0.22
    // and 0.035 to 0.145, so they neither touch nor leave the dark front panel.
    for (const auto& [y, r] : {std::pair{0.19f, 0.03f}, std::pair{0.09f, 0.055f}}) {
        b.PushTransform({0, y, -0.093f}, {90, 0, 0});
        b.Cylinder({0, 0, 0}, r, 0.006f, Paint(Tone::SteelDark), 14);
        b.Cylinder({0, 0.006f, 0}, r * 0.35f, 0.004f, Paint(Tone::Steel), 10);
        b.PopTransform();
    }
    m.boxes = {{{0, 0.13f, 0}, {0.16f, 0.26f, 0.18f}}};
    m.mass = 3;
}

// A rattan pendant lamp on its cord, modelled upside down from the ceiling.
void PendantLamp(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    // Flipped about a height of 0.7, so the ceiling rose lands at y = 0 and the shade hangs at the
    // far end of the cord.
    b.PushTransform({0, 0.7f, 0}, {180, 0, 0});
    b.Cylinder({0, 0.68f, 0}, 0.05f, 0.02f, Paint(Tone::PlasterWhite), 10);  // ceiling rose
    b.Cylinder({0, 0.24f, 0}, 0.004f, 0.44f, Paint(Tone::Charcoal), 4);
    const std::array shade{Vector2{0.22f, 0.02f}, Vector2{0.2f, 0.08f}, Vector2{0.12f, 0.2f}, Vector2{0.03f, 0.25f}};
    b.Lathe(shade, Paint(Tone::Wood, 0.15f), 16, false);
    // Eight ribs, 45 degrees apart, from the neck down to the wide rim, ending at 0.222, just
    // outside the shade's 0.22.
    for (int i = 0; i < 8; ++i) {
        b.PushTransform({0, 0, 0}, {0, float(i) * 45.0f, 0});
        b.Beam({0, 0.24f, 0.035f}, {0, 0.02f, 0.222f}, 0.006f, Paint(Tone::WoodDark));  // the weave's ribs
        b.PopTransform();
    }
    BeginGlow(m, Paint(Tone::LampWarm));
    // Still inside the flipped transform: 0.1 in here is 0.6 in the finished model. The pop must
    // stay below this line.
    b.Sphere({0, 0.1f, 0}, Vector3(0.05f), m.glow, 4, 10);
    b.PopTransform();
    m.boxes = {{{0, 0.35f, 0}, {0.46f, 0.7f, 0.46f}}};
    m.mass = 1.5f;
}

// A neon gamepad on a dark backing board, for the wall.
void NeonSign(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    b.Box({0, 0, 0.01f}, {0.7f, 0.42f, 0.02f}, Paint(Tone::Charcoal, -0.2f), 0.01f);
    BeginGlow(m, Paint(Tone::AccentTeal, 0.35f));
    const float z = 0.03f, t = 0.014f;
    // The gamepad's outline, corner by corner in order round the shape, as the loop joins each
    // point to the next. All tubes share the depth z, just in front of the board's face at 0.02.
    const std::array<Vector2, 10> pad{Vector2{-0.22f, 0.08f}, Vector2{0.22f, 0.08f},   Vector2{0.28f, -0.02f},
                                      Vector2{0.26f, -0.12f}, Vector2{0.18f, -0.12f},  Vector2{0.1f, -0.05f},
                                      Vector2{-0.1f, -0.05f}, Vector2{-0.18f, -0.12f}, Vector2{-0.26f, -0.12f},
                                      Vector2{-0.28f, -0.02f}};
    // The remainder closes the outline: after the tenth point comes the first again, so the last
    // tube runs from (-0.28, -0.02) to (-0.22, 0.08).
    for (std::size_t i = 0; i < pad.size(); ++i) {
        const Vector2 a = pad[i], c = pad[(i + 1) % pad.size()];
        b.Beam({a.x, a.y, z}, {c.x, c.y, z}, t, m.glow);
    }
    b.Beam({-0.18f, 0.01f, z}, {-0.1f, 0.01f, z}, t, m.glow);  // the cross
    b.Beam({-0.14f, 0.05f, z}, {-0.14f, -0.03f, z}, t, m.glow);
    for (const Vector2 p : {Vector2{0.13f, 0.03f}, Vector2{0.18f, 0.0f}})
        b.Box({p.x, p.y, z}, {0.03f, 0.03f, t}, m.glow);
    b.Beam({-0.2f, 0.15f, z}, {0.2f, 0.15f, z}, t, Paint(Tone::AccentRed, 0.2f));  // a red line over it
    m.boxes = {{{0, 0, 0.02f}, {0.7f, 0.42f, 0.04f}}};
    m.mass = 2;
}

}  // namespace

// The one way to the builders, which are private to this source: a new one can be reached only
// after it is listed here. The names are plain strings, so renaming a function does not rename its
// model.
std::vector<NamedModel> DecorationModels() {
    return {{"PottedPlant", PottedPlant},
            {"Cactus", Cactus},
            {"HangingPlant", HangingPlant},
            {"WallClock", WallClock},
            {"PosterFrame", PosterFrame},
            {"LandscapeFrame", LandscapeFrame},
            {"StandFan", StandFan},
            {"CeilingFan", CeilingFan},
            {"WaterDispenser", WaterDispenser},
            {"Sofa", Sofa},
            {"SnackShelf", SnackShelf},
            {"PendantLamp", PendantLamp},
            {"Cup", Cup},
            {"Snack", Snack},
            {"NoodleCup", NoodleCup},
            {"DeskLamp", DeskLamp},
            {"Speaker", Speaker},
            {"NeonSign", NeonSign}};
}

}  // namespace kav::content
