// Power cuts in a prepared cafe, by day from the developer's panel and at night by the cafe's own
// roll: the seats go dark, the player walks to the fuse box, joins its four wires and the seats
// come back; by day with the mouse, at night on a touch screen, with a finger and the HUD's
// buttons. Then the panel's way into the building demo, and back.
#include "Fuse.hpp"
#include "Menus.hpp"
#include "Pause.hpp"
#include "Saves.hpp"
#include "Scenario.hpp"
#include "Seats.hpp"
#include "content/Content.hpp"
#include "content/places/Daylight.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Application.hpp"
#include "game/cafe/ComputerSetScript.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/cafe/OnTriggerEnterElectricBox.hpp"
#include "game/save/SaveLoadDataManager.hpp"

#include <algorithm>

namespace kv::playtest {

namespace {

bool AllSeats(kav::PCState state) {
    const auto& seats = kav::GameManager::Instance()->computers;
    return !seats.empty() && std::all_of(seats.begin(), seats.end(), [state](const Ref<kav::ComputerSetScript>& s) {
        return s && s->State() == state;
    });
}

}  // namespace

void PlayFuse(Playtest& t) {
    Runtime& rt = t.runtime();
    if (!kav::content::RegisterContent(rt)) throw Playtest::Failed{"content", "the content did not load"};
    rt.Service<Application>().SetDeveloperMode(true);  // as the game started with --dev
    PlayPreparedCafe(t, {.seats = 2, .items = 12, .hotbar = {}});
    t.Step("the seats work", 5, [&] { return WorkingSeats(rt) == 2; });
    // By day, then at night after the day's mend: the new cut resets the wires the last one left
    // joined. In between, the player leaves for the main menu in the dark and comes back, on a
    // touch screen, to a lit cafe whose box is shut again until the next cut.
    for (const bool night : {false, true}) {
        if (night) {
            CutThePowerByCheat(t);
            OpenPauseMenu(t);
            LeaveToMainMenu(t);
            rt.Service<Input>().SetTouchMode(true);  // the cafe's HUD is built for the mode it finds
            PlayFromMenu(
                t, kav::SaveLoadDataManager::Instance()->GetLanguage() == kav::Language::English ? "Play" : "Main");
            WaitForTheCafeToLoad(t);
            t.Step("the cafe comes back lit, its fuse box shut", 2, [&] {
                auto* box = rt.FindObjectOfType<kav::OnTriggerEnterElectricBox>();
                return box && box->_cannotOpenElectricBox && !kav::GameManager::Instance()->IsMatiLampu();
            });
            kav::content::SetTimeOfDay(kav::content::kLateEvening);
            WaitForAPowerCut(t);  // this time the cafe's own roll cuts it
        } else {
            CutThePowerByCheat(t);
        }
        t.Step("every seat goes dark", 1, [] { return AllSeats(kav::PCState::MatiListrik); });
        FixTheFuseBox(t);
        t.Step("every seat is ready for customers again", 1, [] { return AllSeats(kav::PCState::Standby); });
    }
    rt.Service<Input>().SetTouchMode(false);
    VisitTheBuildingDemo(t);
}

}  // namespace kv::playtest
