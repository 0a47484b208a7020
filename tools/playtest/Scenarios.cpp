/*
 * Holds the table of named play-throughs and hands it out as a read-only view. A caller walks the
 * span, picks a row by its name and calls its play pointer with a Playtest; nothing runs here. The
 * functions themselves are declared in Scenario.hpp, except PlaySeats, for which Seats.hpp is
 * included. A scenario that is declared but has no row cannot be reached through Scenarios(), and
 * the Tour functions have no rows because they are steps that a play-through calls.
 */
#include "Scenario.hpp"
#include "Seats.hpp"

namespace kv::playtest {

// The span carries a pointer and a length, and owns nothing. It stays valid after the return only
// because the array it points to is static; with a plain local array the caller would read dead
// stack memory. The rows are const, so callers share one table and cannot change it.
std::span<const Scenario> Scenarios() {
    // Each row fills Scenario in the order of its fields: name, summary, play. The length is
    // deduced, so a new row needs no count changed elsewhere. Where a summary spans several lines
    // the compiler joins the adjacent literals with nothing between them, so the space before a
    // closing quote matters: "after a " and "reload" give "after a reload". The entries are
    // compile-time constants, so the table is ready even for a caller that runs during static
    // initialisation.
    static constexpr Scenario kAll[] = {
        {"button", "a test scene whose button a click or its key must press", PlayButton},
        {"menu", "the main menu as a new player meets it: notice, settings, language, then play", PlayMenu},
        {"load", "starts from what the data folder holds, opens the cafe and quits in order", PlayLoad},
        {"cloud", "signs in on one computer, then takes that cafe over on a second one sharing the cloud", PlayCloud},
        {"tour",
         "the main menu, the street and the cafe's rooms by day and night at both quality levels, then its screens",
         PlayTour},
        {"seats", "a table missing parts, a finished seat and the billing rows in both languages", PlaySeats},
        {"desk", "walks to the operator desk, buys a case in the shop, accepts a billing and gets up", PlayDesk},
        {"ads", "asks for a bonus, watches the commercial through and is paid on closing it", PlayAds},
        {"items", "the tour's showroom alone: a seat of every grade and set, the decorations, every icon", PlayItems},
        {"hands", "picks an item up, keeps it in the hotbar, throws it and sets it down on the floor", PlayHands},
        {"trouble", "ends a kids' fight, punches a bomber, lives through a blast, catches a thief spirit and a ghost",
         PlayTrouble},
        {"troublemakers", "the tour's pictures of the kid, teacher, bomber, ghost and thief spirit", PlayTroublemakers},
        {"school", "a billed schoolboy's teacher comes, catches him at the seat and chases him out unpaid", PlaySchool},
        {"touch", "a touch-only player crouches, uses the tablet, picks up, ghosts, throws, punches and pauses",
         PlayTouch},
        {"placing", "from a prepared hotbar: the ghost on bare floor, turned, put down, red over an item, on a desk",
         PlayPlacing},
        {"cafe-reload", "a prepared cafe of seats, decorations and a hotbar comes back where it was and is saved so",
         PlayCafeReload},
        {"first-customer",
         "a new player buys six parts, builds a seat, bills the first customer, is paid, and finds it all after a "
         "reload",
         PlayFirstCustomer},
        {"cafe-day",
         "a prepared cafe of 20 seats through a day and a night: every seat earns, nothing drifts, five reloads",
         PlayCafeDay},
        {"customers", "every kind of customer walks to a desk, sits, rages and pays, by day and night", PlayCustomers},
        {"staff",
         "hires the guard, electrician, mother and both shamans by their quests, pays the paid ones when their time "
         "runs out, and finds them all at their posts after a reload",
         PlayStaff},
        {"givers",
         "the sultan takes his last quest and walks off for good; the student gives his first, still on after a "
         "reload",
         PlayGivers},
        {"staff-at-work",
         "the hired staff at work: unpaid, the guard lets a bomber by and the power may cut; paid, the electrician "
         "ends the cut, the guard fells a bomber, the mother sends a kid home, the shamans beat a ghost and a thief",
         PlayStaffAtWork},
        {"customer-visit", "a customer walks in from the street to a seat of a prepared cafe and asks for billing",
         PlayCustomerVisit},
        {"fuse",
         "in developer mode: power cuts (the cheat's, the cafe's own) mended at the fuse box; the building demo",
         PlayFuse},
        {"jail",
         "arrested for a rude cafe name and jailed for three punches, out by paying and by an ad, reloaded during the "
         "arrest and in the cell",
         PlayJail},
        {"police", "the tour's police stop alone: a resumed arrest, the fine, the cell, the prisoners and the post",
         PlayPolice},
        {"decorate",
         "buys paint, a disc and a poster in town, plays the disc, paints a wall, hangs the poster, reloads",
         PlayDecorate},
        {"decorate-tour",
         "the tour's stops at the paint shop, the disc seller, the jukebox and the poster stalls alone",
         PlayDecorateTour},
        {"chapter1-tour",
         "chapter 1's people and places by day and night: the mayor, the officer, the meatball seller, the rival's "
         "door in its four stages, the neighbours' door, the stolen goods, the wares and the arena",
         PlayChapter1Tour},
        {"chapter1",
         "chapter 1 from a prepared save with a full wallet: the mayor's demands, with every cutscene pictured",
         PlayChapter1},
    };
    // The array converts to a span whose length comes from its type, so it cannot disagree with
    // the table.
    return kAll;
}

}  // namespace kv::playtest
