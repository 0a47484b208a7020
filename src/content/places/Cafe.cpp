#include "content/places/Cafe.hpp"
#include "content/items/DecorPictures.hpp"
#include "content/kit/KitNames.hpp"

#include "content/kit/GameLayers.hpp"
#include "content/kit/Palette.hpp"
#include "content/kit/Picture.hpp"
#include "content/kit/Props.hpp"
#include "content/places/Buildings.hpp"
#include "content/places/Furniture.hpp"
#include "content/places/Signs.hpp"
#include "content/places/Spots.hpp"
#include "engine/navigation/NavMeshObstacle.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/LightRoom.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/Runtime.hpp"

#include <array>
#include <utility>

namespace kav::content {

namespace {

// The cafe's frame: x across its front, z from the front wall (0) to the back wall (12).
constexpr float kWidth = 10, kDepth = 12, kDivider = 7, kHeight = 3.8f, kCeiling = 3.2f;
constexpr float kRise = 2.0f;
constexpr float kLiningGap = 0.01f;  // linings stand this far in front of the shell's walls

Vector3 Local(std::string_view spot) { return StreetSpot(spot).position - StreetSpot("Cafe").position; }

// A double door two people pass in: with the jambs eroded by a walker's radius a narrower one leaves
// a single lane, and a wave of customers leaving meets a wave arriving in it and jams.
constexpr float kDoorWidth = 2.0f;

Opening DoorOpening() {
    const float x = Local("CafeDoor").x;
    return {x - kDoorWidth * 0.5f, x + kDoorWidth * 0.5f, 0, 2.1f};
}
const std::array<Opening, 2> kWindows{Opening{-1.5f, 0.6f, 0.9f, 2.2f}, Opening{1.3f, 4.1f, 0.9f, 2.2f}};

kv::MaterialRef OwnPaint(const std::string& name, Color c) {
    auto m = std::make_shared<kv::Material>();
    m->name = name;
    m->color = c;
    return m;
}

kv::MaterialRef FloorTiles() {
    return TexturedMaterial("Kit/FloorTiles", [] {
        Picture p(128, 128);
        p.Tiles(64, 4, Paint(Tone::TileLight), Paint(Tone::TileDark, -0.1f), -0.06f);
        return p.ToTexture("FloorTiles");
    });
}

// An interior lining facing into a room, split finely so corners darken smoothly.
void Lining(GameObject* parent, const std::string& name, Vector3 origin, Vector3 u, Vector3 v, Color paint,
            const kv::Bounds& room, const std::vector<Opening>& holes = {}) {
    MeshBuilder b;
    if (holes.empty()) {
        b.Grid(origin, u, v, std::max(2, int(kv::math::Length(u) * 2)), std::max(2, int(kv::math::Length(v) * 2)),
               Color::White());
    } else {
        // The front wall: the lining is a thin wall with the door and windows left out.
        WallWithOpenings(b, origin.x, origin.x + u.x, 0, kCeiling, origin.z, 0.02f, holes, Color::White());
    }
    // A skirting board along the foot of the wall.
    b.DarkenInside(room, 1.2f, 0.45f);
    AddMesh(parent, name, b, {0, 0, 0}, {0, 0, 0}, {OwnPaint("Paint/" + name, paint)});
}

// A room's linings face into it. The first room has the street front with its door and windows;
// the second the cafe's back wall; between them stands the divider with the wall unlock.
void Room(GameObject* cafe, const char* suffix, float z0, float z1, Color paint, bool first) {
    const kv::Bounds room =
        kv::Bounds::FromMinMax({-kWidth * 0.5f + 0.2f, 0, z0}, {kWidth * 0.5f - 0.2f, kCeiling, z1});
    const Vector3 mn = room.min(), mx = room.max();
    const Vector3 across{mx.x - mn.x, 0, 0}, along{0, 0, mx.z - mn.z}, up{0, kCeiling, 0};
    const std::string s = suffix;
    if (first) {
        std::vector<Opening> holes{DoorOpening(), kWindows[0], kWindows[1]};
        Lining(cafe, "Wall.Front" + s, {mn.x, 0, mn.z}, across, up, paint, room, holes);
    } else {
        Lining(cafe, "Wall.Back" + s, {mn.x, 0, mx.z - kLiningGap}, up, across, paint, room);
    }
    Lining(cafe, "Wall.West" + s, {mn.x + kLiningGap, 0, mn.z}, up, along, paint, room);
    Lining(cafe, "Wall.East" + s, {mx.x - kLiningGap, 0, mn.z}, along, up, paint, room);

    MeshBuilder floor;
    floor.Grid({mn.x, 0.005f, mn.z}, {0, 0, mx.z - mn.z}, {mx.x - mn.x, 0, 0}, 24, 16, Color::White());
    floor.DarkenInside(room, 1.0f, 0.5f);
    GameObject* f = AddMesh(cafe, "Floor" + s, floor, {0, 0, 0}, {0, 0, 0}, {FloorTiles()->Clone()});
    AddSolids(f, SolidKind::Ground, {{{room.center.x, -0.05f, room.center.z}, {mx.x - mn.x, 0.1f, mx.z - mn.z}}});

    MeshBuilder ceiling;
    ceiling.Grid({mn.x, kCeiling, mn.z}, {mx.x - mn.x, 0, 0}, {0, 0, mx.z - mn.z}, 10, 6, Paint(Tone::PlasterWhite));
    ceiling.DarkenInside(room, 0.8f, 0.3f);
    // The ceiling faces only the floor: a little glow stands for the light the room throws up.
    GameObject* c =
        AddMesh(cafe, "Ceiling" + s, ceiling, {0, 0, 0}, {0, 0, 0}, {GlowMaterial(Color(0.1f, 0.1f, 0.09f))});
    c->SetLayer(layer::Ceiling);
    AddSolids(c, SolidKind::Static,
              {{{room.center.x, kCeiling + 0.05f, room.center.z}, {mx.x - mn.x, 0.1f, mx.z - mn.z}}});
}

// A tube lamp on the ceiling with the light it gives: rooms are lit at every hour.
GameObject* CeilingLamp(GameObject* cafe, const std::string& name, Vector3 at, float intensity) {
    GameObject* lamp =
        AddMesh(cafe, name,
                SharedMesh("Cafe/CeilingLamp",
                           [](MeshBuilder& b) {
                               b.Box({0, -0.04f, 0}, {1.3f, 0.06f, 0.2f}, Paint(Tone::PlasterWhite), 0.01f);
                               b.SetSlot(1);
                               b.PushTransform({0, -0.1f, 0}, {0, 0, 90});
                               b.Cylinder({0, -0.6f, 0}, 0.03f, 1.2f, Color::White(), 8);
                               b.PopTransform();
                           }),
                at, {0, 0, 0}, {LitMaterial(), GlowMaterial(Paint(Tone::LampWarm, 0.5f))});
    GameObject* light = AddNode(lamp, "Light", {0, -0.3f, 0});
    auto* l = light->AddComponent<kv::Light>();
    l->type = kv::LightType::Point;
    l->color = Paint(Tone::LampWarm);
    l->intensity = intensity;
    l->range = 8.5f;
    return lamp;
}

void Shell(GameObject* cafe) {
    const Color plaster = Paint(Tone::Mint, 0.1f), trim = Paint(Tone::AccentTeal, -0.1f);
    const float w = kWidth, d = kDepth, h = kHeight;
    MeshBuilder b;
    std::vector<Opening> front{DoorOpening(), kWindows[0], kWindows[1]};
    WallWithOpenings(b, -w * 0.5f, w * 0.5f, 0, h, 0.1f, 0.2f, front, plaster);
    // Side walls run between the front and back walls, so no two faces lie in one plane.
    b.Box({-w * 0.5f + 0.1f, h * 0.5f, d * 0.5f}, {0.2f, h, d - 0.4f}, plaster, 0, 4);
    b.Box({w * 0.5f - 0.1f, h * 0.5f, d * 0.5f}, {0.2f, h, d - 0.4f}, plaster, 0, 4);
    BackWall(b, w, h, d, {{-3.2f, -2.0f, 1.2f, 2.2f}, {2.0f, 3.2f, 1.2f, 2.2f}}, plaster, trim);
    // The plinth, either side of the door.
    const Opening door = DoorOpening();
    const float left = -w * 0.5f - 0.02f, right = w * 0.5f + 0.02f;
    for (const auto& [x0, x1] : {std::pair{left, door.x0}, std::pair{door.x1, right}})
        b.Box({(x0 + x1) * 0.5f, 0.2f, -0.04f}, {x1 - x0, 0.4f, 0.1f}, Paint(Tone::Charcoal, 0.2f));
    for (float x : {-w * 0.5f + 0.15f, w * 0.5f - 0.15f}) b.Box({x, h * 0.5f, -0.03f}, {0.32f, h, 0.08f}, trim, 0.02f);
    b.Box({0, h - 0.12f, -0.05f}, {w + 0.1f, 0.24f, 0.14f}, trim, 0.03f);
    // Door frame, and frames around the windows (their glass is its own object).
    b.Box({(door.x0 + door.x1) * 0.5f, 2.16f, -0.02f}, {kDoorWidth + 0.24f, 0.12f, 0.1f}, trim, 0.02f);
    for (float x : {door.x0 - 0.06f, door.x1 + 0.06f}) b.Box({x, 1.05f, -0.02f}, {0.12f, 2.1f, 0.1f}, trim, 0.02f);
    for (const Opening& o : kWindows) {
        const float cx = (o.x0 + o.x1) * 0.5f;
        b.Box({cx, o.y1 + 0.05f, -0.02f}, {o.x1 - o.x0 + 0.2f, 0.1f, 0.1f}, trim, 0.02f);
        b.Box({cx, o.y0 - 0.05f, -0.08f}, {o.x1 - o.x0 + 0.25f, 0.1f, 0.2f}, trim, 0.02f);
        for (float x : {o.x0 - 0.05f, o.x1 + 0.05f})
            b.Box({x, (o.y0 + o.y1) * 0.5f, -0.02f}, {0.1f, o.y1 - o.y0, 0.1f}, trim);
        b.Box({cx, (o.y0 + o.y1) * 0.5f, 0.1f}, {0.05f, o.y1 - o.y0, 0.05f}, trim);
    }
    // The sign's board and its lamps, above the windows.
    b.Box({0.9f, 3.05f, -0.09f}, {6.6f, 0.9f, 0.1f}, Paint(Tone::Charcoal), 0.03f);
    for (float x : {-1.6f, 0.9f, 3.4f}) {
        b.Beam({x, 3.62f, -0.05f}, {x, 3.62f, -0.45f}, 0.04f, Paint(Tone::SteelDark));
        b.Box({x, 3.58f, -0.47f}, {0.2f, 0.08f, 0.12f}, Paint(Tone::SteelDark), 0.02f);
    }
    Gable(b, -w * 0.5f + 0.1f, d, d * 0.5f, h, kRise, plaster);
    Gable(b, w * 0.5f - 0.1f, d, d * 0.5f, h, kRise, plaster);
    b.DarkenNearGround(0, 1.2f, 0.4f);
    b.Mottle(0.035f, 0.8f);
    GutterAndDownpipes(b, w, h, 0.7f, kRise, d);
    b.Roof({0, h, d * 0.5f}, w, d, kRise, 0.7f, Paint(Tone::Terracotta, -0.04f));
    // The shell's inside is hidden behind the linings: it is lit as the street is.
    AddMesh(cafe, "Shell", b, {0, 0, 0}, {0, 0, 0}, {LitMaterial(), WindowMaterial()})
        ->GetComponent<kv::MeshRenderer>()
        ->outdoors = true;
    // The walls take wall items inside and out: they are on the layer the placer hangs them on.
    GameObject* walls = AddNode(cafe, "Walls");
    walls->SetLayer(layer::Wall);
    AddSolids(walls, SolidKind::Static,
              {{{-w * 0.5f + 0.1f, h * 0.5f, d * 0.5f}, {0.2f, h, d}},
               {{w * 0.5f - 0.1f, h * 0.5f, d * 0.5f}, {0.2f, h, d}},
               {{0, h * 0.5f, d - 0.1f}, {w, h, 0.2f}},
               {{(door.x0 - w * 0.5f) * 0.5f, h * 0.5f, 0.1f}, {door.x0 + w * 0.5f, h, 0.2f}},
               {{(door.x1 + w * 0.5f) * 0.5f, h * 0.5f, 0.1f}, {w * 0.5f - door.x1, h, 0.2f}},
               {{(door.x0 + door.x1) * 0.5f, (2.1f + h) * 0.5f, 0.1f}, {door.x1 - door.x0, h - 2.1f, 0.2f}}});

    // The name sign glows by itself, so it reads at night.
    auto sign = std::make_shared<kv::Material>();
    sign->name = "Sign/Cafe";
    sign->shader = kv::ShaderKind::Unlit;
    sign->mainTexture = PaintCafeSign();
    sign->tiling = {1.0f / 6.4f, -1.0f / 0.8f};
    sign->offset = {0, 1};
    MeshBuilder face;
    face.Grid({0.9f - 3.2f, 3.45f, -0.145f}, {6.4f, 0, 0}, {0, -0.8f, 0}, 1, 1, Color::White());
    AddMesh(cafe, "NameSign", face, {0, 0, 0}, {0, 0, 0}, {sign});

    // Glass in the windows and an open glass door.
    auto glass = std::make_shared<kv::Material>();
    glass->name = "Kit/CafeGlass";
    glass->blend = kv::BlendMode::Transparent;
    glass->color = Color(0.75f, 0.88f, 0.95f, 0.28f);
    glass->renderQueue = 3000;
    glass->doubleSided = true;
    MeshBuilder panes;
    for (const Opening& o : kWindows)
        panes.Grid({o.x0, o.y1, 0.12f}, {o.x1 - o.x0, 0, 0}, {0, o.y0 - o.y1, 0}, 1, 1, Color::White());
    AddMesh(cafe, "WindowGlass", panes, {0, 0, 0}, {0, 0, 0}, {glass});
    // The door stands wide open and keeps out of the way in: the west leaf is swung right back flat
    // against the wall beside it, and the east one stands square to the wall along the first
    // window's seats. The west leaf is a little narrower than half the door, to fit that wall.
    struct Leaf {
        const char* name;
        Vector3 hinge;
        float yaw, width;
        float handleSide;   // along the leaf's own z: the handle faces the room or the way in
        bool standsInRoom;  // it carries the door's reveal, to be lit with the room
    };
    const std::array<Leaf, 2> leaves{{
        {"Door.West", {door.x0, 0, 0.24f}, 180, kDoorWidth * 0.5f - 0.08f, -1, false},
        {"Door.East", {door.x1 + 0.025f, 0, 0.22f}, -90, kDoorWidth * 0.5f - 0.03f, 1, true},
    }};
    for (const Leaf& l : leaves) {
        GameObject* doorLeaf = AddNode(cafe, l.name, l.hinge, {0, l.yaw, 0});
        MeshBuilder leaf;
        if (l.standsInRoom) {
            // The door's reveal through the wall, its jambs and head: drawn with a leaf whose
            // middle stands in the room, it is lit with the room; the shell takes the street's
            // light, and no street lamp reaches in at night.
            constexpr float kBoard = 0.02f, kRevealFront = 0.02f, kRevealBack = 0.2f;
            const float depth = kRevealBack - kRevealFront, revealZ = (kRevealFront + kRevealBack) * 0.5f;
            const Color reveal = Shade(trim, -0.15f);  // in the wall's shade, under the lamps at night
            leaf.PushTransform(glm::inverse(kv::math::TRS(l.hinge, kv::math::Euler(0, l.yaw, 0), {1, 1, 1})));
            for (const float x : {door.x0 + kBoard * 0.5f, door.x1 - kBoard * 0.5f})
                leaf.Box({x, door.y1 * 0.5f, revealZ}, {kBoard, door.y1, depth}, reveal);
            leaf.Box({(door.x0 + door.x1) * 0.5f, door.y1 - kBoard * 0.5f, revealZ},
                     {door.x1 - door.x0 - 2 * kBoard, kBoard, depth}, reveal);
            // The threshold, from the pavement to the room's tiles.
            leaf.Box({(door.x0 + door.x1) * 0.5f, 0.008f, 0.07f}, {door.x1 - door.x0, 0.016f, 0.28f},
                     Paint(Tone::TileDark, -0.1f), 0.004f);
            leaf.PopTransform();
        }
        const Color alu = Paint(Tone::Steel);
        const float lw = l.width;
        leaf.Box({lw * 0.5f, 2.04f, 0}, {lw, 0.08f, 0.05f}, alu);
        leaf.Box({lw * 0.5f, 0.06f, 0}, {lw, 0.12f, 0.05f}, alu);
        leaf.Box({0.03f, 1.05f, 0}, {0.06f, 2.1f, 0.05f}, alu);
        leaf.Box({lw - 0.03f, 1.05f, 0}, {0.06f, 2.1f, 0.05f}, alu);
        leaf.Box({lw - 0.1f, 1.0f, l.handleSide * 0.05f}, {0.03f, 0.3f, 0.03f}, Paint(Tone::SteelDark));
        leaf.SetSlot(1);
        leaf.Grid({0.06f, 2.0f, 0}, {lw - 0.12f, 0, 0}, {0, -1.88f, 0}, 1, 1, Color::White());
        AddMesh(doorLeaf, "Leaf", leaf, {0, 0, 0}, {0, 0, 0}, {LitMaterial(), glass});
        AddSolids(doorLeaf, SolidKind::Static, {{{lw * 0.5f, 1.05f, 0}, {lw, 2.1f, 0.05f}}});
    }
}

void Fittings(GameObject* cafe) {
    const Color grey = Paint(Tone::Steel, -0.1f);
    // Router high on the east wall, by the operator.
    AddMesh(cafe, "Router",
            SharedMesh(
                "Cafe/Router",
                [](MeshBuilder& b) {
                    b.Box({0, 0, 0}, {0.28f, 0.05f, 0.18f}, Paint(Tone::PlasterWhite), 0.015f);
                    for (float x : {-0.1f, 0.0f, 0.1f})
                        b.Cylinder({x, 0.02f, 0.08f}, 0.008f, 0.2f, Paint(Tone::Charcoal), 6);
                    for (int i = 0; i < 4; ++i)
                        b.Box({-0.09f + 0.06f * float(i), 0, -0.092f}, {0.02f, 0.01f, 0.004f}, Paint(Tone::AccentTeal));
                    b.Box({0, -0.04f, 0.02f}, {0.3f, 0.03f, 0.22f}, Paint(Tone::Wood));
                }),
            Local("Router"), {0, StreetSpot("Router").yaw, 0});
    // The fuse box by the door.
    AddMesh(cafe, "FuseBox",
            SharedMesh("Cafe/FuseBox",
                       [grey](MeshBuilder& b) {
                           b.Box({0, 0, 0}, {0.4f, 0.5f, 0.12f}, grey, 0.02f);
                           b.Box({0, 0, -0.065f}, {0.34f, 0.44f, 0.01f}, Shade(grey, 0.1f));
                           b.Box({0.12f, 0, -0.075f}, {0.03f, 0.08f, 0.02f}, Paint(Tone::Charcoal));
                           b.Box({0, 0.12f, -0.072f}, {0.14f, 0.1f, 0.005f}, Paint(Tone::AccentYellow));
                           b.Beam({0, 0.25f, 0.02f}, {0, 1.05f, 0.02f}, 0.035f, Paint(Tone::PlasterWhite, -0.1f));
                       }),
            Local("FuseBox"), {0, StreetSpot("FuseBox").yaw, 0});
    // A water dispenser with its upturned gallon bottle, in the corner behind the desk.
    GameObject* water = AddMesh(
        cafe, "WaterDispenser",
        SharedMesh("Cafe/WaterDispenser",
                   [](MeshBuilder& b) {
                       b.Box({0, 0.5f, 0}, {0.32f, 1.0f, 0.32f}, Paint(Tone::PlasterWhite), 0.03f);
                       b.Box({0, 0.7f, -0.165f}, {0.24f, 0.22f, 0.01f}, Paint(Tone::Steel, -0.2f));
                       b.Box({-0.06f, 0.76f, -0.18f}, {0.03f, 0.05f, 0.03f}, Paint(Tone::AccentBlue));
                       b.Box({0.06f, 0.76f, -0.18f}, {0.03f, 0.05f, 0.03f}, Paint(Tone::AccentRed));
                       const std::array bottle{Vector2{0.05f, 1.0f},  Vector2{0.06f, 1.08f}, Vector2{0.15f, 1.16f},
                                               Vector2{0.16f, 1.42f}, Vector2{0.12f, 1.5f},  Vector2{0.0f, 1.52f}};
                       b.Lathe(bottle, Paint(Tone::Water, 0.25f), 14);
                       b.DarkenNearGround(0, 0.5f, 0.3f);
                   }),
        {4.4f, 0, 5.4f});
    AddSolids(water, SolidKind::Static, {{{0, 0.75f, 0}, {0.34f, 1.5f, 0.34f}}});
    CastBlobShadow(water);
    // The cafe's own posters on the west wall between the fuse box and the jukebox, each a picture
    // of its own.
    const auto T = [](Tone t, float s = 0) { return Paint(t, s); };
    const std::array<PosterArt, 3> walls{{
        {"cafe-wall-1", PictureShape::Portrait, 2, T(Tone::AccentTeal, -0.2f), T(Tone::AccentOrange),
         T(Tone::AccentYellow), "MABAR MALAM"},
        {"cafe-wall-2", PictureShape::Portrait, 9, T(Tone::Lilac, -0.1f), T(Tone::Charcoal, 0.1f), T(Tone::WindowGlow),
         "KOTA NEON"},
        {"cafe-wall-3", PictureShape::Portrait, 6, T(Tone::AccentBlue, -0.1f), T(Tone::PlasterWhite),
         T(Tone::PaddyGreen), "PIALA WARNET"},
    }};
    for (std::size_t i = 0; i < walls.size(); ++i) {
        auto m = std::make_shared<kv::Material>();
        m->name = "Poster";
        m->mainTexture = PaintPoster(walls[i]);
        m->tiling = {1.0f / 0.6f, -1.0f / 0.8f};
        m->offset = {0, 1};
        MeshBuilder p;
        p.Grid({0, 0.8f, 0}, {0.6f, 0, 0}, {0, -0.8f, 0}, 1, 1, Color::White());
        AddMesh(cafe, "Poster", p, {-4.77f, 1.3f, 1.9f + 0.95f * float(i)}, {0, -90, 0}, {m});
    }
}

// The arch between the rooms: piers at its sides, its head above.
constexpr float kPier = 0.6f, kArch = 2.6f, kT = 0.2f;
float ArchHalfWidth() { return kWidth * 0.5f - 0.2f - kPier; }

// The divider between the rooms: a wide arch whose opening the wall unlock fills until it is
// bought. The wall is an obstacle cut from the walkable mesh, so that once it is hidden people
// walk on into the second room. Returns the wall.
GameObject* Divider(GameObject* cafe) {
    const float inner = kWidth * 0.5f - 0.2f, open = ArchHalfWidth();
    MeshBuilder arch;
    for (float sx : {-1.0f, 1.0f})
        arch.Box({sx * (inner - kPier * 0.5f), kCeiling * 0.5f, kDivider}, {kPier, kCeiling, kT}, Color::White(), 0, 3);
    arch.Box({0, (kArch + kCeiling) * 0.5f, kDivider}, {2 * open, kCeiling - kArch, kT}, Color::White(), 0, 4);
    // Shaded towards the ceiling and the side walls as the rooms' linings are, or the lamps on
    // either side would light its head brighter than any wall.
    arch.DarkenInside(kv::Bounds::FromMinMax({-inner, 0, 0.2f}, {inner, kCeiling, kDepth - 0.2f}), 1.2f, 0.45f);
    // The piers' inner faces are the walls turning into the opening, lit by the lamps of both
    // rooms at once: shaded as a corner is, or they read as bright strips either side of it.
    arch.DarkenInside(kv::Bounds::FromMinMax({-open, 0, kDivider - kT * 0.5f}, {open, kArch, kDivider + kT * 0.5f}),
                      0.3f, 0.25f);
    GameObject* a = AddMesh(cafe, "Wall.Divider", arch, {0, 0, 0}, {0, 0, 0},
                            {OwnPaint("Paint/Wall.Divider", Paint(Tone::Cream, -0.12f))});
    a->SetLayer(layer::Wall);
    AddSolids(a, SolidKind::Static,
              {{{-(inner - kPier * 0.5f), kCeiling * 0.5f, kDivider}, {kPier, kCeiling, kT}},
               {{inner - kPier * 0.5f, kCeiling * 0.5f, kDivider}, {kPier, kCeiling, kT}},
               {{0, (kArch + kCeiling) * 0.5f, kDivider}, {2 * open, kCeiling - kArch, kT}}});

    // The wall that goes is a plywood partition, so it reads as temporary. Nothing hangs on it: it
    // is not on the wall layer. It reaches into the arch's head, so no seam shows along its top.
    MeshBuilder wall;
    const Color ply = Paint(Tone::Wood, 0.3f);
    wall.Box({0, (kArch + 0.04f) * 0.5f, 0}, {2 * open, kArch + 0.04f, kT * 0.8f}, ply, 0, 4);
    for (int i = 1; i < 7; ++i)
        for (float side : {-1.0f, 1.0f})
            wall.OpenBox({-open + 2 * open * float(i) / 7.0f, kArch * 0.5f, side * kT * 0.4f}, {0.03f, kArch, 0.01f},
                         Shade(ply, -0.25f), side < 0 ? MeshBuilder::kNegZ : MeshBuilder::kPosZ);
    wall.DarkenNearGround(0, 0.8f, 0.35f);
    wall.Mottle(0.05f, 0.5f);
    GameObject* w = AddMesh(cafe, "UnlockWallKavelo", wall, {0, 0, kDivider});
    auto* solid = w->AddComponent<kv::BoxCollider>();
    solid->center = {0, kArch * 0.5f, 0};
    solid->size = {2 * open, kArch, kT};
    auto* cut = w->AddComponent<kv::NavMeshObstacle>();
    cut->center = solid->center;
    cut->size = solid->size;
    // A notice on it tells the player there is more to the cafe.
    AddBoard(w, "SEGERA DIBUKA", Paint(Tone::AccentBlue, -0.1f), Paint(Tone::AccentYellow, 0.2f),
             {0, 1.3f, -kT * 0.4f - 0.012f}, 0, 2.4f, 0.48f);
    return w;
}

// Stacked boxes: the room is a store until it is opened. They belong to the wall, so the wall
// unlock clears them with it and a cafe loaded with the unlock owned never shows them.
void SecondRoomStock(GameObject* wall) {
    GameObject* room = AddNode(wall, "SecondRoomStock", {0, 0, -kDivider});
    for (int i = 0; i < 4; ++i) {
        GameObject* box =
            AddNode(room, "Carton", {3.2f + float(i % 2) * 0.05f, 0.4f * float(i / 2), 11.2f - 0.5f * float(i % 2)},
                    {0, float(i) * 7.0f, 0});
        AddMesh(box, "Mesh", SharedMesh("Cafe/Carton", [](MeshBuilder& b) {
                    b.Box({0, 0.2f, 0}, {0.6f, 0.4f, 0.45f}, Paint(Tone::Wood, 0.2f), 0.01f);
                    b.Box({0, 0.4f, 0}, {0.62f, 0.01f, 0.08f}, Paint(Tone::Wood, -0.2f));
                }));
        AddSolids(box, SolidKind::SmallDynamic, {{{0, 0.2f, 0}, {0.6f, 0.4f, 0.45f}}}, 3);
    }
}

}  // namespace

bool PaintCafeName(std::string_view name) {
    GameObject* sign = kv::RT().Find("Street/Cafe/NameSign");
    auto* r = sign ? sign->GetComponent<kv::MeshRenderer>() : nullptr;
    if (!r || !r->sharedMaterial()) return false;
    r->sharedMaterial()->mainTexture = PaintCafeSign(name);
    return true;
}

GameObject* BuildCafe(GameObject* parent) {
    const Spot& spot = StreetSpot("Cafe");
    GameObject* cafe = AddNode(parent, "Cafe", spot.position, {0, spot.yaw, 0});
    Shell(cafe);
    Room(cafe, ".First", 0.2f, kDivider - 0.1f, Paint(Tone::Cream, 0.2f), true);
    Room(cafe, ".Second", kDivider + 0.1f, kDepth - 0.2f, Paint(Tone::Apricot, 0.3f), false);
    // The sill under the wall between the rooms is lit with them: in the shell it took the street's
    // light and showed as a dark seam by night once the wall was gone.
    MeshBuilder sill;
    sill.Box({0, 0.01f, kDivider}, {kWidth - 0.2f, 0.02f, 0.2f}, Paint(Tone::TileDark, -0.2f));
    AddMesh(cafe, "Sill", sill);
    GameObject* wall = Divider(cafe);
    SecondRoomStock(wall);
    Fittings(cafe);
    // Both rooms, floor to ceiling: the lamps light the seats and the walls, not the street.
    KeepLightIn(cafe, {-kWidth * 0.5f + 0.2f, -0.1f, 0.2f}, {kWidth * 0.5f - 0.2f, kCeiling + 0.1f, kDepth - 0.2f});
    // Each room hides what its walls hide. The boxes are the linings' inside, so the street is seen
    // only through the door and the front windows (the back windows are lit panes behind the
    // second room's lining), and one room from the other through the arch, once the wall is gone.
    const float inner = kWidth * 0.5f - 0.2f, y0 = -0.1f, y1 = kCeiling + 0.1f;
    const kv::Bounds arch =
        kv::Bounds::FromMinMax({-ArchHalfWidth(), 0, kDivider - 0.15f}, {ArchHalfWidth(), kArch, kDivider + 0.15f});
    kv::LightRoom* first =
        WallsOnly(cafe, "Room.First", {-inner, y0, 0.2f}, {inner, y1, kDivider},
                  {FrontOpening(DoorOpening(), -0.1f, 0.25f), FrontOpening(kWindows[0], -0.1f, 0.25f),
                   FrontOpening(kWindows[1], -0.1f, 0.25f), arch});
    kv::LightRoom* second = WallsOnly(cafe, "Room.Second", {-inner, y0, kDivider}, {inner, y1, kDepth - 0.2f}, {arch});
    for (kv::LightRoom* room : {first, second}) room->openings.back().shutBy = kv::Ref<GameObject>(wall);
    for (float x : {-2.5f, 2.5f}) CeilingLamp(cafe, "CeilingLamp", {x, kCeiling, 3.4f}, 1.2f);
    // The second room's lamp comes on with the wall unlock.
    CeilingLamp(cafe, "UnlockLampu", {0, kCeiling, 9.6f}, 1.0f)->SetActive(false);
    // A doormat and the terrace stools outside.
    AddMesh(cafe, "Doormat",
            SharedMesh("Cafe/Doormat",
                       [](MeshBuilder& b) {
                           b.Box({0, 0.01f, 0}, {kDoorWidth - 0.1f, 0.02f, 0.6f}, Paint(Tone::Brick, -0.2f), 0.005f);
                       }),
            {Local("CafeDoor").x, 0, -0.45f});
    // The stools stand west of the way in, by the guard's post.
    PlaceStool(cafe, {-4.45f, 0, -0.6f}, Paint(Tone::AccentRed));
    PlaceStool(cafe, {-4.55f, 0, -1.2f}, Paint(Tone::AccentBlue));
    return cafe;
}

}  // namespace kav::content
