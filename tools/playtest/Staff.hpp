#pragma once
#include "Playtest.hpp"

#include <string>
#include <string_view>

namespace kav {
class NPCQuestScript;
}

namespace kv::playtest {

// Whether the player's reach offers this giver's talk now: his prompt is up.
bool TalkIsOffered(Playtest& t, const kav::NPCQuestScript& giver);

// The cafe's staff as a player deals with them, by the names of their objects under
// "Street/Staff" ("Guard", "Electrician", "Mother", "Technician", "Shaman1", "Shaman2").
// Walks up to one and talks (F) until his giver takes the talk: the current quest is claimed.
void TalkToStaff(Playtest& t, std::string_view who);
// Walks up to a quest giver until his talk is in reach, and talks (F) once.
void TalkTo(Playtest& t, GameObject& person, const std::string& name);
// At the operator desk's staff app, pays the guard and then the electrician.
void PayStaffAtDesk(Playtest& t);
// During an internet cut: the desk's internet app, a slow call, and the technician's repair.
void CallTheTechnician(Playtest& t);
// Inside the cafe between its front windows and the desk, a step from the bombers' way in: the
// door, the guard's post beyond the window beside it and the electrician's fuse box are in view.
void WatchFromInside(Playtest& t);
// The staff at work: each step lets the cafe's own rolls bring what a staff member deals with
// (their chances turned up) and watches him deal with it from where the player stands.
// A bomber comes in; the paid guard runs at him and knocks him down with one baton blow.
void WatchTheGuardStopABomber(Playtest& t);
// The guard's paid time is used up: from inside the cafe the player watches a bomber come in past
// him, and the guard stays at his post under his bubble, so the player punches the bomber down.
void WatchTheUnpaidGuardStayPut(Playtest& t);
// A kid comes to watch a customer's game by day; the mother runs over and slaps him home.
void WatchTheMotherSendAKidHome(Playtest& t);
// At night a ghost comes in; the shaman runs at it and beats it until it is gone.
void WatchTheShamanBeatAGhost(Playtest& t);
// At night a thief spirit comes for the cash; the white shaman hits it and it flees, giving back
// what it took.
void WatchTheWhiteShamanHitAThief(Playtest& t);
// The tour's stop: the givers' quest marks, and the desk's staff and internet apps.
void TourStaff(Playtest& t);

}  // namespace kv::playtest
