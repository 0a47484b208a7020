#pragma once
#include "engine/animation/AnimatorController.hpp"
#include "engine/scene/Resources.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace kv {
class GameObject;
class Transform;
}  // namespace kv

namespace kav::content {

// The clips of the one jointed person rig that every NPC shares, and its controller "person".
//
// The rig's bones are child objects of the person's root, named Hips → Spine → Chest → Neck →
// Head; Chest → Shoulder.L → UpperArm.L → LowerArm.L → Hand.L (and .R); Hips → UpperLeg.L →
// LowerLeg.L → Foot.L (and .R). Its rest pose stands facing +z with every bone's local rotation
// the identity: arms hanging at the sides, legs straight, feet pointing forward. The clips only
// turn bones, so the rig keeps its proportions; a seated person's root is placed so that the
// hips rest on the seat, and the sit clip folds the legs down from there.
//
// Parameters: float "speed" (0 stands, 0.5 walks, 1 runs, blended), bool "sit" (cross-faded),
// float "pace" (playback rate of the gait, from Pace, so that the feet keep up with the ground).
namespace person {

inline constexpr std::string_view kController = "Animation/person";
// The same body as a customer: float "Speed" (0 walks, 1 runs), bool "Sit", float "pace", and
// while seated bool "Angry" (pounds the desk) and bool "Controller" (holds a console's pad).
inline constexpr std::string_view kCustomerController = "Animation/customer";
inline constexpr std::string_view kAngry = "Angry";
inline constexpr std::string_view kHoldsController = "Controller";
inline constexpr std::string_view kSpeed = "speed";
inline constexpr std::string_view kSit = "sit";
inline constexpr std::string_view kPace = "pace";

// One gait cycle is two steps: the left foot lands at its start and the right halfway through.
struct Gait {
    float cycleSeconds;
    float strideMetres;  // ground covered in one cycle
    float naturalSpeed() const { return strideMetres / cycleSeconds; }
};
inline constexpr Gait kWalk{1.05f, 1.2f};
inline constexpr Gait kRun{0.7f, 2.6f};

// The "pace" that makes the feet match a ground speed, for a blend between walking (0) and
// running (1); 1 when still.
float GaitPace(float metresPerSecond, float runBlend);
// The same for the person controller's "speed" parameter; 1 when standing.
inline float Pace(float metresPerSecond, float speedParameter) {
    return speedParameter <= 0.01f ? 1.0f : GaitPace(metresPerSecond, (speedParameter - 0.5f) / 0.5f);
}

// "Head" → "Hips/Spine/Chest/Neck/Head": a bone's path below the person's root.
std::string BonePath(std::string_view bone);
// That bone of a built person, or null.
kv::Transform* FindBone(kv::GameObject* person, std::string_view bone);

kv::AnimationClipRef MakeIdleClip();
kv::AnimationClipRef MakeWalkClip();
kv::AnimationClipRef MakeRunClip();
kv::AnimationClipRef MakeSitClip();
kv::AnimationClipRef MakeSitAngryClip();
kv::AnimationClipRef MakeSitControllerClip();
std::shared_ptr<kv::AnimatorController> MakeController();
std::shared_ptr<kv::AnimatorController> MakeCustomerController();

// A blow with the right hand, played once: wind up, strike, follow through. hitEvent comes at
// the moment of contact and finishEvent just before the end, as the melee staff and bosses
// listen for them ("HitBocah", "HitBomber", "HitPlayerAnimEvent"; "FinishHit"...).
kv::AnimationClipRef MakeStrikeClip(std::string hitEvent, std::string finishEvent);
// The person controller with a trigger "hit" that plays the strike from any gait and returns.
std::shared_ptr<kv::AnimatorController> MakeMeleeController(std::string hitEvent, std::string finishEvent);
inline constexpr std::string_view kHit = "hit";

// Puts the controllers among the resources at kController and kCustomerController.
void Register(kv::Resources& resources);

}  // namespace person
}  // namespace kav::content
