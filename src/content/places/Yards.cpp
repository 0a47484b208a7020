#include "content/places/Yards.hpp"
#include "content/kit/KitNames.hpp"

#include "content/kit/Palette.hpp"
#include "content/kit/Props.hpp"
#include "content/places/Signs.hpp"
#include "content/places/Spots.hpp"
#include "engine/render/Light.hpp"

#include <array>
#include <cmath>

namespace kav::content {

namespace {

// The yard's frame: x across its front, z from the gate (0) in to the back fence.
constexpr float kWidth = 11, kDepth = 10, kFence = 2.2f, kGateHalf = 1.9f;

// A run of corrugated zinc sheets from a to b (in the xz plane), ribbed on its outer side.
void ZincFence(MeshBuilder& b, Vector3 a, Vector3 c, float shade) {
    const Vector3 along = c - a;
    const float length = kv::math::Length(along);
    const Vector3 dir = along / length;
    const int sheets = std::max(1, int(std::round(length / 0.9f)));
    b.PushTransform(a, {0, std::atan2(dir.x, dir.z) * kv::math::Rad2Deg - 90, 0});
    for (int i = 0; i < sheets; ++i) {
        const float x = length * (float(i) + 0.5f) / float(sheets);
        const float sheet = length / float(sheets) - 0.02f;
        const Color zinc = i % 4 == 1 ? kv::Lerp(Paint(Tone::Steel, shade - 0.1f), Paint(Tone::TerracottaDark), 0.3f)
                                      : Paint(Tone::Steel, shade + 0.06f * float((i * 5) % 3) - 0.05f);
        b.Box({x, kFence * 0.5f, 0}, {sheet, kFence, 0.04f}, zinc);
        // The ribs catch the light on both faces.
        for (int r = 0; r < 2; ++r)
            b.OpenBox({x - sheet * 0.5f + sheet * (float(r) + 0.5f) / 2.0f, kFence * 0.5f, 0}, {0.05f, kFence, 0.06f},
                      Shade(zinc, -0.12f), MeshBuilder::kNegZ | MeshBuilder::kPosZ);
    }
    for (float x = 0; x <= length + 0.01f; x += length / float(sheets))
        b.Box({x, kFence * 0.5f + 0.05f, 0.05f}, {0.08f, kFence + 0.1f, 0.08f}, Paint(Tone::WoodDark));
    b.PopTransform();
}

// An old monitor with its dead grey screen, the yard's stock in trade.
void OldMonitor(MeshBuilder& b, Vector3 at, float yaw, float shade) {
    b.PushTransform(at, {0, yaw, 0});
    b.Box({0, 0.2f, 0.05f}, {0.44f, 0.4f, 0.42f}, Paint(Tone::PlasterWhite, -0.15f + shade), 0.02f);
    b.Box({0, 0.22f, -0.17f}, {0.34f, 0.28f, 0.02f}, Paint(Tone::Charcoal, 0.15f));
    b.PopTransform();
}

void Tyre(MeshBuilder& b, Vector3 at) {
    static constexpr std::array kRing{Vector2{0.18f, 0}, Vector2{0.3f, 0.02f}, Vector2{0.32f, 0.1f},
                                      Vector2{0.3f, 0.18f}, Vector2{0.18f, 0.2f}};
    b.PushTransform(at);
    b.Lathe(kRing, Paint(Tone::Charcoal, 0.05f), 12, false);
    b.PopTransform();
}

void Drum(MeshBuilder& b, Vector3 at, Color paint) {
    b.Cylinder(at, 0.29f, 0.88f, paint, 12);
    for (float y : {0.3f, 0.6f}) b.Cylinder(at + Vector3(0, y, 0), 0.3f, 0.03f, Shade(paint, -0.2f), 12);
}

// A sack of bottles and cans, tied at the top.
void Sack(MeshBuilder& b, Vector3 at, float size) {
    b.Sphere(at + Vector3(0, 0.32f * size, 0), Vector3(0.3f, 0.34f, 0.28f) * size, Paint(Tone::PlasterWhite, -0.1f), 4,
             8);
    b.Cone(at + Vector3(0, 0.6f * size, 0), 0.08f * size, 0.16f * size, Paint(Tone::PlasterWhite, -0.2f), 6);
}

void Scrap(MeshBuilder& b) {
    // Along the west fence: monitors stacked up, tyres, drums.
    const float w = kWidth * 0.5f;
    for (int i = 0; i < 5; ++i)
        OldMonitor(b, {w - 0.5f, 0.4f * float(i / 3), 1.3f + 0.5f * float(i % 3)}, -80.0f + 15.0f * float(i),
                   0.04f * float(i % 2));
    for (int i = 0; i < 4; ++i) Tyre(b, {w - 0.5f, 0.2f * float(i), 3.4f});
    Tyre(b, {w - 1.2f, 0, 3.6f});
    Drum(b, {w - 0.45f, 0, 4.4f}, Paint(Tone::AccentBlue, -0.2f));
    Drum(b, {w - 0.5f, 0, 5.1f}, Paint(Tone::AccentRed, -0.3f));
    // Along the back: a heap of scrap metal and sacks.
    for (int i = 0; i < 6; ++i) {
        const float x = 0.6f + 0.5f * float(i), tilt = 8.0f * float(i % 3) - 8;
        b.PushTransform({x, 0.15f + 0.05f * float(i % 2), kDepth - 0.9f}, {tilt, 20.0f * float(i), tilt * 0.5f});
        b.Box({0, 0, 0}, {0.9f, 0.04f, 0.6f}, Paint(Tone::Steel, -0.2f + 0.05f * float(i % 3)));
        b.PopTransform();
    }
    for (int i = 0; i < 3; ++i) Sack(b, {w - 1.4f - 0.7f * float(i), 0, kDepth - 0.6f}, 1.0f - 0.1f * float(i));
    // An old fan and a broken chair by the east fence.
    b.Cylinder({-w + 0.6f, 0, 1.6f}, 0.03f, 1.0f, Paint(Tone::Steel), 6);
    b.PushTransform({-w + 0.6f, 1.05f, 1.6f}, {70, 0, 0});
    b.Cylinder({0, 0, 0}, 0.22f, 0.1f, Paint(Tone::AccentTeal, -0.1f), 10);
    b.PopTransform();
    b.Box({-w + 0.7f, 0.23f, 2.6f}, {0.42f, 0.04f, 0.42f}, Paint(Tone::AccentRed, -0.2f));
    for (float dx : {-0.17f, 0.17f})
        b.Box({-w + 0.7f + dx, 0.11f, 2.6f + dx}, {0.03f, 0.22f, 0.03f}, Paint(Tone::Steel));
}

// The buyer's lean-to shed in the back corner: a table with his scale and a cash tin. Its roof
// falls towards the yard and rests on a plate along each pair of posts; plates and roof end with
// the posts at the sides, so that nothing reads as a beam sticking out.
void Shed(MeshBuilder& b) {
    const float x0 = -kWidth * 0.5f + 0.3f, x1 = x0 + 3.0f, z0 = kDepth - 2.6f, z1 = kDepth - 0.3f;
    constexpr float kPitch = 6, kFront = 2.25f, kPlate = 0.1f, kRoof = 0.05f;
    const float slope = std::tan(kPitch * kv::math::Deg2Rad), back = kFront + (z1 - z0) * slope;
    const Color wood = Paint(Tone::WoodDark);
    for (float z : {z0, z1}) {
        const float top = z == z0 ? kFront : back;
        for (float x : {x0, x1}) b.Box({x, top * 0.5f, z}, {0.1f, top, 0.1f}, wood);
        b.Box({(x0 + x1) * 0.5f, top + kPlate * 0.5f, z}, {x1 - x0 + 0.1f, kPlate, 0.12f}, wood);
    }
    b.PushTransform({(x0 + x1) * 0.5f, (kFront + back) * 0.5f + kPlate + kRoof * 0.5f, (z0 + z1) * 0.5f},
                    {-kPitch, 0, 0});
    b.Box({0, 0, 0}, {x1 - x0 + 0.1f, kRoof, (z1 - z0) / std::cos(kPitch * kv::math::Deg2Rad) + 0.5f},
          Paint(Tone::TerracottaDark, -0.1f));
    b.PopTransform();
    const float tx = (x0 + x1) * 0.5f, tz = z0 + 0.7f;
    b.Box({tx, 0.74f, tz}, {1.4f, 0.05f, 0.7f}, Paint(Tone::Wood), 0.01f);
    for (float dx : {-0.62f, 0.62f})
        for (float dz : {-0.28f, 0.28f}) b.Box({tx + dx, 0.36f, tz + dz}, {0.05f, 0.72f, 0.05f}, Paint(Tone::WoodDark));
    b.Box({tx - 0.3f, 0.84f, tz}, {0.36f, 0.14f, 0.3f}, Paint(Tone::AccentRed, -0.1f), 0.02f);  // the scale
    b.Box({tx - 0.3f, 0.93f, tz}, {0.3f, 0.02f, 0.28f}, Paint(Tone::Steel));
    b.Box({tx + 0.3f, 0.8f, tz}, {0.24f, 0.08f, 0.16f}, Paint(Tone::AccentBlue, -0.2f), 0.01f);  // the cash tin
    b.Box({tx, 0.23f, tz - 0.75f}, {0.4f, 0.04f, 0.4f}, Paint(Tone::AccentBlue));                // his stool
    for (float d : {-0.15f, 0.15f}) b.Box({tx + d, 0.11f, tz - 0.75f + d}, {0.04f, 0.22f, 0.04f}, Paint(Tone::Steel));
}

// The pad where things to sell are put down: bare concrete inside a border of hazard stripes,
// with an arrow from the gate.
void Pad(MeshBuilder& b, Vector3 c) {
    constexpr float kHalf = 1.5f, kBand = 0.2f;
    b.OpenBox({c.x, 0.02f, c.z}, {2 * kHalf, 0.04f, 2 * kHalf}, Paint(Tone::Pavement, -0.08f),
              MeshBuilder::kTop | MeshBuilder::kNegX | MeshBuilder::kPosX | MeshBuilder::kNegZ | MeshBuilder::kPosZ);
    for (int i = 0; i < 12; ++i) {
        const Color stripe = i % 2 == 0 ? Paint(Tone::AccentYellow) : Paint(Tone::Charcoal);
        const float t = -kHalf + (float(i) + 0.5f) * (2 * kHalf / 12.0f), s = 2 * kHalf / 12.0f;
        for (float side : {-1.0f, 1.0f}) {
            b.OpenBox({c.x + t, 0.045f, c.z + side * (kHalf - kBand * 0.5f)}, {s, 0.01f, kBand}, stripe,
                      MeshBuilder::kTop);
            b.OpenBox({c.x + side * (kHalf - kBand * 0.5f), 0.045f, c.z + t}, {kBand, 0.01f, s}, stripe,
                      MeshBuilder::kTop);
        }
    }
    const Color arrow = Paint(Tone::AccentYellow, -0.1f);
    b.OpenBox({c.x, 0.012f, c.z - kHalf - 1.2f}, {0.2f, 0.01f, 1.6f}, arrow, MeshBuilder::kTop);
    b.PushTransform({c.x, 0.012f, c.z - kHalf - 0.45f}, {0, 45, 0});
    b.OpenBox({0, 0, 0}, {0.5f, 0.01f, 0.5f}, arrow, MeshBuilder::kTop);
    b.PopTransform();
}

}  // namespace

GameObject* BuildRecycleYard(GameObject* parent) {
    const Spot& gate = StreetSpot("RecycleYardGate");
    GameObject* go = AddNode(parent, "RecycleYard", gate.position, {0, gate.yaw, 0});
    const float w = kWidth * 0.5f;
    MeshBuilder b;
    ZincFence(b, {-w, 0, 0}, {-kGateHalf, 0, 0}, 0);
    ZincFence(b, {kGateHalf, 0, 0}, {w, 0, 0}, 0.03f);
    ZincFence(b, {-w, 0, kDepth}, {-w, 0, 0}, -0.05f);
    ZincFence(b, {w, 0, 0}, {w, 0, kDepth}, -0.02f);
    ZincFence(b, {w, 0, kDepth}, {-w, 0, kDepth}, 0.02f);
    // The gate's posts and its beam, which carries the sign.
    for (float x : {-kGateHalf, kGateHalf}) b.Box({x, 1.5f, -0.02f}, {0.16f, 3.0f, 0.16f}, Paint(Tone::WoodDark));
    b.Box({0, 2.95f, -0.02f}, {2 * kGateHalf + 0.3f, 0.5f, 0.1f}, Paint(Tone::WoodDark));
    // Packed earth inside.
    b.Grid({-w, 0.005f, 0}, {0, 0, kDepth}, {kWidth, 0, 0}, 6, 6, Paint(Tone::Soil, 0.05f));
    b.DarkenNearGround(0, 0.8f, 0.35f);
    b.Mottle(0.06f, 0.8f);
    AddMesh(go, "Yard", b);
    // What lies in the yard, each its own mesh, so that what is out of the view is not drawn.
    auto part = [&](const char* name, void (*build)(MeshBuilder&)) {
        MeshBuilder m;
        build(m);
        m.DarkenNearGround(0, 0.8f, 0.35f);
        m.Mottle(0.06f, 0.8f);
        AddMesh(go, name, m);
    };
    part("Scrap", Scrap);
    part("Shed", Shed);
    part("Pad", [](MeshBuilder& m) { Pad(m, SpotInFrameOf("RecycleYardGate", "RecycleYard")); });
    AddBoard(go, "BARANG BEKAS", Paint(Tone::AccentTeal, -0.1f), Paint(Tone::PlasterWhite), {0, 2.72f, -0.08f}, 0,
             2 * kGateHalf, 0.46f);
    // A bulb under the front of the shed: outside lamps burn at night, so the yard is not left dark.
    GameObject* bulb = AddMesh(go, "Bulb",
                               SharedMesh("Yard/Bulb",
                                          [](MeshBuilder& m) {
                                              m.Beam({0, 0, 0}, {0, -0.35f, 0}, 0.01f, Paint(Tone::Charcoal));
                                              m.SetSlot(1);
                                              m.Sphere({0, -0.41f, 0}, Vector3(0.06f), Color::White(), 4, 8);
                                          }),
                               {-w + 1.8f, 2.22f, kDepth - 2.6f}, {0, 0, 0},
                               {LitMaterial(), GlowMaterial(Paint(Tone::LampWarm, 0.4f))});
    auto* light = AddNode(bulb, "Light", {0, -0.55f, 0})->AddComponent<kv::Light>();
    light->color = Paint(Tone::LampWarm);
    light->intensity = 1.2f;
    light->range = 10;
    const float shedX = -w + 1.8f, shedZ = kDepth - 1.9f;
    AddSolids(go, SolidKind::Static,
              {{{-(w + kGateHalf) * 0.5f, kFence * 0.5f, 0}, {w - kGateHalf, kFence, 0.15f}},
               {{(w + kGateHalf) * 0.5f, kFence * 0.5f, 0}, {w - kGateHalf, kFence, 0.15f}},
               {{-w, kFence * 0.5f, kDepth * 0.5f}, {0.15f, kFence, kDepth}},
               {{w, kFence * 0.5f, kDepth * 0.5f}, {0.15f, kFence, kDepth}},
               {{0, kFence * 0.5f, kDepth}, {kWidth, kFence, 0.15f}},
               {{w - 0.55f, 0.5f, 3.0f}, {0.9f, 1.0f, 4.4f}},
               {{1.8f, 0.5f, kDepth - 0.8f}, {3.6f, 1.0f, 1.0f}},
               {{w - 2.1f, 0.5f, kDepth - 0.6f}, {2.2f, 1.0f, 0.8f}},
               {{shedX, 0.4f, shedZ}, {1.5f, 0.8f, 0.8f}}});
    return go;
}

GameObject* BuildTrashArea(GameObject* parent) {
    const Spot& spot = StreetSpot("TrashArea");
    GameObject* go = AddNode(parent, "TrashArea", spot.position, {0, spot.yaw, 0});
    // The open concrete bin, 1.2 × 2 m and 0.8 high, painted with its warning band.
    constexpr float kX = 0.6f, kZ = 1.0f, kH = 0.8f, kT = 0.1f;
    const Color concrete = Paint(Tone::Pavement, -0.2f);
    MeshBuilder b;
    b.Box({-kX + kT * 0.5f, kH * 0.5f, 0}, {kT, kH, 2 * kZ}, concrete);
    b.Box({kX - kT * 0.5f, kH * 0.5f, 0}, {kT, kH, 2 * kZ}, concrete);
    b.Box({0, kH * 0.5f, -kZ + kT * 0.5f}, {2 * kX - 2 * kT, kH, kT}, concrete);
    b.Box({0, kH * 0.5f, kZ - kT * 0.5f}, {2 * kX - 2 * kT, kH, kT}, concrete);
    for (float x : {-kX - 0.005f, kX + 0.005f})
        b.OpenBox({x, kH - 0.12f, 0}, {0.01f, 0.1f, 2 * kZ}, Paint(Tone::AccentOrange, -0.1f),
                  x < 0 ? MeshBuilder::kNegX : MeshBuilder::kPosX);
    // Rubbish already in it, and a bag or two beside it.
    b.Grid({-kX + kT, 0.25f, -kZ + kT}, {0, 0, 2 * (kZ - kT)}, {2 * (kX - kT), 0, 0}, 1, 2, Paint(Tone::Soil, -0.2f));
    const Color bag = Paint(Tone::Charcoal, 0.1f);
    b.Sphere({-0.15f, 0.35f, -0.4f}, {0.3f, 0.22f, 0.3f}, bag, 4, 8);
    b.Sphere({0.2f, 0.32f, 0.45f}, {0.26f, 0.2f, 0.3f}, Paint(Tone::AccentBlue, -0.3f), 4, 8);
    b.Sphere({-0.95f, 0.25f, 0.6f}, {0.28f, 0.26f, 0.26f}, bag, 4, 8);
    b.Cone({-0.95f, 0.48f, 0.6f}, 0.07f, 0.14f, bag, 6);
    // Two wheelie bins against the neighbour's wall.
    for (int i = 0; i < 2; ++i) {
        const Color c = i == 0 ? Paint(Tone::LeafGreen, 0.05f) : Paint(Tone::AccentOrange, -0.05f);
        const Vector3 at{-1.25f, 0, -0.3f + 0.75f * float(i)};
        b.Box(at + Vector3(0, 0.5f, 0), {0.55f, 0.95f, 0.6f}, c, 0.03f);
        b.Box(at + Vector3(0.02f, 0.99f, 0), {0.6f, 0.05f, 0.64f}, Shade(c, -0.15f), 0.01f);
        b.PushTransform(at + Vector3(0.3f, 0.08f, 0), {0, 0, 90});
        b.Cylinder({0, -0.1f, -0.2f}, 0.08f, 0.04f, Paint(Tone::Charcoal), 8);
        b.Cylinder({0, -0.1f, 0.2f}, 0.08f, 0.04f, Paint(Tone::Charcoal), 8);
        b.PopTransform();
    }
    b.DarkenNearGround(0, 0.6f, 0.35f);
    AddMesh(go, "Bins", b);
    AddBoard(go, "SAMPAH", Paint(Tone::LeafGreen, -0.2f), Paint(Tone::PlasterWhite), {0, 0.55f, -kZ - 0.006f}, 0, 0.9f,
             0.2f);
    AddSolids(go, SolidKind::Static,
              {{{-kX + kT * 0.5f, kH * 0.5f, 0}, {kT, kH, 2 * kZ}},
               {{kX - kT * 0.5f, kH * 0.5f, 0}, {kT, kH, 2 * kZ}},
               {{0, kH * 0.5f, -kZ + kT * 0.5f}, {2 * kX, kH, kT}},
               {{0, kH * 0.5f, kZ - kT * 0.5f}, {2 * kX, kH, kT}},
               {{-1.25f, 0.5f, 0.07f}, {0.6f, 1.0f, 1.4f}}});
    return go;
}

}  // namespace kav::content
