#include "content/kit/GameLayers.hpp"

#include "engine/physics/Physics.hpp"

namespace kav::content {

void DefineLayers(kv::Runtime& rt) {
    kv::Layers& l = rt.layers();
    l.Define(layer::Pickables, "Pickables");
    l.Define(layer::InteractableNPC, "InteractableNPC");
    l.Define(layer::NonCollision, "NonCollision");
    l.Define(layer::ObjectGhost, "ObjectGhost");
    l.Define(layer::Player, "Player");
    l.Define(layer::Ground, "Ground");
    l.Define(layer::Wall, "Wall");
    l.Define(layer::Ceiling, "Ceiling");
    l.Define(layer::RaycastThrough, "RaycastThrough");
    l.Define(layer::SeatVolume, "SeatVolume");
    l.Define(layer::Customer, "Customer");
    l.Define(layer::WirePanel, "WirePanel");
    // A carried object touches nothing; a ghost only feels what it would be placed into.
    for (int other = 0; other < 32; ++other) {
        kv::Physics::IgnoreLayerCollision(layer::NonCollision, other);
        kv::Physics::IgnoreLayerCollision(layer::RaycastThrough, other);
    }
    for (int other = 0; other < 32; ++other)
        if (other != layer::Pickables) kv::Physics::IgnoreLayerCollision(layer::SeatVolume, other);
    for (int surface : {layer::Ground, layer::Wall, layer::Ceiling, layer::Player, layer::ObjectGhost})
        kv::Physics::IgnoreLayerCollision(layer::ObjectGhost, surface);
    // People walk by their agents, not by physics: their bodies never shove a chair off its seat.
    for (int walker : {layer::Customer, layer::InteractableNPC})
        kv::Physics::IgnoreLayerCollision(walker, layer::Pickables);
}

}  // namespace kav::content
