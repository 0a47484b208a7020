/*
 * Builds street props as nodes under a caller's parent, each with a mesh and plain static boxes to
 * collide with. The Place functions follow one path: add a node, ask SharedMesh for a mesh under a
 * text key with a lambda that draws it, then add solids and, for props other than the water tank
 * and washing line, a blob shadow. Text that goes into a key, such as a colour, tells apart meshes
 * whose lambda captures that value. Geometry that depends on one placement, like the wires between
 * poles, is drawn into a local MeshBuilder instead. Solids hang on the prop's own node and follow
 * its rough bulk, not its outline.
 */
#include "content/places/StreetProps.hpp"
#include "content/kit/KitNames.hpp"

#include "content/kit/Palette.hpp"
#include "content/kit/Picture.hpp"
#include "content/kit/Props.hpp"
#include "engine/render/Light.hpp"

#include <array>
#include <cmath>

namespace kav::content {

namespace {

// Scales each channel to a whole number, cutting off the fraction, so 0.5 becomes 127. The dashes
// keep neighbouring numbers apart: without them 1, 23 and 12, 3 would run together into the same
// text.
std::string ColorKey(Color c) {
    return std::to_string(int(c.r * 255)) + "-" + std::to_string(int(c.g * 255)) + "-" + std::to_string(int(c.b * 255));
}

// A wheel with its axle along x: tyre, rim and hub.
void Wheel(MeshBuilder& b, Vector3 centre, float radius, float width) {
    // Cylinders grow along y from their base, so a quarter turn about z lays the axle along x.
    // Starting at minus half the width centres the tyre on the given point.
    b.PushTransform(centre, {0, 0, 90});
    b.Cylinder({0, -width * 0.5f, 0}, radius, width, Paint(Tone::Charcoal, -0.3f), 14);
    // The rim is a tenth wider than the tyre and so stands out by 5% of the width on both sides.
    // At equal widths the end faces would lie in one plane and flicker.
    b.Cylinder({0, -width * 0.55f, 0}, radius * 0.55f, width * 1.1f, Paint(Tone::Steel), 10);
    b.PopTransform();
}

// A long leaf lying along +z from its stem, bending down towards its tip; both faces are drawn.
void Leaf(MeshBuilder& b, float length, float width, float droop, Color c) {
    // Four flat segments approximate the curve. The drop grows with the square of the distance, so
    // the leaf leaves its stem level and bends most at the tip: with a droop of 0.8 it has sunk
    // 0.2 halfway along and 0.8 at the end.
    const int n = 4;
    for (int i = 0; i < n; ++i) {
        const float t0 = float(i) / n, t1 = float(i + 1) / n;
        auto at = [&](float t) { return Vector3(0, -droop * t * t, length * t); };
        // Half the width follows one arch of a sine. The 0.05 leaves the stem end a little breadth
        // (about 0.16 of the full half width), and the min stops the angle at pi. Without it t = 1
        // would give 1.15 pi, a negative width, and the edges would cross near the tip.
        auto wAt = [&](float t) { return width * 0.5f * std::sin(3.1416f * std::min(1.0f, t * 1.1f + 0.05f)); };
        const Vector3 a = at(t0), c1 = at(t1);
        const float w0 = wAt(t0), w1 = wAt(t1);
        const Color shade = Shade(c, -0.06f * float(i));
        b.Quad(a + Vector3(-w0, 0.02f * t0, 0), a + Vector3(w0, 0.02f * t0, 0), c1 + Vector3(w1, 0, 0),
               c1 + Vector3(-w1, 0, 0), shade);
        // The same four corners in reverse order give a face that looks the other way, so the leaf
        // can be seen from below too. Its shade differs by a further -0.12.
        b.Quad(c1 + Vector3(-w1, 0, 0), c1 + Vector3(w1, 0, 0), a + Vector3(w0, 0.02f * t0, 0),
               a + Vector3(-w0, 0.02f * t0, 0), Shade(shade, -0.12f));
    }
}

}  // namespace

// The body colour is captured by the lambda and therefore belongs in the mesh key. The wheels
// touch y = 0, so the position given is the ground point under the scooter.
GameObject* PlaceScooter(GameObject* parent, Vector3 position, float yaw, Color body) {
    GameObject* go = AddNode(parent, "Scooter", position, {0, yaw, 0});
    AddMesh(
        go, "Mesh",
        SharedMesh("Street/Scooter/" + ColorKey(body),
                   [body](MeshBuilder& b) {
                       // An automatic scooter seen from its side: step-through footboard, rounded rear body, apron.
                       const std::array side{Vector2{-0.62f, 0.28f}, Vector2{-0.7f, 0.5f},  Vector2{-0.6f, 0.72f},
                                             Vector2{-0.1f, 0.74f},  Vector2{0.05f, 0.42f}, Vector2{0.32f, 0.38f},
                                             Vector2{0.42f, 0.62f},  Vector2{0.5f, 0.98f},  Vector2{0.6f, 0.98f},
                                             Vector2{0.62f, 0.55f},  Vector2{0.5f, 0.3f},   Vector2{0.05f, 0.26f}};
                       // The outline is drawn in x and y with the front at positive x. Turning by
                       // -90 about y carries x onto z, so the nose at 0.62 ends up just behind the
                       // headlight at z = 0.63.
                       b.PushTransform({0, 0, 0}, {0, -90, 0});
                       b.Extrude(side, 0.34f, body);
                       b.PopTransform();
                       b.Box({0, 0.3f, 0.17f}, {0.3f, 0.05f, 0.42f}, Paint(Tone::Charcoal), 0.01f);  // footboard
                       b.Box({0, 0.79f, -0.36f}, {0.3f, 0.1f, 0.58f}, Paint(Tone::Charcoal, -0.2f), 0.04f);  // seat
                       b.Beam({0, 0.98f, 0.55f}, {0, 1.1f, 0.5f}, 0.05f, Paint(Tone::SteelDark));
                       b.Box({0, 1.1f, 0.5f}, {0.66f, 0.04f, 0.04f}, Paint(Tone::SteelDark));  // handlebar
                       for (float x : {-0.32f, 0.32f}) {
                           b.Box({x, 1.1f, 0.5f}, {0.1f, 0.045f, 0.045f}, Paint(Tone::Charcoal, -0.3f));
                           b.Beam({x * 0.8f, 1.1f, 0.5f}, {x * 0.9f, 1.3f, 0.45f}, 0.015f, Paint(Tone::SteelDark));
                           b.Box({x * 0.9f, 1.32f, 0.45f}, {0.1f, 0.06f, 0.02f}, Paint(Tone::Steel), 0.01f);  // mirrors
                       }
                       b.Box({0, 0.95f, 0.63f}, {0.2f, 0.1f, 0.04f}, Paint(Tone::LampWarm, 0.4f), 0.02f);  // headlight
                       b.Box({0, 0.62f, -0.71f}, {0.16f, 0.06f, 0.04f}, Paint(Tone::AccentRed), 0.01f);    // tail light
                       // Both wheel centres are as high as the radius, 0.22, which rests the tyres
                       // on the ground. Change the two numbers together.
                       Wheel(b, {0, 0.22f, 0.56f}, 0.22f, 0.1f);
                       Wheel(b, {0, 0.22f, -0.5f}, 0.22f, 0.12f);
                       b.Beam({0.08f, 0.3f, -0.2f}, {0.2f, 0.0f, -0.28f}, 0.03f, Paint(Tone::SteelDark));  // side stand
                   }),
        {0, 0, 0}, {0, 0, -6});
    // The -6 degree lean above belongs to the mesh child and tips it towards +x, the side of the
    // stand. This box is on the parent node and stays upright, reaching from the ground to 1.1.
    AddSolids(go, SolidKind::Static, {{{0, 0.55f, 0}, {0.4f, 1.1f, 1.6f}}});
    CastBlobShadow(go);
    return go;
}

// Takes no colour, so one fixed key serves the whole mesh. The sign and lamp are separate children
// because they need their own material and a light component.
GameObject* PlaceMeatballCart(GameObject* parent, Vector3 position, float yaw) {
    GameObject* go = AddNode(parent, "MeatballCart", position, {0, yaw, 0});
    AddMesh(
        go, "Mesh", SharedMesh("Street/MeatballCart", [](MeshBuilder& b) {
            const Color wood = Paint(Tone::Wood), red = Paint(Tone::AccentRed), white = Paint(Tone::PlasterWhite);
            // The cabinet, a glass case on top with the noodles, the steaming pot and a striped roof.
            b.Box({0, 0.6f, 0}, {1.3f, 0.6f, 0.55f}, red, 0.02f, 2);
            b.Box({0, 0.6f, -0.28f}, {1.1f, 0.06f, 0.01f}, Paint(Tone::AccentYellow));
            b.Box({0, 0.31f, 0}, {1.34f, 0.04f, 0.58f}, wood);
            b.Box({0, 0.92f, 0}, {1.34f, 0.04f, 0.6f}, wood, 0.01f);
            b.Box({-0.25f, 1.15f, 0}, {0.75f, 0.42f, 0.5f}, Paint(Tone::Water, 0.35f), 0.01f);
            for (int i = 0; i < 3; ++i)
                b.Box({-0.5f + 0.25f * float(i), 1.02f, 0}, {0.18f, 0.14f, 0.3f}, Paint(Tone::Lemon), 0.03f);
            // The pot starts at 0.94, the upper face of the counter (0.92 plus half of 0.04). Its
            // lid starts at 1.28, which is 0.94 plus the pot's height of 0.34.
            b.Cylinder({0.4f, 0.94f, 0}, 0.19f, 0.34f, Paint(Tone::Steel), 14);
            b.Cylinder({0.4f, 1.28f, 0}, 0.2f, 0.03f, Paint(Tone::Steel, 0.1f), 14);
            b.Sphere({0.4f, 1.33f, 0}, Vector3(0.03f), Paint(Tone::Charcoal), 3, 6);
            for (float x : {-0.62f, 0.62f})
                for (float z : {-0.24f, 0.24f}) b.Beam({x, 0.94f, z}, {x, 1.75f, z}, 0.035f, wood);
            // The step between slats equals their width, 0.26, so they meet without gaps. Centres
            // run from -0.65 to 0.65 and the roof from -0.78 to 0.78, with red on even slats.
            for (int i = 0; i < 6; ++i)
                b.Box({-0.65f + 0.26f * float(i) - 0.13f + 0.13f, 1.8f, 0}, {0.26f, 0.04f, 0.8f}, i % 2 ? white : red);
            // Wheels under one end, a leg under the other, and the pushing handles.
            Wheel(b, {0.45f, 0.3f, -0.34f}, 0.3f, 0.05f);
            Wheel(b, {0.45f, 0.3f, 0.34f}, 0.3f, 0.05f);
            b.Box({-0.55f, 0.15f, 0}, {0.05f, 0.3f, 0.4f}, wood);
            for (float z : {-0.2f, 0.2f}) b.Beam({-0.65f, 0.8f, z}, {-1.1f, 0.85f, z}, 0.035f, wood);
            // A string of bowls hanging from the roof edge.
            for (int i = 0; i < 3; ++i) {
                // Lathe outlines are pairs of radius and height, turned about y. Here a radius of
                // 0.04 at the foot opens to 0.08 at the rim.
                const std::array bowl{Vector2{0.04f, 0}, Vector2{0.08f, 0.05f}};
                b.PushTransform({0.2f - 0.15f * float(i), 1.62f, -0.38f});
                b.Lathe(bowl, white, 10);
                b.PopTransform();
            }
            b.DarkenNearGround(0, 0.6f, 0.3f);
        }));
    // Its name painted on the side that faces the customers.
    auto sign = TexturedMaterial("Street/CartSign", [] {
        // The picture is 3 to 1, like the 0.9 by 0.3 panel it goes on. Keep the two proportions
        // equal or the letters will be stretched.
        Picture p(192, 64, Paint(Tone::PlasterWhite));
        p.RoundedRect(4, 4, 184, 56, 12, Paint(Tone::AccentYellow));
        p.Letter("BAKSO", 10, 6, 172, 52, 46, Paint(Tone::AccentRed, -0.2f));
        return p.ToTexture("CartSign");
    });
    // The scale fits coordinates that run over the panel's own size: 0.9 across becomes 1. Down
    // the panel the negative scale with the offset of 1 runs from 1 to 0, which turns the picture
    // upright. If the panel's size changes, these divisors must change with it.
    sign->tiling = {1.0f / 0.9f, -1.0f / 0.3f};
    sign->offset = {0, 1};
    MeshBuilder face;
    // The yellow strip on the cabinet reaches z = -0.285 and crosses the sign's height. At -0.288
    // the panel lies just in front of it, so the strip does not cut through the lettering.
    face.Grid({-0.45f, 0.78f, -0.288f}, {0.9f, 0, 0}, {0, -0.3f, 0}, 1, 1, Color::White());
    AddMesh(go, "Sign", face, {0, 0, 0}, {0, 0, 0}, {sign});
    // The lamp sits just below the roof, whose underside is at 1.78. Lighting in StreetScene.cpp
    // later collects the lights under the street and counts this one among those outdoors, so the
    // cart has to be placed before that runs.
    GameObject* lamp = AddNode(go, "Lamp", {0, 1.7f, 0});
    auto* l = lamp->AddComponent<kv::Light>();
    l->color = Paint(Tone::LampWarm);
    l->intensity = 0.6f;
    l->range = 5;
    AddSolids(go, SolidKind::Static, {{{0, 0.9f, 0}, {1.4f, 1.8f, 0.7f}}});
    CastBlobShadow(go);
    return go;
}

// The stand is 5 high and the tank sits on top of it. There is no yaw, as the stand is the same
// seen from its four sides.
GameObject* PlaceWaterTank(GameObject* parent, Vector3 position, Color tank) {
    GameObject* go = AddNode(parent, "WaterTank", position);
    AddMesh(go, "Mesh", SharedMesh("Street/WaterTank/" + ColorKey(tank), [tank](MeshBuilder& b) {
                // A plastic tank on a tall steel stand behind the roofs.
                const Color steel = Paint(Tone::SteelDark);
                // The legs lean inwards, from 0.5 at the ground to 0.45 at the top. The braces
                // below use 0.48, close to where the legs are at both brace heights.
                for (float x : {-0.5f, 0.5f})
                    for (float z : {-0.5f, 0.5f}) b.Beam({x, 0, z}, {x * 0.9f, 5.0f, z * 0.9f}, 0.06f, steel);
                for (float y : {1.6f, 3.3f}) {
                    b.Beam({-0.48f, y, -0.48f}, {0.48f, y, 0.48f}, 0.04f, steel);
                    b.Beam({0.48f, y, -0.48f}, {-0.48f, y, 0.48f}, 0.04f, steel);
                }
                b.Box({0, 5.02f, 0}, {1.2f, 0.06f, 1.2f}, steel);
                // The outline starts at 5.05, the upper face of the platform (5.02 plus half of
                // 0.06), so the tank stands on it without a gap.
                const std::array body{Vector2{0.5f, 5.05f},  Vector2{0.58f, 5.2f},  Vector2{0.6f, 5.9f},
                                      Vector2{0.52f, 6.15f}, Vector2{0.22f, 6.25f}, Vector2{0.2f, 6.32f}};
                b.Lathe(body, tank, 16);
                // The bands have a radius of 0.61 against 0.6 at the tank's widest point, so they
                // show as raised hoops and are not buried in the wall.
                for (float y : {5.45f, 5.75f}) b.Cylinder({0, y, 0}, 0.61f, 0.04f, Shade(tank, -0.15f), 16);
                b.Beam({0.3f, 5.3f, 0.45f}, {0.3f, 0.0f, 0.45f}, 0.04f, Paint(Tone::PlasterWhite, -0.2f));
            }));
    // One box fills the whole stand, so nobody can walk between the legs. It ends at 5.0, below
    // the tank itself.
    AddSolids(go, SolidKind::Static, {{{0, 2.5f, 0}, {1.1f, 5.0f, 1.1f}}});
    return go;
}

GameObject* PlaceWashingLine(GameObject* parent, Vector3 position, float yaw) {
    GameObject* go = AddNode(parent, "WashingLine", position, {0, yaw, 0});
    AddMesh(go, "Mesh", SharedMesh("Street/WashingLine", [](MeshBuilder& b) {
                const Color pole = Paint(Tone::WoodDark);
                for (float x : {-2.0f, 2.0f}) {
                    b.Box({x, 1.0f, 0}, {0.07f, 2.0f, 0.07f}, pole);
                    b.Box({x, 1.9f, 0}, {0.07f, 0.05f, 0.5f}, pole);
                }
                b.Sag({-2.0f, 1.9f, 0.2f}, {2.0f, 1.9f, 0.2f}, 0.12f, 0.012f, Paint(Tone::PlasterWhite, -0.2f));
                b.Sag({-2.0f, 1.9f, -0.2f}, {2.0f, 1.9f, -0.2f}, 0.12f, 0.012f, Paint(Tone::PlasterWhite, -0.2f));
                // Shirts, a sarong and towels pegged on, each hanging from the sagging line.
                static constexpr Tone kClothes[]{Tone::AccentRed, Tone::PlasterWhite, Tone::AccentBlue,
                                                 Tone::Lemon,     Tone::Mint,         Tone::AccentOrange};
                // The six pieces take their colours from the table by index, so the loop must not
                // run past its length.
                for (int i = 0; i < 6; ++i) {
                    // t is the place along the line, 0 at the left pole and 1 at the right. The
                    // next line uses it for a parabola whose depth, 0.12, repeats the sag of the
                    // two lines above. For the first piece x = -1.6 gives t = 0.1 and y of about
                    // 1.857; at the middle it would be 1.78. Change the sag in both places or the
                    // clothes will float off the line.
                    const float x = -1.6f + 0.62f * float(i), t = (x + 2.0f) / 4.0f;
                    const float y = 1.9f - 0.12f * 4.0f * t * (1 - t);
                    const float z = i % 2 ? 0.2f : -0.2f;
                    const Color c = Paint(kClothes[i]);
                    if (i % 3 == 0) {  // a T-shirt
                        // The outline hangs down from y = 0, so moving the origin to the pegging
                        // point is enough to hang the shirt. Boxes are placed by their centre
                        // instead, hence the 0.3 taken off y for a towel 0.6 long.
                        const std::array shirt{Vector2{-0.22f, 0},     Vector2{-0.3f, -0.12f}, Vector2{-0.2f, -0.18f},
                                               Vector2{-0.18f, -0.6f}, Vector2{0.18f, -0.6f},  Vector2{0.2f, -0.18f},
                                               Vector2{0.3f, -0.12f},  Vector2{0.22f, 0}};
                        b.PushTransform({x, y, z});
                        b.Extrude(shirt, 0.015f, c);
                        b.PopTransform();
                    } else {
                        b.Box({x, y - 0.3f, z}, {0.36f, 0.6f, 0.015f}, c);
                        // The hem is 0.002 thicker than the cloth, so it stands clear on both
                        // faces.
                        b.Box({x, y - 0.58f, z}, {0.36f, 0.04f, 0.017f}, Shade(c, -0.25f));
                    }
                }
                b.DarkenNearGround(0, 0.4f, 0.3f);
            }));
    // Only the two poles are solid; people can walk through the lines and the clothes.
    AddSolids(go, SolidKind::Static, {{{-2.0f, 1.0f, 0}, {0.1f, 2.0f, 0.1f}}, {{2.0f, 1.0f, 0}, {0.1f, 2.0f, 0.1f}}});
    return go;
}

GameObject* PlaceBananaTree(GameObject* parent, Vector3 position, float yaw) {
    GameObject* go = AddNode(parent, "BananaTree", position, {0, yaw, 0});
    AddMesh(
        go, "Mesh", SharedMesh("Street/BananaTree", [](MeshBuilder& b) {
            const std::array stem{Vector2{0.16f, 0}, Vector2{0.14f, 1.2f}, Vector2{0.1f, 2.3f}, Vector2{0.05f, 2.45f}};
            b.Lathe(stem, Paint(Tone::PaddyGreen, -0.2f), 6);
            // Fixed tilts make the crown look uneven while keeping the shared mesh the same
            // whenever it is built. A negative tilt raises the leaf, here by 10 to 45 degrees.
            // Seven steps of 51.4 degrees come to 359.8, nearly a full turn; a change in the
            // number of leaves needs a new step and table.
            static constexpr float kTilts[]{-20, -35, -10, -45, -28, -15, -38};
            for (int i = 0; i < 7; ++i) {
                b.PushTransform({0, 2.3f, 0}, {kTilts[i], float(i) * 51.4f, 0});
                Leaf(b, 1.8f, 1.0f, 0.8f, Paint(i % 2 ? Tone::LeafGreen : Tone::PaddyGreen, -0.05f));
                b.PopTransform();
            }
            // A hanging bunch and its purple heart.
            b.Beam({0.05f, 2.2f, 0.1f}, {0.25f, 1.7f, 0.3f}, 0.04f, Paint(Tone::PaddyGreen, -0.3f));
            b.Sphere({0.27f, 1.62f, 0.32f}, {0.16f, 0.22f, 0.16f}, Paint(Tone::LeafGreen, 0.1f), 4, 7);
            b.Sphere({0.3f, 1.3f, 0.34f}, {0.06f, 0.1f, 0.06f}, Paint(Tone::Lilac, -0.4f), 3, 6);
            b.DarkenNearGround(0, 0.8f, 0.35f);
        }));
    // Just the stem is solid, so the leaves do not stop anyone beneath them.
    AddSolids(go, SolidKind::Static, {{{0, 1.2f, 0}, {0.3f, 2.4f, 0.3f}}});
    CastBlobShadow(go);
    return go;
}

// lean is the sideways reach of the top as a percentage of the 8 high trunk, towards +z before the
// yaw. A lean of 10 puts the crown 0.8 away from the foot.
GameObject* PlaceCoconutTree(GameObject* parent, Vector3 position, float yaw, float lean) {
    GameObject* go = AddNode(parent, "CoconutTree", position, {0, yaw, 0});
    const int key = int(lean);
    AddMesh(go, "Mesh", SharedMesh("Street/CoconutTree/" + std::to_string(key), [lean](MeshBuilder& b) {
                // A ringed trunk curving up to a crown of drooping fronds and a cluster of nuts.
                constexpr int kRings = 5;
                Vector3 p{0, 0, 0};
                Vector3 top{0, 0, 0};
                for (int i = 0; i < kRings; ++i) {
                    const float t = float(i) / kRings, t1 = float(i + 1) / kRings;
                    // The sideways shift grows with the square of the height, so the trunk leaves
                    // the ground upright and bends more as it rises. At half height a lean of 10
                    // has shifted it 0.2.
                    auto at = [&](float s) { return Vector3(0, s * 8.0f, lean * 0.01f * 8.0f * s * s); };
                    const Vector3 a = at(t), c = at(t1);
                    const float r = 0.2f - 0.07f * t;
                    // Each ring is a straight piece that stands on the curve at a, turned from
                    // upright to point at c. Its length is the distance between them, so it ends
                    // where the next one starts.
                    b.PushTransform(kv::math::TRS(
                        a, kv::math::FromToRotation(kv::math::Up, kv::math::Normalized(c - a)), {1, 1, 1}));
                    // One band a ring: its colour, alternating, draws the rings.
                    const std::array seg{Vector2{r, 0}, Vector2{r * 0.95f, kv::math::Distance(a, c)}};
                    b.Lathe(seg, Paint(Tone::TrunkBrown, i % 2 ? 0.06f : -0.04f), 6, i + 1 == kRings);
                    b.PopTransform();
                    p = c;
                }
                // After the loop p holds the end of the last ring, the tip of the trunk. Fronds
                // and nuts are placed from it and so follow the lean.
                top = p;
                for (int i = 0; i < 9; ++i) {
                    // Nine steps of 40 degrees close the circle, while the tilt cycles through
                    // -15, -27 and -39 so that neighbouring fronds sit at different heights.
                    b.PushTransform(top, {-15.0f - 12.0f * float(i % 3), float(i) * 40.0f, 0});
                    Leaf(b, 3.0f, 0.55f, 1.6f, Paint(i % 2 ? Tone::LeafGreen : Tone::LeafGreen, i % 2 ? 0.0f : -0.12f));
                    b.PopTransform();
                }
                for (int i = 0; i < 4; ++i) {
                    const float a = float(i) * 1.57f;
                    b.Sphere(top + Vector3(std::cos(a) * 0.18f, -0.25f, std::sin(a) * 0.18f), Vector3(0.14f),
                             Paint(Tone::PaddyGreen, -0.25f), 3, 6);
                }
            }));
    // The box stands upright at the foot and ends at 4, half the trunk's height; it does not
    // follow the lean.
    AddSolids(go, SolidKind::Static, {{{0, 2.0f, 0}, {0.4f, 4.0f, 0.4f}}});
    CastBlobShadow(go);
    return go;
}

GameObject* PlaceStall(GameObject* parent, Vector3 position, float yaw, Color tarp) {
    GameObject* go = AddNode(parent, "Stall", position, {0, yaw, 0});
    const std::string key = "Street/Stall/" + std::to_string(int(tarp.r * 255)) + std::to_string(int(tarp.g * 255));
    AddMesh(go, "Mesh", SharedMesh(key, [tarp](MeshBuilder& b) {
                const Color wood = Paint(Tone::Wood, -0.05f);
                b.Box({0, 0.78f, 0}, {1.9f, 0.05f, 0.85f}, wood);
                // OpenBox draws just the faces named by its flags. This skirt needs only the one
                // towards -z, the road side.
                b.OpenBox({0, 0.45f, -0.4f}, {1.85f, 0.6f, 0.02f}, Shade(tarp, -0.2f), MeshBuilder::kNegZ);
                for (float x : {-0.9f, 0.9f})
                    for (float z : {-0.38f, 0.38f}) {
                        b.Box({x, 0.38f, z}, {0.05f, 0.76f, 0.05f}, Paint(Tone::WoodDark));
                        // The posts at the seller's side are 1.94 long against 1.64 in front,
                        // since the tarp rises that way. The box grows from its centre, so half of
                        // the extra 0.3 goes to the top.
                        b.Box({x, 1.2f, z + 0.2f}, {0.04f, 2.4f - 0.38f * 2 + (z > 0 ? 0.3f : 0), 0.04f},
                              Paint(Tone::Steel));
                    }
                // The tarp slopes down to the road.
                b.PushTransform({0, 2.05f, 0.15f}, {-8, 0, 0});
                b.OpenBox({0, 0, 0}, {2.1f, 0.03f, 1.5f}, tarp,
                          MeshBuilder::kTop | MeshBuilder::kBottom | MeshBuilder::kNegZ);
                b.PopTransform();
                // Goods: buckets, brooms, stacked basins and boxes of soap.
                static constexpr Tone kGoods[]{Tone::AccentRed, Tone::AccentBlue, Tone::AccentYellow, Tone::Mint,
                                               Tone::AccentOrange};
                for (int i = 0; i < 5; ++i) {
                    const Color c = Paint(kGoods[i]);
                    const float x = -0.72f + 0.36f * float(i);
                    // The table top is at 0.805 (0.78 plus half of 0.05). Cylinders are placed by
                    // their base and take that height directly; boxes are placed by their centre,
                    // so 0.89 less half of 0.17 comes to the same level.
                    if (i % 2 == 0)
                        b.Cylinder({x, 0.805f, -0.1f}, 0.14f, 0.22f, c, 8);
                    else
                        b.Box({x, 0.89f, -0.1f}, {0.26f, 0.17f, 0.2f}, c, 0.01f);
                    b.Cylinder({x + 0.05f, 0.805f, 0.22f}, 0.12f, 0.05f + 0.04f * float(i % 3), Shade(c, 0.2f), 8);
                }
                b.Beam({1.0f, 0.05f, -0.45f}, {1.08f, 1.3f, -0.5f}, 0.03f, Paint(Tone::Wood, 0.2f));
                b.Cone({1.0f, 0.02f, -0.45f}, 0.1f, 0.3f, Paint(Tone::Lemon, -0.2f), 6);
                b.DarkenNearGround(0, 0.6f, 0.3f);
            }));
    AddSolids(go, SolidKind::Static, {{{0, 0.4f, 0}, {1.9f, 0.8f, 0.85f}}});
    CastBlobShadow(go);
    return go;
}

// Positions are in the parent's space, since the line's node is added without an offset. A
// lampEvery of zero or less gives no lamps.
GameObject* PlacePowerLine(GameObject* parent, const std::vector<Vector3>& poles, int lampEvery) {
    GameObject* line = AddNode(parent, "PowerLine");
    constexpr float kTop = 7.2f;
    kv::MeshRef pole = SharedMesh("Street/PowerPole", [](MeshBuilder& b) {
        const std::array shaft{Vector2{0.14f, 0}, Vector2{0.1f, kTop}, Vector2{0.09f, kTop + 0.1f}};
        b.Lathe(shaft, Paint(Tone::Kerb, -0.1f), 8);
        b.Box({0, kTop - 0.3f, 0}, {1.4f, 0.1f, 0.1f}, Paint(Tone::SteelDark));
        for (float x : {-0.6f, 0.0f, 0.6f})
            b.Cylinder({x, kTop - 0.25f, 0}, 0.04f, 0.12f, Paint(Tone::PlasterWhite, -0.1f), 6);
        b.Cylinder({0, kTop - 1.4f, 0.18f}, 0.22f, 0.5f, Paint(Tone::Steel, -0.1f), 10);  // transformer
        for (int i = 0; i < 5; ++i)
            b.Box({0, 2.0f + 0.3f * float(i), 0.13f}, {0.2f, 0.03f, 0.03f}, Paint(Tone::SteelDark));
        b.Box({0, 1.7f, 0.14f}, {0.25f, 0.32f, 0.015f}, Paint(Tone::AccentYellow));  // a pasted notice
        b.DarkenNearGround(0, 1.0f, 0.3f);
    });
    kv::MeshRef lampHead = SharedMesh("Street/LampHead", [](MeshBuilder& b) {
        // A negative sag bows the arm upwards instead of letting it hang.
        b.Sag({0, 0, 0}, {0, 0.0f, 1.6f}, -0.25f, 0.06f, Paint(Tone::SteelDark), 5);
        b.Box({0, -0.05f, 1.7f}, {0.3f, 0.1f, 0.5f}, Paint(Tone::SteelDark), 0.03f);
        // What follows goes into material slot 1. The list given with the lamp head below must
        // keep its order, lit material first and glow second, or the arm would glow and not the
        // lamp.
        b.SetSlot(1);
        b.Box({0, -0.11f, 1.7f}, {0.22f, 0.03f, 0.4f}, Color::White());
    });
    for (std::size_t i = 0; i < poles.size(); ++i) {
        GameObject* p = AddMesh(line, "Pole", pole, poles[i]);
        AddSolids(p, SolidKind::Static, {{{0, kTop * 0.5f, 0}, {0.3f, kTop, 0.3f}}});
        CastBlobShadow(p);
        // The test for more than zero has to come first: it keeps a zero out of the remainder and
        // a negative number out of the unsigned cast. With 3, poles 0, 3 and 6 get lamps.
        if (lampEvery > 0 && i % static_cast<std::size_t>(lampEvery) == 0) {
            // The lamp hangs over the road, which lies to -z of the poles.
            GameObject* head = AddMesh(p, "StreetLamp", lampHead, {0, kTop - 1.0f, 0}, {0, 180, 0},
                                       {LitMaterial(), GlowMaterial(Paint(Tone::LampWarm, 0.3f))});
            // The light is a child of the turned lamp head, so its offset of +1.7 along z lands at
            // -1.7 from the pole, under the lamp. Its height is 6.2 less 0.4, or 5.8.
            auto* l = AddNode(head, "Light", {0, -0.4f, 1.7f})->AddComponent<kv::Light>();
            l->color = Paint(Tone::LampWarm);
            l->intensity = 1.4f;
            l->range = 14;
        }
    }
    // Three sagging wires between each pair of poles, in the pole's frame offsets.
    MeshBuilder wires;
    // Writing i + 1 < size, not i < size - 1, matters for an empty list, where the unsigned
    // subtraction would wrap to a huge number. One pole or none gives no spans.
    for (std::size_t i = 0; i + 1 < poles.size(); ++i)
        for (float x : {-0.6f, 0.0f, 0.6f}) {
            // The wires leave the poles at 7.05. The service drop in StreetScene.cpp repeats that
            // height as a plain number, so a new pole height must be carried over there.
            const Vector3 off{0, kTop - 0.15f, 0};
            // A direction needs two different points, so neighbouring poles must not share a
            // position.
            const Vector3 along = kv::math::Normalized(poles[i + 1] - poles[i]);
            const Vector3 side{along.z, 0, -along.x};
            // The sag varies a little with the wire, 0.52, 0.55 and 0.58, so the three do not hang
            // in exact step.
            wires.Sag(poles[i] + off + side * x, poles[i + 1] + off + side * x, 0.55f + 0.05f * x, 0.018f,
                      Paint(Tone::Charcoal, -0.3f), 10);
        }
    AddMesh(line, "Wires", wires);
    return line;
}

}  // namespace kav::content
