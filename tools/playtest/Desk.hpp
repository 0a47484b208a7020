#pragma once
#include "DeskRoute.hpp"
#include "Playtest.hpp"

#include <string>
#include <string_view>

namespace kv::playtest {

// The operator desk as a player uses it. The walk goes in by the cafe's door when outside, then
// round the counter's open north end (its L closes the south one) to the operator's chair;
// DeskClicks.hpp's SitAtDesk takes it and sits down with the interact key.
void WalkToDesk(Playtest& t);
// Seated at the desk, the monitor's apps are clicked with the mouse.
// Clicks the desktop icon whose caption reads `label` and waits for its window.
void OpenDeskApp(Playtest& t, std::string_view label, std::string_view window);
void CloseDeskApp(Playtest& t);
// On the shop app: the tab by its label, then the buy button of the card naming `item`; the
// money goes down by the card's price and the goods turn up at a delivery spot.
void BuyFromShop(Playtest& t, std::string_view tab, std::string_view item);
// On the billing app: accepts the first row that asks.
void AcceptBillingRow(Playtest& t);
// Sits at the desk, accepts the first billing that asks and stands up again.
void AcceptTheNextBilling(Playtest& t);

// A button of the screens by its words, found on the desk's monitor or the tablet.
GameObject* FindScreenButton(Runtime& rt, std::string_view label, const GameObject* under = nullptr);
// Clicks an object of any canvas, screen or world, where the player sees it.
void ClickSeen(Playtest& t, const GameObject& go);

}  // namespace kv::playtest
