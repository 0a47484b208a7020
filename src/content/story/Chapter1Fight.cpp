/*
 * Builds the mayor's fight as one switched-off group: the boss with his collider, health and
 * settings, a health bar, a ring of flags and a bomb point for each defend spot. BuildMayorFight
 * puts the parts together, and the helpers each make one of them. The clips are rotation keys on
 * named bones, joined to a melee controller that supplies the walking and hitting. Boss and bar
 * are active inside the inactive group, so switching on the group brings up both at once.
 */
#include "content/story/Chapter1Fight.hpp"
#include "content/characters/PersonAnimation.hpp"
#include "content/kit/GameLayers.hpp"
#include "content/kit/Palette.hpp"
#include "content/kit/Props.hpp"
#include "content/screens/Theme.hpp"
#include "content/screens/Widgets.hpp"
#include "content/story/StoryCast.hpp"
#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/npc/HealthController.hpp"
#include "game/story/chapter1/MayorBossScript.hpp"

namespace kav::content {

using namespace kv;

namespace {

void Key(AnimationClip& clip, std::string_view bone, std::initializer_list<std::pair<float, Vector3>> keys) {
    const std::string path = person::BonePath(bone);
    for (const auto& [t, e] : keys) clip.RotationKey(path, t * clip.length, e);
}

// Behind his flags: crouched, forearms crossed before his face, peeking over them.
AnimationClipRef DefendClip() {
    auto c = std::make_shared<AnimationClip>("mayorDefend", 1.2f, true);
    c->OffsetKey("Hips", 0, {0, -0.08f, 0});
    c->OffsetKey("Hips", c->length, {0, -0.08f, 0});
    Key(*c, "Spine", {{0, {14, 0, 0}}, {0.5f, {16, 0, 0}}});
    // The head looks to one side and back; the last key equals the first so that the loop closes
    // without a jump. Bones with a single key hold their pose through the whole clip.
    Key(*c, "Head", {{0, {-10, -8, 0}}, {0.5f, {-10, 8, 0}}, {1, {-10, -8, 0}}});
    Key(*c, "UpperArm.L", {{0, {-70, 0, 35}}});
    Key(*c, "UpperArm.R", {{0, {-70, 0, -35}}});
    Key(*c, "LowerArm.L", {{0, {-100, 0, 0}}});
    Key(*c, "LowerArm.R", {{0, {-95, 0, 0}}});
    Key(*c, "UpperLeg.L", {{0, {-25, 0, 0}}});
    Key(*c, "UpperLeg.R", {{0, {-25, 0, 0}}});
    Key(*c, "LowerLeg.L", {{0, {35, 0, 0}}});
    Key(*c, "LowerLeg.R", {{0, {35, 0, 0}}});
    return c;
}

// A dangdut sway he cannot help: hips rolling, one finger up and then the other.
AnimationClipRef DanceClip() {
    auto c = std::make_shared<AnimationClip>("mayorDance", 1.0f, true);
    for (float t : {0.0f, 0.5f, 1.0f}) c->OffsetKey("Hips", t * c->length, {0, -0.03f, 0});
    // The hips dip twice in each loop, to -0.06 at the quarters between rests at -0.03, one dip
    // for each side of the sway.
    for (float t : {0.25f, 0.75f}) c->OffsetKey("Hips", t * c->length, {0, -0.06f, 0});
    Key(*c, "Hips", {{0, {0, -18, -6}}, {0.5f, {0, 18, 6}}, {1, {0, -18, -6}}});
    Key(*c, "Chest", {{0, {0, 14, 4}}, {0.5f, {0, -14, -4}}, {1, {0, 14, 4}}});
    Key(*c, "Head", {{0, {-6, 0, 10}}, {0.5f, {-6, 0, -10}}, {1, {-6, 0, 10}}});
    // The second half mirrors the first: the left arm's pose at 0 is the right arm's at 0.5 with
    // the sideways angle negated, and the legs swap in the same way. A change to one side needs
    // the same change on the other, half a loop later.
    Key(*c, "UpperArm.L", {{0, {-150, 0, 20}}, {0.5f, {-40, 0, 50}}, {1, {-150, 0, 20}}});
    Key(*c, "UpperArm.R", {{0, {-40, 0, -50}}, {0.5f, {-150, 0, -20}}, {1, {-40, 0, -50}}});
    Key(*c, "LowerArm.L", {{0, {-30, 0, 0}}, {0.5f, {-80, 0, 0}}, {1, {-30, 0, 0}}});
    Key(*c, "LowerArm.R", {{0, {-80, 0, 0}}, {0.5f, {-30, 0, 0}}, {1, {-80, 0, 0}}});
    Key(*c, "UpperLeg.L", {{0, {-12, 0, 0}}, {0.5f, {0, 0, 0}}, {1, {-12, 0, 0}}});
    Key(*c, "UpperLeg.R", {{0, {0, 0, 0}}, {0.5f, {-12, 0, 0}}, {1, {0, 0, 0}}});
    Key(*c, "LowerLeg.L", {{0, {20, 0, 0}}, {0.5f, {4, 0, 0}}, {1, {20, 0, 0}}});
    Key(*c, "LowerLeg.R", {{0, {4, 0, 0}}, {0.5f, {20, 0, 0}}, {1, {4, 0, 0}}});
    return c;
}

// Extends the melee controller, which must already have a base layer and a state called
// "Locomotion", since both new states return there.
std::shared_ptr<AnimatorController> MayorController() {
    auto c = person::MakeMeleeController("HitPlayerAnimEvent", "FinishHitAnimEvent");
    c->name = "mayor";
    c->AddBool("defend").AddBool("dance").AddFloat("hitting");
    AnimatorLayer& base = c->layers.front();
    // Entered from whatever state he is in while the bool is set, and left only once it is
    // cleared; the clip's end does not release him. Dance works the same way.
    base.AddAnyStateTransition("Defend").If("defend").Duration(0.2f);
    base.AddState("Defend", DefendClip()).AddTransition("Locomotion").IfNot("defend").Duration(0.25f);
    base.AddAnyStateTransition("Dance").If("dance").Duration(0.2f);
    base.AddState("Dance", DanceClip()).AddTransition("Locomotion").IfNot("dance").Duration(0.25f);
    return c;
}

// His defence: a ring of small red and white campaign flags round him, with a shower of confetti.
GameObject* DefendEffect(GameObject* boss) {
    GameObject* ring =
        AddMesh(boss, "DefendFlags", SharedMesh("Story/DefendFlags", [](MeshBuilder& b) {
                    // Ten steps of 0.628 radians make 6.28, a full turn, so the poles close the
                    // circle at 0.9 metres. Pole 0 stands at (0.9, 0, 0) and pole 5 opposite it.
                    for (int i = 0; i < 10; ++i) {
                        const float a = float(i) * 0.628f;
                        const Vector3 p{std::cos(a) * 0.9f, 0, std::sin(a) * 0.9f};
                        b.Cylinder(p, 0.015f, 1.3f, Paint(Tone::Wood, 0.1f), 5);
                        // The offset of 0.12 is half the flag's width, so its edge meets the pole.
                        // The red strip's centre is 0.08 above the white one's, exactly one strip
                        // height, so the two touch without overlapping.
                        b.Box(p + Vector3(0.12f, 1.15f, 0), {0.24f, 0.08f, 0.01f}, Paint(Tone::AccentRed));
                        b.Box(p + Vector3(0.12f, 1.07f, 0), {0.24f, 0.08f, 0.01f}, Paint(Tone::PlasterWhite));
                    }
                }));
    // A child of the ring, so flags and confetti are switched together. At 30 pieces a second
    // living 1.1 seconds on average, about 33 are in the air.
    auto* confetti = AddNode(ring, "Confetti", {0, 2.2f, 0})->AddComponent<ParticleSystem>();
    confetti->rateOverTime = 30;
    confetti->shape = ParticleShape::Sphere;
    confetti->shapeRadius = 0.8f;
    confetti->startLifetime = {0.8f, 1.4f};
    confetti->startSpeed = {0.2f, 0.6f};
    confetti->startSize = {0.04f, 0.07f};
    confetti->startColor = Paint(Tone::AccentYellow);
    confetti->gravityModifier = 0.2f;
    // Pieces already thrown stay where they are in the world when the boss moves off.
    confetti->simulationSpace = SimulationSpace::World;
    confetti->texture = ui::CircleSprite(32)->texture;
    return ring;
}

// The boss's bar across the top of the screen while the fight is on.
ui::Image* HealthBar(GameObject* fight) {
    ui::Canvas* canvas = theme::MakeScreenCanvas("BossHud", 20);
    GameObject* go = &canvas->gameObject();
    // Switched off while it is moved under the fight and filled, then on again at the end. From
    // then on the fight group decides whether the bar is seen.
    go->SetActive(false);
    go->transform().SetParent(&fight->transform(), false);
    GameObject* panel = theme::Panel(go, "BossBar", theme::Slot{{0.5f, 1}, {0, -60}, {640, 86}});
    theme::Label(panel, "Name", "PAK WALI MAJEK", theme::Slot{{0.5f, 1}, {0, -20}, {600, 34}}, theme::TextRole::Heading,
                 ui::TextAnchor::MiddleCenter);
    GameObject* back = GameObject::Create("Back", panel);
    back->AddComponent<ui::RectTransform>()->Place({0.5f, 0}, {0, 22}, {600, 22});
    back->AddComponent<ui::Image>()->color = Paint(Tone::Charcoal, -0.3f);
    GameObject* fill = GameObject::Create("Fill", panel);
    // Four units smaller each way than the back, whose dark colour is left showing as a rim.
    fill->AddComponent<ui::RectTransform>()->Place({0.5f, 0}, {0, 22}, {596, 18});
    auto* bar = fill->AddComponent<ui::Image>();
    bar->color = Paint(Tone::AccentRed);
    // A filled image can be cut short by its fill fraction, so the health display needs no
    // resizing of the rectangle.
    bar->type = ui::ImageType::Filled;
    bar->fillMethod = ui::FillMethod::Horizontal;
    go->SetActive(true);
    return bar;
}

}  // namespace

// `spots` must hold the start spot and the three defend spots, as each is used without a check.
// `defend` is appended to and then given to the boss whole, so pass it in empty.
GameObject* BuildMayorFight(GameObject* parent, Transform* spots, std::vector<BossDefendPos>& defend) {
    GameObject* fight = AddNode(parent, "MayorFight");
    // Done before anything is added, so that the boss does not come alive when he is switched on
    // below.
    fight->SetActive(false);
    Transform* start = spots->Find("MayorBossStart");
    StaffBody body = BuildMayor("MayorBoss");
    GameObject* boss = body.root;
    boss->transform().SetPositionAndRotation(start->position(), start->rotation());
    boss->transform().SetParent(&fight->transform(), true);
    boss->SetLayer(layer::InteractableNPC);
    boss->SetTag("BossMajek");
    // Replaces the controller the body came with, because the defend and dance states exist only
    // in this one.
    boss->GetComponent<Animator>()->controller = MayorController();
    // The punch's ray meets a solid body; the trigger body feels the dance bomb.
    auto* solid = boss->AddComponent<CapsuleCollider>();
    solid->radius = 0.35f;
    solid->height = body.height;
    // Centred at half his height, so the capsule stands on his feet: for a height of 1.8 the
    // centre is at 0.9.
    solid->center = {0, body.height * 0.5f, 0};
    auto* health = boss->AddComponent<HealthController>();
    // With 1 damage a hit, 24 hits empty it if nothing is regained. A full defence of 9 seconds at
    // 0.6 a second is worth up to 5.4 health, or more than five hits.
    health->maxHealth = 24;
    auto* mayor = boss->AddComponent<MayorBossScript>();
    mayor->hc = health;
    mayor->healthBar = HealthBar(fight);
    // Each setting has a twin for mobile. They are assigned together here, so the fight is tuned
    // alike on both until a pair is split.
    mayor->dmgFromPlayer = mayor->dmgFromPlayerMobile = 1;
    mayor->hitCostFixed = mayor->hitCostFixedMobile = 25000;
    mayor->hitCostPercent = mayor->hitCostPercentMobile = 1;
    mayor->popUpTextEn = "THE MAYOR GRABS Lp%money%!";
    mayor->popUpTextId = "PAK WALI NYAMBER Lp%money%!";
    mayor->openingItem = RT().resources().LoadTemplate("Items/DanceBomb");
    mayor->timeToDefend = mayor->timeToDefendMobile = 9;
    mayor->defendDur = mayor->defendDurMobile = 9;
    mayor->healthRegenWhileDefendPerSec = mayor->healthRegenWhileDefendPerSecMobile = 0.6f;
    mayor->danceDuration = mayor->danceDurationMobile = 5;
    mayor->tweenToPosDur = 0.4f;
    mayor->targetPosMinDist = 1;
    mayor->defendParticle = DefendEffect(boss);
    GameObject* marks = AddNode(fight, "DanceBombSpots");
    // The order of the names is the order of the entries in `defend`.
    for (const char* name : {"MayorDefend1", "MayorDefend2", "MayorDefend3"}) {
        Transform* at = spots->Find(name);
        // The bomb lies two metres before him, towards the middle of the field.
        const Vector3 ahead = at->rotation() * math::Forward;
        // For a spot at (5, 0, 1) facing along +x, the bomb point is at (7, 0.3, 1), a little
        // above the ground.
        GameObject* bomb =
            AddNode(marks, std::string(name) + "Bomb", at->position() + ahead * 2.0f + Vector3(0, 0.3f, 0));
        defend.push_back({at, &bomb->transform()});
    }
    // Has to follow the loop, since the assignment takes the list as it stands at this moment.
    mayor->defendPos = defend;
    boss->SetActive(true);
    return fight;
}

}  // namespace kav::content
