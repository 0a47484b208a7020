// The cafe's fuse box by the door and the wire panel inside it, seen through a camera of its own
// over the frozen view of the dark cafe; and what a power cut does to the cafe's light.
#include "content/cafe/CafeScene.hpp"
#include "content/cafe/PowerCutLook.hpp"
#include "content/kit/GameLayers.hpp"
#include "content/kit/KitNames.hpp"
#include "content/kit/Palette.hpp"
#include "content/kit/Picture.hpp"
#include "content/kit/Props.hpp"
#include "content/places/Spots.hpp"
#include "content/screens/MainMenuWords.hpp"
#include "content/screens/Widgets.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/LightRoom.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/cafe/OnTriggerEnterElectricBox.hpp"
#include "game/cafe/Wire.hpp"

#include <array>
#include <string>
#include <vector>

namespace kav::content {

namespace {

// The panel hangs in the plane z = 0, where the wires' rules put a dragged end, far below the
// town; only its own camera sees its layer.
const Vector3 kPanelAt{0, -100, 0};
// World units. The plate's picture is 800 by 600 pixels, so 200 pixels make one unit, which ties
// the numbers in BackPlate to the positions here.
constexpr float kPanelWidth = 4.0f, kPanelHeight = 3.0f;
constexpr float kHolderX = -1.45f, kTerminalX = 1.45f;
// Heights of the four rows, top first. Index i here belongs to entry i of Kinds(), so the two
// arrays must keep the same length.
constexpr std::array<float, 4> kRows{0.9f, 0.3f, -0.3f, -0.9f};
constexpr float kEndReach = 0.32f;  // from a holder to its wire's end at rest

enum class Mark { Dot, Square, Ring, Cross };

struct WireKind {
    const char* name;
    Color color;
    Mark mark;  // so the pairs tell apart without their colours too
};

// The name goes to the holder on the left and to the post on the right, and into the plug's and
// terminal's sprite names, so the four must differ from one another.
std::array<WireKind, 4> Kinds() {
    return {{{"Red", Paint(Tone::AccentRed), Mark::Dot},
             {"Blue", Paint(Tone::AccentBlue), Mark::Square},
             {"Yellow", Paint(Tone::AccentYellow), Mark::Ring},
             {"Green", Paint(Tone::LeafGreen, 0.15f), Mark::Cross}}};
}

// The radius r is half the mark's extent for the dot, square and ring, so they fill the same box
// round the centre. The ring is a full disc with a half-dark disc of half the radius laid over it,
// so its middle shows a darkened tint of what was drawn before.
void DrawMark(Picture& p, Mark mark, float cx, float cy, float r, Color c) {
    switch (mark) {
        case Mark::Dot:
            p.Circle(cx, cy, r, c);
            break;
        case Mark::Square:
            p.Rect(cx - r, cy - r, 2 * r, 2 * r, c);
            break;
        case Mark::Ring:
            p.Circle(cx, cy, r, c);
            p.Circle(cx, cy, r * 0.5f, Color(0, 0, 0, 0.55f));
            break;
        case Mark::Cross:
            p.Line(cx - r, cy - r, cx + r, cy + r, r * 0.55f, c);
            p.Line(cx - r, cy + r, cx + r, cy - r, r * 0.55f, c);
            break;
    }
}

// The pivot is a fraction of the sprite's size and decides which point of the picture sits on the
// node. The centre suits everything here but the cable.
kv::SpriteRef ToSprite(const Picture& p, const std::string& name, Vector2 pivot = {0.5f, 0.5f}) {
    kv::SpriteRef s = kv::MakeSprite(p.ToTexture(name, kv::TextureFilter::Bilinear, kv::TextureWrap::Clamp), name);
    s->pivot = pivot;
    return s;
}

// The steel back plate: a tray with rails, corner screws, the hazard strip with its bolt.
kv::SpriteRef BackPlate() {
    Picture p(800, 600, Paint(Tone::Steel, -0.05f));
    p.Gradient(0, 0, 800, 600, Paint(Tone::Steel, 0.08f), Paint(Tone::Steel, -0.18f));
    p.RoundedRect(30, 92, 740, 480, 18, Paint(Tone::SteelDark, -0.25f));
    p.RoundedRect(38, 100, 724, 464, 14, Paint(Tone::SteelDark, -0.1f));
    // The two rails stand under the columns of parts: 110 / 200 - 2 = -1.45 is kHolderX and 690 /
    // 200 - 2 = 1.45 is kTerminalX. Moving either constant means moving its rail too.
    for (float x : {110.0f, 690.0f}) {
        p.Rect(x - 22, 116, 44, 432, Paint(Tone::Steel, -0.3f));
        // Slots every 28 pixels, from 128 to 520: 15 of them, the last ending at 530, inside the
        // rail that ends at 548.
        for (float y = 128; y < 540; y += 28) p.Rect(x - 8, y, 16, 10, Paint(Tone::SteelDark, -0.4f));
    }
    // Trunking between the columns, where the wires run.
    p.RoundedRect(190, 130, 420, 404, 10, Paint(Tone::Charcoal, 0.05f));
    for (float y = 150; y < 520; y += 40) p.Line(200, y, 600, y, 2, Paint(Tone::Charcoal, 0.18f));
    p.Stripes(30, 18, 740, 56, 28, Paint(Tone::AccentYellow), Paint(Tone::Charcoal, -0.2f), true);
    p.RoundedRect(352, 14, 96, 64, 12, Paint(Tone::AccentYellow));
    const Color bolt = Paint(Tone::Charcoal, -0.3f);
    // Three strokes, each starting where the one before ended, make the zigzag.
    p.Line(412, 22, 388, 48, 9, bolt);
    p.Line(388, 48, 412, 44, 9, bolt);
    p.Line(412, 44, 390, 72, 9, bolt);
    for (float x : {14.0f, 786.0f})
        for (float y : {14.0f, 586.0f}) {
            p.Circle(x, y, 9, Paint(Tone::Steel, 0.25f));
            p.Line(x - 6, y, x + 6, y, 2.5f, Paint(Tone::SteelDark, -0.3f));
        }
    return ToSprite(p, "FuseBox/Plate");
}

// A cable, white to be tinted; drawn from its right end, where the plug is, back to its holder.
kv::SpriteRef Cable() {
    Picture p(64, 20);
    p.Gradient(0, 2, 64, 16, Color(0.85f, 0.85f, 0.85f), Color(0.5f, 0.5f, 0.5f));
    p.Rect(0, 5, 64, 4, Color(1, 1, 1, 0.9f));
    // The pivot sits at the middle of the right edge, so the picture stretches leftwards from its
    // node. That lets the node be the wire's loose end while the cable reaches back towards the
    // holder.
    return ToSprite(p, "FuseBox/Cable", {1, 0.5f});
}

// The pin is drawn before the body, which then covers its first 8 pixels, so the two join without
// a gap. The white mark comes last, centred on the coloured face.
kv::SpriteRef Plug(const WireKind& k) {
    Picture p(100, 64);
    p.RoundedRect(56, 22, 40, 20, 4, Paint(Tone::Gold, 0.1f));  // the brass pin
    p.Rect(60, 26, 34, 4, Paint(Tone::Gold, 0.35f));
    p.RoundedRect(4, 6, 60, 52, 12, Shade(k.color, -0.25f));
    p.RoundedRect(8, 10, 52, 40, 10, k.color);
    DrawMark(p, k.mark, 34, 30, 12, Color(1, 1, 1, 0.92f));
    return ToSprite(p, std::string("FuseBox/Plug") + k.name);
}

kv::SpriteRef Gland() {
    Picture p(72, 56);
    p.RoundedRect(2, 2, 68, 52, 10, Paint(Tone::Charcoal, -0.2f));
    p.RoundedRect(10, 10, 52, 36, 8, Paint(Tone::Charcoal, 0.1f));
    p.Circle(36, 28, 11, Paint(Tone::Charcoal, -0.35f));
    return ToSprite(p, "FuseBox/Gland");
}

// The screw's centre is at pixel 40 of 120, not in the middle, because the tag takes up the right
// side. Wires() shifts the sprite to make up for that, so a change of the layout here needs a new
// offset there.
kv::SpriteRef Terminal(const WireKind& k) {
    Picture p(120, 84);
    p.RoundedRect(2, 6, 76, 72, 10, Paint(Tone::PlasterWhite, -0.2f));
    p.RoundedRect(8, 12, 64, 60, 8, Paint(Tone::PlasterWhite, -0.05f));
    p.Circle(40, 42, 20, Paint(Tone::Gold, -0.05f));
    p.Circle(40, 42, 15, Paint(Tone::Gold, 0.25f));
    p.Line(28, 42, 52, 42, 5, Paint(Tone::WoodDark, -0.2f));
    // Its tag, in the colour and mark of the wire it takes.
    p.RoundedRect(76, 16, 42, 52, 8, Shade(k.color, -0.25f));
    p.RoundedRect(80, 20, 34, 44, 6, k.color);
    DrawMark(p, k.mark, 97, 42, 10, Color(1, 1, 1, 0.92f));
    return ToSprite(p, std::string("FuseBox/Terminal") + k.name);
}

// The lit picture is mostly a glow that fades to nothing at the edge, with a lamp of radius 15 in
// the middle, which is why it is shown at a larger size than the unlit one.
kv::SpriteRef Led(bool on) {
    Picture p(64, 64);
    if (on) {
        p.RadialGradient(32, 32, 32, Color(0.55f, 1, 0.45f, 0.9f), Color(0.3f, 1, 0.3f, 0));
        p.Circle(32, 32, 15, Color(0.7f, 1, 0.6f));
        p.Circle(28, 27, 5, Color(1, 1, 1, 0.85f));
    } else {
        p.Circle(32, 32, 17, Paint(Tone::Charcoal, -0.3f));
        p.Circle(32, 32, 13, Color(0.35f, 0.08f, 0.07f));
        p.Circle(28, 27, 4, Color(1, 1, 1, 0.25f));
    }
    return ToSprite(p, on ? "FuseBox/LedOn" : "FuseBox/LedOff");
}

// The size is in world units, whatever the picture's pixels, and a higher order draws on top. The
// order used on the panel is plate 0, fixed parts 3, lit lamp 4, cable 5, plug 6.
kv::SpriteRenderer* AddSprite(GameObject* parent, const std::string& name, kv::SpriteRef sprite, Vector2 size,
                              int order, Vector3 at = {0, 0, 0}) {
    GameObject* go = AddNode(parent, name, at);
    // The layer is what makes a part visible here: the panel's camera draws this layer alone, and
    // AddFuseBox takes it away from the player's cameras.
    go->SetLayer(layer::WirePanel);
    auto* r = go->AddComponent<kv::SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->size = size;
    r->sortingOrder = order;
    r->castShadows = false;
    r->receiveShadows = false;
    return r;
}

kv::Camera* PanelCamera(GameObject* panel) {
    // One unit in front of the plane z = 0, so the panel lies well within the clip range of 0.1 to
    // 5.
    GameObject* eye = AddNode(panel, "PanelCamera", {0, 0, -1});
    auto* cam = eye->AddComponent<kv::Camera>();
    cam->orthographic = true;
    // The orthographic size is half the height seen, so 1.5 shows the full 3 units. On a 16:9
    // screen the viewport is 9.6 to 7.2, which is 4:3, so the width seen is 4 units and the plate
    // fills it exactly. A wider screen shows the background colour at the sides.
    cam->orthographicSize = kPanelHeight * 0.5f;
    cam->nearClip = 0.1f;
    cam->farClip = 5;
    // Centred over the frozen view at the plate's own aspect, on a 16:9 screen.
    cam->viewport = {0.2f, 0.1f, 0.6f, 0.8f};
    cam->depth = 5;
    cam->clear = kv::CameraClear::SolidColor;
    cam->backgroundColor = Paint(Tone::Charcoal, -0.4f);
    cam->cullingMask = kv::LayerMask::Of(layer::WirePanel);
    return cam;
}

// Builds the four pairs: on the left a holder with its gland, lamp and loose end, on the right a
// post with the terminal. The two parents are handed to the box, and every Wire gets the box, the
// panel's camera, its cable and its lit lamp, so box and camera must exist before this runs.
void Wires(GameObject* panel, OnTriggerEnterElectricBox* box, kv::Camera* cam) {
    GameObject* left = AddNode(panel, "WireLeftPanel");
    GameObject* right = AddNode(panel, "WireRightPanel");
    box->WireLeftPanel = &left->transform();
    box->WireRightPanel = &right->transform();
    // These four look the same on every row, so one sprite of each is shared. Plugs and terminals
    // carry a colour and mark and are drawn per kind.
    const kv::SpriteRef cable = Cable(), gland = Gland(), ledOff = Led(false), ledOn = Led(true);
    const std::array<WireKind, 4> kinds = Kinds();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const WireKind& k = kinds[i];
        GameObject* holder = AddNode(left, k.name, {kHolderX, kRows[i], 0});
        AddSprite(holder, "Gland", gland, {0.36f, 0.28f}, 3);
        AddSprite(holder, "LedOff", ledOff, {0.16f, 0.16f}, 3, {-0.33f, 0, 0});
        // Sits on the unlit lamp, one order higher and bigger: its disc is 15 / 64 * 0.3 = 0.07
        // units in radius against 17 / 64 * 0.16 = 0.04, so switching it on hides the dark one
        // without switching that off.
        GameObject* lit = &AddSprite(holder, "LightOn", ledOn, {0.3f, 0.3f}, 4, {-0.33f, 0, 0})->gameObject();
        lit->SetActive(false);

        // The loose end is a child of its holder, so its rest position is local: 0.32 to the
        // right, at x = -1.45 + 0.32 = -1.13 on the panel.
        GameObject* end = AddNode(holder, "WireEnd", {kEndReach, 0, 0});
        end->SetLayer(layer::WirePanel);
        end->AddComponent<kv::CircleCollider2D>()->radius = 0.14f;
        auto* drawn = end->AddComponent<kv::SpriteRenderer>();
        drawn->sprite = cable;
        drawn->color = k.color;
        // As wide as the end's distance from the holder, so with the pivot on the right the cable
        // at rest runs exactly from the holder's centre to the end. Change kEndReach and both
        // follow.
        drawn->size = {kEndReach, 0.08f};
        drawn->sortingOrder = 5;
        drawn->castShadows = false;
        // A child of the end, so the plug travels with it. Shifted by 0.05 and one order above the
        // cable, its body covers the place where the cable stops.
        AddSprite(end, "Plug", Plug(k), {0.3f, 0.19f}, 6, {0.05f, 0, 0});
        auto* wire = end->AddComponent<Wire>();
        wire->otherCamLmao = cam;
        wire->wireEnd = drawn;
        wire->lightOn = lit;
        wire->ElectricBoxTrigger = box;

        GameObject* post = AddNode(right, k.name, {kTerminalX, kRows[i], 0});
        // The shift puts the screw on the post's own origin: it is drawn 20 pixels left of the
        // picture's centre, and 20 / 200 = 0.1 units.
        AddSprite(post, "Block", Terminal(k), {0.6f, 0.42f}, 3, {0.1f, 0, 0});
        GameObject* terminal = AddNode(post, "Terminal");
        terminal->SetLayer(layer::WirePanel);
        // Centred on the screw. At 0.3 high, with rows 0.6 apart, the terminals' colliders leave a
        // gap of 0.3 between them and cannot overlap.
        terminal->AddComponent<kv::BoxCollider2D>()->size = {0.3f, 0.3f};
    }
}

// A line over the panel telling what to do and how to leave, by key or by the HUD's back button.
void Hint(GameObject* panel) {
    // Asked once, as the scene is built, and the wording is settled by the answer.
    const bool touch = kv::RT().Service<kv::Input>().touchMode();
    kv::ui::Canvas* canvas = theme::MakeScreenCanvas("WirePanelHint", 20);
    // Under the panel, the hint shows and hides together with it and needs no switch of its own.
    canvas->transform().SetParent(&panel->transform(), false);
    GameObject* strip = theme::Panel(&canvas->gameObject(), "Strip", {{0.5f, 1}, {0, -10}, {820, 52}});
    Say(theme::Label(strip, "Text", "", {{0.5f, 0.5f}, {0, 0}, {790, 40}}, theme::TextRole::Body,
                     kv::ui::TextAnchor::MiddleCenter),
        touch ? LanguageTexts{"Drag each wire onto the terminal of its colour. Back closes the box.",
                              "Tarik tiap kabel ke terminal yang warnanya sama. Kembali untuk menutup."}
              : LanguageTexts{"Drag each wire onto the terminal of its colour. F closes the box.",
                              "Tarik tiap kabel ke terminal yang warnanya sama. F untuk menutup."});
}

GameObject* WirePanel(GameObject* root, OnTriggerEnterElectricBox* box) {
    GameObject* panel = AddNode(root, "WirePanel", kPanelAt);
    // Closed from the start, before anything is put in it, so the camera and the hint do not show
    // until the panel is activated.
    panel->SetActive(false);
    kv::Camera* cam = PanelCamera(panel);
    AddSprite(panel, "Plate", BackPlate(), {kPanelWidth, kPanelHeight}, 0);
    Wires(panel, box, cam);
    Hint(panel);
    return panel;
}

// A battery lamp on the wall over the box: it comes on by itself when the power goes.
GameObject* EmergencyLamp(GameObject* root, const Spot& at) {
    GameObject* lamp = AddMesh(root, "EmergencyLamp",
                               SharedMesh("Cafe/EmergencyLamp",
                                          [](MeshBuilder& b) {
                                              b.Box({0, 0, 0}, {0.36f, 0.12f, 0.08f}, Paint(Tone::PlasterWhite), 0.02f);
                                              b.SetSlot(1);
                                              // The strip goes to slot 1 and so takes the second
                                              // material of the list, the glowing one. The
                                              // housing's face is at z = -0.04 and the strip spans
                                              // -0.037 to -0.047, so it stands just proud of the
                                              // face instead of flickering in the same plane.
                                              b.Box({0, -0.01f, -0.042f}, {0.3f, 0.06f, 0.01f}, Color::White());
                                          }),
                               at.position + Vector3(0.02f, 0.85f, 0), {0, at.yaw, 0},
                               {LitMaterial(), GlowMaterial(Color(0.85f, 0.92f, 1))});
    // Set below and in front of the housing, along local -z, the side that faces the room, so the
    // light starts clear of the wall and the lamp itself.
    auto* light = AddNode(lamp, "Light", {0, -0.15f, -0.35f})->AddComponent<kv::Light>();
    light->color = Color(0.78f, 0.86f, 1);
    light->intensity = 0.6f;
    light->range = 7;
    lamp->SetActive(false);
    return lamp;
}

// The cafe's lamps and their tubes, as the cafe built them.
void DarkInACut(CafeScene& scene, GameObject* emergency) {
    auto* look = scene.managers->AddComponent<PowerCutLook>();
    // Set before the search for the cafe, so the emergency lamp, the dead tube material and the
    // sun are in place even when there is no "Cafe" node and the function returns early.
    look->emergencyLamp = emergency;
    look->deadTube = GlowMaterial(Color(0.2f, 0.2f, 0.21f));
    look->sun = kv::RT().Service<kv::RenderSettings>().sun;
    kv::Transform* cafe = scene.root->transform().Find("Cafe");
    if (!cafe) return;
    std::vector<kv::LightRoom*> rooms;
    cafe->gameObject().GetComponentsInChildren(rooms, true);
    for (kv::LightRoom* r : rooms)
        if (r->keepsLight) look->room = r;
    std::vector<kv::Light*> lamps;
    cafe->gameObject().GetComponentsInChildren(lamps, true);
    // The search starts at "Cafe", not at the scene's root where the emergency lamp hangs, so that
    // lamp stays out of the list of lights that belong to the cafe.
    for (kv::Light* l : lamps) {
        look->lamps.emplace_back(l);
        // A tube is the mesh on the light's parent node, and a light whose parent has no mesh adds
        // none. The two lists can therefore differ in length and must not be paired by index. The
        // parent exists because everything found lies at or under "Cafe", itself below the root.
        if (auto* tube = l->transform().parent()->gameObject().GetComponent<kv::MeshRenderer>())
            look->tubes.emplace_back(tube);
    }
}

}  // namespace

