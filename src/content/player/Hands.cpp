/*
 * Builds the first-person arms with their idle and punch clips, and the two particle bursts that
 * go with a blow. The clips find what they move by node name, so the names ArmR and ArmL have to
 * agree between IdleClip, PunchClip and BuildHands. HandsController joins both clips in one layer,
 * where the trigger "punch" starts the jab. The animator and AnimEventScript share the Hands node.
 * Of the bursts, one is a template that is copied for a blow and destroyed, the other a single
 * object under the view that is switched on again and again.
 */
#include "content/player/Hands.hpp"

#include "content/kit/MeshBuilder.hpp"
#include "content/kit/Palette.hpp"
#include "content/kit/Props.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/scene/GameObject.hpp"
#include "game/player/AnimEventScript.hpp"

#include <memory>

namespace kav::content {

using kv::Color;
using kv::GameObject;
using kv::Vector3;

namespace {

// Seen from the eye: the forearms rise from below the view towards the fists, which sit in the
// lower corners.
constexpr Vector3 kRightArm{0.27f, -0.29f, 0.12f};
// The right arm's position with x negated; change the two together or the fists sit unevenly.
constexpr Vector3 kLeftArm{-0.27f, -0.29f, 0.12f};
// Used both for the node's rest pose and for the first and last rotation keys of the punch, so the
// jab starts and ends without a snap.
constexpr Vector3 kRightRest{-20, -9, 0};
constexpr Vector3 kLeftRest{-20, 9, 0};
// In seconds. The middle keys and the events of the clip have fixed times, the last at 0.34, so
// this must stay above that.
constexpr float kPunchLength = 0.42f;

// One forearm along +z from the elbow: the sleeve and its cuff, the wrist, and a fist wider than
// the wrist. Side -1 mirrors it for the left.
void Arm(MeshBuilder& b, float side) {
    const Color sleeve = Paint(Tone::AccentTeal);
    const Color cuff = Paint(Tone::AccentTeal, -0.3f);
    const Color skin = Paint(Tone::Skin);
    const Color knuckle = Paint(Tone::Skin, 0.08f);
    const Color crease = Paint(Tone::Skin, -0.3f);
    // The boxes overlap along z so that no gap shows between them: sleeve -0.01 to 0.21, cuff
    // 0.202 to 0.228, wrist 0.22 to 0.29, fist 0.286 to 0.384.
    b.Box({0, 0, 0.1f}, {0.1f, 0.092f, 0.22f}, sleeve, 0.025f);
    b.Box({0, 0, 0.215f}, {0.106f, 0.098f, 0.026f}, cuff, 0.008f);
    b.Box({0, -0.006f, 0.255f}, {0.058f, 0.052f, 0.07f}, skin, 0.01f);
    b.Box({0, 0, 0.335f}, {0.104f, 0.094f, 0.098f}, skin, 0.014f);
    // The knuckles' ridge, three creases between the curled fingers, and the thumb across them.
    b.Box({0, 0.028f, 0.381f}, {0.1f, 0.028f, 0.018f}, knuckle, 0.006f);
    for (int i = 0; i < 3; ++i) {
        float x = (-0.025f + 0.025f * float(i)) * side;
        // The crease reaches z 0.3865, just proud of the fist's front at 0.384; flush with it, the
        // two faces would flicker.
        b.Box({x, -0.004f, 0.3855f}, {0.004f, 0.06f, 0.002f}, crease, 0);
    }
    // The thumb is the one part set off centre, so it is here that the side shows: at x -0.026 on
    // the right arm and 0.026 on the left, both towards the middle of the view.
    b.Box({-0.026f * side, -0.03f, 0.374f}, {0.056f, 0.026f, 0.028f}, Paint(Tone::Skin, -0.06f), 0.008f);
}

kv::AnimationClipRef IdleClip() {
    auto c = std::make_shared<kv::AnimationClip>("handsIdle", 2.4f, true);
    for (const char* arm : {"ArmR", "ArmL"}) {
        // The fourth letter tells the arms apart. The lag is a height, not a delay: at 1.2 s the
        // right arm is up by 0.006 and the left by 0.010. First and last keys are equal, so the
        // loop has no jump.
        const float lag = arm[3] == 'R' ? 0 : 0.004f;
        c->OffsetKey(arm, 0, {0, 0, 0}).OffsetKey(arm, 1.2f, {0, 0.006f + lag, 0.003f}).OffsetKey(arm, 2.4f, {0, 0, 0});
    }
    return c;
}

// A right jab: a short wind-up, the arm thrown forward and in towards the crosshair, and back.
// The blow lands at full reach; the next punch is allowed as the arm comes home.
kv::AnimationClipRef PunchClip() {
    auto c = std::make_shared<kv::AnimationClip>("punch", kPunchLength, false);
    c->OffsetKey("ArmR", 0, {0, 0, 0})
        .OffsetKey("ArmR", 0.06f, {0.01f, -0.015f, -0.05f})
        .OffsetKey("ArmR", 0.14f, {-0.15f, 0.1f, 0.22f})
        .OffsetKey("ArmR", 0.22f, {-0.14f, 0.09f, 0.2f})
        .OffsetKey("ArmR", kPunchLength, {0, 0, 0});
    // Rotations are whole angles, not differences from the rest pose, unlike the offsets above,
    // which start and end at zero.
    c->RotationKey("ArmR", 0, kRightRest)
        .RotationKey("ArmR", 0.06f, {-8, -5, 6})
        .RotationKey("ArmR", 0.14f, {-24, -20, -10})
        .RotationKey("ArmR", 0.22f, {-22, -18, -8})
        .RotationKey("ArmR", kPunchLength, kRightRest);
    // The left arm draws back and down while the right is out, and is home at the same moment.
    c->OffsetKey("ArmL", 0, {0, 0, 0})
        .OffsetKey("ArmL", 0.14f, {0, -0.02f, -0.04f})
        .OffsetKey("ArmL", kPunchLength, {0, 0, 0});
    // "Hit" shares its time with the key of furthest reach; if one moves, move the other.
    // "ReadyToHit" comes 0.08 s before the clip ends.
    c->Event(0.05f, "PunchSwingSFX").Event(0.14f, "Hit").Event(0.34f, "ReadyToHit");
    return c;
}

kv::AnimatorControllerRef HandsController() {
    auto c = std::make_shared<kv::AnimatorController>("hands");
    c->AddTrigger("punch");
    kv::AnimatorLayer& base = c->AddLayer("Base");
    base.AddState("Idle", IdleClip());
    base.AddAnyStateTransition("Punch").If("punch").Duration(0.04f);
    // No condition here: the jab plays to its end and then blends back to Idle.
    base.AddState("Punch", PunchClip()).AddTransition("Idle").ExitTime(1).Duration(0.08f);
    return c;
}

// A burst that plays again on every switch-on, not only the first.
class BurstOnEnable final : public kv::Component {
public:
    // Needs the particle system on the same object; without one it does nothing.
    void OnEnable() override {
        if (auto* burst = GetComponent<kv::ParticleSystem>()) burst->Play();
    }
};

}  // namespace

kv::Ref<kv::Animator> BuildHands(GameObject* view) {
    GameObject* hands = AddNode(view, "Hands");
    // Each arm has its own key, because the mirrored shape is a different mesh.
    kv::MeshRef right = SharedMesh("PlayerArmR", [](MeshBuilder& b) { Arm(b, 1); });
    kv::MeshRef left = SharedMesh("PlayerArmL", [](MeshBuilder& b) { Arm(b, -1); });
    // The outer node holds the rest pose and the name the clips look for; the mesh hangs in a
    // child of its own.
    AddMesh(AddNode(hands, "ArmR", kRightArm, kRightRest), "Mesh", right);
    AddMesh(AddNode(hands, "ArmL", kLeftArm, kLeftRest), "Mesh", left);
    auto* anim = hands->AddComponent<kv::Animator>();
    anim->controller = HandsController();
    hands->AddComponent<AnimEventScript>();
    return anim;
}

kv::TemplateRef PunchHitEffect() {
    return kv::MakeTemplate("Effects/PunchHit", [] {
        GameObject* go = GameObject::Create("PunchHit", nullptr, false);
        auto* sparks = go->AddComponent<kv::ParticleSystem>();
        sparks->looping = false;
        // Longer than the longest spark life of 0.32, so the whole burst fits inside it.
        sparks->duration = 0.4f;
        sparks->rateOverTime = 0;
        sparks->bursts = {{0, 14}};
        sparks->shape = kv::ParticleShape::Sphere;
        sparks->shapeRadius = 0.05f;
        sparks->startLifetime = {0.18f, 0.32f};
        sparks->startSpeed = {1.5f, 3.0f};
        sparks->startSize = {0.04f, 0.08f};
        sparks->startColor = Paint(Tone::AccentYellow);
        sparks->gravityModifier = 0.4f;
        sparks->simulationSpace = kv::SimulationSpace::World;
        sparks->additive = true;
        sparks->stopAction = kv::ParticleStopAction::Destroy;
        return go;
    });
}

GameObject* BuildOnePunchEffect(GameObject* view) {
    // Created inactive, so that the settings and BurstOnEnable are in place before the first
    // switch-on.
    GameObject* go = GameObject::Create("OnePunchEffect", view, false);
    go->transform().SetLocalPosition({0, -0.05f, 1.1f});
    auto* burst = go->AddComponent<kv::ParticleSystem>();
    // Leaves the start to BurstOnEnable alone.
    burst->playOnAwake = false;
    burst->looping = false;
    burst->duration = 0.5f;
    burst->rateOverTime = 0;
    burst->bursts = {{0, 40}};
    burst->shape = kv::ParticleShape::Sphere;
    burst->shapeRadius = 0.1f;
    burst->startLifetime = {0.3f, 0.5f};
    burst->startSpeed = {2.5f, 4.5f};
    burst->startSize = {0.06f, 0.12f};
    burst->startColor = Paint(Tone::AccentRed);
    burst->simulationSpace = kv::SimulationSpace::World;
    burst->additive = true;
    // Disable rather than Destroy, since this same object must serve the next blow.
    burst->stopAction = kv::ParticleStopAction::Disable;
    go->AddComponent<BurstOnEnable>();
    return go;
}

}  // namespace kav::content
