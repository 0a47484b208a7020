/*
 * Supplies the parts from which staff and quest givers are put together: a walking body, things to
 * hold, canvases over the head and a burst for a blow. The body comes first, since its root
 * carries the canvases and its hand bones carry the props. Props and the salary bubble are
 * returned switched off for the game's rules to show, while the quest canvas is returned switched
 * on with only its marker showing. The canvases share one helper and differ in scale and in the
 * script put on them.
 */
#include "content/characters/StaffPeople.hpp"

#include "content/characters/Gait.hpp"
#include "content/characters/PersonAnimation.hpp"
#include "content/kit/GameLayers.hpp"
#include "content/kit/MeshBuilder.hpp"
#include "content/kit/Palette.hpp"
#include "content/kit/Props.hpp"
#include "content/screens/Theme.hpp"
#include "content/screens/Widgets.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/navigation/NavMeshAgent.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "game/core/LanguageText.hpp"
#include "game/quests/NPCQuestCanvasScript.hpp"

namespace kav::content {

using namespace kv;
using namespace kv::ui;

namespace {

// Metres to a canvas unit unless a caller gives its own: the salary bubble's 280 units come to
// about 1 m.
constexpr float kMetresPerUnit = 0.0036f;

// A world canvas that turns to the player, `height` metres over the person's feet.
GameObject* WorldCanvas(GameObject* person, const char* name, float height, Vector2 size,
                        float metresPerUnit = kMetresPerUnit) {
    // Created switched off, so a caller can add its script and fill it in before the canvas wakes.
    // The turning comes from that script, which each caller adds itself.
    GameObject* go = GameObject::Create(name, person, false);
    go->transform().SetLocalPosition({0, height, 0});
    go->transform().SetLocalScale(Vector3(metresPerUnit));
    auto* canvas = go->AddComponent<Canvas>();
    canvas->renderMode = CanvasRenderMode::WorldSpace;
    canvas->worldPixelsPerUnit = 2;
    go->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, size);
    return go;
}

// An icon drawn as text, so it takes any colour and stays sharp at any size.
Text* Mark(GameObject* parent, const char* name, char32_t glyph, theme::Slot slot, Color color) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<RectTransform>()->Place(slot.anchor, slot.position, slot.size);
    auto* t = go->AddComponent<Text>();
    t->SetText(theme::IconGlyph(glyph));
    // Only the slot's height sets the size: a slot 64 high gives a glyph of about 51, which leaves
    // some air around it.
    t->fontSize = slot.size.y * 0.8f;
    t->alignment = TextAnchor::MiddleCenter;
    t->color = color;
    t->raycastTarget = false;
    return t;
}

// A round backing for a glyph, made by tinting the shared circle sprite. Give it a square slot to
// keep it round.
GameObject* Disc(GameObject* parent, const char* name, theme::Slot slot, Color color) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<RectTransform>()->Place(slot.anchor, slot.position, slot.size);
    auto* img = go->AddComponent<kv::ui::Image>();
    img->sprite = CircleSprite(32);
    img->color = color;
    img->raycastTarget = false;
    return go;
}

}  // namespace

// Puts together everything a walking member of staff needs except his rules. The controller has to
// be one of the person's family with a float "speed", as the gait writes to that name; the
// customer controller spells it "Speed". Nothing here switches the root on, so the caller can add
// its own scripts first.
StaffBody BuildStaffBody(const std::string& name, PersonRole role, const PersonLook& look,
                         std::shared_ptr<AnimatorController> controller, float walkSpeed) {
    StaffBody s;
    s.root = BuildPerson(name, role, BodySize::Adult, look);
    s.root->SetLayer(layer::Customer);  // the player bumps into staff but never punches them
    // A body that feels what is thrown at him: deliveries and golden upgrades.
    auto* body = s.root->AddComponent<CapsuleCollider>();
    // A trigger reports what passes into it and doesn't push back.
    body->isTrigger = true;
    // Wider than the 0.28 m the agent walks with, so that a throw passing close to him still
    // counts.
    body->radius = 0.45f;
    body->height = s.height;
    body->center = {0, s.height * 0.5f, 0};
    auto* agent = s.root->AddComponent<NavMeshAgent>();
    agent->speed = walkSpeed;
    agent->radius = 0.28f;
    agent->height = s.height;
    agent->acceleration = 8;
    agent->stoppingDistance = 0.05f;
    agent->SetEnabled(false);  // the rules switch it on to walk
    // The pointer is moved into the Animator, so `controller` is empty from here on.
    s.root->AddComponent<Animator>()->controller = std::move(controller);
    auto* sfx = s.root->AddComponent<AudioSource>();
    sfx->playOnAwake = false;
    sfx->spatialBlend = 1;
    sfx->maxDistance = 20;
    auto* gait = s.root->AddComponent<Gait>();
    gait->speedParameter = std::string(person::kSpeed);
    // These two must agree with the controller's blend, which walks at 0.5 and runs at 1.
    gait->walkAt = 0.5f;
    gait->runAt = 1;
    // FindBone gives null for a bone it doesn't find; AddHandProp accepts that and returns null in
    // turn.
    s.rightHand = person::FindBone(s.root, "Hand.R");
    s.leftHand = person::FindBone(s.root, "Hand.L");
    return s;
}

