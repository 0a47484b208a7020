// A busy cafe's whole day: from a prepared save with 20 seats of every kind in both rooms, a day
// and a night at the desk accepting every billing, and a runaway headed off and punched until he
// pays. Every seat earns, nearly every customer reaches a seat, and no part drifts, sinks or leaves
// its seat by itself, also across five reloads.
#include "DeskClicks.hpp"
#include "Menus.hpp"
#include "Pause.hpp"
#include "Runaway.hpp"
#include "Saves.hpp"
#include "Scenario.hpp"
#include "Seats.hpp"
#include "Trouble.hpp"
#include "content/Content.hpp"
#include "engine/navigation/NavigationService.hpp"
#include "game/cafe/ComputerSetScript.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/DayNightManager.hpp"
#include "game/npc/CustomerNPCScript.hpp"
#include "game/player/PlayerScript.hpp"

#include <fmt/format.h>
#include <cstdio>
#include <map>
#include <set>

namespace kv::playtest {

namespace {

using kav::GameManager;

constexpr int kSeats = 20;
constexpr int kReloads = 5;
constexpr float kDrift = 0.05f;  // metres a resting part may seem to move between looks
// The day runs this much faster than the game's own clock, through the game's time scale, as
// long as the operator sits at the desk: a day and a night in a few minutes.
constexpr float kDaySpeed = 8;
constexpr std::size_t kToldGaveUp = 12;  // customers who gave up whose place is printed
// Seconds of the game's own clock the operator waits by the door for a runaway, and how often.
constexpr float kRunawayWait = 150;
constexpr int kRunawayRounds = 5;

GameManager& Hub() { return *GameManager::Instance(); }

// Where every placed part stands, by its place in the item parent.
std::vector<Vector3> Poses() {
    std::vector<Vector3> out;
    if (Transform* parent = Hub().KaveloItemParent.get())
        for (Transform* c : parent->children()) out.push_back(c->position());
    return out;
}

std::string PartName(std::size_t i) {
    Transform* parent = Hub().KaveloItemParent.get();
    return parent && i < parent->children().size() ? parent->children()[i]->gameObject().name() : "?";
}

void CheckNothingMoved(const std::vector<Vector3>& before, const std::string& when) {
    const std::vector<Vector3> now = Poses();
    if (now.size() != before.size())
        throw Playtest::Failed{"parts stay put " + when, "the cafe holds " + std::to_string(now.size()) +
                                                             " items where it held " + std::to_string(before.size())};
    float most = 0;
    std::size_t worst = 0;
    for (std::size_t i = 0; i < now.size(); ++i)
        if (const float d = math::Distance(now[i], before[i]); d > most) {
            most = d;
            worst = i;
        }
    std::printf("  parts %s: the most any moved is %.3f m (%s)\n", when.c_str(), double(most), PartName(worst).c_str());
    if (most > kDrift)
        throw Playtest::Failed{"parts stay put " + when,
                               fmt::format("item {} ({}) moved by itself from ({:.2f}, {:.2f}, {:.2f}) to ({:.2f}, "
                                           "{:.2f}, {:.2f}); {} of {} seats work",
                                           worst, PartName(worst), before[worst].x, before[worst].y, before[worst].z,
                                           now[worst].x, now[worst].y, now[worst].z, WorkingSeats(RT()), kSeats)};
}

void WaitForTheCafe(Playtest& t, Runtime& rt) {
    try {
        t.Step("the prepared cafe is back", 20,
               [&] { return GameManager::HasInstance() && Hub().IsFinishLoading && WorkingSeats(rt) == kSeats; });
    } catch (Playtest::Failed& f) {
        f.reason += ": " + std::to_string(WorkingSeats(rt)) + " of " + std::to_string(kSeats) + " seats work";
        std::vector<kav::ComputerSetScript*> seats;
        for (GameObject* root : rt.AllRootObjects()) root->GetComponentsInChildren(seats, true);
        for (const kav::ComputerSetScript* s : seats)
            if (!s->IsMade) {
                const Transform* table = s->transform().parent();
                const Vector3 p = table ? table->position() : Vector3{};
                f.reason += fmt::format(
                    "; {} at ({:.2f}, {:.2f}) holds {} chairs, {} screens, {} keyboards, {} towers, {} mice",
                    table ? table->gameObject().name() : "?", p.x, p.z, s->chair.size(), s->monitor.size(),
                    s->keyboard.size(), s->tower.size(), s->mouse.size());
            }
        throw;
    }
    // This day is the seats' and their customers': the cafe's troubles have a play-through of their own.
    CalmTheCafe(Hub());
}

std::vector<kav::CustomerNPCScript*> Customers(Runtime& rt) {
    std::vector<kav::CustomerNPCScript*> out;
    for (GameObject* root : rt.AllRootObjects()) root->GetComponentsInChildren(out, false);
    return out;
}

// How many other people stand within a metre of a point.
int Crowd(Runtime& rt, const Vector3& at) {
    int n = 0;
    for (const kav::CustomerNPCScript* c : Customers(rt))
        if (const float d = math::HorizontalDistance(c->transform().position(), at); d > 0.01f && d < 1) ++n;
    return n;
}

// How far a customer stood from his seat's point, and how near to it the mesh leads.
std::string WayToSeat(Runtime& rt, const kav::CustomerNPCScript& c) {
    const Transform* seat = c.target.get();
    if (!seat) return "no seat";
    const Vector3 from = c.transform().position(), to = seat->position();
    const NavMeshPath path = rt.Service<NavigationService>().CalculatePath(from, to);
    const float end = path.corners().empty() ? -1 : math::HorizontalDistance(path.corners().back(), to);
    return fmt::format("{:.1f} m from his seat's point ({:.2f}, {:.2f}), a path {} ending {:.2f} m from it",
                       math::HorizontalDistance(from, to), to.x, to.z, int(path.status()), end);
}

// What the day brought, watched frame by frame as the operator would on the billing screen.
struct Ledger {
    std::map<kav::ComputerSetScript*, int> seatNumber;
    std::map<kav::ComputerSetScript*, kav::PCState> lastState;
    std::map<kav::ComputerSetScript*, float> lp, sp;             // paid at each seat when its time ran out
    std::set<std::uint64_t> seated, gaveUp, seatLost, runaways;  // customers by id
    std::map<std::uint64_t, float> walking;                      // and when they set off
    float lastMoney = 0;
    int lastTokens = 0;
    // Each seat's table and parts where the day found them, to tell what moved when one comes apart.
    struct Part {
        Ref<GameObject> go;
        Vector3 at;
        bool told = false;  // its first move has been printed
    };
    std::map<kav::ComputerSetScript*, std::vector<Part>> parts;
    std::map<kav::ComputerSetScript*, bool> made;
    std::vector<std::string> apart;

