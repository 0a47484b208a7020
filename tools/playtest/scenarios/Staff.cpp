// The staff: a returning player whose staff quests are done but not yet handed in hires the guard,
// the electrician, the mother and both shamans by talking to each and sees each take up his post.
// The paid ones stop with a bubble when their time runs out: unpaid, the guard lets a bomber by
// and the electrician no longer keeps the power on. Paid again at the desk, the electrician puts
// the lights back on and the guard knocks a bomber down; the mother slaps a watching kid home, and
// at night the shamans beat a ghost and a thief spirit. After a reload every one of them is back
// at his post.
#include "Staff.hpp"
#include "Fuse.hpp"
#include "Hands.hpp"
#include "Menus.hpp"
#include "Pause.hpp"
#include "Saves.hpp"
#include "Scenario.hpp"
#include "Trouble.hpp"
#include "Walking.hpp"
#include "content/Content.hpp"
#include "content/places/Daylight.hpp"
#include "content/places/Spots.hpp"
#include "engine/scene/Transform.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/npc/EmakScript.hpp"
#include "game/npc/NPCListrikScript.hpp"
#include "game/npc/SatpamScript.hpp"
#include "game/npc/ShamanScript.hpp"

#include <string>

namespace kv::playtest {

namespace {

constexpr float kPaidSeconds = 30;  // short shifts, so that the run sees them end

// Every staff chain played through to its last quest, which waits to be handed in.
void WriteStaffSave(Runtime& rt) {
    kav::PlayerSaveData record = PrepareCafeRecord({.seats = 1, .items = 6, .hotbar = {}});
    const char* claimed[] = {"Satpam1", "Listrik1", "Emak1", "Shaman1", "Shaman2", "Shaman2-1", "Shaman2-2"};
    const char* done[] = {"Satpam2", "Listrik2", "Emak2", "Shaman3", "Shaman2-3"};
    for (kav::QuestData& q : record.QuestDatas) {
        for (const char* id : claimed)
            if (q.QuestID == id) q = {q.QuestID, 3, true};
        for (const char* id : done)
            if (q.QuestID == id) q = {q.QuestID, 1, false};
    }
    record.SatpamDuration = record.TukangListrikDuration = kPaidSeconds;
    record.Money = 2'000'000;
    WriteSave(rt, record);
}

bool AtSpot(const Component* who, const Ref<Transform>& spot, float within = 0.3f) {
    return who && spot && math::HorizontalDistance(who->transform().position(), spot->position()) < within;
}

void EnterTheCafe(Playtest& t) {
    PlaySavedCafe(t);
    CalmTheCafe(*kav::GameManager::Instance());  // only the troubles that the steps call for
}

// The guard, the electrician and the mother at their posts by day, the shamans at their day place.
void EveryoneAtHisPost(Playtest& t, const std::string& when) {
    kav::GameManager* gm = kav::GameManager::Instance();
    t.Step("the guard stands at his post " + when, 40, [&] {
        return gm->SatpamScript->State() == kav::SatpamState::Idle &&
               AtSpot(gm->SatpamScript.get(), gm->SatpamScript->idlePos);
    });
    t.Step("the electrician keeps the power on " + when, 40, [&] {
        kav::NPCListrikScript* e = gm->TukangListrikScript.get();
        return e->State() == kav::SatpamState::Idle && e->IsOnDuty() && AtSpot(e, e->idlePos);
    });
    t.Step("the mother is on duty " + when, 60, [&] {
        kav::EmakScript* m = gm->emakScript.get();
        return m->isHired && (m->State() == kav::EmakState::Idle || m->State() == kav::EmakState::Ngobrol ||
                              m->State() == kav::EmakState::WalkToNgobrol);
    });
    t.Step("both shamans are hired and wait out the day " + when, 60, [&] {
        kav::ShamanScript* a = gm->ShamanScript.get();
        kav::Shaman2Script* b = gm->Shaman2Script.get();
        return a->isHired && b->isHired && a->State() == kav::EmakState::Idle && b->State() == kav::EmakState::Idle;
    });
}

// Hired through the quests: every staff chain played to its end, handed in by talking. West along
// the pavement to the two before the warung first, then back east past the pole to the rest.
void HireEveryone(Playtest& t) {
    Runtime& rt = t.runtime();
    if (!kav::content::RegisterContent(rt)) throw Playtest::Failed{"content", "the content did not load"};
    WriteStaffSave(rt);
    OpenMainMenu(t);
    CloseSaveNotice(t);
    EnterTheCafe(t);
    WalkTo(t, "step up onto the pavement", {-1.6f, 0, 5.2f}, 6, 0.3f);
    TalkToStaff(t, "Mother");
    TalkToStaff(t, "Guard");
    WalkTo(t, "walk back past the pole", {-6.0f, 0, 5.2f}, 10, 0.4f);
    for (const char* who : {"Shaman1", "Shaman2", "Electrician"}) TalkToStaff(t, who);
    EveryoneAtHisPost(t, "once hired");
    LookAtPoint(t, "look at the guard by the cafe's door",
                kav::GameManager::Instance()->SatpamScript->transform().position() + Vector3{0, 1.4f, 0});
    t.SavePicture("staff-at-work");
}

void TheirPaidTimeRunsOut(Playtest& t) {
    kav::GameManager* gm = kav::GameManager::Instance();
    t.Step("the guard's paid time runs out", kPaidSeconds + 30,
           [&] { return gm->SatpamScript->State() == kav::SatpamState::Unpaid; });
    t.Step("so does the electrician's", 10,
           [&] { return gm->TukangListrikScript->State() == kav::SatpamState::Unpaid; });
    for (Component* who :
         {static_cast<Component*>(gm->TukangListrikScript.get()), static_cast<Component*>(gm->SatpamScript.get())}) {
        LookAtPoint(t, "look at the one who asks for his pay", who->transform().position() + Vector3{0, 1.6f, 0});
        t.SavePicture(who == gm->SatpamScript.get() ? "guard-unpaid" : "electrician-unpaid");
    }
}

void LookAtTheElectrician(Playtest& t, const std::string& step) {
    const kav::NPCListrikScript& e = *kav::GameManager::Instance()->TukangListrikScript;
    LookAtPoint(t, step, e.transform().position() + Vector3{0, 1.6f, 0});
}

void PaidAgain(Playtest& t, const std::string& also) {
    kav::GameManager* gm = kav::GameManager::Instance();
    PayStaffAtDesk(t);
    t.Step("both work again once paid" + also, 2, [&] {
        return gm->SatpamScript->State() == kav::SatpamState::Idle &&
               gm->TukangListrikScript->State() == kav::SatpamState::Idle && !gm->IsMatiLampu();
    });
}

void ReloadToPosts(Playtest& t) {
    OpenPauseMenu(t);
    LeaveToMainMenu(t);
    EnterTheCafe(t);
    EveryoneAtHisPost(t, "after the reload");
    t.SavePicture("staff-after-reload");
}

}  // namespace

// After the hiring every step watches from inside the cafe: the player crosses its door once.
void PlayStaff(Playtest& t) {
    HireEveryone(t);
    // Up the kerb square on: walked along its edge, the player rides it and never steps up.
    WalkTo(t, "cross to the cafe's front", kav::content::StreetSpot("PlayerStart").position, 15);
    WatchFromInside(t);
    TheirPaidTimeRunsOut(t);
    WatchTheUnpaidGuardStayPut(t);
    // Unpaid, the electrician no longer keeps the power on; paid, he puts the lights back on.
    WaitForAPowerCut(t);
    LookAtTheElectrician(t, "look at the electrician in the dark");
    t.SavePicture("staff-power-cut");
    PaidAgain(t, ", and the lights are back");
    LookAtTheElectrician(t, "look at the electrician at work again");
    t.SavePicture("staff-lights-back");
    WatchTheGuardStopABomber(t);
    WatchTheMotherSendAKidHome(t);
    WatchTheShamanBeatAGhost(t);
    WatchTheWhiteShamanHitAThief(t);
    kav::content::SetTimeOfDay(kav::content::kNoon);
    ReloadToPosts(t);
}

}  // namespace kv::playtest
