#pragma once
#include "Playtest.hpp"

#include <string>
#include <string_view>

namespace kv::playtest {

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
// The tour's stop: the givers' quest marks, and the desk's staff and internet apps.
void TourStaff(Playtest& t);

}  // namespace kv::playtest
