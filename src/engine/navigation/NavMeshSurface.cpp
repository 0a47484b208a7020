#include "engine/navigation/NavMeshSurface.hpp"

#include "engine/navigation/NavigationService.hpp"
#include "engine/scene/Runtime.hpp"

namespace kv {

bool NavMeshSurface::BuildNavMesh() { return runtime().Service<NavigationService>().Bake(*this); }

bool NavMeshSurface::hasMesh() const {
    auto* nav = runtime().FindService<NavigationService>();
    return nav && nav->IsBakedBy(*this);
}

void NavMeshSurface::Start() {
    if (!hasMesh()) BuildNavMesh();
}

// The first bake waits for Start, when every source of the scene has been enabled.
void NavMeshSurface::OnEnable() {
    if (started()) BuildNavMesh();
}

void NavMeshSurface::OnDisable() {
    if (auto* nav = runtime().FindService<NavigationService>()) nav->Forget(*this);
}

}  // namespace kv
