/*
 * Passes an agent's requests and queries on to the navigation service of its runtime, with the
 * agent itself as the key. Enabling registers the agent and disabling unregisters it. Readings
 * such as velocity are asked of the service at each call, not kept here.
 */
#include "engine/navigation/NavMeshAgent.hpp"

#include "engine/navigation/NavigationService.hpp"
#include "engine/scene/Runtime.hpp"

namespace kv {

namespace {
NavigationService& Nav(const Component& c) { return c.runtime().Service<NavigationService>(); }
}  // namespace

bool NavMeshAgent::SetDestination(const Vector3& target) { return Nav(*this).SetDestination(*this, target); }
bool NavMeshAgent::SetPath(const NavMeshPath& path) { return Nav(*this).SetPath(*this, path); }

bool NavMeshAgent::CalculatePath(const Vector3& target, NavMeshPath& path) const {
    Nav(*this).PathFrom(*this, target, path);
    // A partial path also returns true, so a caller that must arrive has to check that the status
    // is Complete.
    return path.status() != NavMeshPathStatus::Invalid;
}

void NavMeshAgent::ResetPath() { Nav(*this).ResetPath(*this); }
bool NavMeshAgent::Warp(const Vector3& position) { return Nav(*this).Warp(*this, position); }

Vector3 NavMeshAgent::velocity() const { return Nav(*this).Status(*this).velocity; }
Vector3 NavMeshAgent::desiredVelocity() const { return Nav(*this).Status(*this).desiredVelocity; }
float NavMeshAgent::remainingDistance() const { return Nav(*this).RemainingDistance(*this); }
bool NavMeshAgent::pathPending() const { return Nav(*this).Status(*this).pathPending; }
bool NavMeshAgent::hasPath() const { return Nav(*this).Status(*this).hasPath; }
bool NavMeshAgent::isOnNavMesh() const { return Nav(*this).Status(*this).onMesh; }

void NavMeshAgent::OnEnable() { Nav(*this).Register(this); }

void NavMeshAgent::OnDisable() {
    // Looked up by pointer, since there may be no service left to unregister from.
    if (auto* nav = runtime().FindService<NavigationService>()) nav->Unregister(this);
}

}  // namespace kv
