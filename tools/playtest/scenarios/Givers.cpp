// The special customers across the road: a returning player whose cafe has served enough gold-rich
// customers hands the sultan his last quest, and he walks off down the road for good; the student
// gives his first quest, which is still on after a reload, while the sultan stays gone.
#include "Menus.hpp"
#include "Pause.hpp"
#include "Saves.hpp"
#include "Scenario.hpp"
#include "Staff.hpp"
#include "Walking.hpp"
#include "content/Content.hpp"
#include "content/places/Daylight.hpp"
#include "engine/scene/Transform.hpp"
#include "game/quests/NPCQuestCanvasScript.hpp"
#include "game/quests/NPCQuestScript.hpp"
#include "game/quests/QuestManager.hpp"

#include <cmath>
#include <string>

namespace kv::playtest {

namespace {

// An empty cafe whose sultan chain is served up to its last quest, which waits to be handed in.
void WriteGiversSave(Runtime& rt) {
    kav::PlayerSaveData record = PrepareCafeRecord({.seats = 0, .items = 0, .hotbar = {}});
    for (kav::QuestData& q : record.QuestDatas) {
        if (q.QuestID == "CustSultanGold1" || q.QuestID == "CustSultanGold2") q = {q.QuestID, 10, true};
        if (q.QuestID == "CustSultanGold3") q = {q.QuestID, 20, false};
    }
    WriteSave(rt, record);
}

void EnterTheCafe(Playtest& t) {
    PlaySavedCafe(t);
    kav::content::SetTimeOfDay(kav::content::kNoon);
}

// Also one who has left: he is only switched off.
GameObject& Giver(Playtest& t, const std::string& name) {
    GameObject* givers = t.runtime().Find("Street/CustomerGivers");
    Transform* giver = givers ? givers->transform().Find(name) : nullptr;
    if (!giver) throw Playtest::Failed{"find the " + name, "the street has no such quest giver"};
    return giver->gameObject();
}

void Watch(Playtest& t, const std::string& step, const GameObject& who) {
    const Vector3 eye = ThePlayer(t).transform().position(), at = who.transform().position();
    TurnTo(t, step, std::atan2(at.x - eye.x, at.z - eye.z) * math::Rad2Deg);
}

}  // namespace

void PlayGivers(Playtest& t) {
    Runtime& rt = t.runtime();
    if (!kav::content::RegisterContent(rt)) throw Playtest::Failed{"content", "the content did not load"};
    WriteGiversSave(rt);
    OpenMainMenu(t);
    CloseSaveNotice(t);
    EnterTheCafe(t);
    kav::QuestManager* book = kav::QuestManager::Instance();

    GameObject& student = Giver(t, "Student");
    auto* canvas = student.GetComponent<kav::NPCQuestScript>()->canvas.get();
    t.Step("a quest mark shows over the student", 1,
           [&] { return canvas && canvas->availableQuestMarker && canvas->availableQuestMarker->activeInHierarchy(); });
    WalkTo(t, "cross the road", {1.5f, 0, -1.5f}, 10);
    Watch(t, "look at the three across the road", Giver(t, "Sultan"));
    t.SavePicture("givers-across-the-road");
    TalkTo(t, student, "student");
    t.Step("the student's first quest is on", 2, [&] { return book->IsQuestStarted("CustBocahSMP1"); });
    t.Step("his bubble tells what to do", 1, [&] {
        return canvas && canvas->questDescriptionBubble && canvas->questDescriptionBubble->activeInHierarchy();
    });
    t.SavePicture("student-quest");

    GameObject& sultan = Giver(t, "Sultan");
    TalkTo(t, sultan, "sultan");
    t.Step("the sultan takes his last quest", 2, [&] { return book->IsCompletedQuestClaimed("CustSultanGold3"); });
    t.Play(2);
    Watch(t, "watch the sultan walk off", sultan);
    t.SavePicture("sultan-leaves");
    const Ref<GameObject> leaving(&sultan);
    t.Step("the sultan is gone down the road", 60, [&] { return !leaving || !leaving->activeInHierarchy(); });

    OpenPauseMenu(t);
    LeaveToMainMenu(t);
    EnterTheCafe(t);
    t.Step("after the reload the sultan stays gone", 2, [&] { return !Giver(t, "Sultan").activeInHierarchy(); });
    t.Step("and the student still waits for his kind", 2, [&] {
        const auto* giver = Giver(t, "Student").GetComponent<kav::NPCQuestScript>();
        return giver && giver->currentQuest() && giver->currentQuest()->QuestID == "CustBocahSMP1" &&
               book->IsQuestStarted("CustBocahSMP1");
    });
    Watch(t, "look across the road", Giver(t, "Student"));
    t.SavePicture("givers-after-reload");
}

}  // namespace kv::playtest
