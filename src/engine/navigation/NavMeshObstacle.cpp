/*
 * Registers the obstacle with the runtime's navigation service while enabled; disabling does
 * nothing when no service is found.
 */
#include "engine/navigation/NavMeshObstacle.hpp"

#include "engine/navigation/NavigationService.hpp"
#include "engine/scene/Runtime.hpp"

namespace kv {

void NavMeshObstacle::OnEnable() { runtime().Service<NavigationService>().Register(this); }

void NavMeshObstacle::OnDisable() {
    if (auto* nav = runtime().FindService<NavigationService>()) nav->Unregister(this);
}

}  // namespace kv
