#pragma once
#include "engine/render/Material.hpp"

namespace kv {
class GameObject;
}

namespace kav::content {

// The two looks of a placement ghost, one of each per Runtime: see-through green where the item
// may go, red where it may not.
kv::MaterialRef GhostPlaceableMaterial();
kv::MaterialRef GhostUnplaceableMaterial();

// A placement ghost built from an item's model tree (as its template builds it, at the origin):
// the same meshes in the placeable look, one trigger box round them, and no body or rules. The
// box stops short of the model's base and sides, so that a ghost resting on a table or against a
// neighbour does not count as overlapping it. The model is left as it was.
kv::GameObject* BuildGhost(const kv::GameObject& model);

}  // namespace kav::content
