#pragma once
#include "engine/scene/GameObject.hpp"

namespace kav::content {

// The recycle yard behind its zinc fence: piles of scrap, the buyer's shed and, at the spot
// "RecycleYard", the painted pad where things to sell are put down.
kv::GameObject* BuildRecycleYard(kv::GameObject* parent);

// The trash area in the cafe's side yard: an open concrete bin at the spot "TrashArea", with
// wheelie bins and bags beside it.
kv::GameObject* BuildTrashArea(kv::GameObject* parent);

}  // namespace kav::content
