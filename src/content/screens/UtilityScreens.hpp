#pragma once
#include "engine/scene/Resources.hpp"

namespace kav::content {

// The screen-wide layers of UIUtilityManager, above every other canvas: the fader covers all the
// game's screens, the loader and the pop-up line show over it, and the blocker catches every tap.
inline constexpr int kFaderSortOrder = 1000;
inline constexpr int kLoaderSortOrder = 1010;
// A prompt that opens while the loader still waits (the cloud's choice on signing in) lies over it.
inline constexpr int kOverLoaderSortOrder = 1015;
inline constexpr int kPopUpSortOrder = 1020;
inline constexpr int kBlockerSortOrder = 1030;

inline constexpr const char* kUIUtilityManagerTemplate = "Managers/UIUtilityManager";

// Registers "Managers/UIUtilityManager": the manager with its pop-up line, fader, blocker and loader.
void RegisterUtilityScreens(kv::Resources& resources);

}  // namespace kav::content
