#pragma once
#include "Playtest.hpp"

#include <string>

namespace kv::playtest {

// A returning player with money enough for the police to fine him and the cafe's name change;
// the record may say he was caught or sits in the cell.
void WriteJailSave(Runtime& rt, bool caught, bool inJail);

// At the desk's name app: types a rude name and presses rename, and the police are called.
void RenameRudely(Playtest& t);
// The arrest as it plays: the caught pop-up, the officer's walk and his fine, then the cell.
// Pictures are named with `shots` in front, when it is not empty.
void WatchTheArrest(Playtest& t, const std::string& shots);
// In the cell: walks up to the paying prisoner and takes his offer; out on the square after.
void PayThePrisoner(Playtest& t);
// From outside the post: walks in to the desk and punches the duty officer until jailed.
void PunchTheDutyOfficer(Playtest& t);
// In the cell: the ad prisoner's offer, the ad watched through, and out.
void EscapeByAd(Playtest& t);
// From the cell: the bars and the office beyond, and each prisoner with his offer.
void PictureThePost(Playtest& t);

// Pause, the main menu, and into the cafe again.
void ReloadTheCafe(Playtest& t);

// The tour's stop: a player who quit in the middle of an arrest comes back to it; the pop-up,
// the officer's fine, the cell, the prisoners, and the post from the square once out.
void TourPolice(Playtest& t);

}  // namespace kv::playtest
