/*
 * Picks a delivery point by drawing an index from 0 up to the list size; an empty list returns
 * before the draw.
 */
#include "game/shop/GenericBuyableItemSpawnPointsManager.hpp"

#include "engine/scene/Runtime.hpp"

namespace kav {

kv::Transform* GenericBuyableItemSpawnPointsManager::GetRandomSpawnPoint() const {
    if (spawnPoints.empty()) return nullptr;
    const int i = kv::RT().random().Range(0, static_cast<int>(spawnPoints.size()));
    return spawnPoints[static_cast<std::size_t>(i)].get();
}

}  // namespace kav
