#pragma once
#include "Playtest.hpp"

namespace kv::playtest {

// Mends a power cut by hand: walks to the fuse box in the dark (in by the cafe's door when
// outside), opens it with F, drags each of the four wires with the mouse onto the terminal of its
// colour, waits for the power and closes the box with F. Fails when the power is not cut.
void FixTheFuseBox(Playtest& t);

// Lets the cafe's own roll cut the power, its chance and period turned up as a troubled day's
// tuning, and turns the roll off again once it has.
void WaitForAPowerCut(Playtest& t);

// In developer mode: F1 opens the cheat panel, "Cut the power" is clicked and F1 closes it again.
void CutThePowerByCheat(Playtest& t);

// In developer mode, from the cafe: the cheat panel's "Building demo", where the menu opens with E,
// an item is chosen and placed with the mouse, then taken away with the remover (R, aim, click);
// Escape goes back to the cafe.
void VisitTheBuildingDemo(Playtest& t);

// The tour's stop: the cafe going dark by night and by day, the fuse box's panel with a wire in
// hand and the lights back on, and the cheat panel in both languages.
void TourFuseBox(Playtest& t);

}  // namespace kv::playtest
