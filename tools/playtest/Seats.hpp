#pragma once
#include "Playtest.hpp"
#include "game/cafe/ComputerSetScript.hpp"

namespace kv::playtest {

// The working seat with that table number (from 1), or null.
kav::ComputerSetScript* SeatNumbered(Runtime& rt, int tableNumber);
// Its state; NotReady for a number no working seat has.
kav::PCState SeatState(Runtime& rt, int tableNumber);
// How many seats are working.
int WorkingSeats(Runtime& rt);

// The tour's stop at the seats: a table still missing parts with its status card, a finished one
// with its number and screen, and the billing rows in both languages.
void TourSeats(Playtest& t);
// The same stop alone.
void PlaySeats(Playtest& t);

}  // namespace kv::playtest
