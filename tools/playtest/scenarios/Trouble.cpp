// A troubled day and night in a returning player's cafe of two seats: two kids fight until one is
// punched, a bomber is punched down before his fuse burns out, a thief spirit is caught with the
// money, a ghost is punched away, and a second bomber blows up beside the seats, which the player
// puts back together. Between them the power fails and is mended at the fuse box, and the internet
// fails and the technician is called. The cafe's tuning is turned up so that each trouble comes
// within a minute.
#include "Trouble.hpp"
#include "Fuse.hpp"
#include "Menus.hpp"
#include "Pause.hpp"
#include "Saves.hpp"
#include "Scenario.hpp"
#include "Seats.hpp"
#include "Staff.hpp"
#include "content/Content.hpp"
#include "game/cafe/GameManager.hpp"

namespace kv::playtest {

void PlayTrouble(Playtest& t) {
    Runtime& rt = t.runtime();
    if (!kav::content::RegisterContent(rt)) throw Playtest::Failed{"content", "the content did not load"};
    PlayPreparedCafe(t, {.seats = 2, .items = 12, .hotbar = {}});
    t.Step("the seats work", 5, [&] { return WorkingSeats(rt) == 2; });
    CalmTheCafe(*kav::GameManager::Instance());
    StopKidsFight(t);
    PunchBomber(t);
    WaitForAPowerCut(t);
    FixTheFuseBox(t);
    StepOutOfTheCafe(t);
    WaitForAnInternetCut(t);
    CallTheTechnician(t);
    PunchThiefSpirit(t);
    PunchGhost(t);
    BlastAndRebuild(t);
    OpenPauseMenu(t);
    LeaveToMainMenu(t);
}

void PlayTroublemakers(Playtest& t) {
    if (!kav::content::RegisterContent(t.runtime())) throw Playtest::Failed{"content", "the content did not load"};
    TourThreats(t);
}

}  // namespace kv::playtest
