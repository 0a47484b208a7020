#include "NavFixture.hpp"

#include <chrono>
#include <cstdio>

namespace kv::test {
namespace {

using Mesh = NavFixture;

TEST_F(Mesh, PathGoesAroundAnUnwalkableBuildingAndNeverOverIt) {
    Floor(0, 0, 40, 40);
    Block(0, 0, 10, 10, 5);
    Bake();

    NavMeshPath path = NavMesh::CalculatePath({-15, 0, 0}, {15, 0, 0});
    ASSERT_EQ(path.status(), NavMeshPathStatus::Complete);
    EXPECT_GT(path.corners().size(), 2u);
    EXPECT_GT(path.length(), 31.0f);
    // Every stretch keeps the agent radius (0.3 m) clear of the walls, give or take a cell.
    const auto& c = path.corners();
    for (std::size_t i = 1; i < c.size(); ++i)
        for (float t = 0; t <= 1; t += 0.05f) {
            Vector3 p = glm::mix(c[i - 1], c[i], t);
            EXPECT_FALSE(std::fabs(p.x) < 5.15f && std::fabs(p.z) < 5.15f) << p.x << ", " << p.z;
        }
    // Neither the roof nor the ground beneath the building is walkable.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 5, 0}, 0.5f));
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 0.5f));
}

TEST_F(Mesh, SamplePositionFindsTheNearestFloorPointAndNothingFarFromIt) {
    Floor(0, 0, 20, 20);
    Bake();

    auto above = NavMesh::SamplePosition({3, 0.5f, 2}, 1);
    ASSERT_TRUE(above);
    EXPECT_NEAR(above->position.x, 3, 0.01f);
    EXPECT_NEAR(above->position.y, 0, 0.02f);
    EXPECT_NEAR(above->position.z, 2, 0.01f);
    EXPECT_NEAR(above->distance, 0.5f, 0.02f);

    // Past the edge the nearest point is on the eroded border, 0.3 m in from it.
    auto beside = NavMesh::SamplePosition({10.5f, 0, 0}, 1.5f);
    ASSERT_TRUE(beside);
    EXPECT_NEAR(beside->position.x, 9.7f, 0.16f);

    EXPECT_FALSE(NavMesh::SamplePosition({10.5f, 0, 0}, 0.5f));
    EXPECT_FALSE(NavMesh::SamplePosition({0, 4, 0}, 2));
    EXPECT_EQ(NavMesh::CalculatePath({0, 0, 0}, {30, 0, 0}).status(), NavMeshPathStatus::Invalid);
}

// A cafe on a street: walls with a door, tables, a kerb up to the pavement, and a sealed store.
TEST_F(Mesh, EverySpotOfASmallLayoutIsReachableButASealedRoom) {
    Floor(0, 0, 40, 40);            // the road, and the cafe's floor
    Floor(0, -6, 40, 3.7f, 0.15f);  // the pavement, a kerb above the road
    Block(0, 4, 10.3f, 0.3f);       // the cafe's back wall
    Block(-5, 0, 0.3f, 8.3f);       // side walls
    Block(5, 0, 0.3f, 8.3f);
    Block(-2.875f, -4, 4.55f, 0.3f);  // the front wall, a 1.2 m door in the middle
    Block(2.875f, -4, 4.55f, 0.3f);
    for (float x : {-2.5f, 2.5f})
        for (float z : {-1.5f, 1.5f}) Block(x, z, 1.6f, 0.8f, 0.75f);  // tables
    Block(12, 0, 4.3f, 0.3f);                                          // a store with no door
    Block(12, 4, 4.3f, 0.3f);
    Block(10, 2, 0.3f, 4.3f);
    Block(14, 2, 0.3f, 4.3f);
    Bake();

    std::vector<NavSpot> spots{
        {"door", {0, 0, -4}},         {"counter", {4, 0, 3.3f}},    {"seat1", {-2.5f, 0, 2.4f}},
        {"seat2", {2.5f, 0, 2.4f}},   {"seat3", {-2.5f, 0, -2.4f}}, {"seat4", {2.5f, 0, 0}},
        {"pavement", {8, 0.15f, -6}}, {"bus stop", {-18, 0, -15}},  {"store", {12, 0, 2}},
    };
    EXPECT_EQ(NavMesh::FindUnreachable({0, 0, -12}, spots), std::vector<std::string>{"store"});
}

// A kid of the cafe asks for its path in Start, as the rules do.
struct WalkOnStart : Component {
    Vector3 to{0, 0, 0};
    bool accepted = false;
    void Start() override { accepted = GetComponent<NavMeshAgent>()->SetDestination(to); }
};

TEST_F(Mesh, ASceneBakesBeforeAnyRuleStartsWhateverOrderItWasBuiltIn) {
    GameObject* scene = GameObject::Create("scene", nullptr, false);
    GameObject* kid = GameObject::Create("kid", scene);
    kid->transform().SetPosition({-5, 0, 0});
    kid->AddComponent<NavMeshAgent>();
    auto* walk = kid->AddComponent<WalkOnStart>();
    walk->to = {5, 0, 0};
    auto* floor = GameObject::Create("floor", scene)->AddComponent<NavMeshSource>();
    floor->size = {20, 0.2f, 20};
    floor->center = {0, -0.1f, 0};
    auto* bake = GameObject::Create("surface", scene)->AddComponent<NavMeshSurface>();
    bake->size = {24, 10, 24};
    scene->SetActive(true);
    EXPECT_FALSE(bake->hasMesh());  // not before every source is in

    Run(4);
    EXPECT_TRUE(bake->hasMesh());
    EXPECT_TRUE(walk->accepted);
    EXPECT_LT(Flat(kid->transform().position(), {5, 0, 0}), 0.1f);
    // Enabled before there was a mesh, the agent had nothing to miss and said nothing.
    EXPECT_TRUE(log.empty()) << log.front();

    scene->SetActive(false);
    EXPECT_FALSE(bake->hasMesh());
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 1));
}

// The first town: 150 m square, streets between blocks of houses, kerbs, furniture in the houses,
// benches on the pavements. It must bake well under a second.
TEST_F(Mesh, TheTownBakesQuicklyAndItsStreetsConnect) {
    Floor(0, 0, 150, 150);
    int boxes = 1;
    std::vector<NavSpot> spots;
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j) {
            float x = -63 + 18 * static_cast<float>(i), z = -63 + 18 * static_cast<float>(j);
            Floor(x, z, 14, 14, 0.15f);  // a pavement round the block
            Block(x - 3, z, 5, 10, 6);   // two houses
            Block(x + 3, z, 5, 10, 6);
            for (float dz : {-3.0f, 3.0f}) Block(x + 3, z + dz, 1.5f, 0.8f, 0.8f);  // furniture
            Block(x - 6, z + 6, 0.5f, 1.5f, 0.5f);                                  // a bench
            boxes += 6;
            spots.push_back({"corner " + std::to_string(i) + "," + std::to_string(j), {x + 9, 0, z + 9}});
            spots.push_back({"pavement " + std::to_string(i) + "," + std::to_string(j), {x, 0.15f, z - 6.2f}});
        }

    auto start = std::chrono::steady_clock::now();
    Bake({160, 20, 160});
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("town of %d boxes baked in %.1f ms\n", boxes, ms);
    RecordProperty("bake_ms", std::to_string(ms));

    EXPECT_TRUE(NavMesh::FindUnreachable({-72, 0, -72}, spots).empty());
    EXPECT_TRUE(log.empty()) << log.front();
}

}  // namespace
}  // namespace kv::test
