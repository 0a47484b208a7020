#pragma once
#include "engine/scene/Component.hpp"

namespace kav {

// The cafe's tuning for NPCs that come and go: how often walkers re-plan their path, the chances
// of alien kids and their teacher, and the night's rolls for thief spirits and ghosts.
class NPCManager final : public kv::Component {
public:
    float staticTargetNavAgentSetDestDelay = 0.5f;  // seconds between re-plans of a walker's path
    float tuyulSpawnDurSec = 0;                     // seconds between thief-spirit rolls
    float tuyulSpawnChance = 0;                     // percent
    float tuyulNyolongAnimDur = 0;                  // seconds a thief spirit steals
    float tuyulNyolongAmountPercent = 0;            // share of the money it takes
    float tuyulSpawnTimer = 0;
    float hantuSpawnDurSec = 0;  // seconds between ghost rolls
    float hantuSpawnChance = 0;  // percent
    float hantuIdleDur = 0;      // seconds a ghost sits before it vanishes
    float hantuSpawnTimer = 0;
    float noSpawnBeforeDawnHours = 1;  // game hours before the night ends without night spawns
    float alienBocahSpawnChance = 0;   // percent, of an alien seat's customers
    float guruKeAlienSpawnChance = 0;  // percent, a teacher for a schoolchild at an alien seat

    // Night, the cafe open, and not in the last stretch before dawn.
    bool IsSpawnTime() const;

    void Update() override;
};

}  // namespace kav
