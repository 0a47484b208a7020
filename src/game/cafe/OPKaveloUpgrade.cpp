#include "game/cafe/OPKaveloUpgrade.hpp"

// Placeholder bodies so that callers link; the owner of this class replaces them.
namespace kav {
void OPKaveloUpgrade::UpgradePC(UpgradePCType) {}
}  // namespace kav
