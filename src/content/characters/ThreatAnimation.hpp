#pragma once
#include "engine/animation/AnimatorController.hpp"
#include "engine/scene/Resources.hpp"

#include <memory>
#include <string_view>

namespace kav::content::threat {

// The controllers of the cafe's troublemakers, on the person rig; each walks and runs with the
// "pace" of its Gait.
//
// kid: float "Speed" (0 walks, 1 runs), bool "Nonton" (stands watching), bool "Berantem" with int
// "StartBerantem" 0..2 (which of three ways he fights).
// bomber: float "Speed", bool "Fuse" (kneels and lights it).
// ghost: glides whatever its speed; bool "Sit".
// thief spirit: float "speed" (0 stands, 0.5 creeps, 1 runs), bool "nyolong" (grabs the money).
inline constexpr std::string_view kKidController = "Animation/kid";
inline constexpr std::string_view kBomberController = "Animation/bomber";
inline constexpr std::string_view kGhostController = "Animation/ghost";
inline constexpr std::string_view kThiefController = "Animation/thief";
inline constexpr int kFightStyles = 3;

kv::AnimationClipRef MakeWatchClip();
kv::AnimationClipRef MakeFightClip(int style);
kv::AnimationClipRef MakeFuseClip();
kv::AnimationClipRef MakeGlideClip();
kv::AnimationClipRef MakeStealClip();

void Register(kv::Resources& resources);

}  // namespace kav::content::threat
