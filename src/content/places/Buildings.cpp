/*
 * Builds the town's houses and shops from simple parts: walls with holes, panes, gables, gutters
 * and awnings. The parts share one frame, with the front wall's outer face at z = 0, the street
 * towards negative z, the depth along positive z and x centred; side and back walls are front
 * walls turned round. Parts go into one MeshBuilder, where slot 0 is lit, slot 1 window glass and
 * slot 2 a shop's sign, and a part that changes the slot sets it back to 0. BuildHouse and
 * BuildShop then add solids and occluders from the same measurements, and a shop also gets a light
 * and the room that holds it. A change to an opening or a height must therefore reach the mesh,
 * the solids and the occluders alike.
 */
#include "content/places/Buildings.hpp"
#include "content/kit/KitNames.hpp"

#include "content/kit/Palette.hpp"
#include "content/kit/Props.hpp"
#include "content/places/Signs.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/LightRoom.hpp"
#include "engine/render/Occluder.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace kav::content {

void WallWithOpenings(MeshBuilder& b, float x0, float x1, float y0, float y1, float z, float thickness,
                      const std::vector<Opening>& openings, Color color) {
    std::vector<float> xs{x0, x1};
    for (const Opening& o : openings) {
        // Edges beyond the wall are pulled to its ends, where they merge with the end already in
        // the list, so no strip reaches outside the wall.
        xs.push_back(std::clamp(o.x0, x0, x1));
        xs.push_back(std::clamp(o.x1, x0, x1));
    }
    std::sort(xs.begin(), xs.end());
    // Edges closer than 1e-4 count as one; otherwise windows lined up above each other could leave
    // sliver boxes through rounding.
    xs.erase(std::unique(xs.begin(), xs.end(), [](float a, float c) { return std::fabs(a - c) < 1e-4f; }), xs.end());
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        const float xa = xs[i], xb = xs[i + 1], mid = (xa + xb) * 0.5f;
        std::vector<std::pair<float, float>> holes;
        for (const Opening& o : openings)
            if (mid > o.x0 && mid < o.x1) holes.emplace_back(std::max(o.y0, y0), std::min(o.y1, y1));
        // The fill below climbs from the bottom up, so the holes must be in order of their lower
        // edge.
        std::sort(holes.begin(), holes.end());
        float y = y0;
        for (auto [h0, h1] : holes) {
            if (h0 > y + 1e-4f) b.Box({mid, (y + h0) * 0.5f, z}, {xb - xa, h0 - y, thickness}, color, 0, 2);
            // Taking the higher value lets holes overlap: with 0 to 2 and 1 to 3, y goes to 2 and
            // then 3 and no box is made between them.
            y = std::max(y, h1);
        }
        if (y1 > y + 1e-4f) b.Box({mid, (y + y1) * 0.5f, z}, {xb - xa, y1 - y, thickness}, color, 0, 2);
    }
}

