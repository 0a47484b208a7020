#include "content/places/Depot.hpp"
#include "content/kit/KitNames.hpp"

#include "content/kit/Palette.hpp"
#include "content/kit/Props.hpp"
#include "content/places/Buildings.hpp"
#include "content/places/Signs.hpp"
#include "content/places/Spots.hpp"
#include "engine/render/Light.hpp"

#include <array>
#include <string>

namespace kav::content {

namespace {

// The depot's frame: x across its front, z from the front wall (0) in to the back wall.
constexpr float kDepth = 8.0f, kHeight = 4.2f, kDoorTop = 3.0f, kRise = 0.9f;
constexpr Opening kBackWindow{-1.2f, 1.2f, 2.6f, 3.4f};
constexpr std::array kDrops{"DepotDrop1", "DepotDrop2", "DepotDrop3", "DepotDrop4"};

Vector3 Inside(const char* spot) { return SpotInFrameOf("Depot", spot); }

// A parcel in brown card, taped across its top.
void Parcel(MeshBuilder& b, Vector3 base, Vector3 size, float shade) {
    const Color card = Paint(Tone::Wood, 0.25f + shade);
    b.OpenBox({base.x, base.y + size.y * 0.5f, base.z}, size, card,
              MeshBuilder::kTop | MeshBuilder::kNegX | MeshBuilder::kPosX | MeshBuilder::kNegZ | MeshBuilder::kPosZ);
    b.OpenBox({base.x, base.y + size.y + 0.003f, base.z}, {size.x + 0.01f, 0.006f, 0.06f},
              Paint(Tone::AccentYellow, -0.2f), MeshBuilder::kTop | MeshBuilder::kNegZ | MeshBuilder::kPosZ);
}

// Steel racks of parcels against the back wall, waiting for their slow delivery.
void Racks(MeshBuilder& b, float width) {
    const Color steel = Paint(Tone::AccentBlue, -0.25f), shelf = Paint(Tone::Steel, -0.1f);
    const float z = kDepth - 0.6f, w = width - 1.2f;
    for (float x : {-w * 0.5f, 0.0f, w * 0.5f})
        for (float dz : {-0.35f, 0.35f}) b.Box({x, 1.2f, z + dz}, {0.06f, 2.4f, 0.06f}, steel);
    for (int level = 0; level < 3; ++level) {
        const float y = 0.15f + 0.8f * float(level);
        b.OpenBox({0, y, z}, {w + 0.1f, 0.05f, 0.8f}, shelf,
                  MeshBuilder::kTop | MeshBuilder::kNegZ | MeshBuilder::kBottom);
        for (int i = 0; i < 9; ++i) {
            const int k = (i * 7 + level * 3) % 5;
            const Vector3 size{0.45f + 0.08f * float(k % 3), 0.3f + 0.1f * float(k % 2) + 0.05f * float(level == 0),
                               0.5f};
            Parcel(b, {-w * 0.5f + 0.4f + (w - 0.8f) * float(i) / 8.0f, y + 0.025f, z}, size, -0.04f * float(k));
        }
    }
}

// The counter on the east side, with the scale parcels are weighed on and the bell to ring.
void Counter(MeshBuilder& b, float width) {
    const float x = -width * 0.5f + 1.1f;
    b.Box({x, 0.5f, 2.8f}, {0.6f, 1.0f, 2.6f}, Paint(Tone::AccentBlue, -0.1f), 0.02f);
    b.Box({x, 1.03f, 2.8f}, {0.75f, 0.05f, 2.7f}, Paint(Tone::Wood), 0.01f);
    b.OpenBox({x + 0.31f, 0.55f, 2.8f}, {0.01f, 0.5f, 2.2f}, Paint(Tone::AccentYellow, -0.05f), MeshBuilder::kPosX);
    // The scale, its dial and a parcel on it.
    b.Box({x, 1.1f, 2.0f}, {0.4f, 0.08f, 0.4f}, Paint(Tone::Steel), 0.01f);
    b.PushTransform({x + 0.21f, 1.1f, 2.0f}, {0, 0, 90});
    b.Cylinder({0, 0, 0}, 0.07f, 0.02f, Paint(Tone::PlasterWhite), 10);
    b.PopTransform();
    Parcel(b, {x, 1.14f, 2.0f}, {0.3f, 0.22f, 0.26f}, 0);
    // A bell and a stack of delivery slips.
    b.Cylinder({x + 0.1f, 1.055f, 3.3f}, 0.05f, 0.015f, Paint(Tone::SteelDark), 8);
    b.Sphere({x + 0.1f, 1.08f, 3.3f}, Vector3(0.045f), Paint(Tone::Gold), 3, 8);
    b.OpenBox({x - 0.05f, 1.065f, 3.7f}, {0.22f, 0.02f, 0.3f}, Paint(Tone::PlasterWhite), MeshBuilder::kTop);
}

// Each delivery spot has its painted bay on the floor, with its number in dots, so the player
// knows where to look for what was bought.
void Bays(MeshBuilder& b) {
    const Color paint = Paint(Tone::AccentYellow, -0.05f);
    constexpr float kHalf = 0.9f, kLine = 0.08f;
    for (std::size_t i = 0; i < kDrops.size(); ++i) {
        const Vector3 c = Inside(kDrops[i]);
        for (float s : {-1.0f, 1.0f}) {
            b.OpenBox({c.x + s * kHalf, 0.026f, c.z}, {kLine, 0.01f, 2 * kHalf}, paint, MeshBuilder::kTop);
            b.OpenBox({c.x, 0.026f, c.z + s * kHalf}, {2 * kHalf - kLine, 0.01f, kLine}, paint, MeshBuilder::kTop);
        }
        for (std::size_t dot = 0; dot <= i; ++dot)
            b.OpenBox({c.x - kHalf + 0.25f + 0.2f * float(dot), 0.026f, c.z - kHalf + 0.25f}, {0.12f, 0.01f, 0.12f},
                      paint, MeshBuilder::kTop);
    }
}

// A pallet, a hand trolley and a stack of flattened cartons by the door.
void Clutter(MeshBuilder& b, float width) {
    const Color pallet = Paint(Tone::Wood, -0.1f);
    const float x = width * 0.5f - 0.9f;
    for (int i = 0; i < 3; ++i) b.Box({x, 0.05f, 1.2f + 0.45f * float(i)}, {1.0f, 0.1f, 0.12f}, pallet);
    for (int i = 0; i < 5; ++i)
        b.OpenBox({x - 0.4f + 0.2f * float(i), 0.13f, 1.65f}, {0.12f, 0.02f, 1.1f}, Shade(pallet, 0.1f),
                  MeshBuilder::kTop | MeshBuilder::kNegZ | MeshBuilder::kPosZ);
    Parcel(b, {x - 0.2f, 0.14f, 1.55f}, {0.5f, 0.4f, 0.5f}, 0.05f);
    Parcel(b, {x + 0.25f, 0.14f, 1.8f}, {0.35f, 0.3f, 0.35f}, -0.05f);
    Parcel(b, {x - 0.15f, 0.54f, 1.6f}, {0.35f, 0.25f, 0.3f}, 0);
    // The trolley leans on the side wall.
    const Color red = Paint(Tone::AccentRed, -0.1f);
    const float tx = width * 0.5f - 0.35f;
    for (float dz : {-0.2f, 0.2f}) b.Beam({tx, 0.05f, 4.4f + dz}, {tx + 0.12f, 1.25f, 4.4f + dz}, 0.035f, red);
    b.Box({tx - 0.1f, 0.03f, 4.4f}, {0.3f, 0.03f, 0.45f}, Paint(Tone::SteelDark));
    for (float dz : {-0.24f, 0.24f}) {
        b.PushTransform({tx + 0.02f, 0.1f, 4.4f + dz}, {0, 0, 90});
        b.Cylinder({0, -0.03f, 0}, 0.1f, 0.06f, Paint(Tone::Charcoal), 10);
        b.PopTransform();
    }
}

// The rolled-up shutter over the opening: a drum, its housing and the ribbed strip below it.
void Shutter(MeshBuilder& b, float x0, float x1) {
    const Color zinc = Paint(Tone::Steel, -0.05f);
    b.PushTransform({x0 - 0.05f, kDoorTop + 0.22f, -0.2f}, {0, 0, -90});
    b.Cylinder({0, 0, 0}, 0.24f, x1 - x0 + 0.1f, zinc, 10);
    b.PopTransform();
    for (int i = 0; i < 3; ++i)
        b.OpenBox({(x0 + x1) * 0.5f, kDoorTop - 0.04f - 0.06f * float(i), -0.14f}, {x1 - x0, 0.05f, 0.03f},
                  Shade(zinc, -0.08f * float(i)), MeshBuilder::kNegZ | MeshBuilder::kBottom);
    for (float x : {x0 - 0.06f, x1 + 0.06f})
        b.OpenBox({x, kDoorTop * 0.5f, -0.12f}, {0.08f, kDoorTop, 0.06f}, Paint(Tone::SteelDark),
                  MeshBuilder::kNegZ | MeshBuilder::kNegX | MeshBuilder::kPosX);
}

}  // namespace

GameObject* BuildDepot(GameObject* parent, const ShopFront& shop) {
    const Spot& spot = StreetSpot("Depot");
    const float w = shop.width, d = kDepth, h = kHeight;
    GameObject* go = AddNode(parent, "Shop " + shop.name, spot.position, {0, spot.yaw, 0});
    const float open0 = -w * 0.5f + 0.5f, open1 = w * 0.5f - 0.5f;

    const float signW = w - 2.0f, signY0 = 3.35f, signY1 = 3.95f;
    auto build = [&](MeshBuilder& b) {
        WallWithOpenings(b, -w * 0.5f, w * 0.5f, 0, h, 0.1f, 0.2f, {{open0, open1, 0, kDoorTop}}, shop.plaster);
        for (float s : {-1.0f, 1.0f}) {
            b.PushTransform({s * w * 0.5f, 0, d * 0.5f}, {0, s < 0 ? 90.0f : -90.0f, 0});
            WallWithOpenings(b, -d * 0.5f + 0.2f, d * 0.5f - 0.2f, 0, h, 0.1f, 0.2f, {}, shop.plaster);
            b.PopTransform();
        }
        BackWall(b, w, h, d, {kBackWindow}, shop.plaster, shop.trim);
        // A board ceiling under the roof, so the store is not dark overhead.
        b.Grid({-w * 0.5f + 0.2f, h - 0.25f, 0.2f}, {w - 0.4f, 0, 0}, {0, 0, d - 0.4f}, 4, 3,
               Paint(Tone::PlasterWhite, -0.1f));
        // A concrete floor, and a band of blue paint round the walls' feet.
        b.Box({0, 0.01f, d * 0.5f}, {w - 0.4f, 0.02f, d - 0.2f}, Paint(Tone::Pavement, -0.15f), 0, 4);
        b.OpenBox({0, 0.4f, d - 0.21f}, {w - 0.4f, 0.8f, 0.01f}, Paint(Tone::AccentBlue, 0.1f), MeshBuilder::kNegZ);
        for (float s : {-1.0f, 1.0f})
            b.OpenBox({s * (w * 0.5f - 0.21f), 0.4f, d * 0.5f}, {0.01f, 0.8f, d - 0.4f}, Paint(Tone::AccentBlue, 0.1f),
                      s < 0 ? MeshBuilder::kPosX : MeshBuilder::kNegX);
        for (float x : {-w * 0.5f + 0.15f, w * 0.5f - 0.15f})
            b.Box({x, h * 0.5f, -0.03f}, {0.32f, h, 0.08f}, shop.trim, 0.02f);
        b.Box({0, h - 0.12f, -0.05f}, {w + 0.1f, 0.24f, 0.14f}, shop.trim, 0.03f);
        Shutter(b, open0, open1);
        Racks(b, w);
        Counter(b, w);
        Bays(b);
        Clutter(b, w);
        // The sign board above the shutter, its painted face on slot 2.
        b.Box({0, (signY0 + signY1) * 0.5f, -0.08f}, {signW + 0.1f, signY1 - signY0 + 0.1f, 0.08f},
              Paint(Tone::Charcoal), 0.02f);
        b.SetSlot(2);
        b.Grid({-signW * 0.5f, signY1, -0.125f}, {signW, 0, 0}, {0, signY0 - signY1, 0}, 1, 1, Color::White());
        b.SetSlot(0);
        // A low zinc roof over the store.
        Gable(b, -w * 0.5f + 0.1f, d, d * 0.5f, h, kRise, shop.plaster);
        Gable(b, w * 0.5f - 0.1f, d, d * 0.5f, h, kRise, shop.plaster);
        b.DarkenNearGround(0, 1.2f, 0.4f);
        b.DarkenInside(kv::Bounds::FromMinMax({-w * 0.5f + 0.2f, 0, 0.2f}, {w * 0.5f - 0.2f, h, d - 0.2f}), 1.6f,
                       0.45f);
        b.Mottle(0.04f, 0.7f);
        GutterAndDownpipes(b, w, h, 0.5f, kRise, d);
        b.Roof({0, h, d * 0.5f}, w, d, kRise, 0.5f, Paint(Tone::Steel, -0.2f));
        b.DropHiddenFaces();
    };

    auto sign = std::make_shared<kv::Material>();
    sign->name = "Sign/" + shop.name;
    sign->mainTexture = PaintShopSign(shop);
    sign->tiling = {1.0f / signW, -1.0f / (signY1 - signY0)};
    sign->offset = {0, 1};
    AddMesh(go, "Building", WithFarCopies("Building", build), {0, 0, 0}, {0, 0, 0},
            {LitMaterial(), WindowMaterial(), sign});
    const float counterX = -w * 0.5f + 1.1f;
    AddSolids(go, SolidKind::Static,
              {{{-w * 0.5f + 0.1f, h * 0.5f, d * 0.5f}, {0.2f, h, d}},
               {{w * 0.5f - 0.1f, h * 0.5f, d * 0.5f}, {0.2f, h, d}},
               {{0, h * 0.5f, d - 0.1f}, {w, h, 0.2f}},
               {{0, (kDoorTop + h) * 0.5f, 0.1f}, {w, h - kDoorTop, 0.2f}},
               {{-w * 0.5f + 0.25f, kDoorTop * 0.5f, 0.1f}, {0.5f, kDoorTop, 0.2f}},
               {{w * 0.5f - 0.25f, kDoorTop * 0.5f, 0.1f}, {0.5f, kDoorTop, 0.2f}},
               {{counterX, 0.55f, 2.8f}, {0.75f, 1.1f, 2.7f}},
               {{0, 1.2f, d - 0.6f}, {w - 1.1f, 2.4f, 0.85f}},
               {{w * 0.5f - 0.9f, 0.4f, 1.65f}, {1.1f, 0.8f, 1.2f}}});
    AddSolids(AddNode(go, "Floor"), SolidKind::Ground, {{{0, -0.05f, d * 0.5f}, {w, 0.1f, d}}});
    // Bulbs under the roof keep the depot lit at every hour; one light serves both, the depot is small.
    for (float x : {-w * 0.25f, w * 0.25f})
        AddMesh(go, "Bulb",
                SharedMesh("Depot/Bulb",
                           [](MeshBuilder& m) {
                               m.Beam({0, 0, 0}, {0, -0.6f, 0}, 0.01f, Paint(Tone::Charcoal));
                               m.Cone({0, -0.72f, 0}, 0.22f, 0.12f, Paint(Tone::AccentBlue, -0.2f), 10);
                               m.SetSlot(1);
                               m.Sphere({0, -0.74f, 0}, Vector3(0.07f), Color::White(), 4, 8);
                           }),
                {x, h - 0.25f, 3.2f}, {0, 0, 0}, {LitMaterial(), GlowMaterial(Paint(Tone::LampWarm, 0.4f))});
    auto* light = AddNode(go, "Light", {0, h - 1.0f, 3.2f})->AddComponent<kv::Light>();
    light->color = Paint(Tone::LampWarm);
    light->range = 8;
    // Seen through its shutter's opening and its back window, whose pane faces out.
    WallIn(KeepLightIn(go, {-w * 0.5f, -0.1f, 0}, {w * 0.5f, h + kRise, d}),
           {FrontOpening({open0, open1, 0, kDoorTop}, -0.05f, 0.25f), BackOpening(kBackWindow, d)});
    return go;
}

}  // namespace kav::content