    void Remember(kav::ComputerSetScript& seat) {
        std::vector<Part>& mine = parts[&seat];
        if (Transform* table = seat.transform().parent()) mine.push_back({&table->gameObject(), table->position()});
        for (const auto* list : {&seat.chair, &seat.monitor, &seat.keyboard, &seat.tower, &seat.mouse})
            for (const Ref<GameObject>& p : *list)
                if (p) mine.push_back({p, p->transform().position()});
    }

    void CameApart(Runtime& rt, kav::ComputerSetScript& seat, int number) {
        std::string what = fmt::format("seat {} came apart at {:.0f} s", number, rt.time().time);
        for (const Part& p : parts[&seat]) {
            const GameObject* go = p.go.get();
            const Vector3 now = go ? go->transform().position() : p.at;
            if (!go || math::Distance(now, p.at) > 0.02f)
                what += fmt::format("; {} from ({:.2f}, {:.2f}, {:.2f}) to ({:.2f}, {:.2f}, {:.2f})",
                                    go ? go->name() : "a part (gone)", p.at.x, p.at.y, p.at.z, now.x, now.y, now.z);
        }
        std::printf("  %s\n", what.c_str());
        apart.push_back(what);
    }

    // The first time a part strays, when and who stood nearest: the player or a customer.
    void WatchParts(Runtime& rt) {
        for (auto& [seat, mine] : parts)
            for (Part& p : mine) {
                const GameObject* go = p.go.get();
                if (p.told || !go || math::Distance(go->transform().position(), p.at) < kDrift * 0.5f) continue;
                p.told = true;
                const Vector3 at = go->transform().position();
                std::string near = "nobody";
                float nearest = 3;
                if (GameManager::HasInstance() && Hub().PlayerScript)
                    if (const float d = math::HorizontalDistance(Hub().PlayerScript->transform().position(), at);
                        d < nearest) {
                        nearest = d;
                        near = "the player";
                    }
                for (kav::CustomerNPCScript* c : Customers(rt))
                    if (const float d = math::HorizontalDistance(c->transform().position(), at); d < nearest) {
                        nearest = d;
                        near = fmt::format("a customer ({})", int(c->state));
                    }
                std::printf("  %s of seat %d strays at %.0f s, %s %.2f m from it\n", go->name().c_str(),
                            seatNumber[seat], double(rt.time().time), near.c_str(), double(nearest));
            }
    }