// Hangs a prop on a hand bone, so that it follows the animation with no code of its own. The
// offsets are in the hand's frame. A new HandProp needs its own case, as `go` is used straight
// after the switch.
GameObject* AddHandProp(Transform* hand, HandProp prop) {
    if (!hand) return nullptr;
    GameObject* parent = &hand->gameObject();
    const Color gold = Paint(Tone::Gold);
    GameObject* go = nullptr;
    switch (prop) {
        case HandProp::Sendal:
        case HandProp::GoldSendal: {
            const bool golden = prop == HandProp::GoldSendal;
            const Color sole = golden ? gold : Paint(Tone::AccentBlue, -0.1f);
            const Color strap = golden ? Shade(gold, 0.2f) : Paint(Tone::PlasterWhite);
            // The golden one has a mesh name of its own because the colours are built into the
            // mesh; under one name both kinds would have to share a colour. The tilt of -70
            // degrees stands the sole almost upright in the hand, toe up.
            go = AddMesh(parent, golden ? "GoldSendal" : "Sendal",
                         SharedMesh(golden ? "Staff/GoldSendal" : "Staff/Sendal",
                                    [sole, strap](MeshBuilder& b) {
                                        b.Box({0, 0, 0}, {0.09f, 0.025f, 0.25f}, sole, 0.01f);
                                        // The two straps start at either edge of the sole and meet
                                        // in the middle, 8 cm ahead of its centre.
                                        b.Beam({-0.035f, 0.015f, 0.02f}, {0, 0.035f, 0.08f}, 0.012f, strap);
                                        b.Beam({0.035f, 0.015f, 0.02f}, {0, 0.035f, 0.08f}, 0.012f, strap);
                                    }),
                         {0, -0.06f, 0.05f}, {-70, 0, 0});
            break;
        }
        case HandProp::Pentungan:
        case HandProp::GoldPentungan: {
            const bool golden = prop == HandProp::GoldPentungan;
            const Color shaft = golden ? gold : Paint(Tone::Charcoal, -0.2f);
            // The mesh is built standing along y, and the turn of 90 degrees about x lays it
            // forward, so the long end points away from the person.
            go = AddMesh(parent, golden ? "GoldPentungan" : "Pentungan",
                         SharedMesh(golden ? "Staff/GoldPentungan" : "Staff/Pentungan",
                                    [shaft](MeshBuilder& b) {
                                        // Cylinders are placed by their lower end: the shaft runs
                                        // from -0.12 to 0.43, with the thicker grip around the
                                        // hand from 0 to 0.1.
                                        b.Cylinder({0, -0.12f, 0}, 0.022f, 0.55f, shaft, 8);
                                        b.Cylinder({0, 0.0f, 0}, 0.028f, 0.1f, Shade(shaft, 0.15f), 8);
                                        // The side handle sticks out halfway up the grip.
                                        b.Box({0.03f, 0.05f, 0}, {0.05f, 0.025f, 0.025f}, Shade(shaft, 0.1f));
                                    }),
                         {0, -0.05f, 0.02f}, {90, 0, 0});
            break;
        }
        case HandProp::Toolbox:
            go = AddMesh(parent, "Toolbox",
                         SharedMesh("Staff/Toolbox",
                                    [](MeshBuilder& b) {
                                        // The whole box lies below the hand, from -0.22 to -0.06,
                                        // so it hangs from the fist by the handle along its top.
                                        b.Box({0, -0.14f, 0}, {0.34f, 0.16f, 0.14f}, Paint(Tone::AccentRed), 0.01f);
                                        b.Box({0, -0.055f, 0}, {0.3f, 0.015f, 0.12f}, Paint(Tone::AccentRed, -0.2f));
                                        b.Beam({-0.07f, -0.05f, 0}, {0.07f, -0.05f, 0}, 0.02f, Paint(Tone::Charcoal));
                                        // Set 5 mm proud of the box's face at z -0.07, as flush
                                        // faces would flicker.
                                        b.Box({0.12f, -0.12f, -0.072f}, {0.04f, 0.03f, 0.006f}, Paint(Tone::Steel));
                                    }),
                         {0, -0.04f, 0});
            break;
        case HandProp::Salt:
            go = AddMesh(parent, "Salt",
                         SharedMesh("Staff/Salt",
                                    [](MeshBuilder& b) {
                                        b.Cylinder({0, -0.1f, 0}, 0.045f, 0.12f, Paint(Tone::PlasterWhite), 10);
                                        // The cap begins at 0.02, just where the jar ends (-0.1
                                        // plus 0.12), and is slightly wider.
                                        b.Cylinder({0, 0.02f, 0}, 0.048f, 0.02f, Paint(Tone::AccentBlue), 10);
                                    }),
                         {0, -0.02f, 0.03f});
            break;
    }
    // Hidden until the caller wants it in the hand.
    go->SetActive(false);
    return go;
}

