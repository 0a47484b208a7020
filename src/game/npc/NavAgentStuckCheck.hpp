#pragma once

namespace kv {
class NavMeshAgent;
}

namespace kav {

// Tells when a walking agent has stood still too long: it is enabled, has its path, and goes no
// faster than 0.1 m/s. It fires again every duration while the agent stays stuck.
class NavAgentStuckCheck {
public:
    explicit NavAgentStuckCheck(float duration) : _duration(duration) {}

    // Called once a frame while the owner walks.
    bool Tick(const kv::NavMeshAgent& agent);
    // Owners call it whenever they give the agent a new target.
    void Reset() { _timer = 0; }

private:
    float _duration;
    float _timer = 0;
};

}  // namespace kav
