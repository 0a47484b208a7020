/*
 * Plays a quest giver against a live quest book and checks what its talks and deliveries do to the
 * quests, the guard, the giver's canvas and the salary page. Each test may replace the saved
 * record first, then builds the giver, which picks its current quest from that record when it
 * starts. From there a test drives it through talks and trigger contacts and reads the outcome
 * from the book, the list of claims and the active flags of the objects. The record has to be
 * loaded before the giver goes active, so changing it later has no effect on the giver's first
 * choice.
 */
#include "StaffFixture.hpp"
#include "engine/scene/GameObject.hpp"
#include "game/cafe/GajiManager.hpp"
#include "game/cafe/PaintCanScript.hpp"
#include "game/items/EntityEnumFlag.hpp"
#include "game/npc/SatpamScript.hpp"
#include "game/quests/NPCQuestCanvasScript.hpp"
#include "game/quests/NPCQuestScript.hpp"
#include "game/quests/QuestManager.hpp"

#include <vector>

using namespace kv;
using namespace kav;

namespace {

// With MaxProgress at 1, a single AddQuestProgress(id, 1) on a started quest takes it from 0 to 1
// and completes it.
QuestNPC Def(std::string id, std::string next = "") {
    QuestNPC q;
    q.QuestID = std::move(id);
    q.MaxProgress = 1;
    q.NextQuestID = std::move(next);
    return q;
}

// The guard's two-quest chain and its giver, with the guard at work in the cafe.
class QuestGiverTest : public StaffFixture {
protected:
    // The base SetUp comes first because it creates the cafe and its manager, which Spot, Person
    // and the salary page build on. The record is only filled in here; MakeGiver loads it, so a
    // test can still swap it.
    void SetUp() override {
        StaffFixture::SetUp();
        book = QuestManager::Instance();
        book->questNPCs = {Def("Satpam1", "Satpam2"), Def("Satpam2")};
        // The number is the progress: -1 is not started, 0 started, 1 complete with these
        // definitions. The flag tells whether the quest has been claimed.
        record = {{"Satpam1", -1, false}, {"Satpam2", -1, false}};
        // Ids are kept in claim order, so a quest paid twice would show up as a second entry.
        book->OnQuestClaimed.Add([this](const std::string& id) { claims.push_back(id); });
        post = Spot("PostGuard", {2, 0, 2});
        guard = Person<SatpamScript>("Guard");
        guard->idlePos = post;
        guard->pentunganModel = GameObject::Create("Baton", &guard->gameObject());
        gm->SatpamScript = guard;
        GameObject* page = GameObject::Create("SalaryPage", cafe);
        salaries = page->AddComponent<GajiManager>();
        locked = GameObject::Create("Locked", page);
        // The panel stands for the lock on the guard's salary; the tests read its active flag to
        // see whether the page was opened for him.
        salaries->_lockedSatpamPanel = {locked};
    }

    // The giver as the scene builds it, started.
    void MakeGiver() {
        // Loaded before the giver exists, since its start chooses the current quest from the book.
        book->LoadQuestData(record);
        // Built inactive, so that the trigger, the canvas and the NPC type are all in place before
        // the component starts.
        GameObject* go = GameObject::Create("GuardGiver", cafe, false);
        giver = go->AddComponent<NPCQuestScript>();
        giver->NPC_Type = QuestNPCType::Satpam;
        trigger = GameObject::Create("Talk", go);
        giver->interactionTrigger = trigger;
        GameObject* canvasGo = GameObject::Create("Canvas", go);
        canvas = canvasGo->AddComponent<NPCQuestCanvasScript>();
        canvas->availableQuestMarker = GameObject::Create("Marker", canvasGo);
        canvas->questDescriptionBubble = GameObject::Create("Bubble", canvasGo);
        giver->canvas = canvas;
        go->SetActive(true);
        // One frame lets the giver start and show the face of its current quest.
        rt.Frame(0.02f);
    }

    void Complete(const std::string& id) {
        book->StartQuest(id);
        book->AddQuestProgress(id, 1);
    }

