#include "content/places/PolicePost.hpp"
#include "content/kit/KitNames.hpp"

#include "content/kit/GameLayers.hpp"
#include "content/kit/Palette.hpp"
#include "content/kit/Props.hpp"
#include "content/places/Buildings.hpp"
#include "content/places/Signs.hpp"
#include "content/places/Spots.hpp"
#include "content/places/StreetProps.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/LightRoom.hpp"
#include "engine/render/Renderer.hpp"

namespace kav::content {

namespace {

// The post's frame: its front (the door) at z 0 facing -z, the square before it, the town's
// edge close behind. The cell takes the east end behind the bars at x = kBars.
constexpr float kW = 9, kD = 4.6f, kH = 3.4f, kCeiling = 3.0f, kRise = 1.3f, kT = 0.2f;
constexpr float kBars = 0.9f;
constexpr Opening kDoor{-0.55f, 0.55f, 0, 2.1f};
const kv::Bounds kInside = kv::Bounds::FromMinMax({-kW * 0.5f + kT, 0, kT}, {kW * 0.5f - kT, kCeiling, kD - kT});

Vector3 Local(std::string_view spot) { return SpotInFrameOf("PolicePost", spot); }

// White plaster with the police's navy band at the foot and under the eaves, a tile roof and
// the lettered board over the door.
void Shell(GameObject* post) {
    const Color plaster = Paint(Tone::PlasterWhite, -0.06f), navy = Paint(Tone::Denim, -0.45f);
    MeshBuilder b;
    WallWithOpenings(b, -kW * 0.5f, kW * 0.5f, 0, kH, kT * 0.5f, kT, {kDoor}, plaster);
    b.Box({-kW * 0.5f + kT * 0.5f, kH * 0.5f, kD * 0.5f}, {kT, kH, kD - 2 * kT}, plaster, 0, 4);
    b.Box({kW * 0.5f - kT * 0.5f, kH * 0.5f, kD * 0.5f}, {kT, kH, kD - 2 * kT}, plaster, 0, 4);
    b.Box({0, kH * 0.5f, kD - kT * 0.5f}, {kW, kH, kT}, plaster, 0, 4);
    // The band along the foot of the front and the trim under the eaves.
    for (const auto& [x0, x1] : {std::pair{-kW * 0.5f, kDoor.x0 - 0.08f}, std::pair{kDoor.x1 + 0.08f, kW * 0.5f}})
        b.Box({(x0 + x1) * 0.5f, 0.35f, -0.02f}, {x1 - x0, 0.7f, 0.06f}, navy);
    b.Box({0, kH - 0.15f, -0.04f}, {kW + 0.1f, 0.3f, 0.12f}, navy, 0.02f);
    for (float x : {-kW * 0.5f + 0.12f, kW * 0.5f - 0.12f}) b.Box({x, kH * 0.5f, -0.03f}, {0.26f, kH, 0.08f}, navy);
    // The door frame, its open leaf turned in against the wall, and a step.
    b.Box({0, 2.16f, -0.02f}, {1.34f, 0.12f, 0.1f}, navy, 0.02f);
    for (float x : {kDoor.x0 - 0.06f, kDoor.x1 + 0.06f}) b.Box({x, 1.05f, -0.02f}, {0.12f, 2.1f, 0.1f}, navy, 0.02f);
    b.Box({0, 0.05f, -0.3f}, {1.6f, 0.1f, 0.6f}, Paint(Tone::Pavement, -0.1f), 0.02f);
    Gable(b, -kW * 0.5f + 0.1f, kD, kD * 0.5f, kH, kRise, plaster);
    Gable(b, kW * 0.5f - 0.1f, kD, kD * 0.5f, kH, kRise, plaster);
    b.DarkenNearGround(0, 1.2f, 0.35f);
    b.Mottle(0.03f, 0.8f);
    GutterAndDownpipes(b, kW, kH, 0.6f, kRise, kD);
    b.Roof({0, kH, kD * 0.5f}, kW, kD, kRise, 0.6f, Paint(Tone::TerracottaDark, 0.05f));
    AddMesh(post, "Shell", b)->GetComponent<kv::MeshRenderer>()->outdoors = true;
    // The board hangs between the door and the gutter, which hid its top from the square.
    AddBoard(post, "POS POLISI", Paint(Tone::Denim, -0.45f), Paint(Tone::AccentYellow, 0.15f), {0, 2.22f, -0.1f}, 0,
             3.2f, 0.62f);

    GameObject* walls = AddNode(post, "Walls");
    walls->SetLayer(layer::Wall);
    AddSolids(walls, SolidKind::Static,
              {{{-kW * 0.5f + kT * 0.5f, kH * 0.5f, kD * 0.5f}, {kT, kH, kD}},
               {{kW * 0.5f - kT * 0.5f, kH * 0.5f, kD * 0.5f}, {kT, kH, kD}},
               {{0, kH * 0.5f, kD - kT * 0.5f}, {kW, kH, kT}},
               {{(kDoor.x0 - kW * 0.5f) * 0.5f, kH * 0.5f, kT * 0.5f}, {kDoor.x0 + kW * 0.5f, kH, kT}},
               {{(kDoor.x1 + kW * 0.5f) * 0.5f, kH * 0.5f, kT * 0.5f}, {kW * 0.5f - kDoor.x1, kH, kT}},
               {{0, (2.1f + kH) * 0.5f, kT * 0.5f}, {kDoor.x1 - kDoor.x0, kH - 2.1f, kT}}});
}

// Linings face into the room: pale blue-grey plaster in the office, bare grey in the cell.
void Inside(GameObject* post) {
    const Vector3 mn = kInside.min(), mx = kInside.max();
    const Color office = Paint(Tone::Sky, 0.15f), cell = Paint(Tone::Pavement, 0.05f);
    MeshBuilder w;
    constexpr float gap = 0.01f;
    // Front, with the door left out; the cell's part is the grey of its walls.
    WallWithOpenings(w, mn.x, kBars, 0, kCeiling, mn.z + gap, 0.02f, {kDoor}, office);
    WallWithOpenings(w, kBars, mx.x, 0, kCeiling, mn.z + gap, 0.02f, {}, cell);
    w.Grid({mn.x, 0, mx.z - gap}, {0, kCeiling, 0}, {kBars - mn.x, 0, 0}, 8, 4, office);
    w.Grid({kBars, 0, mx.z - gap}, {0, kCeiling, 0}, {mx.x - kBars, 0, 0}, 6, 4, cell);
    w.Grid({mn.x + gap, 0, mn.z}, {0, kCeiling, 0}, {0, 0, mx.z - mn.z}, 6, 4, office);
    w.Grid({mx.x - gap, 0, mn.z}, {0, 0, mx.z - mn.z}, {0, kCeiling, 0}, 6, 4, cell);
    w.Box({(mn.x + kBars) * 0.5f, 0.06f, mx.z - 0.03f}, {kBars - mn.x, 0.12f, 0.04f}, Paint(Tone::Denim, -0.3f));
    w.DarkenInside(kInside, 1.0f, 0.4f);
    AddMesh(post, "Linings", w);

    // Floor tiles: a chequer in the office, bare concrete in the cell.
    MeshBuilder f;
    constexpr float tile = 0.5f;
    for (float x = mn.x; x < kBars - 0.01f; x += tile)
        for (float z = mn.z; z < mx.z - 0.01f; z += tile) {
            const bool dark = (int((x - mn.x) / tile + 0.5f) + int((z - mn.z) / tile + 0.5f)) % 2 == 1;
            f.Grid({x, 0.005f, z}, {0, 0, std::min(tile, mx.z - z)}, {std::min(tile, kBars - x), 0, 0}, 1, 1,
                   dark ? Paint(Tone::TileDark, 0.1f) : Paint(Tone::TileLight));
        }
    f.Grid({kBars, 0.005f, mn.z}, {0, 0, mx.z - mn.z}, {mx.x - kBars, 0, 0}, 7, 9, Paint(Tone::Pavement, -0.1f));
    f.DarkenInside(kInside, 0.9f, 0.45f);
    f.Mottle(0.05f, 0.5f);
    GameObject* floor = AddMesh(post, "Floor", f);
    AddSolids(floor, SolidKind::Ground,
              {{{kInside.center.x, -0.05f, kInside.center.z}, {kW - 2 * kT, 0.1f, kD - 2 * kT}}});

    MeshBuilder c;
    c.Grid({mn.x, kCeiling, mn.z}, {mx.x - mn.x, 0, 0}, {0, 0, mx.z - mn.z}, 10, 5, Paint(Tone::PlasterWhite));
    c.DarkenInside(kInside, 0.8f, 0.3f);
    GameObject* ceiling = AddMesh(post, "Ceiling", c, {0, 0, 0}, {0, 0, 0}, {GlowMaterial(Color(0.3f, 0.3f, 0.3f))});
    ceiling->SetLayer(layer::Ceiling);
}

// The bars from wall to wall with their door shut and locked, and the wall they stand for.
void Bars(GameObject* post) {
    const Vector3 mn = kInside.min(), mx = kInside.max();
    const Color steel = Paint(Tone::SteelDark, -0.1f);
    MeshBuilder b;
    for (float z = mn.z + 0.06f; z < mx.z; z += 0.14f) b.Cylinder({kBars, 0, z}, 0.018f, kCeiling, steel, 6);
    for (float y : {0.08f, 1.05f, 2.1f, kCeiling - 0.06f})
        b.Box({kBars, y, kInside.center.z}, {0.06f, 0.06f, mx.z - mn.z}, steel, 0.01f);
    // The cell's door: a frame in the bars with a padlock.
    const float door = 1.6f;
    for (float z : {door - 0.45f, door + 0.45f}) b.Box({kBars, 1.05f, z}, {0.08f, 2.1f, 0.08f}, steel, 0.01f);
    b.Box({kBars - 0.08f, 1.0f, door + 0.36f}, {0.08f, 0.12f, 0.09f}, Paint(Tone::Gold, -0.2f), 0.02f);
    AddMesh(post, "Bars", b);
    GameObject* solid = AddNode(post, "BarsWall");
    solid->SetLayer(layer::Wall);
    AddSolids(solid, SolidKind::Static, {{{kBars, kCeiling * 0.5f, kInside.center.z}, {0.12f, kCeiling, mx.z - mn.z}}});
}

// A box of the post's furniture that blocks the way.
void Solid(GameObject* parent, const char* name, const MeshBuilder& b, std::vector<SolidBox> boxes) {
    GameObject* go = AddMesh(parent, name, b);
    AddSolids(go, SolidKind::Static, std::move(boxes));
}

void Furnish(GameObject* post) {
    const Color wood = Paint(Tone::Wood, -0.1f), dark = Paint(Tone::WoodDark), steel = Paint(Tone::Steel);
    GameObject* f = AddNode(post, "Furniture");
    // The duty desk facing the door, with a telephone, a ledger and a name plate.
    MeshBuilder desk;
    desk.Box({-2.3f, 0.73f, 2.6f}, {1.5f, 0.05f, 0.7f}, wood, 0.01f);
    desk.Box({-2.3f, 0.36f, 2.26f}, {1.46f, 0.7f, 0.03f}, dark);
    for (float x : {-3.0f, -1.6f}) desk.Box({x, 0.36f, 2.6f}, {0.05f, 0.7f, 0.66f}, dark);
    desk.Box({-2.8f, 0.79f, 2.6f}, {0.2f, 0.07f, 0.16f}, Paint(Tone::Charcoal), 0.02f);  // telephone
    desk.Box({-2.8f, 0.85f, 2.6f}, {0.22f, 0.04f, 0.05f}, Paint(Tone::Charcoal, -0.2f), 0.015f);
    desk.Box({-2.1f, 0.765f, 2.65f}, {0.34f, 0.02f, 0.26f}, Paint(Tone::AccentBlue, -0.2f));  // ledger
    desk.Box({-1.9f, 0.8f, 2.32f}, {0.3f, 0.08f, 0.02f}, Paint(Tone::Gold, -0.1f));           // name plate
    Solid(f, "Desk", desk, {{{-2.3f, 0.38f, 2.6f}, {1.5f, 0.76f, 0.7f}}});
    // A chair behind it and a filing cabinet in the corner.
    MeshBuilder chair;
    chair.Box({-2.3f, 0.45f, 3.35f}, {0.45f, 0.05f, 0.45f}, dark, 0.01f);
    chair.Box({-2.3f, 0.75f, 3.56f}, {0.45f, 0.55f, 0.04f}, dark, 0.01f);
    for (float x : {-2.5f, -2.1f})
        for (float z : {3.15f, 3.55f}) chair.Box({x, 0.22f, z}, {0.04f, 0.44f, 0.04f}, steel);
    AddMesh(f, "Chair", chair);
    MeshBuilder cab;
    cab.Box({-3.95f, 0.65f, 4.05f}, {0.5f, 1.3f, 0.5f}, Paint(Tone::Steel, -0.15f), 0.02f);
    for (float y : {0.35f, 0.75f, 1.1f}) {
        cab.Box({-3.95f, y, 3.79f}, {0.44f, 0.3f, 0.02f}, Paint(Tone::Steel, 0.05f), 0.01f);
        cab.Box({-3.95f, y + 0.08f, 3.77f}, {0.12f, 0.03f, 0.03f}, Paint(Tone::SteelDark));
    }
    Solid(f, "Cabinet", cab, {{{-3.95f, 0.65f, 4.05f}, {0.5f, 1.3f, 0.5f}}});
    // A bench for visitors under the notice board; the flag in the corner.
    MeshBuilder bench;
    bench.Box({-3.2f, 0.44f, 0.45f}, {1.4f, 0.05f, 0.36f}, wood, 0.01f);
    for (float x : {-3.8f, -2.6f}) bench.Box({x, 0.21f, 0.45f}, {0.06f, 0.42f, 0.3f}, dark);
    Solid(f, "Bench", bench, {{{-3.2f, 0.23f, 0.45f}, {1.4f, 0.46f, 0.36f}}});
    MeshBuilder flag;
    flag.Cylinder({-4.05f, 0, 0.55f}, 0.12f, 0.08f, Paint(Tone::Gold, -0.2f), 10);
    flag.Cylinder({-4.05f, 0, 0.55f}, 0.02f, 2.3f, Paint(Tone::Gold), 8);
    flag.Box({-4.05f, 2.05f, 0.92f}, {0.02f, 0.3f, 0.7f}, Paint(Tone::AccentRed));
    flag.Box({-4.05f, 1.75f, 0.92f}, {0.02f, 0.3f, 0.7f}, Paint(Tone::PlasterWhite));
    AddMesh(f, "Flag", flag);
    // The notice board on the back wall: a wanted poster, a map of the town and two notes.
    MeshBuilder board;
    const float back = kD - kT - 0.03f;
    board.Box({-2.3f, 1.75f, back}, {1.6f, 0.9f, 0.03f}, Paint(Tone::Wood, 0.15f), 0.01f);
    board.Box({-2.75f, 1.78f, back - 0.02f}, {0.4f, 0.55f, 0.01f}, Paint(Tone::Cream));
    board.Box({-2.75f, 1.86f, back - 0.03f}, {0.2f, 0.22f, 0.01f}, Paint(Tone::Charcoal, 0.3f));  // the face
    board.Box({-2.75f, 1.6f, back - 0.03f}, {0.32f, 0.06f, 0.01f}, Paint(Tone::AccentRed));
    board.Box({-2.1f, 1.8f, back - 0.02f}, {0.6f, 0.45f, 0.01f}, Paint(Tone::LeafGreen, 0.3f));
    board.Box({-1.75f, 1.5f, back - 0.02f}, {0.22f, 0.2f, 0.01f}, Paint(Tone::Lemon));
    board.Box({-1.75f, 2.0f, back - 0.02f}, {0.2f, 0.22f, 0.01f}, Paint(Tone::PlasterWhite));
    AddMesh(f, "NoticeBoard", board);
    // In the cell: a concrete bench along the wall and a thin mat.
    const float wall = kInside.max().x;
    MeshBuilder bunk;
    bunk.Box({wall - 0.22f, 0.22f, 2.9f}, {0.44f, 0.44f, 2.6f}, Paint(Tone::Pavement, -0.15f), 0.02f);
    bunk.Box({wall - 0.22f, 0.46f, 2.9f}, {0.4f, 0.04f, 2.5f}, Paint(Tone::AccentBlue, -0.35f), 0.015f);
    Solid(f, "Bunk", bunk, {{{wall - 0.22f, 0.23f, 2.9f}, {0.44f, 0.46f, 2.6f}}});
}

void Lamps(GameObject* post) {
    for (float x : {-2.2f, 2.6f}) {
        GameObject* lamp =
            AddMesh(post, "Lamp",
                    SharedMesh("PolicePost/Lamp",
                               [](MeshBuilder& b) {
                                   b.Box({0, -0.03f, 0}, {1.0f, 0.05f, 0.16f}, Paint(Tone::PlasterWhite));
                                   b.SetSlot(1);
                                   b.Box({0, -0.08f, 0}, {0.9f, 0.05f, 0.06f}, Color::White());
                               }),
                    {x, kCeiling, 2.3f}, {0, 90, 0}, {LitMaterial(), GlowMaterial(Paint(Tone::LampWarm, 0.6f))});
        auto* l = AddNode(lamp, "Light", {0, -0.3f, 0})->AddComponent<kv::Light>();
        l->type = kv::LightType::Point;
        l->color = Paint(Tone::LampWarm, 0.2f);
        l->intensity = 1.2f;
        l->range = 7;
    }
    // The blue lamp over the door reads as the police's from across the square.
    GameObject* beacon =
        AddMesh(post, "Beacon",
                SharedMesh("PolicePost/Beacon",
                           [](MeshBuilder& b) {
                               b.Box({0, 0, 0}, {0.3f, 0.06f, 0.2f}, Paint(Tone::PlasterWhite));
                               b.SetSlot(1);
                               b.Sphere({0, 0.1f, 0}, Vector3(0.1f), Color::White(), 5, 8);
                           }),
                {0, 3.15f, -0.15f}, {0, 0, 0}, {LitMaterial(), GlowMaterial(Paint(Tone::AccentBlue, 0.3f))});
    beacon->GetComponent<kv::MeshRenderer>()->outdoors = true;
}

// Where the rules put people, and the spots the map gives the post.
void Marks(GameObject* post) {
    GameObject* marks = AddNode(post, "Marks");
    const Vector3 door = Local("PolicePostDoor");
    // The officer stops short of the caught player, so that his bubble reads above him.
    AddNode(marks, "Arrest", door + Vector3(0, 0, -3.4f), {0, 0, 0});
    AddNode(marks, "OfficerStart", {0, 0, 1.0f}, {0, 180, 0});
    AddNode(marks, "OfficerEnd", door + Vector3(0, 0, -1.0f), {0, 180, 0});
    AddNode(marks, "Cell", Local("Jail"), {0, -90, 0});  // facing the bars
    AddNode(marks, "Free", door, {0, 180, 0});
    AddNode(marks, "Toilet", {kInside.max().x - 0.4f, 0, kInside.min().z + 0.45f}, {0, -90, 0});
    AddNode(marks, "PayingPrisoner", {kInside.max().x - 0.22f, -0.27f, 3.5f}, {0, -90, 0});
    AddNode(marks, "AdPrisoner", {1.7f, 0, kInside.max().z - 0.5f}, {0, 180, 0});
    AddNode(marks, "DutyOfficer", {-2.3f, 0, 3.2f}, {0, 180, 0});
}

}  // namespace

GameObject* BuildPolicePost(GameObject* parent) {
    const Spot& spot = StreetSpot("PolicePost");
    GameObject* post = AddNode(parent, "PolicePost", spot.position, {0, spot.yaw, 0});
    Shell(post);
    Inside(post);
    Bars(post);
    Furnish(post);
    Lamps(post);
    Marks(post);
    // The post keeps its lamps in; the square is seen through the door alone.
    WallIn(KeepLightIn(post, kInside.min() + Vector3(0, -0.1f, 0), kInside.max() + Vector3(0, 0.1f, 0)),
           {FrontOpening(kDoor, -0.1f, kT + 0.05f)});
    PlaceScooter(post, {-2.6f, 0, -1.4f}, 100, Paint(Tone::PlasterWhite));  // the patrol's scooter
    return post;
}

}  // namespace kav::content