// Needs the scene's root and managers, and the cafe already built under the root, since the lamps
// and tubes are collected here once. The player may be absent, but one that comes later keeps the
// panel's layer in its cameras.
void AddFuseBox(CafeScene& scene) {
    const Spot& spot = StreetSpot("FuseBox");
    // Standing before the box: it faces into the room along its yaw's back.
    const Vector3 facing = kv::math::Euler(0, spot.yaw, 0) * Vector3(0, 0, -1);
    // The spot marks the box on the wall, so the trigger is moved 0.6 into the room and 0.6 down,
    // towards where a player stands. With yaw 0 that is 0.6 along -z.
    GameObject* trigger = AddNode(scene.root, "FuseBoxTrigger", spot.position + facing * 0.6f + Vector3(0, -0.6f, 0));
    // Rays pass through it: the placer's and the look ray's surfaces lie behind.
    trigger->SetLayer(kv::Layers::kIgnoreRaycast);
    auto* volume = trigger->AddComponent<kv::BoxCollider>();
    volume->isTrigger = true;
    volume->size = {1.2f, 2.0f, 1.4f};
    auto* box = trigger->AddComponent<OnTriggerEnterElectricBox>();
    box->_isInteractionToggleEnter = true;
    box->interactionNameEn = "Fuse box";
    box->interactionNameId = "Kotak sekring";
    // The trigger component comes first because the wires keep a pointer to it. The panel hangs
    // under the scene's root, not under the trigger, so its far-off position does not depend on
    // where the fuse box is.
    box->WirePanel = WirePanel(scene.root, box);
    // The player's own view never shows the panel's layer.
    if (scene.player) {
        std::vector<kv::Camera*> cams;
        scene.player->GetComponentsInChildren(cams, true);
        // Clears this one bit and leaves the rest of the camera's mask as it was.
        for (kv::Camera* c : cams) c->cullingMask.bits &= ~kv::LayerMask::Of(layer::WirePanel).bits;
    }
    DarkInACut(scene, EmergencyLamp(scene.root, spot));
}

}  // namespace kav::content