    QuestManager* book = nullptr;
    std::vector<QuestData> record;
    std::vector<std::string> claims;
    Transform* post = nullptr;
    SatpamScript* guard = nullptr;
    GajiManager* salaries = nullptr;
    GameObject* locked = nullptr;
    NPCQuestScript* giver = nullptr;
    GameObject* trigger = nullptr;
    NPCQuestCanvasScript* canvas = nullptr;
};

// Talk, do, claim, twice: the last claim hires him and opens his salary page.
TEST_F(QuestGiverTest, FinishingTheChainHiresTheGuard) {
    MakeGiver();
    EXPECT_TRUE(trigger->activeSelf());
    EXPECT_TRUE(canvas->availableQuestMarker->activeSelf());
    for (const char* id : {"Satpam1", "Satpam2"}) {
        SCOPED_TRACE(id);
        // Each round takes three talks: the first starts the quest, the second finds it at 0 of 1
        // and does nothing, the third finds it at 1 of 1 and claims it.
        giver->InteractQuestNPC();
        EXPECT_TRUE(book->IsQuestStarted(id));
        EXPECT_TRUE(canvas->questDescriptionBubble->activeSelf());
        giver->InteractQuestNPC();  // in progress: nothing
        // In the first round nothing has been claimed yet; in the second the last entry is still
        // Satpam1. Both mean that this id is not claimed.
        EXPECT_TRUE(claims.empty() || claims.back() != id);
        book->AddQuestProgress(id, 1);
        giver->InteractQuestNPC();
        EXPECT_EQ(claims.back(), id);
    }
    // With both quests claimed there is nothing left to offer, so the talk trigger and the whole
    // canvas go away.
    EXPECT_EQ(giver->currentQuest(), nullptr);
    EXPECT_FALSE(trigger->activeSelf());
    EXPECT_FALSE(canvas->gameObject().activeSelf());
    // Hired during play, he has to walk to his post at (2, 0, 2). At load he is put there instead,
    // as the next test shows.
    EXPECT_EQ(guard->State(), SatpamState::WalkBack);
    EXPECT_FALSE(locked->activeSelf());
}

TEST_F(QuestGiverTest, AtLoadAHiredGuardIsAtHisPostWithHisBaton) {
    record = {{"Satpam1", 1, true}, {"Satpam2", 1, true}};
    // He is paid before the giver starts, so he already has time on his clock when the finished
    // chain makes him a hired guard.
    guard->PaySatpam(300);  // as the cafe's start does from the record
    MakeGiver();
    EXPECT_EQ(guard->State(), SatpamState::Idle);
    // Only the horizontal distance is compared, so a difference in height would not fail the test.
    // One short frame has passed, too little for a walk: he was placed there.
    EXPECT_NEAR(math::HorizontalDistance(guard->transform().position(), post->position()), 0, 1e-4f);
    EXPECT_TRUE(guard->pentunganModel->activeSelf());
    EXPECT_FALSE(trigger->activeSelf());
    EXPECT_FALSE(locked->activeSelf());
}

// Progress 1 of 1 without the claim is the state between doing and claiming. The hiring waits for
// the claim, yet the baton already shows because it was delivered in an earlier session.
TEST_F(QuestGiverTest, ACompleteUnclaimedLastQuestStartsWithTheBatonAndTheCompletedFace) {
    record = {{"Satpam1", 1, true}, {"Satpam2", 1, false}};
    MakeGiver();
    EXPECT_EQ(guard->State(), SatpamState::NotHired);
    EXPECT_TRUE(guard->pentunganModel->activeSelf());
    EXPECT_TRUE(canvas->questDescriptionBubble->activeSelf());
    EXPECT_EQ(canvas->questID(), "Satpam2");
}

// A quest claimed elsewhere (by a chapter) is never paid again: the talk moves on.
TEST_F(QuestGiverTest, ATalkNeverClaimsAQuestClaimedElsewhere) {
    MakeGiver();
    giver->InteractQuestNPC();
    book->AddQuestProgress("Satpam1", 1);
    // Claimed directly in the book, behind the giver's back: its current quest is still Satpam1
    // when the next talk begins.
    book->ClaimCompletedQuest("Satpam1");
    giver->InteractQuestNPC();
    // The single entry comes from the direct claim above. The talk added none and used the same
    // call to start Satpam2.
    EXPECT_EQ(claims, std::vector<std::string>{"Satpam1"});
    ASSERT_NE(giver->currentQuest(), nullptr);
    EXPECT_EQ(giver->currentQuest()->QuestID, "Satpam2");
    EXPECT_TRUE(book->IsQuestStarted("Satpam2"));
}

// A listener of the start that already moved the giver on keeps its face: no redraw of the old quest.
TEST_F(QuestGiverTest, AStartThatMovedTheGiverOnDoesNotRedrawTheOldQuest) {
    MakeGiver();
    // The listener runs inside the talk's own start call, so when control returns to the talk the
    // giver already stands at Satpam2.
    book->OnQuestStart.Add([this](const std::string& id) {
        // Without this test the listener would complete and claim the following quest as well when
        // that one starts.
        if (id != "Satpam1") return;
        book->AddQuestProgress(id, 1);
        book->ClaimCompletedQuest(id);
        giver->RefreshCurrQuest(QuestNPCType::Satpam);
    });
    giver->InteractQuestNPC();
    EXPECT_EQ(giver->currentQuest()->QuestID, "Satpam2");
    EXPECT_NE(canvas->questID(), "Satpam1");
    // Marker on and bubble off is the face of a quest on offer. Satpam2 has not been started, so
    // it must look like this.
    EXPECT_TRUE(canvas->availableQuestMarker->activeSelf());
    EXPECT_FALSE(canvas->questDescriptionBubble->activeSelf());
}

TEST_F(QuestGiverTest, ABatonDeliveredForAnOpenQuestIsTaken) {
    record = {{"Satpam1", 1, true}, {"Satpam2", -1, false}};
    MakeGiver();
    // The flags sit on the parent and the collider on a child mesh, so the giver has to look above
    // the collider it is handed to recognise the item.
    auto item = [this](EntityEnum flags) {
        GameObject* go = GameObject::Create("Item", cafe);
        go->AddComponent<EntityEnumFlag>()->_entityEnum = static_cast<std::int32_t>(flags);
        return GameObject::Create("Mesh", go)->AddComponent<CapsuleCollider>();
    };
    Collider* baton = item(EntityEnum::Pentungan);
    giver->OnTriggerEnter(*baton);  // not started yet: left alone
    EXPECT_EQ(book->GetQuestData("Satpam2")->CurrentProgress, -1);

    giver->InteractQuestNPC();
    // The quest is open now, but a sandal is not what it asks for: progress stays at the 0 that
    // the start set.
    giver->OnTriggerEnter(*item(EntityEnum::Sendal));
    EXPECT_EQ(book->GetQuestData("Satpam2")->CurrentProgress, 0);
    // Taken before the delivery, while the item surely exists. The Ref turns empty once the object
    // is destroyed.
    Ref<GameObject> delivered(&baton->transform().parent()->gameObject());
    giver->OnTriggerEnter(*baton);
    EXPECT_EQ(book->GetQuestData("Satpam2")->CurrentProgress, 1);
    // The baton shows on delivery, without waiting for the claim.
    EXPECT_TRUE(guard->pentunganModel->activeSelf());
    // The removal needs a frame to take effect before the Ref can tell.
    rt.Frame(0.02f);
    EXPECT_FALSE(delivered);
}

// The first row whose flags an item carries decides; a can counts for its quest only when empty.
TEST_F(QuestGiverTest, AChapterGiverTakesWhatItsFirstMatchingRowAllows) {
    book->questNPCs = {Def("Chapter2-1"), Def("Chapter2-5"), Def("Chapter2-9")};
    // The second and third quests are open at 0 while the first is unstarted, so a delivery can
    // count for a quest further down the list.
    record = {{"Chapter2-1", -1, false}, {"Chapter2-5", 0, false}, {"Chapter2-9", 0, false}};
    book->LoadQuestData(record);
    // MakeGiver would build the guard's giver, so this one is set up by hand, with neither canvas
    // nor trigger.
    GameObject* go = GameObject::Create("Chapter2Giver", cafe, false);
    giver = go->AddComponent<NPCQuestScript>();
    giver->NPC_Type = QuestNPCType::StoryCh2;
    go->SetActive(true);
    rt.Frame(0.02f);
    struct Case {
        const char* what;
        std::int32_t flags;
        const char* paint;  // nullptr: no can
        // Running totals, not gains: the quests are not reset between cases. The empty can brings
        // its quest to 1, and the camera case after it still expects that 1.
        int camera, can;    // progress after the delivery
        bool taken;
    };
    const auto F = [](EntityEnum e) { return static_cast<std::int32_t>(e); };
    // The first item carries the camera flag too, yet the mouse row comes first and takes nothing,
    // so the camera quest stays at 0 and the item is left. A later row is not tried once one has
    // matched.
    const Case cases[] = {
        {"a camera mouse: the mouse row decides", F(EntityEnum::MouseHigh) | F(EntityEnum::Kamera), nullptr, 0, 0,
         false},
        {"a can of paint", F(EntityEnum::PaintCan), "paint-mint", 0, 0, false},
        {"an empty can", F(EntityEnum::PaintCan), "", 0, 1, true},
        {"a camera", F(EntityEnum::Kamera), nullptr, 1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* item = GameObject::Create("Item", cafe);
        item->AddComponent<EntityEnumFlag>()->_entityEnum = c.flags;
        if (c.paint) item->AddComponent<PaintCanScript>()->SetPaintID(c.paint);
        Ref<GameObject> left(item);
        // Here the collider is on the same object as the flags, unlike the baton above; both
        // shapes of item must be recognised.
        giver->OnTriggerEnter(*item->AddComponent<CapsuleCollider>());
        rt.Frame(0.02f);
        EXPECT_EQ(book->GetQuestData("Chapter2-5")->CurrentProgress, c.camera);
        EXPECT_EQ(book->GetQuestData("Chapter2-9")->CurrentProgress, c.can);
        EXPECT_EQ(!left, c.taken);
    }
}

}  // namespace
