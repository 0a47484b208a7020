#include "game/building/ObjectPlacer.hpp"

// Placeholder bodies so that callers link; the owner of this class replaces them.
namespace kav {
void ObjectPlacer::SetObjectToPlace(BuildItemRef, kv::GameObject*) {}
void ObjectPlacer::Toggle(bool val) { canPlace = val; }
void ObjectPlacer::Toggle() { Toggle(!canPlace); }
void ObjectPlacer::Enable(bool val) {
    isActive = val;
    Toggle(false);
}
void ObjectPlacer::PlaceGhostObject() {}
void ObjectPlacer::SnapRotate() {}
}  // namespace kav
