#pragma once
#include "content/data/ContentData.hpp"
#include "engine/scene/Runtime.hpp"

namespace kav::content {

// The building demo: the town with a walking camera that builds from a menu. Reached from the
// cheat panel in developer mode; Escape goes back to the cafe.
inline constexpr const char* kBuildDemoScene = "build-demo";
void BuildBuildDemoScene(kv::Runtime& rt, const ContentData& data);

}  // namespace kav::content
