#include "game/items/PickablesScript.hpp"

// Placeholder bodies so that callers link; the owner of this class replaces them.
namespace kav {
void PickablesScript::Thrown() {}
void PickablesScript::SpawnDestroyParticle(bool) {}
}  // namespace kav
