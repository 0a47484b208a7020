#pragma once
#include "content/data/ContentData.hpp"
#include "engine/scene/GameObject.hpp"

namespace kav::content {

// The courier's depot "Si Lambat", where what the cafe buys is delivered: a warehouse with its
// shutter rolled up, a counter, racks of parcels and a painted bay under each delivery spot
// ("DepotDrop1".."DepotDrop4"). It stands at its spot "Depot", in the shop front's colours.
kv::GameObject* BuildDepot(kv::GameObject* parent, const ShopFront& shop);

}  // namespace kav::content