// Returned switched off, as WorldCanvas made it; whoever pays the salary shows and hides it.
GameObject* AddSalaryBubble(GameObject* person, float height) {
    GameObject* go = WorldCanvas(person, "SalaryBubble", height, {300, 150});
    go->AddComponent<NPCCanvasScript>();
    GameObject* panel = theme::Panel(go, "Bubble", theme::Slot{{0.5f, 0.5f}, {0, 0}, {280, 110}});
    // The coin borrows its disc, glyph and ink from the money balance, so the two change together.
    const theme::BalanceLook money = theme::LookOf(theme::Balance::Money);
    GameObject* coin = Disc(panel, "Coin", theme::Slot{{0, 0.5f}, {24, 0}, {80, 80}}, money.disc);
    Mark(coin, "Glyph", money.glyph, theme::Slot{{0.5f, 0.5f}, {0, 0}, {64, 64}}, money.ink);
    // The coin ends at 24 + 80 = 104, the text starts at 114 and ends at 264, which leaves 16
    // units to the panel's right edge.
    Text* say = theme::Label(panel, "Say", "GAJI!", theme::Slot{{0, 0.5f}, {114, 0}, {150, 90}}, theme::TextRole::Title,
                             TextAnchor::MiddleCenter);
    say->color = Paint(Tone::AccentRed, -0.1f);
    return go;
}

