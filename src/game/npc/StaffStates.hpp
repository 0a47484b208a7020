#pragma once

namespace kav {

// The guard's states; the electrician, the arresting officer and the walking story NPC use them too.
// Hired means any state but NotHired.
enum class SatpamState : int { NotHired = 0, Idle = 1, RunToBomber = 2, HitBomber = 3, WalkBack = 4, Unpaid = 5 };

// The mother's states; both shamans use them too.
enum class EmakState : int {
    NotHired = 0,
    Idle = 1,
    RunToBocah = 2,
    HitBocah = 3,
    WalkBack = 4,
    WalkToNgobrol = 5,  // to a chat spot
    Ngobrol = 6,        // chatting there
};

// The internet technician's states; the thief spirit walks, steals and runs off by them.
enum class TeknisiInternetState : int { Standby = 0, WalkToRouter = 1, Fixing = 2, Exit = 3 };

}  // namespace kav
