#include "game/npc/CustomerNPCSpawner.hpp"

// Placeholder bodies so that callers link; the owner of this class replaces them.
namespace kav {
kv::GameObject* CustomerNPCSpawner::SpawnCustomer(kv::Transform*, kv::Transform*, ComputerSetScript*, EntityEnum, bool,
                                                  bool) {
    return nullptr;
}
}  // namespace kav