    void Watch(Runtime& rt) {
        WatchParts(rt);
        for (kav::CustomerNPCScript* c : Customers(rt)) {
            const std::uint64_t who = c->gameObject().InstanceId();
            if (c->state == kav::CustomerState::OnPC) {
                seated.insert(who);
                walking.erase(who);
            } else if (c->state == kav::CustomerState::WalkToPC) {
                walking.try_emplace(who, rt.time().time);
            } else if (const auto left = walking.find(who); left != walking.end()) {
                const float walked = rt.time().time - left->second;
                walking.erase(left);
                // Left without sitting down: by himself, or because his seat came apart under him
                // (which the checks on the parts catch).
                const kav::ComputerSetScript* seat = c->pc.get();
                const bool lost = seat && !seat->IsMade;
                (lost ? seatLost : gaveUp).insert(who);
                if (!lost && gaveUp.size() <= kToldGaveUp) {
                    const Vector3 at = c->transform().position();
                    std::printf(
                        "  a customer gave up on his way at %.0f s after %.0f s, at (%.2f, %.2f), %d near; %s\n",
                        double(rt.time().time), double(walked), double(at.x), double(at.z), Crowd(rt, at),
                        WayToSeat(rt, *c).c_str());
                }
            }
            if (c->gameObject().CompareTag("CustomerKabur")) runaways.insert(who);
        }
        // A payment lands in the frame its seat leaves play; seats that leave together share it.
        if (seatNumber.empty())
            for (int n = 1; n <= kSeats; ++n)
                if (kav::ComputerSetScript* seat = SeatNumbered(rt, n)) {
                    seatNumber[seat] = n;
                    made[seat] = true;
                    Remember(*seat);
                }
        std::vector<kav::ComputerSetScript*> done;
        for (const auto& [seat, n] : seatNumber) {
            if (made[seat] && !seat->IsMade) CameApart(rt, *seat, n);
            made[seat] = seat->IsMade;
            const kav::PCState now = seat->State();
            if (lastState[seat] == kav::PCState::InUse && now != kav::PCState::InUse) done.push_back(seat);
            lastState[seat] = now;
        }
        const float money = Hub().Money() - lastMoney;
        const int tokens = Hub().SpecialToken() - lastTokens;
        for (kav::ComputerSetScript* seat : done) {
            lp[seat] += money / float(done.size());
            sp[seat] += float(tokens) / float(done.size());
        }
        lastMoney = Hub().Money();
        lastTokens = Hub().SpecialToken();
    }
};

}  // namespace

void PlayCafeDay(Playtest& t) {
    Runtime& rt = t.runtime();
    if (!kav::content::RegisterContent(rt)) throw Playtest::Failed{"content", "the content did not load"};
    // Both rooms open, and the desk's turbo PC that accepts every billing at once.
    kav::PlayerSaveData record = PrepareCafeRecord({.seats = kSeats, .items = kSeats * 6, .everyKind = true});
    record.ListSkills = {"special1", "pcOP6"};
    std::printf("  the prepared cafe holds %zu items\n", record.KaveloObjects.size());
    WriteSave(rt, record);

    OpenMainMenu(t);
    CloseSaveNotice(t);
    PlayFromMenu(t, "Main");
    WaitForTheCafe(t, rt);
    t.Play(2);  // everything settles on its floor
    const std::vector<Vector3> start = Poses();
    const float money = Hub().Money();

    Ledger ledger;
    ledger.lastMoney = Hub().Money();
    ledger.lastTokens = Hub().SpecialToken();
    ledger.Watch(rt);  // the seats and their parts as the day finds them
    float hoursPassed = 0, lastHour = Hub().dayNightManager->timeOfDay;
    // Hours of the game's clock gone by, followed every frame.
    const auto clock = [&] {
        ledger.Watch(rt);
        const float hour = Hub().dayNightManager->timeOfDay;
        hoursPassed += hour >= lastHour ? hour - lastHour : hour + 24 - lastHour;
        lastHour = hour;
    };
    const auto atTheDesk = [&](const std::string& step, float untilHours) {
        SitAtDesk(t);
        ClickNamed(t, "BillingApp");
        rt.time().timeScale = kDaySpeed;
        t.Step(step, (untilHours - hoursPassed) * 60 / kDaySpeed + 60, [&] {
            clock();
            if (GameObject* all = FindNamed(rt, "AcceptAll"); all && rt.time().frameCount % 30 == 0)
                ClickInWorld(t, *all);
            return hoursPassed >= untilHours;
        });
        rt.time().timeScale = 1;
        StandUp(t);
        std::printf("  %d of %d seats work\n", WorkingSeats(rt), kSeats);
    };
    // The morning at the desk fills the seats; then the operator waits by the door for a customer
    // who runs off without paying while the billings he took run out. With nobody running, he goes
    // back to the desk for another hour's billings and tries again. The rest of the day and the
    // night are spent at the desk.
    atTheDesk("the morning passes at the desk", 3);
    float wallet = 0, gain = 0;
    const auto purse = [&] { return Hub().Money() + float(Hub().SpecialToken()); };
    for (int round = 1;; ++round) {
        wallet = purse();
        if (PunchRunaway(t, kRunawayWait, [&] {
                clock();
                gain = purse() - wallet;
                wallet = purse();
            }))
            break;
        if (round == kRunawayRounds)
            throw Playtest::Failed{"a runaway is punched", fmt::format("none was, in {} waits", kRunawayRounds)};
        atTheDesk("another hour at the desk", hoursPassed + 1);
    }
    std::printf("  the punched runaway paid %.0f\n", double(gain));
    if (gain <= 0) throw Playtest::Failed{"a punched runaway pays", "the wallet did not grow"};
    atTheDesk("the day and the night pass at the desk", 24);

    std::printf(
        "  %zu customers sat down, %zu left without sitting, %zu were sent away as their seat came apart, %zu ran "
        "off, Lp%.0f taken\n",
        ledger.seated.size(), ledger.gaveUp.size(), ledger.seatLost.size(), ledger.runaways.size(),
        double(Hub().Money() - money));
    int earning = 0;
    for (const auto& [seat, n] : ledger.seatNumber) {
        std::printf("  seat %2d: Lp%.0f Sp%.0f\n", n, double(ledger.lp[seat]), double(ledger.sp[seat]));
        if (ledger.lp[seat] > 0 || ledger.sp[seat] > 0) ++earning;
    }
    if (earning < kSeats)
        throw Playtest::Failed{"every seat earns", std::to_string(kSeats - earning) + " seats earned nothing all day" +
                                                       (ledger.apart.empty() ? "" : "; " + ledger.apart.front())};
    const std::size_t decided = ledger.seated.size() + ledger.gaveUp.size();
    if (ledger.seated.size() * 100 < decided * 95)
        throw Playtest::Failed{"customers reach their seats", "fewer than 95 in 100 sat down"};

    // Nobody touched the parts: they stand where the day found them, and so after each reload.
    CheckNothingMoved(start, "through the day");
    const std::vector<Vector3> evening = Poses();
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
