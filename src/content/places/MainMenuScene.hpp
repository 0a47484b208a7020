#pragma once
#include "content/data/ContentData.hpp"
#include "engine/scene/Runtime.hpp"

namespace kav::content {

inline constexpr const char* kMainMenuScene = "MainMenu";

// The main menu: the street seen from across the road, a camera drifting slowly past the cafe
// while townspeople walk, and the menu's screen over it.
void BuildMainMenuScene(kv::Runtime& rt, const ContentData& data);

}  // namespace kav::content
