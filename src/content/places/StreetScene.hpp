#pragma once
#include "content/data/ContentData.hpp"
#include "engine/scene/Runtime.hpp"

namespace kav::content {

// The street corner without its player: the cafe, the shops, the props, the landscape, the light
// and the townspeople walking their rounds. Returned inactive.
kv::GameObject* BuildStreet(const ContentData& data);

// The street corner: the cafe and its stretch of main street, by day, with the player at its start.
void BuildStreetScene(kv::Runtime& rt, const ContentData& data);

}  // namespace kav::content