NPCQuestCanvasScript* AddQuestCanvas(GameObject* person, float headTop) {
    // Pivoted at the head: the marker floats above it, to be seen from across the street, and the
    // quest's bubble stands beside it, where it reads whole from where the player talks (0.9 m
    // away, the view's top there is barely a hand above the head).
    // Finer than the salary bubble's canvas: the bubble's text is read from close by.
    constexpr float kUnit = 0.002f, kMarkerAbove = 0.55f, kBubbleBeside = 0.55f;
    // At 2 mm to a unit the canvas is 2 m wide and 1.4 m high, centred on the top of the head.
    GameObject* go = WorldCanvas(person, "QuestCanvas", headTop, {1000, 700}, kUnit);
    // The script is added while the canvas is still off, and its fields are filled in below before
    // the canvas is switched on at the end.
    auto* canvas = go->AddComponent<NPCQuestCanvasScript>();

    GameObject* marker = GameObject::Create("Available", go);
    // Dividing by the unit turns metres into canvas units: 0.55 m is 275 units. The disc is 0.4 m
    // across, so its lower edge floats 0.35 m over the head.
    marker->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, kMarkerAbove / kUnit}, {200, 200});
    Disc(marker, "Disc", theme::Slot{{0.5f, 0.5f}, {0, 0}, {200, 200}}, Paint(Tone::AccentYellow));
    Text* bang = theme::Label(marker, "Mark", "!", theme::Slot{{0.5f, 0.5f}, {0, 7}, {180, 180}},
                              theme::TextRole::Title, TextAnchor::MiddleCenter);
    // The largest size is set along with the size itself, so the label's own limit can't hold the
    // mark smaller.
    bang->maxSize = bang->fontSize = 150;
    bang->color = Paint(Tone::Charcoal, -0.3f);
    canvas->availableQuestMarker = marker;

    // Centred 275 units to the side and 400 wide, the bubble spans 75 to 475: clear of the head by
    // 0.15 m and still inside the canvas, whose half-width is 500.
    GameObject* bubble = theme::Panel(go, "Bubble", theme::Slot{{0.5f, 0.5f}, {kBubbleBeside / kUnit, 0}, {400, 220}});
    canvas->questDescriptionBubble = bubble;
    // Placed by the corner each is anchored at: the icon over the count or the tick on the left, the
    // description filling the right.
    GameObject* iconGo = GameObject::Create("Icon", bubble);
    // Anchored to the top left corner, where y counts upward, so -20 means 20 units down.
    iconGo->AddComponent<RectTransform>()->Place({0, 1}, {20, -20}, {84, 84});
    auto* icon = iconGo->AddComponent<kv::ui::Image>();
    icon->raycastTarget = false;
    icon->preserveAspect = true;
    canvas->icon = {icon};
    GameObject* descGo = GameObject::Create("Description", bubble);
    // Starts 16 units right of the icon, which ends at 104, and leaves 16 units free at the right
    // and at the bottom of the panel.
    descGo->AddComponent<RectTransform>()->Place({0, 1}, {120, -16}, {264, 188});
    auto* desc = descGo->AddComponent<LanguageText>();
    desc->font = theme::TextFont();
    desc->fontSize = desc->maxSize = 24;
    // Best fit may halve the text from 24 before a long description runs out of room.
    desc->minSize = 12;
    desc->bestFit = true;
    desc->alignment = TextAnchor::MiddleLeft;
    desc->color = theme::UiColors().text;
    desc->raycastTarget = false;
    canvas->descText = desc;

    GameObject* progress = GameObject::Create("OnProgress", bubble);
    // The count, the dots and the tick take turns in one place, so each is centred at x = 62 under
    // the icon: 7 + 55 here, 32 + 30 for the dots and 30 + 32 for the tick. If one changes width,
    // move its x to match.
    progress->AddComponent<RectTransform>()->Place({0, 0}, {7, 24}, {110, 50});
    canvas->progressText = theme::Label(progress, "Count", "0/1", theme::Slot{{0.5f, 0.5f}, {0, 0}, {110, 50}},
                                        theme::TextRole::Heading, TextAnchor::MiddleCenter);
    canvas->onProgress = progress;
    GameObject* imageOnly = GameObject::Create("OnProgressImageOnly", bubble);
    imageOnly->AddComponent<RectTransform>()->Place({0, 0}, {32, 24}, {60, 50});
    Mark(imageOnly, "Dots", 0xE5D3, theme::Slot{{0.5f, 0.5f}, {0, 0}, {50, 50}}, theme::UiColors().text);
    canvas->onProgressImageOnly = imageOnly;
    GameObject* done = Disc(bubble, "Completed", theme::Slot{{0, 0}, {30, 16}, {64, 64}}, Paint(Tone::LeafGreen));
    Mark(done, "Tick", 0xE5CA, theme::Slot{{0.5f, 0.5f}, {0, 0}, {52, 52}}, Color::White());
    canvas->completed = done;
    // The marker stays on, and so does the count inside the closed bubble; the dots and the tick
    // start hidden, as they would overlap the count.
    bubble->SetActive(false);
    imageOnly->SetActive(false);
    done->SetActive(false);
    go->SetActive(true);  // shown with the giver; his rules hide it once his chain is done
    return canvas;
}

}  // namespace kav::content

namespace kav::content {

// A template for a short yellow puff where a blow lands. The builder makes the object switched
// off.
kv::TemplateRef StaffHitEffect() {
    return kv::MakeTemplate("StaffHit", [] {
        kv::GameObject* go = kv::GameObject::Create("StaffHit", nullptr, false);
        auto* ps = go->AddComponent<kv::ParticleSystem>();
        ps->looping = false;
        ps->duration = 0.6f;
        ps->rateOverTime = 0;
        // All 14 particles come at once at time 0; the steady rate is zero, so nothing follows
        // them.
        ps->bursts = {{0, 14}};
        ps->shape = kv::ParticleShape::Sphere;
        ps->shapeRadius = 0.08f;
        // No particle outlives 0.5 s, so all are gone within the 0.6 s the effect lasts.
        ps->startLifetime = {0.3f, 0.5f};
        ps->startSpeed = {1.5f, 2.5f};
        ps->startSize = {0.06f, 0.12f};
        ps->startColor = Paint(Tone::AccentYellow);
        // White leaves the start colour as it is, and only the alpha falls, from full to nothing.
        ps->colorOverLifetime = kv::Gradient::Between(kv::Color(1, 1, 1, 1), kv::Color(1, 1, 1, 0));
        // Particles stay where they were thrown off, even if the effect's object moves.
        ps->simulationSpace = kv::SimulationSpace::World;
        ps->texture = kv::ui::CircleSprite(32)->texture;
        // The effect removes itself when it has finished, so whoever spawns it has nothing to
        // clean up.
        ps->stopAction = kv::ParticleStopAction::Destroy;
        return go;
    });
}

}  // namespace kav::content
