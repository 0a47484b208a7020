#pragma once
#include "Playtest.hpp"

namespace kav {
class CustomerNPCScript;
}

namespace kv::playtest {

// A customer running for the exit with his bill unpaid, as the punch can find him, and not yet
// punched; null when nobody runs.
kav::CustomerNPCScript* FindRunaway(Runtime& rt);

// The player, standing, heads the runaway off on his way out, sprinting after him when he is past,
// and punches him until he pays. Fails when he gets away.
void PunchRunaway(Playtest& t, kav::CustomerNPCScript& runaway);

}  // namespace kv::playtest
