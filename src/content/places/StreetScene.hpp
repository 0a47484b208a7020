#pragma once
#include "content/data/ContentData.hpp"
#include "engine/scene/Runtime.hpp"

namespace kav::content {

// The street corner: the cafe and its stretch of main street, by day.
void BuildStreetScene(kv::Runtime& rt, const ContentData& data);

}  // namespace kav::content
