// The staff: a returning player whose staff quests are done but not yet handed in hires the guard,
// the electrician, the mother and both shamans by talking to each; sees each take up his post;
// the paid ones stop with a bubble when their time runs out and work again once paid at the desk;
// after a reload every one of them is back at his post.
#include "Staff.hpp"
#include "Menus.hpp"
#include "Pause.hpp"
#include "Saves.hpp"
#include "Scenario.hpp"
#include "Walking.hpp"
#include "content/Content.hpp"
#include "engine/scene/Transform.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/npc/EmakScript.hpp"
#include "game/npc/NPCListrikScript.hpp"
#include "game/npc/SatpamScript.hpp"
#include "game/npc/ShamanScript.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/save/SaveSystem.hpp"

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
    rt.MakeCurrent();
    rt.Service<kav::SaveSystem>().Save(kav::SaveLoadDataManager::PLAYER_FILE_NAME, record);
}

bool AtSpot(const Component* who, const Ref<Transform>& spot, float within = 0.3f) {
    return who && spot && math::HorizontalDistance(who->transform().position(), spot->position()) < within;
}

void EnterTheCafe(Playtest& t) {
    auto* manager = kav::SaveLoadDataManager::Instance();
    t.Step("the save is ready", 2, [&] { return manager->Done(); });
    PlayFromMenu(t, manager->GetLanguage() == kav::Language::English ? "Play" : "Main");
    WaitForTheCafeToLoad(t);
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

}  // namespace

void PlayStaff(Playtest& t) {
    Runtime& rt = t.runtime();
    if (!kav::content::RegisterContent(rt)) throw Playtest::Failed{"content", "the content did not load"};
    WriteStaffSave(rt);
    OpenMainMenu(t);
    CloseSaveNotice(t);
    EnterTheCafe(t);

    for (const char* who : {"Guard", "Electrician", "Mother", "Shaman1", "Shaman2"}) TalkToStaff(t, who);
    EveryoneAtHisPost(t, "once hired");
    kav::GameManager* gm = kav::GameManager::Instance();
    TurnTo(t, "look at the cafe", 0);
    t.SavePicture("staff-at-work");

    t.Step("the guard's paid time runs out", kPaidSeconds + 30,
           [&] { return gm->SatpamScript->State() == kav::SatpamState::Unpaid; });
    t.Step("so does the electrician's", 10,
           [&] { return gm->TukangListrikScript->State() == kav::SatpamState::Unpaid; });
    t.SavePicture("staff-unpaid");
    PayStaffAtDesk(t);
    t.Step("both work again once paid", 2, [&] {
        return gm->SatpamScript->State() == kav::SatpamState::Idle &&
               gm->TukangListrikScript->State() == kav::SatpamState::Idle;
    });

    OpenPauseMenu(t);
    LeaveToMainMenu(t);
    EnterTheCafe(t);
    EveryoneAtHisPost(t, "after the reload");
    t.SavePicture("staff-after-reload");
}

}  // namespace kv::playtest
