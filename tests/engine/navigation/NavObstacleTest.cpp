#include "NavFixture.hpp"

namespace kv::test {
namespace {

// Two rooms joined by a 1.2 m doorway at x = 0.
class Obstacles : public NavFixture {
protected:
    void SetUp() override {
        Floor(0, 0, 20, 10);
        Block(0, -2.8f, 0.3f, 4.4f);  // the dividing wall, open between z = -0.6 and 0.6
        Block(0, 2.8f, 0.3f, 4.4f);
        Block(0, 5, 20, 0.3f);  // outer walls
        Block(0, -5, 20, 0.3f);
        Bake({24, 10, 14});
    }
    NavMeshPathStatus Across() { return NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}).status(); }
};

TEST_F(Obstacles, OneInTheDoorwayBlocksItAndDisablingOrMovingItReopens) {
    ASSERT_EQ(Across(), NavMeshPathStatus::Complete);

    NavMeshObstacle* crate = Obstacle({0, 0.4f, 0}, {0.8f, 0.8f, 0.8f});
    EXPECT_EQ(Across(), NavMeshPathStatus::Partial);  // padded by the radius, it fills the doorway

    crate->SetEnabled(false);
    EXPECT_EQ(Across(), NavMeshPathStatus::Complete);

    crate->SetEnabled(true);
    EXPECT_EQ(Across(), NavMeshPathStatus::Partial);
    crate->transform().SetPosition({-5, 0.4f, 3});  // carried off into a corner
    rt.Frame(1.0f / 60);
    EXPECT_EQ(Across(), NavMeshPathStatus::Complete);
    EXPECT_FALSE(NavMesh::SamplePosition({-5, 0, 3}, 0.5f));

    crate->gameObject().SetActive(false);
    EXPECT_TRUE(NavMesh::SamplePosition({-5, 0, 3}, 0.5f));
}

TEST_F(Obstacles, ManyAddedInOneFrameAllTakeEffect) {
    std::vector<Vector3> spots;
    for (int i = 0; i < 12; ++i)
        for (float x : {-6.0f, 6.0f}) spots.push_back({x + (i % 4) * 1.0f, 0, -3.0f + (i / 4) * 3.0f});
    for (const Vector3& p : spots) ASSERT_TRUE(NavMesh::SamplePosition(p, 0.2f));

    for (const Vector3& p : spots) Obstacle(p + Vector3(0, 0.5f, 0), {0.4f, 1, 0.4f});
    rt.Frame(1.0f / 60);
    for (const Vector3& p : spots) EXPECT_FALSE(NavMesh::SamplePosition(p, 0.2f)) << p.x << ", " << p.z;
}

TEST_F(Obstacles, AnAgentWalksRoundATurnedObstacle) {
    // A long bench turned 90 degrees lies across the room: along z, not along x.
    NavMeshObstacle* bench = Obstacle({-5, 0.25f, 0}, {4, 0.5f, 0.4f});
    bench->transform().SetEulerAngles({0, 90, 0});
    rt.Frame(1.0f / 60);
    EXPECT_FALSE(NavMesh::SamplePosition({-5, 0, 1.6f}, 0.1f));
    EXPECT_TRUE(NavMesh::SamplePosition({-6.6f, 0, 0}, 0.1f));

    NavMeshAgent* a = Agent({-8, 0, 0});
    ASSERT_TRUE(a->SetDestination({-2, 0, 0}));
    float closest = 1e9f;
    for (int i = 0; i < 600 && Flat(a->transform().position(), {-2, 0, 0}) > 0.1f; ++i) {
        rt.Frame(1.0f / 60);
        Vector3 p = a->transform().position();
        if (std::fabs(p.z) < 2) closest = std::min(closest, std::fabs(p.x + 5));
    }
    EXPECT_LT(Flat(a->transform().position(), {-2, 0, 0}), 0.1f);
    EXPECT_GT(closest, 0.2f);  // never walked through the bench

    // Turned 30 degrees to the right, its far end lies towards +x and -z, not +x and +z.
    bench->transform().SetEulerAngles({0, 30, 0});
    rt.Frame(1.0f / 60);
    Vector3 end = Vector3(-5, 0, 0) + 1.6f * Vector3(std::cos(30 * math::Deg2Rad), 0, -std::sin(30 * math::Deg2Rad));
    EXPECT_FALSE(NavMesh::SamplePosition(end, 0.1f));
    EXPECT_TRUE(NavMesh::SamplePosition({end.x, 0, -end.z}, 0.1f));
}

}  // namespace
}  // namespace kv::test
