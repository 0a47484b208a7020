/*
 * Follows one NPC through a walk, the short settle onto its spot and the speech bubble, and checks
 * what ends each of them early. The tests use the mayor in a scene that is already live, with one
 * spot inside his reach of 0.5 and one far outside it. Walks are started by MoveToTarget, cut by
 * Place or by another MoveToTarget, and moved on by frames.
 */
#include "StoryFixture.hpp"

using namespace kv;
using namespace kav;
using namespace kav::test;

namespace {

class WalkerTest : public StoryScene {
protected:
    void SetUp() override {
        StoryScene::SetUp();
        Begin();
        npc = chapter->mayor.get();
        npc->transform().SetPosition({0, 0, 0});
        near = Spot("Near", {0.2f, 0, 0}, storyRoot);
        near->SetRotation(math::Euler({0, 90, 0}));
        far = Spot("Far", {30, 0, 0}, storyRoot);
    }
    NPCMayorScript* npc = nullptr;
    Transform* near = nullptr;
    Transform* far = nullptr;
};

TEST_F(WalkerTest, ASpotWithinReachIsReachedNextFrameSettledOntoAndCalledBackOnce) {
    for (bool reactivate : {true, false}) {
        SCOPED_TRACE(reactivate ? "on duty" : "off duty");
        npc->transform().SetPositionAndRotation({0, 0, 0}, {});
        int called = 0;
        npc->MoveToTarget(near, {}, 3, reactivate, [&called] { ++called; });
        EXPECT_FALSE(TalkShown(npc)) << "no talk while walking";
        Step();
        EXPECT_FALSE(npc->isWalking());
        EXPECT_EQ(called, 1);
        // Ten more frames cover the 0.2 s settle several times over, so a second callback would
        // show up here.
        Step(10);
        EXPECT_LT(math::Distance(npc->transform().position(), near->position()), 1e-4f);
        EXPECT_NEAR(npc->transform().eulerAngles().y, 90, 0.01f);
        EXPECT_EQ(TalkShown(npc), reactivate);
        EXPECT_EQ(called, 1);
    }
}

TEST_F(WalkerTest, PlacingEndsAWalkAndASettleSoNothingSendsTheNPCOffAgain) {
    int called = 0;
    npc->MoveToTarget(far, {}, 3, true, [&called] { ++called; });
    ChapterScript::Place(npc, near);
    // If the old walk were still alive, it would count as arrived here and call back.
    npc->transform().SetPosition(far->position());  // even standing on the old target
    Step(5);
    EXPECT_FALSE(npc->isWalking());
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(TalkShown(npc)) << "the old walk's trigger flag went with it";

    npc->transform().SetPosition({0.1f, 0, 0});
    npc->MoveToTarget(near, {}, 3, false);
    Step();  // arrived, settling for 0.2 s
    ChapterScript::Place(npc, far);
    Step(5);
    EXPECT_EQ(npc->transform().position(), far->position());
}

TEST_F(WalkerTest, ANewWalkStopsTheSettleWhereItIs) {
    // The settle has 0.2 to cover in 0.2 s. One frame arrives and 0.05 s starts the glide, so the
    // new walk cuts it well short of the spot.
    npc->transform().SetPosition({0.4f, 0, 0});
    npc->MoveToTarget(near, {}, 3, false);
    rt.Frame(0.1f);
    rt.Frame(0.05f);
    npc->MoveToTarget(far, {}, 3, false);
    const Vector3 stopped = npc->transform().position();
    Step(5);
    EXPECT_TRUE(npc->isWalking());
    // The new walk does not move the NPC in this scene, so any change would come from a settle
    // still running.
    EXPECT_EQ(npc->transform().position(), stopped);
    EXPECT_GT(math::Distance(stopped, near->position()), 0.01f);
}

TEST_F(WalkerTest, TheBubbleLastsItsTimeThroughALaterWalk) {
    npc->MoveToTarget(far, {"Thank you", "Terima kasih"}, 1, false);
    EXPECT_TRUE(BubbleShown(npc));
    EXPECT_EQ(Bubble(npc), "Thank you");
    Step(5);
    npc->MoveToTarget(near, {}, 3, false);
    EXPECT_TRUE(BubbleShown(npc));
    // 0.5 s and 0.6 s pass the bubble's 1 s. Had the silent second walk restarted it with its own
    // 3 s, it would still show.
    Step(6);
    EXPECT_FALSE(BubbleShown(npc));
}

}  // namespace