// z is the outer face of the wall. The surround and sill stand out in front of it, while the bars
// and the glass sit back in the wall's thickness, with the glass just behind the bars at z + 0.06.
void WindowPane(MeshBuilder& b, const Opening& o, float z, Color frame, bool shutters) {
    const float w = o.x1 - o.x0, h = o.y1 - o.y0, cx = (o.x0 + o.x1) * 0.5f, cy = (o.y0 + o.y1) * 0.5f;
    constexpr float f = 0.07f;
    b.Box({cx, o.y1 + f * 0.5f, z - 0.02f}, {w + 2 * f, f, 0.08f}, frame);
    b.Box({cx, o.y0 - 0.04f, z - 0.06f}, {w + 0.2f, 0.08f, 0.16f}, Shade(frame, -0.1f), 0.01f);  // sill
    for (float x : {o.x0 - f * 0.5f, o.x1 + f * 0.5f}) b.Box({x, cy, z - 0.02f}, {f, h, 0.08f}, frame);
    b.Box({cx, cy, z + 0.04f}, {0.04f, h, 0.04f}, frame);  // mullion
    // A crossbar above the middle: for a window from 0.9 to 2.1 it sits at 0.9 + 1.2 * 0.62 =
    // 1.644.
    b.Box({cx, o.y0 + h * 0.62f, z + 0.04f}, {w, 0.04f, 0.04f}, frame);
    if (shutters)
        for (float side : {-1.0f, 1.0f}) {
            // Hangs each shutter beside the surround with a narrow gap. For a window 1.2 wide its
            // centre is 0.37 out from the opening and its width 0.576, so a front needs about 0.66
            // of free wall on either side.
            const float sx = side < 0 ? o.x0 - f - w * 0.25f : o.x1 + f + w * 0.25f;
            b.Box({sx, cy, z - 0.03f}, {w * 0.48f, h, 0.04f}, Shade(frame, -0.15f));
            // Louvres: only their faces and tops catch the eye.
            for (int i = 0; i < 6; ++i)
                b.OpenBox({sx, o.y0 + h * (float(i) + 0.5f) / 6.0f, z - 0.055f}, {w * 0.42f, 0.02f, 0.015f},
                          Shade(frame, -0.3f), MeshBuilder::kNegZ | MeshBuilder::kTop);
        }
    b.SetSlot(1);
    // The edges run up and then right, so their cross product points to negative z, towards the
    // street; swapping them would turn the glass to face inwards.
    b.Grid({o.x0, o.y0, z + 0.06f}, {0, h, 0}, {w, 0, 0}, 1, 1, Color::White());
    // Whatever is built next would otherwise land on the window material.
    b.SetSlot(0);
}

void Gable(MeshBuilder& b, float x, float depth, float zCentre, float y, float rise, Color color) {
    const std::array tri{Vector2{-depth * 0.5f, y}, Vector2{depth * 0.5f, y}, Vector2{0, y + rise}};
    // The triangle is drawn with its base along x and turned a quarter about y, so that the base
    // runs along the building's depth. It is symmetric, so either sense of turn gives the same
    // gable.
    b.PushTransform({x, 0, zCentre}, {0, 90, 0});
    b.Extrude(tri, 0.2f, color);
    b.PopTransform();
}

// The openings are given in the wall's own frame, which the half turn mirrors: a window from x =
// 0.5 to 1.4 ends up at -1.4 to -0.5 in the building. BackOpening makes the same conversion for
// light.
void BackWall(MeshBuilder& b, float w, float h, float d, const std::vector<Opening>& windows, Color plaster,
              Color trim) {
    // Built as a front wall turned about, so its windows face out behind.
    b.PushTransform({0, 0, d}, {0, 180, 0});
    WallWithOpenings(b, -w * 0.5f, w * 0.5f, 0, h, 0.1f, 0.2f, windows, plaster);
    for (const Opening& o : windows) WindowPane(b, o, 0, trim, false);
    b.PopTransform();
}

void GutterAndDownpipes(MeshBuilder& b, float w, float h, float eave, float rise, float depth) {
    const float half = depth * 0.5f;
    // The roof's slope is carried on past the wall by the eave, so its edge lies lower than h.
    // With an eave of 0.6, a rise of 1.7 and a depth of 8 it is 1.7 * 0.6 / 4 = 0.255 lower, and
    // the gutter hangs 0.12 below that. Eave and rise must match those passed to Roof.
    const float y = h - rise * eave / half - 0.12f;  // just under the tiles' lower edge
    const Color zinc = Paint(Tone::Steel, -0.15f);
    // Lays the cylinder's upright axis along x, so the negative start below is half the gutter's
    // length to one side, overhangs included.
    b.PushTransform({0, y, -eave + 0.05f}, {0, 0, 90});
    b.Cylinder({0, -(w * 0.5f + eave), 0}, 0.06f, w + 2 * eave, zinc, 8);
    b.PopTransform();
    for (float x : {-w * 0.5f + 0.32f, w * 0.5f - 0.32f}) {
        // A slanting piece leads from the gutter back to the wall. The upright pipe reaches y -
        // 0.25, a little above the end of that piece at y - 0.35, so the two overlap without a
        // gap.
        b.Beam({x, y, -eave + 0.05f}, {x, y - 0.35f, -0.1f}, 0.07f, zinc);
        b.Cylinder({x, 0.05f, -0.1f}, 0.04f, y - 0.3f, zinc, 8);
    }
}

