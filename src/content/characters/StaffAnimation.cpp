/*
 * Makes the staff's animation controllers by extending the person's own. Two looping clips, one
 * for talking and one for handiwork, are written as rotation keys bone by bone, and each is hung
 * on the base layer as a state that a bool holds open. The strike and its events come ready from
 * the melee controller, so the guard and the shamans need nothing added.
 */
#include "content/characters/StaffAnimation.hpp"

#include "content/characters/PersonAnimation.hpp"

#include <initializer_list>
#include <string>

namespace kav::content::person {

namespace {

using kv::AnimationClip;
using kv::Vector3;

struct Key {
    // Runs from 0 to 1, so a clip can be made longer or shorter without touching its keys.
    float t;  // fraction of the clip
    // Euler angles in degrees, measured from the rest pose. Positive x bends an upright bone such
    // as the spine forward; negative x swings a hanging arm or leg forward.
    Vector3 e;
};

void Turn(AnimationClip& clip, std::string_view bone, std::initializer_list<Key> keys) {
    const std::string path = BonePath(bone);
    for (const Key& k : keys) clip.RotationKey(path, k.t * clip.length, k.e);
}

// Standing to talk: the weight on one leg, the right hand turning over as she explains, nods.
kv::AnimationClipRef MakeChatClip() {
    // Each bone in this clip ends on the angles it began with, so the loop closes without a jerk.
    // Keep the first and last keys equal when changing one.
    auto c = std::make_shared<AnimationClip>("chat", 3.2f, true);
    Turn(*c, "Hips", {{0, {0, 0, 2}}, {0.5f, {0, 0, 3}}, {1, {0, 0, 2}}});
    Turn(*c, "Spine", {{0, {2, 0, -1}}, {0.5f, {3, 4, -1}}, {1, {2, 0, -1}}});
    Turn(*c, "Head",
         {{0, {0, 0, 0}},
          {0.2f, {8, 6, 0}},
          {0.35f, {-2, 4, 0}},
          {0.6f, {6, -8, 2}},
          {0.8f, {0, -4, 0}},
          {1, {0, 0, 0}}});
    Turn(
        *c, "UpperArm.R",
        {{0, {-30, 0, 12}}, {0.25f, {-45, -10, 18}}, {0.5f, {-35, 0, 14}}, {0.75f, {-50, -14, 20}}, {1, {-30, 0, 12}}});
    Turn(*c, "LowerArm.R",
         {{0, {-70, 0, 0}}, {0.25f, {-90, 20, 0}}, {0.5f, {-75, 0, 0}}, {0.75f, {-95, 25, 0}}, {1, {-70, 0, 0}}});
    Turn(*c, "Hand.R", {{0, {0, 0, 0}}, {0.25f, {0, 40, 0}}, {0.5f, {0, 0, 0}}, {0.75f, {0, 45, 0}}, {1, {0, 0, 0}}});
    // Two equal keys keep the arm still for the whole clip.
    Turn(*c, "UpperArm.L", {{0, {-8, 0, -22}}, {1, {-8, 0, -22}}});  // hand on the hip
    Turn(*c, "LowerArm.L", {{0, {-80, -40, 0}}, {1, {-80, -40, 0}}});
    Turn(*c, "UpperLeg.R", {{0, {-4, 0, 2}}, {1, {-4, 0, 2}}});
    Turn(*c, "LowerLeg.R", {{0, {8, 0, 0}}, {1, {8, 0, 0}}});
    return c;
}

// Bent over work before the chest: both hands busy with a screwdriver and a wire, the head down.
kv::AnimationClipRef MakeFixClip() {
    auto c = std::make_shared<AnimationClip>("fix", 1.6f, true);
    Turn(*c, "Spine", {{0, {14, 0, 0}}, {0.5f, {16, 3, 0}}, {1, {14, 0, 0}}});
    Turn(*c, "Chest", {{0, {6, 0, 0}}, {0.5f, {8, -3, 0}}, {1, {6, 0, 0}}});
    Turn(*c, "Head", {{0, {18, 0, 0}}, {0.3f, {22, 6, 0}}, {0.7f, {20, -6, 0}}, {1, {18, 0, 0}}});
    for (const char* side : {"L", "R"}) {
        // Mirrors the sideways angles (y and z) between the arms; x is the same for both, as
        // forward is forward on either side.
        const float s = side[0] == 'L' ? -1.0f : 1.0f;
        // The right arm works half a cycle away from the left, so the hands don't move in step.
        const float phase = side[0] == 'L' ? 0 : 0.5f;
        // Wraps the shifted time back into the clip: for the right arm 0.25 becomes 0.75, 0.5
        // becomes 0 and 0.75 becomes 0.25.
        auto at = [phase](float t) { return t + phase >= 1 ? t + phase - 1 : t + phase; };
        Turn(*c, std::string("UpperArm.") + side,
             {{at(0), {-55, 0, 10 * s}},
              {at(0.25f), {-62, -6 * s, 12 * s}},
              {at(0.5f), {-55, 0, 10 * s}},
              {at(0.75f), {-60, 6 * s, 8 * s}}});
        Turn(*c, std::string("LowerArm.") + side,
             {{at(0), {-60, 30 * s, 0}},
              {at(0.25f), {-52, 36 * s, 0}},
              {at(0.5f), {-60, 30 * s, 0}},
              {at(0.75f), {-68, 26 * s, 0}}});
    }
    Turn(*c, "UpperLeg.L", {{0, {-12, 0, 0}}, {1, {-12, 0, 0}}});
    Turn(*c, "LowerLeg.L", {{0, {18, 0, 0}}, {1, {18, 0, 0}}});
    Turn(*c, "UpperLeg.R", {{0, {-12, 0, 0}}, {1, {-12, 0, 0}}});
    Turn(*c, "LowerLeg.R", {{0, {18, 0, 0}}, {1, {18, 0, 0}}});
    return c;
}

// A looping state that the bool opens from the gait and closes back into it.
void AddHeldState(kv::AnimatorController& c, const std::string& state, const std::string& flag,
                  kv::AnimationClipRef clip) {
    c.AddBool(flag);
    kv::AnimatorLayer& base = c.layers.front();
    // Needs a controller that already has a "Locomotion" state in its first layer. The transition
    // names its target, so it can be written before that state is added on the next line.
    base.states[static_cast<std::size_t>(base.StateIndex("Locomotion"))].AddTransition(state).If(flag).Duration(0.3f);
    base.AddState(state, std::move(clip)).AddTransition("Locomotion").IfNot(flag).Duration(0.3f);
}

}  // namespace

std::shared_ptr<kv::AnimatorController> MakeMotherController() {
    // Starting from the melee controller keeps the "hit" trigger, so she has both the blow and the
    // chat.
    auto c = MakeMeleeController("HitBocah", "FinishHit");
    AddHeldState(*c, "Chat", "ngobrol", MakeChatClip());
    return c;
}

std::shared_ptr<kv::AnimatorController> MakeGuardController() { return MakeMeleeController("HitBomber", "FinishHit"); }

std::shared_ptr<kv::AnimatorController> MakeShamanController() { return MakeMeleeController("HitBocah", "FinishHit"); }

std::shared_ptr<kv::AnimatorController> MakeWorkerController() {
    // Built on the plain person controller: workers have no strike and no "hit" trigger.
    auto c = MakeController();
    AddHeldState(*c, "Fix", "fixing", MakeFixClip());
    return c;
}

}  // namespace kav::content::person
