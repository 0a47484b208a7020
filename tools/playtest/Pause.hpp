#pragma once
#include "Playtest.hpp"

namespace kv::playtest {

// The cafe's pause screen as a player uses it; labels in the record's language.
// Escape, until the pause panel shows over a game that stands still.
void OpenPauseMenu(Playtest& t);
// The Resume button, until the game runs again and the panel has gone.
void ResumeFromPause(Playtest& t);
// The Save button, until the pop-up says the game was saved.
void SaveFromPause(Playtest& t);
// The Main menu button, until the main menu shows.
void LeaveToMainMenu(Playtest& t);
// From the pause panel: the guidebook, paged through to its end and closed, a picture a page.
void ReadGuidebook(Playtest& t);

// The tour's stop in the cafe: the pause panel, the settings over it and every guidebook page, in
// the record's language and then, switched in the settings, in the other; back in the game at the end.
void TourPause(Playtest& t);

}  // namespace kv::playtest