namespace {

// Shelves of goods at the back of an open shop front, in the shop's own colours.
void Goods(MeshBuilder& b, float width, float depth, Color accent) {
    const Color wood = Paint(Tone::WoodDark);
    const float z = depth - 0.55f;
    for (int level = 0; level < 4; ++level) {
        const float y = 0.35f + 0.5f * float(level);
        b.Box({0, y, z}, {width - 1.0f, 0.04f, 0.6f}, wood);
        // Whole steps of 0.35 are used and any rest stays empty at the right: a shop 6 wide gets
        // int(4.8 / 0.35) = 13 goods on each shelf.
        const int n = int((width - 1.2f) / 0.35f);
        for (int i = 0; i < n; ++i) {
            static constexpr Tone kGoods[]{Tone::AccentRed,    Tone::AccentYellow, Tone::AccentBlue,
                                           Tone::PlasterWhite, Tone::AccentOrange, Tone::Mint};
            // Picked by arithmetic on the position instead of at random, so the colours are the
            // same when the mesh is built again for a far copy. Every third item takes the accent,
            // one place further along on each level.
            const Color c =
                (i + level) % 3 == 0 ? accent : Paint(kGoods[static_cast<std::size_t>(i * 7 + level * 3) % 6]);
            // Gives heights of 0.18, 0.26 or 0.34, which fit beneath the next shelf 0.5 higher.
            const float hgt = 0.18f + 0.08f * float((i * 5 + level) % 3);
            // Seen from the street only: no bottom on the shelf, no back against the wall.
            b.OpenBox({-(width - 1.2f) * 0.5f + 0.35f * (float(i) + 0.5f), y + 0.02f + hgt * 0.5f, z - 0.05f},
                      {0.26f, hgt, 0.3f}, c,
                      MeshBuilder::kTop | MeshBuilder::kNegZ | MeshBuilder::kNegX | MeshBuilder::kPosX);
        }
    }
    for (float x : {-(width - 1.0f) * 0.5f, (width - 1.0f) * 0.5f}) b.Box({x, 1.0f, z}, {0.05f, 2.0f, 0.6f}, wood);
    // The counter across the front of the shop.
    b.Box({0, 0.5f, 1.6f}, {width * 0.55f, 1.0f, 0.5f}, Paint(Tone::Wood), 0.02f);
    b.Box({0, 1.02f, 1.6f}, {width * 0.58f, 0.04f, 0.6f}, Paint(Tone::PlasterWhite, -0.05f));
}

void Awning(MeshBuilder& b, float width, float y, Color colour) {
    constexpr float kOut = 1.7f, kDrop = 0.4f;
    // Tilts the cloth so that it falls by kDrop over a reach of kOut, about 13 degrees; its length
    // is the hypotenuse, so its front edge meets the valance below.
    const float pitch = -std::atan2(kDrop, kOut) * kv::math::Rad2Deg;
    // Stripes are about half a unit wide and stretched to fill the width exactly: 5.7 / 0.5 rounds
    // to 11 stripes of 0.518. Narrow awnings still get four.
    const int stripes = std::max(4, int(std::round(width / 0.5f)));
    const float sw = width / float(stripes);
    b.PushTransform({0, y, 0}, {pitch, 0, 0});
    // Stripes side by side show only their faces and the front edge.
    for (int i = 0; i < stripes; ++i) {
        const Color c = i % 2 == 0 ? colour : Paint(Tone::PlasterWhite);
        const float x = -width * 0.5f + sw * (float(i) + 0.5f);
        b.OpenBox({x, 0, -std::hypot(kOut, kDrop) * 0.5f}, {sw, 0.04f, std::hypot(kOut, kDrop)}, c,
                  MeshBuilder::kTop | MeshBuilder::kBottom | MeshBuilder::kNegZ);
    }
    b.PopTransform();
    // The valance: a scalloped flap along the front edge.
    std::array<Vector2, 6> scallop;
    // Six points along the lower half of an ellipse as wide as a stripe and 0.07 deep, running
    // from its right end to its left.
    for (std::size_t k = 0; k < scallop.size(); ++k) {
        const float a = 3.1416f * float(k) / float(scallop.size() - 1);
        scallop[k] = {std::cos(a) * sw * 0.5f, -std::sin(a) * 0.07f};
    }
    for (int i = 0; i < stripes; ++i) {
        const Color c = i % 2 == 0 ? colour : Paint(Tone::PlasterWhite);
        const float x = -width * 0.5f + sw * (float(i) + 0.5f);
        // Built after the tilt has been popped, so the flap hangs straight down from the front
        // edge instead of leaning with the cloth.
        b.OpenBox({x, y - kDrop - 0.12f, -kOut}, {sw, 0.24f, 0.03f}, c,
                  MeshBuilder::kNegZ | MeshBuilder::kPosZ | MeshBuilder::kBottom);
        // Starts at the flap's lower edge, since the scallop's points lie at or below y = 0.
        b.PushTransform({x, y - kDrop - 0.24f, -kOut});
        b.Extrude(scallop, 0.03f, c);
        b.PopTransform();
    }
    for (float x : {-width * 0.5f + 0.2f, width * 0.5f - 0.2f})
        b.Beam({x, y - 0.7f, 0}, {x, y - kDrop - 0.02f, -kOut + 0.1f}, 0.04f, Paint(Tone::SteelDark));
}

// The walls of a building w wide, d deep and h high hide what lies behind them from the street:
// their windows' panes face out and their doors are shut. `frontFrom` is where its front wall
// stops being open, from the ground up.
void WallsHide(GameObject* building, float w, float d, float h, float frontFrom) {
    // Each occluder lies in the middle of a wall 0.2 thick and is turned to face outwards, with a
    // yaw of 0 facing positive z: hence 180 for the front and 0 for the back.
    auto wall = [&](Vector3 centre, float yaw, kv::Vector2 size) {
        AddNode(building, "Occluder", centre, {0, yaw, 0})->AddComponent<kv::Occluder>()->size = size;
    };
    // Begins above the open part, since a view through an open shop front must not be cut off.
    wall({0, (frontFrom + h) * 0.5f, 0.1f}, 180, {w, h - frontFrom});
    wall({0, h * 0.5f, d - 0.1f}, 0, {w, h});
    for (float s : {-1.0f, 1.0f}) wall({s * (w * 0.5f - 0.1f), h * 0.5f, d * 0.5f}, s * 90, {d - 0.4f, h});
}

}  // namespace

