/*
 * Turns hand-typed key tables into the clips that move a person's skeleton, and wires those clips
 * into state machines. Bone and Sides scale fractional keys to seconds and write them to the full
 * paths from BonePath, while Bob shifts the hips' height. The controllers blend gaits by speed and
 * switch to seated poses on bools; the melee one extends a fresh person controller with a strike.
 * Register has to run before either shared controller can be fetched from the resources. FindBone
 * walks the same paths through a live person, so a change to the rig's hierarchy must be matched
 * in BonePath.
 */
#include "content/characters/PersonAnimation.hpp"
#include "content/kit/KitNames.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

#include <algorithm>
#include <initializer_list>
#include <memory>

namespace kav::content::person {
namespace {

using kv::AnimationClip;

// A key at a fraction of the clip's length, in Euler degrees (positive x bends forward for a
// bone pointing up, backwards for one pointing down).
struct At {
    // From 0 to 1. Looping clips put no key at 1, since the key at 0 is the pose they come back
    // to; the one-shot strike keys both ends.
    float t;
    Vector3 e;
};

// The hips' rise and fall from where the rig puts them, in metres: the only move of a clip
// that is not a turn, so that planted feet stay on the ground through a stride.
void Bob(AnimationClip& clip, std::initializer_list<std::pair<float, float>> keys) {
    // The offset is relative to the rig's own hip height, so 0 leaves the hips where they are and
    // a negative value lowers them.
    for (auto [t, dy] : keys) clip.OffsetKey("Hips", t * clip.length, {0, dy, 0});
}

// Lengths can be changed without retyping keys: 0.25 falls at 1.5 s in the 6 s idle and at 0.2 s
// in the 0.8 s strike.
void Bone(AnimationClip& clip, std::string_view bone, std::initializer_list<At> keys) {
    std::string path = BonePath(bone);
    for (const At& k : keys) clip.RotationKey(path, k.t * clip.length, k.e);
}

// Both sides of a limb: the right mirrors the left (yaw and roll flip) and, in a gait, runs
// half a cycle behind it.
void Sides(AnimationClip& clip, std::string_view limb, std::initializer_list<At> left, float rightPhase = 0) {
    // The limb is named without its side, as in "UpperArm"; the suffixes are added here.
    std::string l = BonePath(std::string(limb) + ".L"), r = BonePath(std::string(limb) + ".R");
    for (const At& k : left) {
        clip.RotationKey(l, k.t * clip.length, k.e);
        // With a phase of 0.5 the left's key at 0.62 becomes 1.12 and wraps to 0.12 on the right,
        // and one at 0.5 becomes 1 and wraps to 0. One subtraction is enough while the sum stays
        // below 2. The right side's keys therefore reach the clip out of time order.
        float t = k.t + rightPhase;
        if (t >= 1) t -= 1;
        // Pitch is the same on both sides, so a left key of {-28, 20, -16} gives the right {-28,
        // -20, 16}.
        clip.RotationKey(r, t * clip.length, {k.e.x, -k.e.y, -k.e.z});
    }
}

}  // namespace

// Maps a short bone name to its path below the person's root, by rebuilding the chain of parents
// with the same side suffix. "Hand.L" becomes
// "Hips/Spine/Chest/Shoulder.L/UpperArm.L/LowerArm.L/Hand.L", and "Foot.R" becomes
// "Hips/UpperLeg.R/LowerLeg.R/Foot.R".
std::string BonePath(std::string_view bone) {
    std::string b(bone);
    // The suffix is the last two characters when the first of them is a dot, so "Hand.L" gives
    // ".L"; names of the spine chain get an empty side.
    std::string side = b.size() > 2 && b[b.size() - 2] == '.' ? b.substr(b.size() - 2) : "";
    std::string chest = "Hips/Spine/Chest";
    if (b == "Hips") return b;
    if (b == "Spine") return "Hips/Spine";
    if (b == "Chest") return chest;
    if (b == "Neck") return chest + "/Neck";
    if (b == "Head") return chest + "/Neck/Head";
    std::string arm = chest + "/Shoulder" + side;
    if (b == "Shoulder" + side) return arm;
    if (b == "UpperArm" + side) return arm + "/UpperArm" + side;
    if (b == "LowerArm" + side) return arm + "/UpperArm" + side + "/LowerArm" + side;
    if (b == "Hand" + side) return arm + "/UpperArm" + side + "/LowerArm" + side + "/Hand" + side;
    std::string leg = "Hips/UpperLeg" + side;
    if (b == "UpperLeg" + side) return leg;
    if (b == "LowerLeg" + side) return leg + "/LowerLeg" + side;
    if (b == "Foot" + side) return leg + "/LowerLeg" + side + "/Foot" + side;
    // A name that matches no bone comes back unchanged, so a full path can be passed as well.
    return b;
}

// Gives the playback rate at which the feet keep up with the ground: the actual speed over the
// natural speed of the current walk and run mix. runBlend is 0 at the walk and 1 at the run. That
// is the customer controller's scale; in MakeController the walk sits at 0.5.
float GaitPace(float metresPerSecond, float runBlend) {
    // Almost standing, the rate stays at 1; otherwise the clamp below would play the idle, which
    // shares the pace parameter, at half speed.
    if (metresPerSecond < 0.05f) return 1;
    float k = kv::math::Clamp01(runBlend);
    float natural = kWalk.naturalSpeed() + (kRun.naturalSpeed() - kWalk.naturalSpeed()) * k;
    // Beyond these limits the feet slide rather than the legs crawling or whirring: at three times
    // the natural speed the clip still plays at 2.
    return kv::math::Clamp(metresPerSecond / natural, 0.5f, 2.0f);
}

// Standing: two slow breaths and one weight shift over six seconds, with a glance aside, so
// that a crowd of idlers never moves in step.
kv::AnimationClipRef MakeIdleClip() {
    auto c = std::make_shared<AnimationClip>("idle", 6.0f, true);
    Bone(*c, "Hips", {{0, {0, 0, 0}}, {0.25f, {0, 1.2f, 1.2f}}, {0.5f, {0, 0, 0}}, {0.75f, {0, -0.8f, -1.2f}}});
    // The spine rolls against the hips: at 0.25 the hips' 1.2 and the spine's -0.8 leave the trunk
    // leaning only about 0.4 degrees.
    Bone(*c, "Spine", {{0, {1.5f, 0, 0}}, {0.25f, {1.0f, 0, -0.8f}}, {0.5f, {1.5f, 0, 0}}, {0.75f, {1.0f, 0, 0.8f}}});
    // The two breaths: the chest lifts back to -1.8 at 1.5 s and again at 4.5 s.
    Bone(*c, "Chest", {{0, {0.5f, 0, 0}}, {0.25f, {-1.8f, 0, 0}}, {0.5f, {0.5f, 0, 0}}, {0.75f, {-1.8f, 0, 0}}});
    Bone(*c, "Neck", {{0, {-1, 0, 0}}, {0.5f, {-0.5f, 0, 0}}});
    // The glance aside is the 9 degree yaw at 0.46, held until 0.62, about one second.
    Bone(*c, "Head",
         {{0, {-1, 0, 0}},
          {0.2f, {1, -1, 0}},
          {0.38f, {0, 0, 1}},
          {0.46f, {1, 9, 2}},
          {0.62f, {0, 8, 1.5f}},
          {0.72f, {1, -3, -0.5f}},
          {0.88f, {0, -2, 0}}});
    Sides(*c, "Shoulder", {{0, {0, 0, 0}}, {0.25f, {0, 0, -1.5f}}, {0.5f, {0, 0, 0}}, {0.75f, {0, 0, -1.5f}}});
    Sides(*c, "UpperArm", {{0, {2, 0, -5}}, {0.25f, {1, 0, -5.5f}}, {0.5f, {-1, 0, -5}}, {0.75f, {0.5f, 0, -5.5f}}});
    Sides(*c, "LowerArm", {{0, {-10, 0, 0}}, {0.5f, {-13, 0, 0}}});
    Sides(*c, "Hand", {{0, {-6, 0, 2}}, {0.5f, {-8, 0, 2}}});
    // The thighs roll against the hips so that the feet stay planted.
    Bone(*c, "UpperLeg.L", {{0, {0, 0, 0}}, {0.25f, {0, -1.2f, -1.2f}}, {0.5f, {0, 0, 0}}, {0.75f, {0, 0.8f, 1.2f}}});
    // Both thighs need the same signs, because both hang from the same swaying hips: 1.2 of hip
    // roll plus -1.2 gives 0. Sides would flip the right one to 1.2 and tilt that leg by 2.4
    // degrees.
    Bone(*c, "UpperLeg.R", {{0, {0, 0, 0}}, {0.25f, {0, -1.2f, -1.2f}}, {0.5f, {0, 0, 0}}, {0.75f, {0, 0.8f, 1.2f}}});
    Sides(*c, "LowerLeg", {{0, {2, 0, 0}}, {0.25f, {3, 0, 0}}, {0.5f, {2, 0, 0}}, {0.75f, {1.5f, 0, 0}}});
    // Each ankle key is the knee's with the sign turned, which keeps the sole level while the
    // thigh has no pitch.
    Sides(*c, "Foot", {{0, {-2, 0, 0}}, {0.25f, {-3, 0, 0}}, {0.5f, {-2, 0, 0}}, {0.75f, {-1.5f, 0, 0}}});
    return c;
}

// Walking: heel strike, roll over the foot, push off, swing; the pelvis turns and drops with
// each step while the chest counter-turns and the arms swing against the legs.
kv::AnimationClipRef MakeWalkClip() {
    // One clip is a whole cycle of two steps: the left heel strikes at 0 and the right at 0.5. The
    // length comes from kWalk, which GaitPace also reads for the natural speed.
    auto c = std::make_shared<AnimationClip>("walk", kWalk.cycleSeconds, true);
    // The hips dip twice a cycle, lowest at each heel strike when the legs are spread and highest
    // as one leg passes under the body.
    Bob(*c, {{0, -0.05f}, {0.25f, -0.008f}, {0.5f, -0.05f}, {0.75f, -0.008f}});
    // Centre bones have no mirrored partner, so the second half is typed out by hand: each key
    // returns half a cycle later with yaw and roll flipped. Change both halves together or the
    // walk will limp.
    Bone(*c, "Hips",
         {{0, {0, 4, -1}},
          {0.15f, {0, 2, -2.5f}},
          {0.35f, {0, -1.5f, 0}},
          {0.5f, {0, -4, 1}},
          {0.65f, {0, -2, 2.5f}},
          {0.85f, {0, 1.5f, 0}}});
    Bone(*c, "Spine", {{0, {4, -1.5f, 0.5f}}, {0.25f, {3.5f, 0, 0}}, {0.5f, {4, 1.5f, -0.5f}}, {0.75f, {3.5f, 0, 0}}});
    // At 0 the yaws add up to about 4 - 1.5 - 5 = -2.5, so the chest really turns against the
    // pelvis.
    Bone(*c, "Chest", {{0, {2, -5, 0.5f}}, {0.25f, {1.5f, 0, 0}}, {0.5f, {2, 5, -0.5f}}, {0.75f, {1.5f, 0, 0}}});
    Bone(*c, "Neck", {{0, {-2, 1, 0}}, {0.5f, {-2, -1, 0}}});
    // Neck and head undo the rest of the twist: -2.5 + 1 + 2 leaves the face 0.5 degrees off
    // straight ahead.
    Bone(*c, "Head", {{0, {1, 2, 0}}, {0.25f, {-1, 0, 0}}, {0.5f, {1, -2, 0}}, {0.75f, {-1, 0, 0}}});
    Sides(*c, "Shoulder", {{0.05f, {0, 2, -0.5f}}, {0.3f, {0, 0, -1}}, {0.55f, {0, -2, -0.5f}}, {0.8f, {0, 0, -1}}});
    Sides(*c, "UpperArm", {{0.05f, {18, 0, -6}}, {0.3f, {-1, 0, -7}}, {0.55f, {-21, 2, -6}}, {0.8f, {-2, 0, -7}}});
    Sides(*c, "LowerArm", {{0.05f, {-10, 0, 0}}, {0.3f, {-16, 0, 0}}, {0.55f, {-28, 0, 0}}, {0.8f, {-16, 0, 0}}});
    Sides(*c, "Hand", {{0.05f, {-6, 0, 3}}, {0.55f, {-12, 0, 3}}});
    // Negative pitch swings the thigh forward: it reaches out at the strike, trails at 14 by 0.5
    // and comes through again by 0.9.
    Sides(*c, "UpperLeg",
          {{0, {-24, 0, 0}},
           {0.12f, {-20, 0, 0}},
           {0.3f, {-4, 0, 0}},
           {0.5f, {14, 0, 0}},
           {0.62f, {4, 0, 0}},
           {0.78f, {-22, 0, 0}},
           {0.9f, {-27, 0, 0}}},
          0.5f);
    // Thigh, knee and ankle pitches add up to the angle of the sole, so these three tables have to
    // be tuned together. At 0.3 they give -4 + 9 - 5 = 0, a flat foot; at 0 they give -24 + 3 + 11
    // = -10, toes up for the heel strike. The 62 at 0.7 folds the leg so that the swinging foot
    // clears the ground.
    Sides(*c, "LowerLeg",
          {{0, {3, 0, 0}},
           {0.1f, {14, 0, 0}},
           {0.2f, {10, 0, 0}},
           {0.3f, {9, 0, 0}},
           {0.36f, {13, 0, 0}},
           {0.41f, {20, 0, 0}},
           {0.46f, {27, 0, 0}},
           {0.51f, {36, 0, 0}},
           {0.6f, {55, 0, 0}},
           {0.7f, {62, 0, 0}},
           {0.85f, {22, 0, 0}},
           {0.95f, {4, 0, 0}}},
          0.5f);
    // Ankle angles keep the sole on the ground through the stance: heel first, flat, then the
    // heel lifts and the foot rolls over the toes.
    Sides(*c, "Foot",
          {{0, {11, 0, 0}},
           {0.1f, {7, 0, 0}},
           {0.2f, {2, 0, 0}},
           {0.3f, {-5, 0, 0}},
           {0.36f, {-10, 0, 0}},
           {0.41f, {-17, 0, 0}},
           {0.46f, {-23, 0, 0}},
           {0.51f, {-27, 0, 0}},
           {0.6f, {-26, 0, 0}},
           {0.7f, {-38, 0, 0}},
           {0.85f, {-3, 0, 0}},
           {0.95f, {12, 0, 0}}},
          0.5f);
    return c;
}

// Running: a forward lean, a short stance with a deep knee, a high heel kick in the swing and
// bent arms pumping hard against the legs.
kv::AnimationClipRef MakeRunClip() {
    auto c = std::make_shared<AnimationClip>("run", kRun.cycleSeconds, true);
    // Unlike in the walk, the lowest point comes just after each strike, as the knee gives, and
    // the top comes late, shortly before the other foot lands.
    Bob(*c, {{0, -0.035f}, {0.12f, -0.045f}, {0.4f, 0.0f}, {0.5f, -0.035f}, {0.62f, -0.045f}, {0.9f, 0.0f}});
    Bone(*c, "Hips",
         {{0, {0, 7, -1}},
          {0.1f, {0, 5, -3}},
          {0.35f, {0, -2, 0}},
          {0.5f, {0, -7, 1}},
          {0.6f, {0, -5, 3}},
          {0.85f, {0, 2, 0}}});
    Bone(*c, "Spine", {{0, {10, -2, 0}}, {0.25f, {9, 0, 0}}, {0.5f, {10, 2, 0}}, {0.75f, {9, 0, 0}}});
    Bone(*c, "Chest", {{0, {4, -9, 1}}, {0.25f, {3, 0, 0}}, {0.5f, {4, 9, -1}}, {0.75f, {3, 0, 0}}});
    Bone(*c, "Neck", {{0, {-6, 1.5f, 0}}, {0.5f, {-6, -1.5f, 0}}});
    // The trunk leans 10 + 4 = 14 degrees at the strike; the neck's -6 and the head's -3 bring the
    // gaze back to about 5.
    Bone(*c, "Head", {{0, {-3, 2, 0}}, {0.25f, {-5, 0, 0}}, {0.5f, {-3, -2, 0}}, {0.75f, {-5, 0, 0}}});
    Sides(*c, "Shoulder", {{0.02f, {0, 4, -3}}, {0.27f, {0, 0, -3.5f}}, {0.52f, {0, -4, -3}}, {0.77f, {0, 0, -3.5f}}});
    Sides(*c, "UpperArm", {{0.02f, {30, 0, -10}}, {0.27f, {-2, 0, -11}}, {0.52f, {-38, 4, -9}}, {0.77f, {-2, 0, -11}}});
    Sides(*c, "LowerArm", {{0.02f, {-75, 0, 0}}, {0.27f, {-85, 0, 0}}, {0.52f, {-100, 0, 0}}, {0.77f, {-85, 0, 0}}});
    Sides(*c, "Hand", {{0.02f, {-10, 0, 5}}, {0.52f, {-14, 0, 5}}});
    Sides(*c, "UpperLeg",
          {{0, {-30, 0, 0}},
           {0.15f, {-8, 0, 0}},
           {0.35f, {22, 0, 0}},
           {0.5f, {10, 0, 0}},
           {0.65f, {-25, 0, 0}},
           {0.8f, {-48, 0, 0}},
           {0.92f, {-40, 0, 0}}},
          0.5f);
    // The 100 at 0.58 is the heel kick; the knee then opens to 18 in time for the next strike.
    Sides(*c, "LowerLeg",
          {{0, {18, 0, 0}},
           {0.12f, {38, 0, 0}},
           {0.3f, {20, 0, 0}},
           {0.42f, {45, 0, 0}},
           {0.58f, {100, 0, 0}},
           {0.72f, {85, 0, 0}},
           {0.86f, {35, 0, 0}},
           {0.95f, {20, 0, 0}}},
          0.5f);
    // At the strike the leg adds up to -30 + 18 + 7 = -5, so the foot lands flatter than in the
    // walk.
    Sides(*c, "Foot",
          {{0, {7, 0, 0}},
           {0.12f, {-24, 0, 0}},
           {0.3f, {-9, 0, 0}},
           {0.42f, {-20, 0, 0}},
           {0.58f, {0, 0, 0}},
           {0.72f, {-15, 0, 0}},
           {0.86f, {0, 0, 0}},
           {0.95f, {10, 0, 0}}},
          0.5f);
    return c;
}

// Seated at a desk: thighs level, shins down, leaning in to the screen with the forearms on
// the desk; the hands tap at keys and mouse, the chest breathes and the head drifts.
kv::AnimationClipRef MakeSitClip() {
    // No key touches the hips: the clip folds the legs but does not lower the body onto a seat.
    auto c = std::make_shared<AnimationClip>("sit", 5.0f, true);
    Bone(*c, "Spine", {{0, {8, 0, 0}}, {0.5f, {9, 0, 0.5f}}});
    Bone(*c, "Chest", {{0, {3, 0, 0}}, {0.25f, {1.5f, 0, 0}}, {0.5f, {3, 0, 0}}, {0.75f, {1.5f, 0, 0}}});
    Bone(*c, "Neck", {{0, {-4, 0, 0}}, {0.5f, {-5, 0, 0}}});
    Bone(*c, "Head", {{0, {-4, 0, 0}}, {0.3f, {-3, 3, 1}}, {0.55f, {-5, 1, 0}}, {0.8f, {-4, -2, -1}}});
    Sides(*c, "Shoulder", {{0, {0, 3, -1}}, {0.25f, {0, 3, -2}}, {0.5f, {0, 3, -1}}, {0.75f, {0, 3, -2}}});
    Sides(*c, "UpperArm", {{0, {-50, 0, -9}}, {0.5f, {-49, 0, -8}}});
    // Arm and elbow bend -50 - 45 = -95, and the trunk's lean of 8 + 3 gives back 11, so the
    // forearms lie near level at -84.
    Sides(*c, "LowerArm", {{0, {-45, 6, 0}}, {0.5f, {-46, 6, 0}}});
    // The hands have separate keys at different times, so that they never tap in unison.
    Bone(*c, "Hand.L",
         {{0, {10, 0, 0}}, {0.15f, {14, 0, 0}}, {0.3f, {9, 0, 0}}, {0.55f, {13, 0, 0}}, {0.8f, {10, 0, 0}}});
    Bone(*c, "Hand.R", {{0, {8, 0, 0}}, {0.3f, {12, 0, 0}}, {0.45f, {8, 3, 0}}, {0.6f, {6, -2, 0}}, {0.8f, {9, 0, 0}}});
    Sides(*c, "UpperLeg", {{0, {-88, -5, 0}}, {0.5f, {-88, -6, 0}}});
    Sides(*c, "LowerLeg", {{0, {86, 0, 0}}, {0.4f, {84, 0, 0}}, {0.7f, {87, 0, 0}}});
    // The ankle makes up for the knee at each key: -88 + 86 + 2, -88 + 84 + 4 and -88 + 87 + 1 are
    // all 0, so the feet stay flat on the floor.
    Sides(*c, "Foot", {{0, {2, 0, 0}}, {0.4f, {4, 0, 0}}, {0.7f, {1, 0, 0}}});
    return c;
}

// Builds a new controller with its own clips on each call, which lets MakeMeleeController alter
// the result without touching the registered one.
std::shared_ptr<kv::AnimatorController> MakeController() {
    auto c = std::make_shared<kv::AnimatorController>("person");
    // The pace starts at 1 so that the gaits play at their own rate until a caller sets it from
    // GaitPace.
    c->AddFloat(std::string(kSpeed), 0, 0.12f).AddBool(std::string(kSit)).AddFloat(std::string(kPace), 1);
    kv::AnimatorLayer& base = c->AddLayer("Base");
    kv::AnimatorState& move = base.AddBlendTree(
        "Locomotion", std::string(kSpeed), {{0, MakeIdleClip(), 1}, {0.5f, MakeWalkClip(), 1}, {1, MakeRunClip(), 1}});
    // The pace applies to the whole blend tree, the idle included.
    move.speedParameter = kPace;
    move.AddTransition("Sit").If(std::string(kSit)).Duration(0.4f);
    base.AddState("Sit", MakeSitClip()).AddTransition("Locomotion").IfNot(std::string(kSit)).Duration(0.35f);
    return c;
}

// Seated and furious: fists pound the desk in turn, the head shakes and the shoulders heave.
kv::AnimationClipRef MakeSitAngryClip() {
    auto c = std::make_shared<AnimationClip>("sit-angry", 0.8f, true);
    // The trunk dips to 14 twice a cycle, once for each fist.
    Bone(*c, "Spine", {{0, {10, 0, 0}}, {0.25f, {14, 0, 0}}, {0.5f, {10, 0, 0}}, {0.75f, {14, 0, 0}}});
    Bone(*c, "Chest", {{0, {2, -6, 0}}, {0.25f, {6, 0, 0}}, {0.5f, {2, 6, 0}}, {0.75f, {6, 0, 0}}});
    Bone(*c, "Neck", {{0, {-6, 0, 0}}, {0.5f, {-6, 0, 0}}});
    Bone(*c, "Head", {{0, {-8, -14, 0}}, {0.25f, {-4, 0, 0}}, {0.5f, {-8, 14, 0}}, {0.75f, {-4, 0, 0}}});
    // Each arm lifts high and comes down on the desk half a cycle after the other.
    Sides(*c, "Shoulder", {{0, {0, 3, -4}}, {0.25f, {0, 3, 0}}, {0.5f, {0, 3, -1}}, {0.75f, {0, 3, -1}}}, 0.5f);
    // The left fist falls from -95 to -48 between 0 and 0.22, landing at about 0.18 s; the right,
    // half a cycle later, lands at 0.72, about 0.58 s.
    Sides(*c, "UpperArm", {{0, {-95, 0, -14}}, {0.22f, {-48, 0, -9}}, {0.5f, {-55, 0, -9}}, {0.75f, {-80, 0, -12}}},
          0.5f);
    Sides(*c, "LowerArm", {{0, {-70, 6, 0}}, {0.22f, {-40, 6, 0}}, {0.5f, {-46, 6, 0}}, {0.75f, {-65, 6, 0}}}, 0.5f);
    Sides(*c, "Hand", {{0, {-20, 0, 0}}, {0.22f, {6, 0, 0}}, {0.5f, {0, 0, 0}}}, 0.5f);
    Sides(*c, "UpperLeg", {{0, {-88, -5, 0}}, {0.5f, {-86, -6, 0}}});
    Sides(*c, "LowerLeg", {{0, {86, 0, 0}}, {0.5f, {80, 0, 0}}});
    Sides(*c, "Foot", {{0, {2, 0, 0}}, {0.5f, {8, 0, 0}}});
    return c;
}

// Seated with a console's controller: both hands together before the chest, thumbs working,
// leaning back a little towards the TV.
kv::AnimationClipRef MakeSitControllerClip() {
    auto c = std::make_shared<AnimationClip>("sit-controller", 3.0f, true);
    Bone(*c, "Spine", {{0, {2, 0, 0}}, {0.5f, {3, 0, 0.5f}}});
    Bone(*c, "Chest", {{0, {1, 0, 0}}, {0.3f, {-1, 2, 0}}, {0.6f, {1, -2, 0}}});
    Bone(*c, "Neck", {{0, {-2, 0, 0}}, {0.5f, {-3, 0, 0}}});
    Bone(*c, "Head", {{0, {-3, 0, 0}}, {0.35f, {-2, 4, 1}}, {0.7f, {-4, -3, -1}}});
    Sides(*c, "UpperArm", {{0, {-28, 20, -16}}, {0.5f, {-30, 20, -15}}});
    // The inward yaw of upper arm and forearm, mirrored on the right, is what brings the two hands
    // together on the controller.
    Sides(*c, "LowerArm", {{0, {-80, 38, 0}}, {0.5f, {-78, 38, 0}}});
    Bone(*c, "Hand.L", {{0, {10, 0, 20}}, {0.2f, {14, 0, 20}}, {0.4f, {9, 0, 20}}, {0.7f, {13, 0, 20}}});
    Bone(*c, "Hand.R", {{0, {12, 0, -20}}, {0.3f, {8, 0, -20}}, {0.5f, {14, 0, -20}}, {0.8f, {9, 0, -20}}});
    Sides(*c, "UpperLeg", {{0, {-86, -8, 0}}, {0.5f, {-86, -9, 0}}});
    Sides(*c, "LowerLeg", {{0, {80, 0, 0}}, {0.5f, {82, 0, 0}}});
    Sides(*c, "Foot", {{0, {4, 0, 0}}, {0.5f, {2, 0, 0}}});
    return c;
}

// A customer never stands about: he walks in, sits (typing, or holding a console's controller,
// or raging), and walks or runs out.
std::shared_ptr<kv::AnimatorController> MakeCustomerController() {
    auto c = std::make_shared<kv::AnimatorController>("customer");
    c->AddFloat("Speed", 0, 0.12f).AddBool("Sit").AddFloat(std::string(kPace), 1);
    c->AddBool(std::string(kAngry)).AddBool(std::string(kHoldsController));
    kv::AnimatorLayer& base = c->AddLayer("Base");
    // There is no idle here, so a Speed of 0 is already the full walk.
    kv::AnimatorState& move = base.AddBlendTree("Locomotion", "Speed", {{0, MakeWalkClip(), 1}, {1, MakeRunClip(), 1}});
    move.speedParameter = kPace;
    move.AddTransition("Sit").If("Sit").Duration(0.4f);
    // Sit is the only way into the seated states. Each state's transitions are added before the
    // next state is, so no reference is used after the layer has grown.
    kv::AnimatorState& sit = base.AddState("Sit", MakeSitClip());
    sit.AddTransition("Locomotion").IfNot("Sit").Duration(0.35f);
    sit.AddTransition("SitAngry").If(std::string(kAngry)).Duration(0.25f);
    sit.AddTransition("SitController").If(std::string(kHoldsController)).Duration(0.3f);
    kv::AnimatorState& angry = base.AddState("SitAngry", MakeSitAngryClip());
    angry.AddTransition("Locomotion").IfNot("Sit").Duration(0.3f);
    // Calming down leads to Sit even when a controller is still held; Sit then passes on to
    // SitController.
    angry.AddTransition("Sit").IfNot(std::string(kAngry)).Duration(0.4f);
    kv::AnimatorState& pad = base.AddState("SitController", MakeSitControllerClip());
    pad.AddTransition("Locomotion").IfNot("Sit").Duration(0.35f);
    // Anger wins over the controller: with both bools set, this moves a player on to SitAngry,
    // which has no way back here except through Sit.
    pad.AddTransition("SitAngry").If(std::string(kAngry)).Duration(0.25f);
    pad.AddTransition("Sit").IfNot(std::string(kHoldsController)).Duration(0.3f);
    return c;
}

// Winds up until 0.3 (0.24 s), hits at 0.48 (0.384 s) and recovers. Every track ends on the pose
// it began with, close to the idle's first key, so that blending in and out barely shows.
// Right-side rolls are typed already mirrored, since Bone flips nothing.
kv::AnimationClipRef MakeStrikeClip(std::string hitEvent, std::string finishEvent) {
    auto c = std::make_shared<AnimationClip>("strike", 0.8f, false);
    Bone(*c, "Hips", {{0, {0, 0, 0}}, {0.3f, {0, 6, 0}}, {0.48f, {0, -8, 0}}, {0.7f, {0, -4, 0}}, {1, {0, 0, 0}}});
    Bone(*c, "Spine",
         {{0, {1.5f, 0, 0}}, {0.3f, {-4, 4, 0}}, {0.48f, {12, -4, 0}}, {0.7f, {8, -2, 0}}, {1, {1.5f, 0, 0}}});
    Bone(*c, "Chest", {{0, {0, 0, 0}}, {0.3f, {-3, 15, 2}}, {0.48f, {6, -12, -2}}, {0.7f, {3, -6, 0}}, {1, {0, 0, 0}}});
    Bone(*c, "Head", {{0, {-1, 0, 0}}, {0.3f, {-4, -10, 0}}, {0.48f, {8, 8, 0}}, {0.7f, {4, 4, 0}}, {1, {-1, 0, 0}}});
    Bone(*c, "Shoulder.R", {{0, {0, 0, 0}}, {0.3f, {0, -4, 6}}, {0.48f, {0, 6, -2}}, {1, {0, 0, 0}}});
    // The blow itself: from -155 overhead to -40 is 115 degrees in 0.144 s.
    Bone(*c, "UpperArm.R",
         {{0, {2, 0, 5}}, {0.3f, {-155, 0, 12}}, {0.48f, {-40, 0, 4}}, {0.7f, {-15, 0, 6}}, {1, {2, 0, 5}}});
    Bone(*c, "LowerArm.R",
         {{0, {-10, 0, 0}}, {0.3f, {-70, 0, 0}}, {0.48f, {-8, 0, 0}}, {0.7f, {-22, 0, 0}}, {1, {-10, 0, 0}}});
    Bone(*c, "Hand.R", {{0, {-6, 0, -2}}, {0.3f, {-25, 0, 0}}, {0.48f, {15, 0, 0}}, {1, {-6, 0, -2}}});
    Bone(*c, "UpperArm.L", {{0, {2, 0, -5}}, {0.3f, {-25, 0, -12}}, {0.48f, {-10, 0, -8}}, {1, {2, 0, -5}}});
    Bone(*c, "LowerArm.L", {{0, {-10, 0, 0}}, {0.3f, {-45, 0, 0}}, {0.48f, {-30, 0, 0}}, {1, {-10, 0, 0}}});
    // A short lunge onto the left foot carries the weight into the blow.
    Bone(*c, "UpperLeg.L",
         {{0, {0, 0, 0}}, {0.3f, {-6, -4, 0}}, {0.48f, {-18, 6, 0}}, {0.7f, {-12, 4, 0}}, {1, {0, 0, 0}}});
    Bone(*c, "LowerLeg.L",
         {{0, {2, 0, 0}}, {0.3f, {6, 0, 0}}, {0.48f, {16, 0, 0}}, {0.7f, {12, 0, 0}}, {1, {2, 0, 0}}});
    // At the hit the front leg gives -18 + 16 + 2 = 0, a flat sole under the lunge.
    Bone(*c, "Foot.L", {{0, {-2, 0, 0}}, {0.48f, {2, 0, 0}}, {1, {-2, 0, 0}}});
    Bone(*c, "UpperLeg.R",
         {{0, {0, 0, 0}}, {0.3f, {2, -6, 0}}, {0.48f, {10, 8, 0}}, {0.7f, {6, 4, 0}}, {1, {0, 0, 0}}});
    Bone(*c, "LowerLeg.R", {{0, {2, 0, 0}}, {0.48f, {8, 0, 0}}, {1, {2, 0, 0}}});
    Bone(*c, "Foot.R", {{0, {-2, 0, 0}}, {0.48f, {-16, 0, 0}}, {1, {-2, 0, 0}}});
    // The hit event shares 0.48 with the blow's keys, so move them together. The finish event at
    // 0.88 (0.704 s) comes ahead of the 0.92 exit in MakeMeleeController.
    c->Event(0.48f * c->length, std::move(hitEvent)).Event(0.88f * c->length, std::move(finishEvent));
    return c;
}

// The event names are baked into the strike clip, so each pair of names needs a controller of its
// own; that is why Register holds none of these.
std::shared_ptr<kv::AnimatorController> MakeMeleeController(std::string hitEvent, std::string finishEvent) {
    auto c = MakeController();
    c->name = "melee";
    c->AddTrigger(std::string(kHit));
    // MakeController adds a single layer, so the front one is Base, where the states named below
    // live.
    kv::AnimatorLayer& base = c->layers.front();
    base.AddAnyStateTransition("Strike").If(std::string(kHit)).Duration(0.12f);
    // The way back depends on time alone and leads to Locomotion, so someone who was seated when
    // striking sits down again from there if the sit bool is still set.
    base.AddState("Strike", MakeStrikeClip(std::move(hitEvent), std::move(finishEvent)))
        .AddTransition("Locomotion")
        .ExitTime(0.92f)
        .Duration(0.2f);
    return c;
}

void Register(kv::Resources& resources) {
    resources.AddAsset(std::string(kController), MakeController());
    resources.AddAsset(std::string(kCustomerController), MakeCustomerController());
}

// Follows the bone's path one child at a time from the person's root and returns null as soon as a
// part is missing. The person itself must not be null.
kv::Transform* FindBone(kv::GameObject* person, std::string_view bone) {
    kv::Transform* t = &person->transform();
    const std::string path = BonePath(bone);
    std::size_t from = 0;
    while (t && from <= path.size()) {
        // When no slash is left, find gives npos and min turns it into the path's end. For
        // "Hips/Spine" the parts are 0 to 4 and 5 to 10; from then becomes 11, past the size of
        // 10, and the loop stops.
        const std::size_t to = std::min(path.find('/', from), path.size());
        t = t->Find(std::string_view(path).substr(from, to - from));
        from = to + 1;
    }
    return t;
}

}  // namespace kav::content::person
