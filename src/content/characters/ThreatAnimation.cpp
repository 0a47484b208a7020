/*
 * Builds looping clips in code from short tables of bone angles, then wires them into four
 * animator controllers and stores those as assets under the names in the header. Small helpers
 * write the keys: one bone, a mirrored pair of limbs, or the height of the hips. A controller is a
 * set of states joined by named transitions, and the parameters in its conditions are what game
 * code sets to drive it. State and parameter names are plain strings, so a change to one must be
 * made wherever it is used.
 */
#include "content/characters/ThreatAnimation.hpp"

#include "content/characters/PersonAnimation.hpp"
#include "engine/core/Math.hpp"

#include <initializer_list>
#include <string>

namespace kav::content::threat {
namespace {

using kv::AnimationClip;
using kv::Vector3;

// One key: t is a fraction of the cycle from 0 up to but not including 1, and e holds the bone's
// Euler angles. The tables set no key at 1, which in a looping clip is the same moment as 0.
struct At {
    float t;
    Vector3 e;
};

void Bone(AnimationClip& clip, std::string_view bone, std::initializer_list<At> keys) {
    const std::string path = person::BonePath(bone);
    // Scaling by the length turns the fraction into seconds, so 0.25 of a 2.4 second clip is 0.6,
    // and a clip can be made faster by changing its length alone.
    for (const At& k : keys) clip.RotationKey(path, k.t * clip.length, k.e);
}

// The right side mirrors the left, rightPhase of a cycle later.
void Sides(AnimationClip& clip, std::string_view limb, std::initializer_list<At> left, float rightPhase = 0) {
    const std::string l = person::BonePath(std::string(limb) + ".L"), r = person::BonePath(std::string(limb) + ".R");
    for (const At& k : left) {
        clip.RotationKey(l, k.t * clip.length, k.e);
        // With a phase of 0.5 the left key at 0.75 lands at 1.25 and wraps to 0.25 on the right.
        // One subtraction is enough while the phase stays between 0 and 1. The right side's keys
        // can therefore reach the clip out of time order.
        float t = k.t + rightPhase;
        if (t >= 1) t -= 1;
        // Pitch is the same on both sides, while yaw and roll change sign, so a left arm held out
        // at -10 gives a right arm held out at +10.
        clip.RotationKey(r, t * clip.length, {k.e.x, -k.e.y, -k.e.z});
    }
}

void Lift(AnimationClip& clip, std::initializer_list<std::pair<float, float>> keys) {
    // The limbs hang from the hips, so moving the hips raises or lowers the whole body; the leg
    // angles have to be chosen to match, or the feet leave the floor or sink into it.
    for (auto [t, dy] : keys) clip.OffsetKey("Hips", t * clip.length, {0, dy, 0});
}

// Walking and running, blended by "Speed", at the pace of the Gait.
kv::AnimatorState& Locomotion(kv::AnimatorLayer& base, const char* parameter) {
    // There is no standing clip in this blend: at 0 it is the walk and at 1 the run. The state is
    // handed back so that the caller can chain its own transitions onto it.
    kv::AnimatorState& move =
        base.AddBlendTree("Locomotion", parameter, {{0, person::MakeWalkClip(), 1}, {1, person::MakeRunClip(), 1}});
    move.speedParameter = std::string(person::kPace);
    return move;
}

}  // namespace

// Standing behind a player's chair: bent forward, hands on the knees, bobbing and craning with
// the game, now and then punching the air.
kv::AnimationClipRef MakeWatchClip() {
    auto c = std::make_shared<AnimationClip>("watch", 2.4f, true);
    Lift(*c, {{0, -0.04f}, {0.25f, -0.06f}, {0.5f, -0.04f}, {0.75f, -0.06f}});
    // Spine and chest lean forward by 22 + 8 while neck and head tilt back by 14 + 10, which
    // leaves the face only about 6 degrees down, on the game and not on the floor.
    Bone(*c, "Spine", {{0, {22, 0, 0}}, {0.25f, {26, 0, 2}}, {0.5f, {22, 0, 0}}, {0.75f, {26, 0, -2}}});
    Bone(*c, "Chest", {{0, {8, 0, 0}}, {0.5f, {10, 4, 0}}});
    Bone(*c, "Neck", {{0, {-14, 0, 0}}, {0.5f, {-16, 0, 0}}});
    Bone(*c, "Head", {{0, {-10, -6, 0}}, {0.3f, {-8, 8, 3}}, {0.6f, {-12, 2, 0}}, {0.85f, {-9, -8, -2}}});
    Bone(*c, "UpperArm.L", {{0, {-28, 0, -14}}, {0.5f, {-30, 0, -14}}});
    Bone(*c, "LowerArm.L", {{0, {-20, 0, 0}}, {0.5f, {-24, 0, 0}}});
    // The right fist comes up in a cheer once a cycle.
    Bone(*c, "UpperArm.R",
         {{0, {-28, 0, 14}},
          {0.55f, {-28, 0, 14}},
          {0.68f, {-150, 0, 20}},
          {0.8f, {-140, 0, 16}},
          {0.92f, {-28, 0, 14}}});
    // The key at 0.55 repeats the one at 0 to hold the arm still until 1.32 seconds in; without it
    // the fist would start to drift up from the beginning of the cycle.
    Bone(*c, "LowerArm.R", {{0, {-20, 0, 0}}, {0.55f, {-20, 0, 0}}, {0.68f, {-60, 0, 0}}, {0.92f, {-20, 0, 0}}});
    // Thigh, shin and foot pitch cancel out at each key, -24 + 36 - 12 and -30 + 46 - 16, so the
    // soles stay level while the knees bob. Change one of the three tables and the others must
    // follow.
    Sides(*c, "UpperLeg", {{0, {-24, 0, -3}}, {0.25f, {-30, 0, -3}}, {0.5f, {-24, 0, -3}}, {0.75f, {-30, 0, -3}}});
    Sides(*c, "LowerLeg", {{0, {36, 0, 0}}, {0.25f, {46, 0, 0}}, {0.5f, {36, 0, 0}}, {0.75f, {46, 0, 0}}});
    Sides(*c, "Foot", {{0, {-12, 0, 0}}, {0.25f, {-16, 0, 0}}, {0.5f, {-12, 0, 0}}, {0.75f, {-16, 0, 0}}});
    return c;
}

// Three ways two kids go at each other: windmilling fists, shoving with both hands, and a
// flailing kick and slap.
kv::AnimationClipRef MakeFightClip(int style) {
    // Styles 1 and 2 have their own branches; 0 and any other number fall through to the windmill
    // at the end.
    if (style == 1) {
        auto c = std::make_shared<AnimationClip>("fight-shove", 0.9f, true);
        Bone(*c, "Spine", {{0, {6, 0, 0}}, {0.3f, {18, 0, 0}}, {0.6f, {-4, 0, 0}}});
        Bone(*c, "Chest", {{0, {0, 0, 0}}, {0.3f, {8, 0, 0}}, {0.6f, {-6, 0, 0}}});
        Bone(*c, "Head", {{0, {-6, 0, 0}}, {0.3f, {-14, 0, 0}}, {0.6f, {6, 0, 4}}});
        Sides(*c, "UpperArm", {{0, {-40, 0, -10}}, {0.3f, {-88, 0, -6}}, {0.6f, {-30, 0, -14}}});
        // No phase is given, so both arms work together: the elbows open from -70 to -8 just as
        // the upper arms come level at 0.3, which makes the push.
        Sides(*c, "LowerArm", {{0, {-70, 0, 0}}, {0.3f, {-8, 0, 0}}, {0.6f, {-80, 0, 0}}});
        Sides(*c, "UpperLeg", {{0, {-12, 0, -4}}, {0.3f, {-22, 0, -4}}, {0.6f, {-6, 0, -4}}});
        Sides(*c, "LowerLeg", {{0, {14, 0, 0}}, {0.3f, {20, 0, 0}}, {0.6f, {8, 0, 0}}});
        return c;
    }
    if (style == 2) {
        auto c = std::make_shared<AnimationClip>("fight-kick", 1.0f, true);
        Lift(*c, {{0, 0}, {0.3f, 0.04f}, {0.6f, 0}});
        Bone(*c, "Spine", {{0, {4, 0, 0}}, {0.3f, {-12, 10, 0}}, {0.6f, {10, -10, 0}}});
        Bone(*c, "Head", {{0, {-4, 0, 0}}, {0.3f, {10, -10, 0}}, {0.6f, {-10, 12, 0}}});
        Bone(*c, "UpperLeg.R", {{0, {-6, 0, 0}}, {0.3f, {-70, 0, 0}}, {0.5f, {-10, 0, 0}}});
        // The knee folds to 60 at 0.2 and snaps nearly straight at 0.3, when the thigh is at its
        // highest; without the fold the leg would swing up stiff.
        Bone(*c, "LowerLeg.R", {{0, {8, 0, 0}}, {0.2f, {60, 0, 0}}, {0.3f, {6, 0, 0}}, {0.5f, {10, 0, 0}}});
        Bone(*c, "UpperLeg.L", {{0, {-6, 0, 0}}, {0.3f, {6, 0, 0}}, {0.6f, {-6, 0, 0}}});
        Bone(*c, "LowerLeg.L", {{0, {10, 0, 0}}, {0.3f, {18, 0, 0}}, {0.6f, {10, 0, 0}}});
        // The left forearm guards the face while the right hand winds back and slaps across.
        Bone(*c, "UpperArm.L", {{0, {-70, 0, -12}}, {0.3f, {-85, 0, -16}}, {0.6f, {-65, 0, -10}}});
        Bone(*c, "LowerArm.L", {{0, {-95, 0, 0}}, {0.3f, {-110, 0, 0}}, {0.6f, {-90, 0, 0}}});
        Bone(*c, "UpperArm.R",
             {{0, {-30, 0, 12}}, {0.35f, {15, 0, 20}}, {0.55f, {-95, -30, -10}}, {0.75f, {-60, 0, 8}}});
        // The slap lands at 0.55, after the kicking leg has come back down at 0.5, so the two
        // blows follow each other.
        Bone(*c, "LowerArm.R", {{0, {-40, 0, 0}}, {0.35f, {-70, 0, 0}}, {0.55f, {-10, 0, 0}}, {0.75f, {-35, 0, 0}}});
        return c;
    }
    auto c = std::make_shared<AnimationClip>("fight-windmill", 0.6f, true);
    Lift(*c, {{0, -0.02f}, {0.25f, 0.01f}, {0.5f, -0.02f}, {0.75f, 0.01f}});
    // The trunk twists one way at 0 and the other at 0.5, in step with the half cycle between the
    // arms below: when the left arm is at -170 the right one is at -20.
    Bone(*c, "Spine", {{0, {10, -8, 0}}, {0.5f, {10, 8, 0}}});
    Bone(*c, "Chest", {{0, {4, -14, 0}}, {0.5f, {4, 14, 0}}});
    Bone(*c, "Head", {{0, {-8, 10, 0}}, {0.5f, {-8, -10, 0}}});
    // The arms wheel over the head in turn.
    Sides(*c, "UpperArm", {{0, {-170, 0, -10}}, {0.25f, {-90, 0, -20}}, {0.5f, {-20, 0, -10}}, {0.75f, {-100, 0, -30}}},
          0.5f);
    Sides(*c, "LowerArm", {{0, {-30, 0, 0}}, {0.25f, {-10, 0, 0}}, {0.5f, {-50, 0, 0}}, {0.75f, {-40, 0, 0}}}, 0.5f);
    Sides(*c, "UpperLeg", {{0, {-14, 0, -6}}, {0.5f, {-8, 0, -6}}}, 0.5f);
    Sides(*c, "LowerLeg", {{0, {22, 0, 0}}, {0.5f, {12, 0, 0}}}, 0.5f);
    Sides(*c, "Foot", {{0, {-8, 0, 0}}, {0.5f, {-4, 0, 0}}}, 0.5f);
    return c;
}

// Down on one knee over the bomb, the lighter held out to the fuse in a shaking hand, looking
// round over his shoulder.
kv::AnimationClipRef MakeFuseClip() {
    auto c = std::make_shared<AnimationClip>("fuse", 1.6f, true);
    Lift(*c, {{0, -0.36f}, {0.5f, -0.37f}});
    Bone(*c, "Spine", {{0, {28, 0, 0}}, {0.5f, {30, 0, 0}}});
    Bone(*c, "Chest", {{0, {10, 0, 0}}, {0.5f, {12, 0, 0}}});
    Bone(*c, "Neck", {{0, {-10, 0, 0}}});
    // The head stays on the fuse until 0.4, swings round to 40 at 0.6 and is back by 0.95.
    Bone(*c, "Head",
         {{0, {-6, 0, 0}}, {0.4f, {-8, 0, 0}}, {0.6f, {-12, 40, 0}}, {0.8f, {-10, 30, 0}}, {0.95f, {-6, 0, 0}}});
    Bone(*c, "UpperArm.R", {{0, {-62, 0, 8}}, {0.25f, {-64, 0, 9}}, {0.5f, {-62, 0, 8}}, {0.75f, {-64, 0, 7}}});
    Bone(*c, "LowerArm.R", {{0, {-28, 0, 0}}, {0.25f, {-30, 0, 0}}, {0.5f, {-27, 0, 0}}, {0.75f, {-30, 0, 0}}});
    // The tremor is keyed only up to 0.37, about 0.6 seconds, so the hand shakes while he watches
    // it and steadies as he looks away.
    Bone(*c, "Hand.R", {{0, {-10, 0, 0}}, {0.12f, {-4, 0, 0}}, {0.25f, {-10, 0, 0}}, {0.37f, {-4, 0, 0}}});
    Bone(*c, "UpperArm.L", {{0, {-40, 0, -10}}, {0.5f, {-42, 0, -10}}});
    Bone(*c, "LowerArm.L", {{0, {-50, 0, 0}}});
    // Left foot planted, right knee on the floor.
    Bone(*c, "UpperLeg.L", {{0, {-80, 0, -6}}});
    // Thigh -80 and shin +80 cancel out, which leaves the shin upright and the foot flat with its
    // own angle at 0. A single key holds a bone still for the whole clip.
    Bone(*c, "LowerLeg.L", {{0, {80, 0, 0}}});
    Bone(*c, "Foot.L", {{0, {0, 0, 0}}});
    Bone(*c, "UpperLeg.R", {{0, {-10, 0, 4}}});
    Bone(*c, "LowerLeg.R", {{0, {100, 0, 0}}});
    Bone(*c, "Foot.R", {{0, {40, 0, 0}}});
    return c;
}

// A ghost does not step: it drifts with its arms half raised, head hung to one side, swaying.
kv::AnimationClipRef MakeGlideClip() {
    auto c = std::make_shared<AnimationClip>("glide", 3.2f, true);
    Lift(*c, {{0, 0.1f}, {0.5f, 0.16f}});
    Bone(*c, "Hips", {{0, {0, 0, -3}}, {0.5f, {0, 0, 3}}});
    Bone(*c, "Spine", {{0, {6, 0, 2}}, {0.5f, {6, 0, -2}}});
    Bone(*c, "Neck", {{0, {10, 0, 8}}, {0.5f, {12, 0, 10}}});
    Bone(*c, "Head", {{0, {10, 0, 14}}, {0.5f, {14, 4, 18}}});
    // A quarter cycle, 0.8 seconds, parts the two arms, so they float up and down loosely and not
    // as a pair.
    Sides(*c, "UpperArm", {{0, {-55, 0, -8}}, {0.5f, {-62, 0, -6}}}, 0.25f);
    Sides(*c, "LowerArm", {{0, {-10, 0, 0}}, {0.5f, {-16, 0, 0}}}, 0.25f);
    Sides(*c, "Hand", {{0, {30, 0, 0}}, {0.5f, {40, 0, 0}}}, 0.25f);
    Sides(*c, "UpperLeg", {{0, {-4, 0, 0}}, {0.5f, {-6, 0, 0}}});
    Sides(*c, "LowerLeg", {{0, {10, 0, 0}}, {0.5f, {14, 0, 0}}});
    // Thigh, shin and foot add up to about 36 degrees at the start, so the toes hang down as on a
    // body that bears no weight.
    Sides(*c, "Foot", {{0, {30, 0, 0}}});
    return c;
}

// Squatting at the cash, both hands scooping money to its chest in turn, looking left and right.
kv::AnimationClipRef MakeStealClip() {
    auto c = std::make_shared<AnimationClip>("steal", 0.9f, true);
    Lift(*c, {{0, -0.16f}, {0.5f, -0.18f}});
    Bone(*c, "Spine", {{0, {30, 0, 0}}, {0.5f, {34, 0, 0}}});
    Bone(*c, "Chest", {{0, {10, 0, 0}}});
    Bone(*c, "Head", {{0, {-20, -25, 0}}, {0.5f, {-20, 25, 0}}});
    // Half a cycle apart, one arm reaches out at -90 with the elbow almost straight while the
    // other is drawn in with the elbow bent to -110.
    Sides(*c, "UpperArm", {{0, {-90, 0, -10}}, {0.5f, {-30, 0, -20}}}, 0.5f);
    Sides(*c, "LowerArm", {{0, {-10, 0, 0}}, {0.5f, {-110, 0, 0}}}, 0.5f);
    Sides(*c, "UpperLeg", {{0, {-75, 0, -14}}});
    Sides(*c, "LowerLeg", {{0, {110, 0, 0}}});
    Sides(*c, "Foot", {{0, {-30, 0, 0}}});
    return c;
}

namespace {

std::shared_ptr<kv::AnimatorController> KidController() {
    auto c = std::make_shared<kv::AnimatorController>("kid");
    c->AddFloat("Speed", 0, 0.12f).AddFloat(std::string(person::kPace), 1);
    c->AddBool("Nonton").AddBool("Berantem").AddInt("StartBerantem");
    kv::AnimatorLayer& base = c->AddLayer("Base");
    Locomotion(base, "Speed").AddTransition("Watch").If("Nonton").Duration(0.3f);
    kv::AnimatorState& watch = base.AddState("Watch", MakeWatchClip());
    // Both flags must be down before he walks off, so a kid whose watching flag is cleared in a
    // fight does not slip past the fight states.
    watch.AddTransition("Locomotion").IfNot("Nonton").IfNot("Berantem").Duration(0.25f);
    for (int style = 0; style < kFightStyles; ++style) {
        const std::string name = "Fight" + std::to_string(style);
        // A fight can be entered only from Watch, so "Nonton" has to be set first. A
        // "StartBerantem" outside 0 to 2 matches none of these and leaves him watching. The
        // reference to Watch is used while more states are added, so the layer must keep its
        // states in place.
        watch.AddTransition(name).If("Berantem").Equals("StartBerantem", style).Duration(0.15f);
        base.AddState(name, MakeFightClip(style)).AddTransition("Locomotion").IfNot("Berantem").Duration(0.2f);
    }
    return c;
}

std::shared_ptr<kv::AnimatorController> BomberController() {
    auto c = std::make_shared<kv::AnimatorController>("bomber");
    c->AddFloat("Speed", 0, 0.12f).AddFloat(std::string(person::kPace), 1).AddBool("Fuse");
    kv::AnimatorLayer& base = c->AddLayer("Base");
    Locomotion(base, "Speed").AddTransition("Fuse").If("Fuse").Duration(0.35f);
    // Fuse has no transition out: once he kneels he stays down, even if the flag is cleared.
    base.AddState("Fuse", MakeFuseClip());
    return c;
}

std::shared_ptr<kv::AnimatorController> GhostController() {
    auto c = std::make_shared<kv::AnimatorController>("ghost");
    // No speed or pace parameter here, so nothing that drives a gait belongs on a ghost; Sit, too,
    // has no way back to Glide.
    c->AddBool("Sit");
    kv::AnimatorLayer& base = c->AddLayer("Base");
    base.AddState("Glide", MakeGlideClip()).AddTransition("Sit").If("Sit").Duration(0.6f);
    base.AddState("Sit", person::MakeSitClip());
    return c;
}

std::shared_ptr<kv::AnimatorController> ThiefController() {
    auto c = std::make_shared<kv::AnimatorController>("thief");
    c->AddFloat("speed", 0, 0.12f).AddFloat(std::string(person::kPace), 1).AddBool("nyolong");
    kv::AnimatorLayer& base = c->AddLayer("Base");
    // Unlike the shared Locomotion this blend has a standing clip at 0 and puts the walk at 0.5,
    // so whoever sets "speed" must use that scale. Both parameter names are in lower case.
    kv::AnimatorState& move = base.AddBlendTree(
        "Locomotion", "speed",
        {{0, person::MakeIdleClip(), 1}, {0.5f, person::MakeWalkClip(), 1}, {1, person::MakeRunClip(), 1}});
    move.speedParameter = std::string(person::kPace);
    move.AddTransition("Steal").If("nyolong").Duration(0.2f);
    base.AddState("Steal", MakeStealClip()).AddTransition("Locomotion").IfNot("nyolong").Duration(0.15f);
    return c;
}

}  // namespace

void Register(kv::Resources& resources) {
    // These names are looked up again when a body is built, so this has to run before the first
    // one is.
    resources.AddAsset(std::string(kKidController), KidController());
    resources.AddAsset(std::string(kBomberController), BomberController());
    resources.AddAsset(std::string(kGhostController), GhostController());
    resources.AddAsset(std::string(kThiefController), ThiefController());
}

}  // namespace kav::content::threat