GameObject* BuildHouse(GameObject* parent, const std::string& name, const HouseLook& look, Vector3 position,
                       float yaw) {
    // The number of floors sets the height directly, while the tests against 1.5 below decide
    // whether there is an upstairs with windows and a floor band.
    const float w = look.width, d = look.depth, h = look.floors * kStorey + 0.4f;
    GameObject* go = AddNode(parent, name, position, {0, yaw, 0});
    // Built again for each far copy, which leaves out the trim's bevels and the roof's round.
    auto build = [&](MeshBuilder& b) {
        const Opening door{look.doorX - 0.5f, look.doorX + 0.5f, 0, 2.1f};
        // The door must stay first in the list: the loop that adds panes starts at index 1 to skip
        // it.
        std::vector<Opening> front{door};
        for (float x : look.windows) front.push_back({x - 0.6f, x + 0.6f, 0.9f, 2.1f});
        std::vector<Opening> upstairs;
        if (look.floors > 1.5f) {
            // About one window for every 2.4 of width and at least one, centred in equal shares: a
            // house 8 wide gets three, at -2.67, 0 and 2.67.
            const int n = std::max(1, int(w / 2.4f));
            for (int i = 0; i < n; ++i) {
                const float cx = -w * 0.5f + w * (float(i) + 0.5f) / float(n);
                upstairs.push_back({cx - 0.5f, cx + 0.5f, kStorey + 0.9f, kStorey + 2.2f});
            }
        }
        std::vector<Opening> all = front;
        all.insert(all.end(), upstairs.begin(), upstairs.end());
        WallWithOpenings(b, -w * 0.5f, w * 0.5f, 0, h, 0.1f, 0.2f, all, look.plaster);
        // Shutters on the front's windows only: the sides are seen from afar, where louvres are lost.
        for (std::size_t i = 1; i < all.size(); ++i) WindowPane(b, all[i], 0, look.trim, true);
        // The door: a wooden leaf set back in its frame, a step before it.
        b.Box({look.doorX, 1.05f, 0.16f}, {1.0f, 2.1f, 0.06f}, Paint(Tone::WoodDark), 0.01f);
        b.Box({look.doorX + 0.35f, 1.0f, 0.11f}, {0.05f, 0.05f, 0.05f}, Paint(Tone::Gold));
        b.Box({look.doorX, 2.16f, -0.02f}, {1.24f, 0.12f, 0.1f}, look.trim, 0.02f);
        b.Box({look.doorX, 0.06f, -0.25f}, {1.4f, 0.12f, 0.5f}, Paint(Tone::PlasterWhite, -0.2f), 0.02f);
        std::vector<Opening> side;
        if (look.sideWindows && look.floors > 1.5f)
            for (float z : {-d * 0.22f, d * 0.22f})
                side.push_back({z - 0.45f, z + 0.45f, kStorey + 1.0f, kStorey + 2.1f});
        // The quarter turn points each wall's outer face away from the house, and its x runs along
        // the depth from the middle. Being 0.2 shorter at both ends, it fits between the front and
        // back walls instead of overlapping them at the corners.
        for (float sx : {-1.0f, 1.0f}) {
            b.PushTransform({sx * w * 0.5f, 0, d * 0.5f}, {0, sx < 0 ? 90.0f : -90.0f, 0});
            WallWithOpenings(b, -d * 0.5f + 0.2f, d * 0.5f - 0.2f, 0, h, 0.1f, 0.2f, side, look.plaster);
            for (const Opening& o : side) WindowPane(b, o, 0, look.trim, false);
            b.PopTransform();
        }
        BackWall(b, w, h, d, {{-0.5f, 0.5f, 1.2f, 2.2f}}, look.plaster, look.trim);
        for (float x : {-w * 0.5f + 0.15f, w * 0.5f - 0.15f})
            b.Box({x, h * 0.5f, -0.03f}, {0.32f, h, 0.08f}, look.trim, 0.02f);
        b.Box({0, h - 0.12f, -0.05f}, {w + 0.1f, 0.24f, 0.14f}, look.trim, 0.03f);
        if (look.floors > 1.5f) b.Box({0, kStorey, -0.04f}, {w, 0.12f, 0.1f}, look.trim);  // the floor band
        const float rise = 1.7f;
        Gable(b, -w * 0.5f + 0.1f, d, d * 0.5f, h, rise, look.plaster);
        Gable(b, w * 0.5f - 0.1f, d, d * 0.5f, h, rise, look.plaster);
        // The order matters here: the gutters and the roof are added after these two passes, so
        // they are not yet there to be darkened or mottled.
        b.DarkenNearGround(0, 1.4f, 0.4f);
        b.Mottle(0.04f, 0.7f);
        GutterAndDownpipes(b, w, h, 0.6f, rise, d);
        b.Roof({0, h, d * 0.5f}, w, d, rise, 0.6f, look.roof);
        // Comes last, when all the parts that could cover one another are in place.
        b.DropHiddenFaces();
    };
    // The materials follow the slots used while building: lit first, then the window glass.
    AddMesh(go, "Building", WithFarCopies("Building", build), {0, 0, 0}, {0, 0, 0}, {LitMaterial(), WindowMaterial()});
    // A single box fills the whole house, as nobody goes inside.
    AddSolids(go, SolidKind::Static, {{{0, h * 0.5f, d * 0.5f}, {w, h, d}}});
    WallsHide(go, w, d, h, 0);
    return go;
}

