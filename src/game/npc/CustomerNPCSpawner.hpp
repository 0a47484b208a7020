#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "game/items/EntityEnumFlag.hpp"

namespace kv {
class GameObject;
class Transform;
}  // namespace kv

namespace kav {

class ComputerSetScript;

// Makes the cafe's visitors at the street's spawn points.
class CustomerNPCSpawner final : public kv::Component {
public:
    // The customer for a calling seat; null when none can come.
    kv::GameObject* SpawnCustomer(kv::Transform* chairTarget, kv::Transform* bocahCustChairTarget,
                                  ComputerSetScript* pc, EntityEnum pcTheme, bool isFullThemedSet, bool isConsoleSet);
};

}  // namespace kav
