#include "content/story/StoryPlaces.hpp"

#include "content/kit/GameLayers.hpp"
#include "content/kit/Palette.hpp"
#include "content/kit/Picture.hpp"
#include "content/kit/Props.hpp"
#include "content/places/Buildings.hpp"
#include "content/places/Signs.hpp"
#include "content/places/Spots.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Light.hpp"
#include "game/story/chapter1/PintuKaveloMusangScript.hpp"

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace kav::content {

using namespace kv;

namespace {

// A house's door opening: 1 m by 2.1, its leaf set back in a 0.2 m wall whose face is at z 0.
constexpr float kDoorW = 1.0f, kDoorH = 2.1f;

// The leaf of the rival's door, plank by plank; `damage` 0 is whole, 1 cracked, 2 holed.
void DoorLeaf(MeshBuilder& b, int damage) {
    const Color wood = Paint(Tone::Wood, -0.25f), dark = Paint(Tone::WoodDark, -0.2f);
    constexpr int kPlanks = 5;
    const float w = kDoorW / float(kPlanks);
    for (int i = 0; i < kPlanks; ++i) {
        const float x = -kDoorW * 0.5f + w * (float(i) + 0.5f);
        const bool holed = damage >= 2 && (i == 2 || i == 3);
        if (holed) {  // punched through at chest height: the dark inside shows
            b.Box({x, 0.55f, 0.1f}, {w - 0.01f, 1.1f, 0.05f}, Shade(wood, 0.05f * float(i % 2)));
            b.Box({x, 1.95f, 0.1f}, {w - 0.01f, 0.3f, 0.05f}, Shade(wood, 0.05f * float(i % 2)));
            continue;
        }
        b.Box({x, kDoorH * 0.5f, 0.1f}, {w - 0.01f, kDoorH, 0.05f}, Shade(wood, 0.05f * float(i % 2)));
    }
    for (float y : {0.4f, 1.7f}) b.Box({0, y, 0.06f}, {kDoorW - 0.04f, 0.12f, 0.04f}, dark);  // the ledgers
    if (damage >= 1)  // splits running down from the blows
        for (float x : {-0.25f, 0.12f})
            b.Beam({x, 1.5f, 0.07f}, {x + 0.08f, 0.9f, 0.07f}, 0.02f, Paint(Tone::Charcoal, -0.5f));
    if (damage >= 2) {  // a plank hangs off one nail, splinters on the ground
        b.PushTransform({0.28f, 1.5f, 0.03f}, {0, 0, 28});
        b.Box({0, -0.35f, 0}, {0.18f, 0.7f, 0.04f}, wood);
        b.PopTransform();
        for (float x : {-0.2f, 0.3f}) b.Box({x, 0.02f, -0.25f}, {0.3f, 0.03f, 0.06f}, wood);
    }
    // The rival's padlock and chain, and its "closed" card, while the leaf still hangs.
    b.Box({0.36f, 1.05f, 0.015f}, {0.08f, 0.1f, 0.04f}, Paint(Tone::Steel, -0.1f), 0.01f);
    b.Beam({0.2f, 1.15f, 0.01f}, {0.45f, 1.2f, 0.01f}, 0.015f, Paint(Tone::Steel));
}

// The dark inside of the rival cafe behind its doorway, in front of the house's own leaf.
void DarkDoorway(MeshBuilder& b) {
    b.Box({0, kDoorH * 0.5f, 0.11f}, {kDoorW, kDoorH, 0.02f}, Paint(Tone::Charcoal, -0.55f));
}

// The broken door: the doorway's dark inside, the leaf flat on the step in pieces, bags showing.
void BrokenDoor(MeshBuilder& b) {
    const Color wood = Paint(Tone::Wood, -0.25f);
    b.PushTransform({0.1f, 0.03f, -0.85f}, {0, 10, 0});  // the leaf, split, flat on the pavement
    for (int i = 0; i < 4; ++i)
        b.PushTransform({0.05f * float(i % 2), 0, -0.2f * float(i)}, {0, float(i * 7 - 10), 0}),
            b.Box({0, 0, 0}, {0.95f - 0.12f * float(i % 3), 0.05f, 0.18f}, wood), b.PopTransform();
    b.PopTransform();
    b.PushTransform({0.45f, 0.6f, 0.04f}, {0, 0, -14});
    b.Box({0, 0, 0}, {0.17f, 1.2f, 0.05f}, wood);  // one plank still leaning in the frame
    b.PopTransform();
    b.Sphere({-0.2f, 0.18f, 0.12f}, {0.22f, 0.18f, 0.12f}, Paint(Tone::Charcoal, -0.3f), 4, 8);
}

GameObject* RivalDoor(GameObject* parent) {
    const Spot& spot = StreetSpot("RivalCafeDoor");
    const Vector3 front{spot.position.x, 0, StreetSpot("RivalCafe").position.z};
    GameObject* door = AddNode(parent, "RivalDoor", front);
    door->SetLayer(layer::InteractableNPC);
    door->SetTag(kRivalDoorTag);
    auto* box = door->AddComponent<BoxCollider>();
    box->size = {kDoorW, kDoorH, 0.3f};
    box->center = {0, kDoorH * 0.5f, 0};
    auto* rules = door->AddComponent<PintuKaveloMusangScript>();
    rules->hitToBreak = 6;
    rules->coll = box;
    // The rival's rubbish, spilled over the pavement before the door when it breaks.
    for (int i = 0; i < 6; ++i) {
        const Vector3 at = front + Vector3(-1.2f + 0.5f * float(i), 0.25f, -0.8f - 0.45f * float(i % 2));
        rules->_objectsToSpawn.push_back({"TrashBag", at, math::Euler(0, 40.0f * float(i), 0), ""});
    }
    for (int stage = 0; stage < 4; ++stage) {
        MeshBuilder b;
        DarkDoorway(b);
        if (stage == 0)
            BrokenDoor(b);
        else
            DoorLeaf(b, 3 - stage);
        b.DarkenNearGround(0, 0.6f, 0.3f);
        GameObject* model = AddMesh(door, "Door" + std::to_string(stage), b);
        model->SetActive(stage == 3);
        rules->doors[std::size_t(stage)] = model;
    }
    // The rival's "closed" card on the leaf.
    GameObject* card = AddBoard(door, "TUTUP", Paint(Tone::PlasterWhite, -0.1f), Paint(Tone::AccentRed, -0.1f),
                                {-0.05f, 1.5f, 0.03f}, 0, 0.55f, 0.11f);
    card->transform().SetParent(&door->transform().Find("Door3")->gameObject().transform(), true);
    return door;
}

// A paper notice of a few lines, width × height metres, facing -z in its parent; its back is the
// wall it is pasted on.
GameObject* Notice(GameObject* parent, const std::string& name, std::initializer_list<std::string_view> lines,
                   float width, float height, Color paper, Color ink, Vector3 at) {
    const int px = int(width * 400), py = int(height * 400);
    const std::vector<std::string> rows(lines.begin(), lines.end());
    auto material = TexturedMaterial("Story/Notice/" + name, [=] {
        Picture p(px, py, Shade(paper, -0.25f));
        p.RoundedRect(4, 4, float(px - 8), float(py - 8), 6, paper);
        const float row = float(py - 16) / float(rows.size());
        float y = 8;
        for (const std::string& line : rows) {
            p.Letter(line, 10, y, float(px - 20), row, row * 0.8f, ink);
            y += row;
        }
        return p.ToTexture("Notice/" + name);
    });
    material->tiling = {1.0f / width, -1.0f / height};
    material->offset = {0, 1};
    MeshBuilder face;
    face.Grid({-width * 0.5f, height, 0}, {width, 0, 0}, {0, -height, 0}, 1, 1, Color::White());
    return AddMesh(parent, name, face, at, {0, 0, 0}, {material});
}

// Boards nailed across the neighbours' door and the mayor's notice: the house is his to sell.
GameObject* NeighbourDoor(GameObject* parent) {
    const Spot& spot = StreetSpot("QuestWalls");
    GameObject* door = AddNode(parent, "NeighbourDoor", spot.position, {0, spot.yaw, 0});
    MeshBuilder b;
    const Color board = Paint(Tone::Wood, 0.05f);
    for (const auto& [y, tilt] : {std::pair{0.6f, 8.0f}, std::pair{1.25f, -6.0f}, std::pair{1.8f, 4.0f}}) {
        b.PushTransform({0, y, 0.03f}, {0, 0, tilt});
        b.Box({0, 0, 0}, {1.3f, 0.16f, 0.04f}, board, 0.01f);
        for (float x : {-0.55f, 0.55f}) b.Sphere({x, 0, -0.022f}, Vector3(0.012f), Paint(Tone::Steel), 2, 4);
        b.PopTransform();
    }
    AddMesh(door, "Boards", b);
    Notice(door, "ForSale", {"DIJUAL", "HUB. PAK WALI"}, 0.6f, 0.36f, Paint(Tone::PlasterWhite, -0.05f),
           Paint(Tone::AccentRed, -0.15f), {0, 1.3f, -0.005f});
    return door;
}

// A lamp post of the fair ground with its bulb, lit at night by the street's lamps.
void FairLamp(GameObject* arena, Vector3 at) {
    GameObject* lamp = AddMesh(arena, "Lamp",
                               SharedMesh("Story/FairLamp",
                                          [](MeshBuilder& b) {
                                              b.Cylinder({0, 0, 0}, 0.06f, 4.2f, Paint(Tone::Wood, -0.2f), 6);
                                              b.Box({0, 4.2f, 0}, {0.5f, 0.05f, 0.05f}, Paint(Tone::WoodDark));
                                              b.SetSlot(1);
                                              b.Sphere({0, 4.05f, 0}, Vector3(0.12f), Color::White(), 4, 8);
                                          }),
                               at, {0, 0, 0}, {LitMaterial(), GlowMaterial(Paint(Tone::LampWarm, 0.5f))});
    auto* light = AddNode(lamp, "Light", {0, 3.9f, 0})->AddComponent<Light>();
    light->type = LightType::Point;
    light->color = Paint(Tone::LampWarm);
    light->intensity = 1.6f;
    light->range = 16;
    CastBlobShadow(lamp);
}

// The first arena, dressed as the field where the mayor holds his rallies: trampled earth inside
// a bamboo fence, his stage with its banner at the north end, bunting and lamps round it.
GameObject* MayorArena(GameObject* parent) {
    const Spot& spot = StreetSpot("Arena1");
    constexpr float kHalf = 12;
    GameObject* arena = AddNode(parent, "MayorArena", spot.position);
    MeshBuilder ground;
    ground.Box({0, 0.02f, 0}, {2 * kHalf, 0.04f, 2 * kHalf}, Paint(Tone::Soil, 0.1f), 0, 12);
    ground.Mottle(0.08f, 1.3f);
    GameObject* field = AddMesh(arena, "Ground", ground);
    field->SetLayer(layer::Ground);
    AddSolids(field, SolidKind::Static, {{{0, 0.02f, 0}, {2 * kHalf, 0.04f, 2 * kHalf}}});

    MeshBuilder fence;
    const Color bamboo = Paint(Tone::Wood, 0.2f);
    for (int side = 0; side < 4; ++side) {
        fence.PushTransform({0, 0, 0}, {0, 90.0f * float(side), 0});
        for (float x = -kHalf; x <= kHalf; x += 2.0f) fence.Cylinder({x, 0, kHalf}, 0.05f, 1.1f, bamboo, 6);
        for (float y : {0.45f, 0.95f}) fence.Beam({-kHalf, y, kHalf}, {kHalf, y, kHalf}, 0.06f, bamboo);
        fence.PopTransform();
    }
    fence.DarkenNearGround(0, 0.4f, 0.3f);
    AddMesh(arena, "Fence", fence);

    // The stage: a plank platform on trestles, a backdrop frame and the banner.
    MeshBuilder stage;
    const Vector3 at{0, 0, kHalf - 2.2f};
    stage.Box(at + Vector3(0, 0.45f, 0), {6.0f, 0.12f, 2.6f}, Paint(Tone::Wood), 0.02f);
    stage.Box(at + Vector3(0, 0.2f, -1.28f), {6.0f, 0.4f, 0.04f}, Paint(Tone::AccentRed, -0.1f));  // the skirt
    for (float x : {-2.8f, 2.8f})
        for (float z : {-1.1f, 1.1f}) stage.Box(at + Vector3(x, 0.2f, z), {0.12f, 0.4f, 0.12f}, Paint(Tone::WoodDark));
    for (float x : {-2.9f, 2.9f}) stage.Cylinder(at + Vector3(x, 0.5f, 1.2f), 0.06f, 3.4f, Paint(Tone::SteelDark), 6);
    stage.Beam(at + Vector3(-2.9f, 3.9f, 1.2f), at + Vector3(2.9f, 3.9f, 1.2f), 0.08f, Paint(Tone::SteelDark));
    stage.Box(at + Vector3(0, 2.45f, 1.26f), {5.8f, 2.9f, 0.04f}, Paint(Tone::AccentRed, -0.3f));  // the banner's back
    for (float x : {-2.2f, 2.2f}) {  // a loudspeaker either side
        stage.Box(at + Vector3(x, 0.51f + 0.45f, 0.7f), {0.5f, 0.9f, 0.45f}, Paint(Tone::Charcoal, -0.2f), 0.03f);
        stage.PushTransform(at + Vector3(x, 1.05f, 0.47f), {-90, 0, 0});
        stage.Cylinder({0, 0, 0}, 0.17f, 0.01f, Paint(Tone::SteelDark, -0.3f), 12);
        stage.PopTransform();
    }
    stage.DarkenNearGround(0, 0.5f, 0.35f);
    GameObject* platform = AddMesh(arena, "Stage", stage);
    AddSolids(platform, SolidKind::Static, {{at + Vector3(0, 0.25f, 0), {6.0f, 0.5f, 2.6f}}});
    Notice(arena, "Banner", {"PILIH LAGI", "PAK WALI MAJEK!"}, 5.4f, 2.0f, Paint(Tone::AccentRed, -0.05f),
           Paint(Tone::PlasterWhite), at + Vector3(0, 1.3f, 1.23f));

    // Bunting on lamp posts at the corners, strung to the stage.
    MeshBuilder flags;
    const std::array posts{Vector3{-kHalf + 0.6f, 0, -kHalf + 0.6f}, Vector3{kHalf - 0.6f, 0, -kHalf + 0.6f},
                           Vector3{kHalf - 0.6f, 0, kHalf - 0.6f}, Vector3{-kHalf + 0.6f, 0, kHalf - 0.6f}};
    for (std::size_t i = 0; i < posts.size(); ++i) {
        FairLamp(arena, posts[i]);
        const Vector3 from = posts[i] + Vector3(0, 3.6f, 0), to = posts[(i + 1) % posts.size()] + Vector3(0, 3.6f, 0);
        flags.Sag(from, to, 0.8f, 0.015f, Paint(Tone::Charcoal), 10);
        for (int k = 1; k < 16; ++k) {
            const float t = float(k) / 16.0f;
            const Vector3 p = from + (to - from) * t + Vector3(0, -0.8f * 4 * t * (1 - t) - 0.02f, 0);
            flags.PushTransform(p, {180, 0, 0});  // a pennant hangs point down
            flags.Cone({0, 0, 0}, 0.1f, 0.18f, k % 2 ? Paint(Tone::AccentRed) : Paint(Tone::PlasterWhite), 3);
            flags.PopTransform();
        }
    }
    AddMesh(arena, "Bunting", flags);
    return arena;
}

// The mayor's office on the square: a white two-storey hall behind a porch of four columns, its
// name over the steps and his portrait beside the door.
GameObject* MayorOffice(GameObject* parent) {
    const Spot& spot = StreetSpot("MayorOffice");
    const Color trim = Paint(Tone::AccentTeal, -0.25f);
    GameObject* office = BuildHouse(parent, "MayorOffice",
                                    {.width = 11,
                                     .floors = 2,
                                     .windows = {-3.4f, -1.8f, 1.8f, 3.4f},
                                     .plaster = Paint(Tone::PlasterWhite, -0.04f),
                                     .trim = trim,
                                     .roof = Paint(Tone::TerracottaDark, 0.05f)},
                                    spot.position, spot.yaw);
    MeshBuilder porch;
    const Color stone = Paint(Tone::PlasterWhite, -0.14f), column = Paint(Tone::PlasterWhite, 0.02f);
    porch.Box({0, 0.08f, -1.1f}, {6.4f, 0.16f, 2.2f}, stone, 0.02f);
    porch.Box({0, 0.04f, -2.35f}, {3.0f, 0.08f, 0.4f}, Shade(stone, -0.05f), 0.02f);  // the step
    for (float x : {-2.9f, -1.3f, 1.3f, 2.9f}) {
        porch.Box({x, 0.22f, -1.9f}, {0.42f, 0.12f, 0.42f}, stone, 0.02f);
        porch.Cylinder({x, 0.28f, -1.9f}, 0.16f, 3.0f, column, 10);
        porch.Box({x, 3.32f, -1.9f}, {0.42f, 0.1f, 0.42f}, stone, 0.02f);
    }
    porch.Box({0, 3.5f, -1.1f}, {6.8f, 0.26f, 2.4f}, trim, 0.03f);  // the porch's roof
    porch.PushTransform({0, 0, -2.28f}, {0, 90, 0});                // the pediment over the steps
    Gable(porch, 0, 6.8f, 0, 3.63f, 0.9f, Paint(Tone::PlasterWhite));
    porch.PopTransform();
    porch.DarkenNearGround(0, 0.6f, 0.3f);
    GameObject* front = AddMesh(office, "Porch", porch);
    AddSolids(front, SolidKind::Static,
              {{{-2.9f, 1.6f, -1.9f}, {0.4f, 3.2f, 0.4f}},
               {{-1.3f, 1.6f, -1.9f}, {0.4f, 3.2f, 0.4f}},
               {{1.3f, 1.6f, -1.9f}, {0.4f, 3.2f, 0.4f}},
               {{2.9f, 1.6f, -1.9f}, {0.4f, 3.2f, 0.4f}}});
    AddBoard(office, "KANTOR WALI KOTA", trim, Paint(Tone::PlasterWhite), {0, 3.38f, -2.33f}, 0, 1.2f, 0.24f);
    // His portrait, smiling, beside the door: the black peci, the moustache and the sash.
    auto portrait = TexturedMaterial("Story/MayorPortrait", [] {
        Picture p(200, 260, Paint(Tone::Gold, -0.15f));
        p.RoundedRect(10, 10, 180, 240, 4, Paint(Tone::Sky, -0.1f));
        p.Ellipse(100, 210, 70, 50, Paint(Tone::Soil, 0.02f));  // the khaki shoulders
        p.Line(60, 175, 130, 250, 14, Paint(Tone::AccentRed));
        p.Line(70, 168, 140, 243, 10, Paint(Tone::PlasterWhite));
        p.Ellipse(100, 110, 50, 56, Paint(Tone::Skin));
        p.RoundedRect(52, 40, 96, 36, 6, Paint(Tone::Charcoal, -0.45f));  // the peci
        for (float x : {82.0f, 118.0f}) p.Circle(x, 105, 6, Paint(Tone::Charcoal, -0.4f));
        p.RoundedRect(72, 128, 56, 11, 5, Paint(Tone::HairBlack));  // the moustache
        p.Line(84, 146, 116, 146, 4, Paint(Tone::TerracottaDark, -0.3f));
        return p.ToTexture("MayorPortrait");
    });
    portrait->tiling = {1.0f / 0.46f, -1.0f / 0.6f};
    portrait->offset = {0, 1};
    MeshBuilder frame;
    frame.Grid({-0.23f, 0.6f, 0}, {0.46f, 0, 0}, {0, -0.6f, 0}, 1, 1, Color::White());
    AddMesh(office, "Portrait", frame, {-0.9f, 1.25f, -0.01f}, {0, 0, 0}, {portrait});
    return office;
}

}  // namespace

GameObject* BuildStoryPlaces(GameObject* street) {
    GameObject* story = AddNode(street, "Story1");
    MayorOffice(story);
    RivalDoor(story);
    NeighbourDoor(story);
    MayorArena(story);
    return story;
}

}  // namespace kav::content
