/*
 * Adds up frame time while the agent could walk but doesn't; 0.01 is the 0.1 m/s limit squared,
 * which saves a square root.
 */
#include "game/npc/NavAgentStuckCheck.hpp"

#include "engine/navigation/NavMeshAgent.hpp"
#include "engine/scene/Runtime.hpp"

namespace kav {

bool NavAgentStuckCheck::Tick(const kv::NavMeshAgent& agent) {
    if (!agent.isActiveAndEnabled() || agent.pathPending() || kv::math::SqrLength(agent.velocity()) > 0.01f) {
        _timer = 0;
        return false;
    }
    _timer += kv::RT().time().deltaTime;
    if (_timer < _duration) return false;
    _timer = 0;
    return true;
}

}  // namespace kav