// min and max are corners in the building's frame. The node goes to their midpoint, because the
// room's size is measured evenly around it.
kv::LightRoom* KeepLightIn(GameObject* building, Vector3 min, Vector3 max) {
    auto* room = AddNode(building, "LightRoom", (min + max) * 0.5f)->AddComponent<kv::LightRoom>();
    room->size = max - min;
    room->bounce = kRoomBounce;
    return room;
}

// Takes openings in the building's frame and shifts them into the room's. This works by
// subtraction alone because the room is an unturned direct child of the building: for a room
// centred at z = 2, an opening at 0.1 becomes -1.9. New openings are added to those already there.
void WallIn(kv::LightRoom* room, const std::vector<kv::Bounds>& openings) {
    const Vector3 centre = room->transform().localPosition();
    room->walled = true;
    for (kv::Bounds o : openings) {
        o.center -= centre;
        room->openings.push_back({o, {}});
    }
}

kv::LightRoom* WallsOnly(GameObject* building, const std::string& name, Vector3 min, Vector3 max,
                         const std::vector<kv::Bounds>& openings) {
    auto* room = AddNode(building, name, (min + max) * 0.5f)->AddComponent<kv::LightRoom>();
    room->size = max - min;
    // Used for its walls and openings alone; unlike KeepLightIn it does not hold light inside.
    room->keepsLight = false;
    WallIn(room, openings);
    return room;
}

