#pragma once
#include "Playtest.hpp"

namespace kav {
class GameManager;
}

namespace kv::playtest {

// The cafe's troubles as a player meets and ends them. Each step waits for its trouble to come,
// with the cafe's tuning turned up so that it comes soon, and ends it by playing.

// Makes every roll of the cafe's incidents and night visitors fail, so that only the trouble a
// step asks for comes.
void CalmTheCafe(kav::GameManager& gm);
// Two kids come to watch a customer the player has accepted and start a fight; the player runs
// over and punches one of them, and every seat works again.
void StopKidsFight(Playtest& t);
// A bomber comes in; the player runs after him and punches him down before his fuse burns out.
void PunchBomber(Playtest& t);
// From inside the cafe out through its door onto the street, where the walks to the desk begin.
void StepOutOfTheCafe(Playtest& t);
// Lets the cafe's own roll cut the internet, its chance and period turned up, and turns the roll
// off again once it has.
void WaitForAnInternetCut(Playtest& t);
// A bomber reaches a seat and blows up; a seat loses parts, and the player carries each thrown-off
// part back onto its table until the seat works again.
void BlastAndRebuild(Playtest& t);
// At night a thief spirit steals from the cafe's money and runs; the player catches it and the
// money comes back.
void PunchThiefSpirit(Playtest& t);
// At night a ghost sits down in the cafe and everyone flees; the player punches it away.
void PunchGhost(Playtest& t);
// The tour's pictures of the five troublemakers, by day and at night.
void TourThreats(Playtest& t);

}  // namespace kv::playtest
