#pragma once
#include "engine/scene/Component.hpp"

namespace kav {

enum class UpgradePCType : int { ChangeName = 0, Mouse = 1, keyboard = 2, Chair = 3, Table = 4, CPU = 5 };

// The operator desk's five upgrades and the cafe-name change, applied when owned.
class OPKaveloUpgrade final : public kv::Component {
public:
    void UpgradePC(UpgradePCType type);
};

}  // namespace kav