kv::Bounds FrontOpening(const Opening& o, float z0, float z1) {
    return kv::Bounds::FromMinMax({o.x0, o.y0, z0}, {o.x1, o.y1, z1});
}

// BackWall turns a front wall about, so its x runs the other way.
kv::Bounds BackOpening(const Opening& o, float d) {
    // Negating x also swaps its ends, so -o.x1 becomes the minimum. In depth the box spans the 0.2
    // thick wall with 0.05 to spare on either side.
    return kv::Bounds::FromMinMax({-o.x1, o.y0, d - 0.25f}, {-o.x0, o.y1, d + 0.05f});
}

GameObject* BuildShop(GameObject* parent, const ShopFront& shop, Vector3 position, float yaw) {
    const float w = shop.width, d = kShopDepth;
    // A one-storey front rises a metre above its ceiling, so that the eaves clear the sign board.
    const float h = shop.floors * kStorey + (shop.floors > 1.5f ? 0.5f : 1.0f);
    GameObject* go = AddNode(parent, "Shop " + shop.name, position, {0, yaw, 0});
    const float open0 = -w * 0.5f + 0.6f, open1 = w * 0.5f - 0.6f;

    // The open shop front must stay first: the light opening and the occluders below read it as
    // front[0]. Its top of 2.7 is repeated in the solid above it.
    std::vector<Opening> front{{open0, open1, 0, 2.7f}};
    std::vector<Opening> windows;
    if (shop.floors > 1.5f) {
        const int n = std::max(1, int(w / 2.2f));
        for (int i = 0; i < n; ++i) {
            const float cx = -w * 0.5f + w * (float(i) + 0.5f) / float(n);
            windows.push_back({cx - 0.5f, cx + 0.5f, kStorey + 0.9f, kStorey + 2.2f});
        }
    }
    front.insert(front.end(), windows.begin(), windows.end());
    // Given in the back wall's own frame, so the ground-floor window at -w / 4 appears on the
    // positive x side of the shop.
    std::vector<Opening> back{{-w * 0.25f - 0.45f, -w * 0.25f + 0.45f, 1.3f, 2.3f}};
    if (shop.floors > 1.5f) back.push_back({w * 0.25f - 0.45f, w * 0.25f + 0.45f, kStorey + 1.0f, kStorey + 2.0f});
    const float signW = w - 0.8f, signY0 = 3.02f, signY1 = 3.72f;
    const float rise = 1.6f;
    auto build = [&](MeshBuilder& b) {
        // Shell.
        WallWithOpenings(b, -w * 0.5f, w * 0.5f, 0, h, 0.1f, 0.2f, front, shop.plaster);
        // Goes through the upstairs windows alone, which leaves the shop front without glass.
        for (const Opening& o : windows) WindowPane(b, o, 0, shop.trim, true);
        // Side walls, built as front walls turned outwards; upstairs they have windows of their own.
        std::vector<Opening> side;
        if (shop.floors > 1.5f)
            for (float z : {-d * 0.22f, d * 0.22f})
                side.push_back({z - 0.45f, z + 0.45f, kStorey + 1.0f, kStorey + 2.1f});
        for (float s : {-1.0f, 1.0f}) {
            b.PushTransform({s * w * 0.5f, 0, d * 0.5f}, {0, s < 0 ? 90.0f : -90.0f, 0});
            WallWithOpenings(b, -d * 0.5f + 0.2f, d * 0.5f - 0.2f, 0, h, 0.1f, 0.2f, side, shop.plaster);
            for (const Opening& o : side) WindowPane(b, o, 0, shop.trim, false);
            b.PopTransform();
        }
        BackWall(b, w, h, d, back, shop.plaster, shop.trim);
        b.Box({0, 0.01f, d * 0.5f}, {w - 0.4f, 0.02f, d - 0.2f}, Paint(Tone::TileDark), 0, 4);
        b.Box({0, kStorey - 0.05f, d * 0.5f}, {w - 0.4f, 0.1f, d - 0.2f}, Paint(Tone::PlasterWhite, -0.1f));
        // Trim: pilasters, a cornice, the rolled-up shutter.
        for (float x : {-w * 0.5f + 0.15f, w * 0.5f - 0.15f})
            b.Box({x, h * 0.5f, -0.03f}, {0.32f, h, 0.08f}, shop.trim, 0.02f);
        b.Box({0, h - 0.12f, -0.05f}, {w + 0.1f, 0.24f, 0.14f}, shop.trim, 0.03f);
        // Spans 2.70 to 2.96, so its underside meets the top of the opening.
        b.Box({0, 2.83f, -0.1f}, {open1 - open0 + 0.1f, 0.26f, 0.22f}, Paint(Tone::Steel), 0.05f);
        Goods(b, w, d, shop.awning);
        Awning(b, w - 0.3f, 2.95f, shop.awning);
        // The sign board, its painted face on slot 2: uv runs right and down from its top left, and the
        // material turns it up the right way.
        b.Box({0, (signY0 + signY1) * 0.5f, -0.08f}, {signW + 0.1f, signY1 - signY0 + 0.1f, 0.08f},
              Paint(Tone::Charcoal), 0.02f);
        // The board's front face is at z = -0.12; the painted face lies 0.005 before it, so the
        // two do not flicker through each other.
        b.SetSlot(2);
        b.Grid({-signW * 0.5f, signY1, -0.125f}, {signW, 0, 0}, {0, signY0 - signY1, 0}, 1, 1, Color::White());
        b.SetSlot(0);
        // Roof and gables.
        Gable(b, -w * 0.5f + 0.1f, d, d * 0.5f, h, rise, shop.plaster);
        Gable(b, w * 0.5f - 0.1f, d, d * 0.5f, h, rise, shop.plaster);
        b.DarkenNearGround(0, 1.4f, 0.4f);
        // The box lies within the walls and stops at the ceiling, so the darkening is for the
        // shop's interior and not the facade or upstairs.
        b.DarkenInside(kv::Bounds::FromMinMax({-w * 0.5f + 0.2f, 0, 0.2f}, {w * 0.5f - 0.2f, kStorey, d - 0.2f}), 2.0f,
                       0.55f);
        b.Mottle(0.04f, 0.7f);
        GutterAndDownpipes(b, w, h, 0.6f, rise, d);
        b.Roof({0, h, d * 0.5f}, w, d, rise, 0.6f,
               shop.floors > 1.5f ? Paint(Tone::TerracottaLight, -0.05f) : Paint(Tone::Terracotta));
        b.DropHiddenFaces();
    };

    // Made anew for each shop instead of taken from the kit's cache, because its painting and its
    // tiling belong to this shop.
    auto sign = std::make_shared<kv::Material>();
    sign->name = "Sign/" + shop.name;
    sign->mainTexture = PaintShopSign(shop);
    // The face's uv is in units of length, so dividing by the board's size brings it to 0 to 1,
    // and the negative tiling with an offset of 1 flips it upright. The top left (0, 0) becomes
    // (0, 1), and the bottom right (signW, 0.7) becomes (1, 0).
    sign->tiling = {1.0f / signW, -1.0f / (signY1 - signY0)};
    sign->offset = {0, 1};
    AddMesh(go, "Building", WithFarCopies("Building", build), {0, 0, 0}, {0, 0, 0},
            {LitMaterial(), WindowMaterial(), sign});
    // Unlike the house, the shop is made of separate boxes so that it can be entered: two sides,
    // the back, the wall above the opening, the counter and the shelves.
    AddSolids(go, SolidKind::Static,
              {{{-w * 0.5f + 0.1f, h * 0.5f, d * 0.5f}, {0.2f, h, d}},
               {{w * 0.5f - 0.1f, h * 0.5f, d * 0.5f}, {0.2f, h, d}},
               {{0, h * 0.5f, d - 0.1f}, {w, h, 0.2f}},
               {{0, (2.7f + h) * 0.5f, 0.1f}, {w, h - 2.7f, 0.2f}},
               {{0, 0.5f, 1.6f}, {w * 0.58f, 1.0f, 0.6f}},
               {{0, 1.0f, d - 0.55f}, {w - 0.9f, 2.0f, 0.6f}}});
    // Needs a node of its own because a Solids has one kind for all its boxes, and Ground also
    // changes the layer of its object. The slab's top is at y = 0.
    AddSolids(AddNode(go, "Floor"), SolidKind::Ground, {{{0, -0.05f, d * 0.5f}, {w, 0.1f, d}}});
    // A bare bulb over the counter keeps the shop lit at every hour.
    GameObject* bulb =
        AddMesh(go, "Bulb",
                SharedMesh("Shop/Bulb",
                           [](MeshBuilder& m) {
                               m.Beam({0, 0, 0}, {0, -0.5f, 0}, 0.01f, Paint(Tone::Charcoal));
                               // Here slot 1 is the glowing bulb, not window glass: a slot's
                               // meaning comes from the material list passed to AddMesh.
                               m.SetSlot(1);
                               m.Sphere({0, -0.56f, 0}, Vector3(0.06f), Color::White(), 4, 8);
                           }),
                {0, kStorey - 0.1f, 2.4f}, {0, 0, 0}, {LitMaterial(), GlowMaterial(Paint(Tone::LampWarm, 0.4f))});
    // The sphere ends 0.62 below the node, so at 0.7 the light sits just beneath it, outside the
    // bulb's own mesh.
    auto* light = AddNode(bulb, "Light", {0, -0.7f, 0})->AddComponent<kv::Light>();
    light->color = Paint(Tone::LampWarm);
    light->range = 7;
    // The bulb lights the shop and its goods, not the pavement and road; the whole building is the
    // room, so that its front, in the same mesh, is lit by the bulb as its inside is.
    // Seen through its open front and its back windows, whose panes face out; the upstairs is
    // closed off by the shop's ceiling.
    std::vector<kv::Bounds> seenThrough{FrontOpening(front[0], -0.05f, 0.25f)};
    // A back window counts if it ends below the ceiling, which leaves out the upstairs one.
    for (const Opening& o : back)
        if (o.y1 < kStorey) seenThrough.push_back(BackOpening(o, d));
    // Reaches from the underside of the floor slab to the ridge of the roof, so the whole mesh
    // lies inside the room.
    WallIn(KeepLightIn(go, {-w * 0.5f, -0.1f, 0}, {w * 0.5f, h + rise, d}), seenThrough);
    WallsHide(go, w, d, h, front[0].y1);
    return go;
}

}  // namespace kav::content
