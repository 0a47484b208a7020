#pragma once
#include "Playtest.hpp"

#include <functional>

namespace kav {
class CustomerNPCScript;
}

namespace kv::playtest {

// A customer running for the exit with his bill unpaid, as the punch can find him, and not yet
// punched; null when nobody runs.
kav::CustomerNPCScript* FindRunaway(Runtime& rt);

// The player, just up from the desk, waits before the cafe's door for a customer running off without
// paying, follows him with the eyes and punches him as he passes, until one pays; those who get
// by are let go. `meanwhile` runs every frame of the wait.
void PunchRunaway(Playtest& t, float limitSeconds, const std::function<void()>& meanwhile);

}  // namespace kv::playtest
