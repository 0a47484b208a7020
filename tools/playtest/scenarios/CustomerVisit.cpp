// A customer's visit to a returning player's cafe: two finished seats, the cafe open; a customer
// comes from the street, walks in through the door, sits at a seat and asks for billing.
#include "Customers.hpp"
#include "Menus.hpp"
#include "Saves.hpp"
#include "Scenario.hpp"
#include "Seats.hpp"
#include "Walking.hpp"
#include "content/Content.hpp"
#include "content/places/Spots.hpp"
#include "engine/scene/Transform.hpp"
#include "game/cafe/ComputerSetScript.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/npc/CustomerNPCScript.hpp"

#include <cmath>

namespace kv::playtest {

void PlayCustomerVisit(Playtest& t) {
    Runtime& rt = t.runtime();
    if (!kav::content::RegisterContent(rt)) throw Playtest::Failed{"content", "the content did not load"};
    PlayPreparedCafe(t, {.seats = 2, .items = 12, .hotbar = {}});
    t.Step("the seats work", 5, [&] { return WorkingSeats(rt) == 2; });
    kav::CustomerNPCScript& customer = WaitForSeatedCustomer(t, "a customer walks in and sits at a seat", 75);
    kav::ComputerSetScript* seat = customer.pc.get();
    t.Step("he asks for billing", 2, [&] { return seat && seat->State() == kav::PCState::WaitBilling; });
    // The player goes in to see who came, as a player would.
    const Vector3 door = kav::content::StreetSpot("CafeDoor").position;
    WalkTo(t, "walk up to the cafe's door", door - Vector3{0, 0, 0.9f}, 10, 0.3f);
    TurnTo(t, "face the door", 0);
    WalkTo(t, "walk in", door + Vector3{0, 0, 1.5f}, 8);
    const Vector3 eye = ThePlayer(t).transform().position(), seen = customer.transform().position();
    TurnTo(t, "turn to the seated customer", std::atan2(seen.x - eye.x, seen.z - eye.z) * math::Rad2Deg);
    t.SavePicture("customer-seated");
}

}  // namespace kv::playtest
