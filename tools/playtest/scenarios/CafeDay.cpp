// A busy cafe's whole day: from a prepared save with 20 seats in both rooms, a day and a night at
// the desk accepting every billing. Every seat earns, nearly every customer reaches a seat, and
// no part drifts, sinks or leaves its seat by itself, also across five reloads.
#include "Desk.hpp"
#include "DeskClicks.hpp"
#include "Menus.hpp"
#include "Pause.hpp"
#include "Saves.hpp"
#include "Scenario.hpp"
#include "Seats.hpp"
#include "content/Content.hpp"
#include "game/cafe/ComputerSetScript.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/DayNightManager.hpp"
#include "game/npc/CustomerNPCScript.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/save/SaveSystem.hpp"

#include <cstdio>
#include <map>
#include <set>

namespace kv::playtest {

namespace {

using kav::GameManager;

constexpr int kSeats = 20;
constexpr int kReloads = 5;
constexpr float kDrift = 0.05f;  // metres a resting part may seem to move between looks

GameManager& Hub() { return *GameManager::Instance(); }

// Where every placed part stands, by its place in the item parent.
std::vector<Vector3> Poses() {
    std::vector<Vector3> out;
    if (Transform* parent = Hub().KaveloItemParent.get())
        for (Transform* c : parent->children()) out.push_back(c->position());
    return out;
}

void CheckNothingMoved(const std::vector<Vector3>& before, const std::string& when) {
    const std::vector<Vector3> now = Poses();
    if (now.size() != before.size())
        throw Playtest::Failed{"parts stay put " + when, "the cafe holds " + std::to_string(now.size()) +
                                                             " items where it held " + std::to_string(before.size())};
    for (std::size_t i = 0; i < now.size(); ++i)
        if (math::Distance(now[i], before[i]) > kDrift)
            throw Playtest::Failed{"parts stay put " + when, "item " + std::to_string(i) + " moved by itself"};
}

void WaitForTheCafe(Playtest& t, Runtime& rt) {
    t.Step("the prepared cafe is back", 20,
           [&] { return GameManager::HasInstance() && Hub().IsFinishLoading && WorkingSeats(rt) == kSeats; });
}

}  // namespace

void PlayCafeDay(Playtest& t) {
    Runtime& rt = t.runtime();
    if (!kav::content::RegisterContent(rt)) throw Playtest::Failed{"content", "the content did not load"};
    // Both rooms open, and the desk's turbo PC that accepts every billing at once.
    kav::PlayerSaveData record = PrepareCafeRecord({kSeats, kSeats * 6, {}});
    record.ListSkills = {"special1", "pcOP6"};
    rt.Service<kav::SaveSystem>().Save(kav::SaveLoadDataManager::PLAYER_FILE_NAME, record);

    OpenMainMenu(t);
    CloseSaveNotice(t);
    PlayFromMenu(t, "Main");
    WaitForTheCafe(t, rt);
    t.Play(2);  // everything settles on its floor
    const std::vector<Vector3> start = Poses();
    const float money = Hub().Money();

    // A whole day at the desk: one game minute is a real second.
    SitAtDesk(t);
    ClickNamed(t, "BillingApp");
    std::set<kav::CustomerNPCScript*> came, seated;
    std::set<kav::ComputerSetScript*> earned;
    const float startHour = Hub().dayNightManager->timeOfDay;
    float hoursPassed = 0, lastHour = startHour;
    t.Step("a day and a night pass", 24 * 60 + 120, [&] {
        for (GameObject* root : rt.AllRootObjects()) {
            std::vector<kav::CustomerNPCScript*> customers;
            root->GetComponentsInChildren(customers, false);
            for (kav::CustomerNPCScript* c : customers) {
                came.insert(c);
                if (c->state == kav::CustomerState::OnPC) seated.insert(c);
            }
        }
        for (int n = 1; n <= kSeats; ++n)
            if (SeatState(rt, n) == kav::PCState::InUse) earned.insert(SeatNumbered(rt, n));
        if (GameObject* all = FindNamed(rt, "AcceptAll"); all && rt.time().frameCount % 30 == 0) ClickInWorld(t, *all);
        const float hour = Hub().dayNightManager->timeOfDay;
        hoursPassed += hour >= lastHour ? hour - lastHour : hour + 24 - lastHour;
        lastHour = hour;
        return hoursPassed >= 24;
    });
    StandUp(t);
    std::printf("  %zu customers came, %zu reached a seat, %zu of %d seats earned, Lp%.0f taken\n", came.size(),
                seated.size(), earned.size(), kSeats, double(Hub().Money() - money));
    if (int(earned.size()) < kSeats) throw Playtest::Failed{"every seat earns", "some seats had no customer all day"};
    if (seated.size() * 100 < came.size() * 95)
        throw Playtest::Failed{"customers reach their seats", "fewer than 95 in 100 sat down"};
    if (Hub().Money() <= money) throw Playtest::Failed{"the cafe earns", "the day brought no money"};

    // Nobody touched the parts: they stand where the day found them, and so after each reload.
    const std::vector<Vector3> evening = Poses();
    CheckNothingMoved(start, "through the day");
    for (int i = 1; i <= kReloads; ++i) {
        OpenPauseMenu(t);
        LeaveToMainMenu(t);
        PlayFromMenu(t, "Main");
        WaitForTheCafe(t, rt);
        t.Play(2);
        CheckNothingMoved(evening, "after reload " + std::to_string(i));
    }
}

}  // namespace kv::playtest
