#pragma once
#include "engine/scene/Component.hpp"

namespace kav {

// The cafe's tuning for NPCs that come and go: how often walkers re-plan their path and the
// chances of alien kids and their teacher. The night intruders' rolls join it with the threats.
class NPCManager final : public kv::Component {
public:
    float staticTargetNavAgentSetDestDelay = 0.5f;  // seconds between re-plans of a walker's path
    float alienBocahSpawnChance = 0;                // percent, of an alien seat's customers
    float guruKeAlienSpawnChance = 0;               // percent, a teacher for a schoolchild at an alien seat
};

}  // namespace kav
