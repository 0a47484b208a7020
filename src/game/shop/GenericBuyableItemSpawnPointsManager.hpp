#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

#include <vector>

namespace kv {
class Transform;
}

namespace kav {

// Where a stand's or a seller's goods appear.
class GenericBuyableItemSpawnPointsManager final : public kv::Component {
public:
    std::vector<kv::Ref<kv::Transform>> spawnPoints;

    kv::Transform* GetRandomSpawnPoint() const;  // null without points
};

}  // namespace kav
