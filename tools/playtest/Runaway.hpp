#pragma once
#include "Playtest.hpp"

#include <functional>

namespace kav {
class CustomerNPCScript;
}

namespace kv::playtest {

// The customer nearest `near` running for the exit with his bill unpaid, as the punch can find
// him, and not yet punched; null when nobody runs.
kav::CustomerNPCScript* FindRunaway(Runtime& rt, const Vector3& near);

// The player, just up from the desk, waits before the cafe's door for a customer running off without
// paying, follows him with the eyes and punches him as he passes, until one pays or waitSeconds
// pass with nobody running; those who get by are let go. Whether one was punched. `meanwhile`
// runs every frame of the wait.
bool PunchRunaway(Playtest& t, float waitSeconds, const std::function<void()>& meanwhile);

}  // namespace kv::playtest
