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

// Seen from the eye: the arms come up from below the view, forearms pointing ahead, so that
// the fists sit in the lower corners.
constexpr Vector3 kRightArm{0.2f, -0.24f, 0.16f};
constexpr Vector3 kLeftArm{-0.2f, -0.24f, 0.16f};
constexpr float kPunchLength = 0.42f;

// One forearm along +z from the elbow: the sleeve, the wrist, a fist with its knuckles and a
// thumb across them. Side -1 for the left arm mirrors the thumb.
void Arm(MeshBuilder& b, float side) {
    const Color sleeve = Paint(Tone::AccentTeal);
    const Color cuff = Paint(Tone::AccentTeal, -0.25f);
    const Color skin = Paint(Tone::Skin);
    const Color knuckle = Paint(Tone::Skin, -0.12f);
    b.Box({0, 0, 0.09f}, {0.11f, 0.1f, 0.2f}, sleeve, 0.03f);
    b.Box({0, 0, 0.2f}, {0.118f, 0.108f, 0.03f}, cuff, 0.01f);
    b.Box({0, -0.005f, 0.26f}, {0.08f, 0.072f, 0.1f}, skin, 0.02f);
    b.Box({0, 0, 0.34f}, {0.1f, 0.09f, 0.09f}, skin, 0.03f);
    for (int i = 0; i < 4; ++i) {
        float x = (-0.036f + 0.024f * float(i)) * side;
        b.Box({x, 0.022f, 0.385f}, {0.02f, 0.026f, 0.018f}, knuckle, 0.006f);
    }
    b.Box({-0.045f * side, -0.02f, 0.355f}, {0.03f, 0.03f, 0.06f}, skin, 0.01f);
}

kv::AnimationClipRef IdleClip() {
    auto c = std::make_shared<kv::AnimationClip>("handsIdle", 2.4f, true);
    for (const char* arm : {"ArmR", "ArmL"}) {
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
        .OffsetKey("ArmR", 0.14f, {-0.13f, 0.11f, 0.24f})
        .OffsetKey("ArmR", 0.22f, {-0.12f, 0.1f, 0.22f})
        .OffsetKey("ArmR", kPunchLength, {0, 0, 0});
    c->RotationKey("ArmR", 0, {0, -6, 0})
        .RotationKey("ArmR", 0.06f, {6, -4, 6})
        .RotationKey("ArmR", 0.14f, {-12, -22, -10})
        .RotationKey("ArmR", 0.22f, {-10, -20, -8})
        .RotationKey("ArmR", kPunchLength, {0, -6, 0});
    c->OffsetKey("ArmL", 0, {0, 0, 0})
        .OffsetKey("ArmL", 0.14f, {0, -0.02f, -0.04f})
        .OffsetKey("ArmL", kPunchLength, {0, 0, 0});
    c->Event(0.05f, "PunchSwingSFX").Event(0.14f, "Hit").Event(0.34f, "ReadyToHit");
    return c;
}

kv::AnimatorControllerRef HandsController() {
    auto c = std::make_shared<kv::AnimatorController>("hands");
    c->AddTrigger("punch");
    kv::AnimatorLayer& base = c->AddLayer("Base");
    base.AddState("Idle", IdleClip());
    base.AddAnyStateTransition("Punch").If("punch").Duration(0.04f);
    base.AddState("Punch", PunchClip()).AddTransition("Idle").ExitTime(1).Duration(0.08f);
    return c;
}

}  // namespace

kv::Ref<kv::Animator> BuildHands(GameObject* view) {
    GameObject* hands = AddNode(view, "Hands");
    kv::MeshRef right = SharedMesh("PlayerArmR", [](MeshBuilder& b) { Arm(b, 1); });
    kv::MeshRef left = SharedMesh("PlayerArmL", [](MeshBuilder& b) { Arm(b, -1); });
    AddMesh(AddNode(hands, "ArmR", kRightArm, {0, -6, 0}), "Mesh", right);
    AddMesh(AddNode(hands, "ArmL", kLeftArm, {0, 6, 0}), "Mesh", left);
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

}  // namespace kav::content
