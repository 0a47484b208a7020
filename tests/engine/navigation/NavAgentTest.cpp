#include "NavFixture.hpp"

namespace kv::test {
namespace {

class Agents : public NavFixture {
protected:
    void SetUp() override {
        Floor(0, 0, 30, 30);
        Block(0, 0, 4, 4);  // something to walk round
        Bake();
    }
    // Frames until the agent is within `near` of `to`, or `seconds` have passed.
    bool WalkUntil(NavMeshAgent* a, const Vector3& to, float near, float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            if (Flat(a->transform().position(), to) <= near) return true;
            rt.Frame(1.0f / 60);
        }
        return Flat(a->transform().position(), to) <= near;
    }
};

TEST_F(Agents, WalksToItsDestinationFacingAheadAndStopsThere) {
    NavMeshAgent* a = Agent({-8, 0, 0});
    ASSERT_TRUE(a->isOnNavMesh());
    ASSERT_TRUE(a->SetDestination({8, 0, 0}));
    // Under way at once: the path is found when asked, so a stuck check never waits on it.
    EXPECT_FALSE(a->pathPending());
    EXPECT_TRUE(a->hasPath());
    float before = a->remainingDistance();
    EXPECT_GT(before, 16.0f);  // round the block
    Run(1);
    EXPECT_NEAR(glm::length(a->velocity()), 3.5f, 0.2f);
    EXPECT_LT(a->remainingDistance(), before - 2.5f);  // speeding up at first
    Vector3 facing = a->transform().forward();
    EXPECT_GT(glm::dot(glm::normalize(Vector3(facing.x, 0, facing.z)), glm::normalize(a->velocity())), 0.9f);

    ASSERT_TRUE(WalkUntil(a, {8, 0, 0}, 0.06f, 10));
    Run(0.5f);
    EXPECT_LT(Flat(a->transform().position(), {8, 0, 0}), 0.06f);
    EXPECT_EQ(a->velocity(), Vector3(0, 0, 0));
    EXPECT_FALSE(a->hasPath());
    EXPECT_EQ(a->destination(), Vector3(8, 0, 0));
}

// Bosses and staff set their destination every frame; a stuck check reads enabled, pathPending and
// velocity each frame.
TEST_F(Agents, ToldEveryFrameItArrivesAndAtAGoalInsideAWallItStandsAsNearAsItCan) {
    NavMeshAgent* a = Agent({-8, 0, -8});
    for (int i = 0; i < 60 * 7; ++i) {
        ASSERT_TRUE(a->SetDestination({8, 0, -8}));
        EXPECT_FALSE(a->pathPending());
        rt.Frame(1.0f / 60);
    }
    EXPECT_LT(Flat(a->transform().position(), {8, 0, -8}), 0.06f);
    EXPECT_EQ(a->velocity(), Vector3(0, 0, 0));

    // Inside the block: the nearest reachable floor is on its far side, 0.3 m out from the wall.
    for (int i = 0; i < 60 * 8; ++i) {
        ASSERT_TRUE(a->SetDestination({0, 0, 1}));
        rt.Frame(1.0f / 60);
    }
    EXPECT_LT(Flat(a->transform().position(), {0, 0, 2.3f}), 0.2f);
    EXPECT_LE(glm::dot(a->velocity(), a->velocity()), 0.01f);
    EXPECT_FALSE(a->pathPending());
}

TEST_F(Agents, StopsAtTheStoppingDistanceAndHaltsWhenStopped) {
    NavMeshAgent* a = Agent({-8, 0, -8});
    a->stoppingDistance = 2;
    ASSERT_TRUE(a->SetDestination({8, 0, -8}));
    Run(1);
    a->SetStopped(true);
    Run(1);
    Vector3 held = a->transform().position();
    Run(0.5f);
    EXPECT_LT(Flat(a->transform().position(), held), 0.01f);
    EXPECT_TRUE(a->hasPath());
    a->SetStopped(false);
    Run(6);
    EXPECT_NEAR(Flat(a->transform().position(), {8, 0, -8}), 2, 0.1f);
}

TEST_F(Agents, TwoCrossingACorridorAvoidEachOtherAndBothArrive) {
    Block(0, 4, 24, 0.5f, 2);  // a corridor 2.5 m wide along x, north of the block
    Block(0, 7, 24, 0.5f, 2);
    NavMeshAgent* east = Agent({-10, 0, 5.5f});
    NavMeshAgent* west = Agent({10, 0, 5.5f});
    east->avoidancePriority = 20;
    west->avoidancePriority = 80;
    ASSERT_TRUE(surface->BuildNavMesh());  // the corridor walls are new
    ASSERT_TRUE(east->SetDestination({10, 0, 5.5f}));
    ASSERT_TRUE(west->SetDestination({-10, 0, 5.5f}));
    float closest = 1e9f;
    for (int i = 0; i < 60 * 15; ++i) {
        rt.Frame(1.0f / 60);
        closest = std::min(closest, Flat(east->transform().position(), west->transform().position()));
    }
    EXPECT_GT(closest, 0.5f);  // two radii of 0.3 m, give or take
    EXPECT_LT(Flat(east->transform().position(), {10, 0, 5.5f}), 0.1f);
    EXPECT_LT(Flat(west->transform().position(), {-10, 0, 5.5f}), 0.1f);
}

TEST_F(Agents, TimeScaleZeroFreezesThemAndTheyGoOnAfter) {
    NavMeshAgent* a = Agent({-8, 0, -8});
    ASSERT_TRUE(a->SetDestination({8, 0, -8}));
    Run(0.5f);
    rt.time().timeScale = 0;
    Vector3 held = a->transform().position();
    Run(2);
    EXPECT_EQ(a->transform().position(), held);
    EXPECT_TRUE(a->SetDestination({8, 0, 8}));  // orders still land
    Run(1);
    EXPECT_EQ(a->transform().position(), held);
    rt.time().timeScale = 1;
    EXPECT_TRUE(WalkUntil(a, {8, 0, 8}, 0.1f, 15));
}

TEST_F(Agents, WarpAndTransformWritesMoveTheAgentOffMeshOnesDoNot) {
    NavMeshAgent* a = Agent({-8, 0, -8});
    ASSERT_TRUE(a->SetDestination({8, 0, -8}));
    Run(0.5f);

    ASSERT_TRUE(a->Warp({-8, 0.4f, 8}));
    EXPECT_NEAR(a->transform().position().y, 0, 0.02f);  // put on the floor
    EXPECT_FALSE(a->hasPath());
    Run(0.5f);
    EXPECT_LT(Flat(a->transform().position(), {-8, 0, 8}), 0.01f);

    EXPECT_FALSE(a->Warp({-8, 0, 40}));  // nowhere near the mesh: stays put
    EXPECT_LT(Flat(a->transform().position(), {-8, 0, 8}), 0.01f);

    // A rule that places a walking NPC by hand: it walks on to its destination from there.
    ASSERT_TRUE(a->SetDestination({8, 0, -8}));
    Run(0.2f);
    a->transform().SetPosition({8, 0, 8});
    Run(0.8f);
    Vector3 p = a->transform().position();
    EXPECT_NEAR(p.x, 8, 0.1f);
    EXPECT_LT(p.z, 7.0f);
    EXPECT_GT(p.z, 4.5f);

    // Placed far off the mesh it is no longer on it, and comes back when placed near it again.
    a->transform().SetPosition({40, 0, 0});
    EXPECT_FALSE(a->isOnNavMesh());
    EXPECT_FALSE(a->SetDestination({0, 0, 8}));
    a->transform().SetPosition({-8, 0, 0});
    EXPECT_TRUE(a->isOnNavMesh());
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(Agents, ADisabledOneLeavesItsTransformToTheRulesAndRejoinsWhereItStands) {
    NavMeshAgent* a = Agent({-8, 0, -8});
    ASSERT_TRUE(a->SetDestination({8, 0, -8}));
    Run(0.5f);
    a->SetEnabled(false);
    EXPECT_FALSE(a->isOnNavMesh());
    EXPECT_EQ(a->velocity(), Vector3(0, 0, 0));
    a->transform().SetPosition({-8, 0.5f, 8});  // a tween glides it onto a chair
    Run(0.5f);
    EXPECT_EQ(a->transform().position(), Vector3(-8, 0.5f, 8));

    a->SetEnabled(true);
    EXPECT_TRUE(a->isOnNavMesh());
    EXPECT_FALSE(a->hasPath());
    ASSERT_TRUE(a->SetDestination({8, 0, 8}));
    EXPECT_TRUE(WalkUntil(a, {8, 0, 8}, 0.1f, 10));
}

TEST_F(Agents, FollowACalculatedPathAndStandAtTheEndOfAPartialOne) {
    NavMeshAgent* a = Agent({-8, 0, 0});
    NavMeshPath path;
    ASSERT_TRUE(a->CalculatePath({8, 0, 0}, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::Complete);
    EXPECT_EQ(path.corners().front().x, a->transform().position().x);
    Run(0.2f);  // still standing: a path is only advice
    EXPECT_EQ(a->velocity(), Vector3(0, 0, 0));
    ASSERT_TRUE(a->SetPath(path));
    EXPECT_TRUE(WalkUntil(a, {8, 0, 0}, 0.1f, 10));

    // A fence closes off the east side; the path gets as near as it can.
    Block(12, 0, 0.3f, 30, 2);
    ASSERT_TRUE(surface->BuildNavMesh());
    ASSERT_TRUE(a->isOnNavMesh());
    ASSERT_TRUE(a->CalculatePath({13.5f, 0, 0}, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::Partial);
    ASSERT_TRUE(a->SetPath(path));
    Run(3);
    EXPECT_NEAR(a->transform().position().x, 11.55f, 0.2f);
    EXPECT_FALSE(a->hasPath());

    // A path found on an older bake no longer fits.
    ASSERT_TRUE(surface->BuildNavMesh());
    EXPECT_FALSE(a->SetPath(path));
}

// Customers ask for the way to their seat twice a second: one already on it is given the rest of
// the way it walks, which is the way a new plan finds, until the mesh changes under it.
TEST_F(Agents, AskedAgainOnTheWayItGetsTheFreshPathAndAnOpenedShortcutOnceTheMeshChanges) {
    NavMeshObstacle* fence = Obstacle({0, 0.5f, -8.5f}, {2, 1, 13});  // closes the south side of the block
    NavMeshAgent* a = Agent({-6, 0, -1});
    const Vector3 to{6, 0, -1};
    ASSERT_TRUE(a->SetDestination(to));
    Run(0.5f);
    NavMeshPath path;
    for (int ask = 0; ask < 2; ++ask) {
        ASSERT_TRUE(a->CalculatePath(to, path));
        ASSERT_TRUE(a->SetPath(path));
    }
    const NavMeshPath fresh = NavMesh::CalculatePath(a->transform().position(), to);
    EXPECT_EQ(path.status(), NavMeshPathStatus::Complete);
    ASSERT_EQ(path.corners().size(), fresh.corners().size());
    for (std::size_t i = 0; i < path.corners().size(); ++i)
        EXPECT_LT(glm::length(path.corners()[i] - fresh.corners()[i]), 0.01f) << "corner " << i;
    EXPECT_GT(path.corners()[1].z, 2.0f);  // round the north side

    fence->SetEnabled(false);
    rt.Frame(1.0f / 60);
    ASSERT_TRUE(a->CalculatePath(to, path));
    EXPECT_LT(path.corners()[1].z, -2.0f);
    ASSERT_TRUE(a->SetPath(path));
    EXPECT_TRUE(WalkUntil(a, to, 0.1f, 10));
}

}  // namespace
}  // namespace kv::test
