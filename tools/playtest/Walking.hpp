#pragma once
#include "Playtest.hpp"
#include "engine/core/Math.hpp"

#include <string>

namespace kv::playtest {

// The player object of the running scene; the step fails when there is none.
GameObject& ThePlayer(Playtest& t);

// Turns the view with the mouse until the player faces `yawDegrees`, as a player would.
void TurnTo(Playtest& t, const std::string& step, float yawDegrees, float limitSeconds = 4);

// Walks to a point: turns with the mouse towards it and holds W until within `within` metres.
void WalkTo(Playtest& t, const std::string& step, Vector3 target, float limitSeconds, float within = 0.5f);
// Walks to a point the way the walkable mesh goes, corner by corner, as a player who knows the
// room goes round a table rather than into it; straight on where the mesh finds no whole way.
void WalkRound(Playtest& t, const std::string& step, Vector3 target, float limitSeconds, float within = 0.5f);
// Runs after a moving object, with Shift held, until within `within` metres of it.
void RunAfter(Playtest& t, const std::string& step, GameObject& target, float limitSeconds, float within);

}  // namespace kv::playtest
