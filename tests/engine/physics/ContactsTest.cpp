#include "PhysicsFixture.hpp"

using namespace kv;
using namespace kv::test;

namespace {

enum class Visitor { Kinematic, Sleeping, Controller };

class TriggerVisitors : public PhysicsTest, public ::testing::WithParamInterface<Visitor> {};

// Both sides hear enter and stay, whatever kind of thing walks in; leaving is heard too.
TEST_P(TriggerVisitors, BothSidesHearEnterStayAndExit) {
    Floor();
    GameObject* zone = Box("zone", {0, 1, 0}, {3, 2, 3}, true);
    auto* zoneProbe = zone->AddComponent<ContactProbe>();
    GameObject* visitor = GameObject::Create("visitor");
    visitor->transform().SetPosition({6, 0.5f, 0});
    auto* visitorProbe = visitor->AddComponent<ContactProbe>();
    CharacterController* cc = nullptr;
    Rigidbody* body = nullptr;
    switch (GetParam()) {
        case Visitor::Kinematic:
            visitor->AddComponent<BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
            body = Body(visitor, true);
            break;
        case Visitor::Sleeping:
            visitor->AddComponent<BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
            visitor->transform().SetPosition({0, 0.3f, 0});
            body = Body(visitor);
            break;
        case Visitor::Controller:
            visitor->transform().SetPosition({6, 0.1f, 0});
            cc = visitor->AddComponent<CharacterController>();
            cc->center = {0, 1, 0};
            break;
    }
    Steps(2);
    if (GetParam() == Visitor::Kinematic) visitor->transform().SetPosition({0, 0.5f, 0});
    for (int i = 0; i < 20 && cc; ++i) {
        cc->Move({-0.3f, -0.05f, 0});
        Steps(1);
    }
    Steps(GetParam() == Visitor::Sleeping ? 200 : 5);
    if (GetParam() == Visitor::Sleeping) {
        ASSERT_TRUE(body->IsSleeping());
        zoneProbe->stay.clear();
        visitorProbe->stay.clear();
        Steps(5);
    }
    EXPECT_EQ(zoneProbe->enter["visitor"], 1);
    EXPECT_EQ(visitorProbe->enter["zone"], 1);
    EXPECT_GE(zoneProbe->stay["visitor"], 4);
    EXPECT_GE(visitorProbe->stay["zone"], 4);
    EXPECT_EQ(zoneProbe->exit["visitor"], 0);

    if (cc) {
        for (int i = 0; i < 30; ++i) {
            cc->Move({0.3f, -0.05f, 0});
            Steps(1);
        }
    } else {
        visitor->transform().SetPosition({8, 0.5f, 0});
        if (body) body->isKinematic = true;
        Steps(3);
    }
    EXPECT_EQ(zoneProbe->exit["visitor"], 1);
    EXPECT_EQ(visitorProbe->exit["zone"], 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TriggerVisitors,
                         ::testing::Values(Visitor::Kinematic, Visitor::Sleeping, Visitor::Controller));

// A lifted part leaves its seat by changing layer; a console keeps its holder by switching off.
TEST_F(PhysicsTest, LayerChangeExitsButSwitchingOffIsSilentAndOnReenters) {
    const int carried = 9;
    Physics::IgnoreLayerCollision(carried, 0);
    GameObject* seat = Box("seat", {0, 0, 0}, {2, 2, 2}, true);
    auto* seatProbe = seat->AddComponent<ContactProbe>();
    GameObject* part = Box("part", {0, 0, 0}, {0.3f, 0.3f, 0.3f});
    Body(part, true);
    auto* partProbe = part->AddComponent<ContactProbe>();
    Steps(2);
    ASSERT_EQ(seatProbe->enter["part"], 1);

    part->SetLayer(carried);
    Steps(2);
    EXPECT_EQ(seatProbe->exit["part"], 1);
    EXPECT_EQ(partProbe->exit["seat"], 1);
    part->SetLayer(0);
    Steps(2);
    EXPECT_EQ(seatProbe->enter["part"], 2);

    seatProbe->Clear();
    partProbe->Clear();
    part->SetActive(false);
    Steps(3);
    EXPECT_TRUE(seatProbe->exit.empty());
    part->SetActive(true);
    Steps(2);
    EXPECT_EQ(seatProbe->enter["part"], 1);
    EXPECT_EQ(partProbe->enter["seat"], 1);

    // Destroying sends nothing either.
    seatProbe->Clear();
    Destroy(part);
    Steps(3);
    EXPECT_TRUE(seatProbe->exit.empty());
}

TEST_F(PhysicsTest, TriggerAgainstTriggerAndCollisionBothSides) {
    Floor()->AddComponent<ContactProbe>();
    GameObject* a = Box("a", {0, 3, 0}, {1, 1, 1}, true);
    Body(a, true);
    auto* pa = a->AddComponent<ContactProbe>();
    Box("b", {0, 3, 0}, {1, 1, 1}, true);
    GameObject* crate = Box("crate", {3, 1, 0}, {1, 1, 1});
    Body(crate);
    auto* pc = crate->AddComponent<ContactProbe>();
    Steps(60);
    EXPECT_EQ(pa->enter["b"], 1);
    EXPECT_EQ(pc->hitEnter["floor"], 1);
    EXPECT_NEAR(pc->lastImpact.y, 3.13f, 0.2f);  // fell 0.5 m: the floor comes at it from below
    EXPECT_EQ(rt.Find("floor")->GetComponent<ContactProbe>()->hitEnter["crate"], 1);
}

// Items at rest sleep on the floor and only those listened to are told: a resting crate still
// hears that it stays, a listener added later hears it begin, and moving the floor wakes both.
TEST_F(PhysicsTest, RestingBodiesSleepAndOnlyListenersHear) {
    GameObject* floor = Floor();
    GameObject* crate = Box("crate", {0, 0.5f, 0}, {1, 1, 1});
    Rigidbody* crateBody = Body(crate);
    auto* probe = crate->AddComponent<ContactProbe>();
    GameObject* quiet = Box("quiet", {3, 0.5f, 0}, {1, 1, 1});
    Rigidbody* quietBody = Body(quiet);
    Steps(200);
    ASSERT_TRUE(crateBody->IsSleeping());
    ASSERT_TRUE(quietBody->IsSleeping());
    EXPECT_EQ(probe->hitEnter["floor"], 1);
    probe->Clear();
    Steps(5);
    EXPECT_EQ(probe->hitStay["floor"], 5);

    auto* late = quiet->AddComponent<ContactProbe>();
    Steps(2);
    EXPECT_EQ(late->hitEnter["floor"], 1);
    EXPECT_EQ(late->hitStay["floor"], 1);

    floor->transform().SetPosition({0, -5, 0});
    Steps(2);
    EXPECT_FALSE(crateBody->IsSleeping());
    EXPECT_FALSE(quietBody->IsSleeping());
    EXPECT_EQ(probe->hitExit["floor"], 1);
    EXPECT_EQ(late->hitExit["floor"], 1);
}

// Statics moved in one step each wake what rests on them, and nothing else wakes.
TEST_F(PhysicsTest, StaticsMovedTogetherEachWakeWhatRestsOnThem) {
    GameObject* left = Box("left", {-5, -0.5f, 0}, {4, 1, 4});
    GameObject* right = Box("right", {5, -0.5f, 0}, {4, 1, 4});
    Box("still", {0, -0.5f, 20}, {4, 1, 4});
    Rigidbody* onLeft = Body(Box("onLeft", {-5, 0.5f, 0}, {1, 1, 1}));
    Rigidbody* onRight = Body(Box("onRight", {5, 0.5f, 0}, {1, 1, 1}));
    Rigidbody* onStill = Body(Box("onStill", {0, 0.5f, 20}, {1, 1, 1}));
    Steps(200);
    for (Rigidbody* b : {onLeft, onRight, onStill}) ASSERT_TRUE(b->IsSleeping()) << b->gameObject().name();
    left->transform().SetPosition({-5, -0.6f, 0});
    right->transform().SetPosition({5, -0.6f, 0});
    Steps(1);
    EXPECT_FALSE(onLeft->IsSleeping());
    EXPECT_FALSE(onRight->IsSleeping());
    EXPECT_TRUE(onStill->IsSleeping());
}

// A seat: a desk body with a trigger on it and a part resting inside. Once all of it sleeps the
// part still stays every step, and what comes in afterwards is heard: a part dropped in, a static
// put there, and the desk itself moved onto something.
TEST_F(PhysicsTest, ASleepingSeatsTriggerHearsItsPartsAndWhatComesIn) {
    Floor();
    GameObject* desk = Box("desk", {0, 0.4f, 0}, {1.2f, 0.8f, 0.6f});
    Rigidbody* deskBody = Body(desk);
    deskBody->mass = 20;
    GameObject* zone = Box("zone", {0, 1.05f, 0}, {1.2f, 0.5f, 0.6f}, true);
    zone->transform().SetParent(&desk->transform());
    auto* probe = zone->AddComponent<ContactProbe>();
    Rigidbody* part = Body(Box("part", {0, 0.95f, 0}, {0.3f, 0.3f, 0.3f}));
    Steps(200);
    ASSERT_TRUE(deskBody->IsSleeping());
    ASSERT_TRUE(part->IsSleeping());
    EXPECT_EQ(probe->enter["part"], 1);
    probe->Clear();
    Steps(5);
    EXPECT_EQ(probe->stay["part"], 5);

    Body(Box("dropped", {0.4f, 1.6f, 0}, {0.2f, 0.2f, 0.2f}));
    GameObject* post = Box("post", {5, 1, 0}, {0.1f, 0.1f, 0.1f});
    Steps(3);
    post->transform().SetPosition({-0.45f, 1.1f, 0});
    Steps(60);
    EXPECT_EQ(probe->enter["dropped"], 1);
    EXPECT_EQ(probe->enter["post"], 1);
    EXPECT_EQ(probe->exit["part"], 0);

    Box("crate", {4, 1.05f, 0}, {0.3f, 0.3f, 0.3f});
    Steps(200);
    ASSERT_TRUE(deskBody->IsSleeping());
    desk->transform().SetPosition({4, 0.4f, 0});
    Steps(2);
    EXPECT_EQ(probe->enter["crate"], 1);
    EXPECT_EQ(probe->exit["post"], 1);
}

// Hears only who comes and goes, as the staff's watch over the cafe does.
struct DoorProbe : Component {
    std::map<std::string, int> enter, exit;
    void OnTriggerEnter(Collider& o) override { ++enter[o.gameObject().name()]; }
    void OnTriggerExit(Collider& o) override { ++exit[o.gameObject().name()]; }
};

// A watch on a still kinematic body over resting items, and two people without bodies (statics)
// walking through it, one every step and one every other: each is heard coming in once and going
// out once, by a probe that listens for staying too and by one that does not, and the items stay
// inside, asleep.
TEST_F(PhysicsTest, AWatchOnAStillBodyHearsStaticsWalkThroughPastRestingItems) {
    Floor();
    GameObject* watch = Box("watch", {0, 1.5f, 0}, {8, 3, 8}, true);
    Body(watch, true)->useGravity = false;
    auto* probe = watch->AddComponent<ContactProbe>();
    auto* door = watch->AddComponent<DoorProbe>();
    std::vector<Rigidbody*> items;
    for (float x : {-2.0f, 0.0f, 2.0f}) items.push_back(Body(Box("item", {x, 0.25f, 2}, {0.5f, 0.5f, 0.5f})));
    GameObject* walker = Box("walker", {-6, 1, -1}, {0.5f, 2, 0.5f});
    GameObject* other = Box("other", {6, 1, 1}, {0.5f, 2, 0.5f});
    Steps(200);
    for (Rigidbody* b : items) ASSERT_TRUE(b->IsSleeping());
    EXPECT_EQ(probe->enter["item"], 3);
    probe->Clear();
    door->enter.clear();
    int inside = 0;
    for (int i = 0; i <= 60; ++i) {
        walker->transform().SetPosition({-6 + 0.2f * i, 1, -1});
        if (i % 2 == 0) other->transform().SetPosition({6 - 0.2f * i, 1, 1});
        Steps(1);
        inside += std::abs(walker->transform().position().x) < 4;
    }
    Steps(2);
    for (const char* who : {"walker", "other"}) {
        EXPECT_EQ(probe->enter[who], 1) << who;
        EXPECT_EQ(door->enter[who], 1) << who;
        EXPECT_EQ(probe->exit[who], 1) << who;
        EXPECT_EQ(door->exit[who], 1) << who;
    }
    EXPECT_GE(probe->stay["walker"], inside - 2);
    EXPECT_EQ(probe->stay["item"], 3 * 63);  // every step, each of the three
    EXPECT_EQ(probe->exit.count("item"), 0u);
    for (Rigidbody* b : items) EXPECT_TRUE(b->IsSleeping());
}

// A boss's rock: a body whose only collider is a trigger, launched to land on the player in one
// second, flies the ballistic arc and meets the player's controller, tagged as the player.
TEST_F(PhysicsTest, LaunchedTriggerBodyFliesItsArcAndMeetsThePlayer) {
    Floor();
    GameObject* player = GameObject::Create("player");
    player->SetTag("Player");
    player->transform().SetPosition({8, 0, 0});
    player->AddComponent<CharacterController>()->center = {0, 1, 0};
    GameObject* rock = GameObject::Create("rock");
    rock->transform().SetPosition({0, 1, 0});
    auto* sphere = rock->AddComponent<SphereCollider>();
    sphere->radius = 0.2f;
    sphere->isTrigger = true;
    Rigidbody* body = Body(rock);
    auto* probe = rock->AddComponent<ContactProbe>();
    const float t = 1, g = 9.81f;
    const Vector3 d = Vector3{8, 1, 0} - Vector3{0, 1, 0};
    body->SetVelocity({d.x / t, d.y / t + g * 0.5f * t, 0});
    Steps(25);  // halfway: at the top of the arc
    EXPECT_NEAR(rock->transform().position().x, 4, 0.15f);
    EXPECT_NEAR(rock->transform().position().y, 1 + g * t * t / 8, 0.15f);
    EXPECT_TRUE(probe->enter.empty());
    Steps(30);
    EXPECT_EQ(probe->enter["player"], 1);
}

// The placement ghost: trigger children on its own layer, a kinematic body added afterwards, moved
// by writing its transform. Its root hears every step it stays in a wall and the step it leaves;
// the held item, on a layer the ghost ignores, is never heard.
TEST_F(PhysicsTest, GhostRootHearsItsChildTriggersStayAndLeaveByLayer) {
    const int ghostLayer = 9, carried = 10;
    Physics::IgnoreLayerCollision(ghostLayer, carried);
    Box("wall", {0, 1, 3}, {4, 2, 0.2f});
    GameObject* held = Box("held", {0, 1, 0}, {0.3f, 0.3f, 0.3f});
    held->SetLayer(carried);
    Body(held, true);
    GameObject* ghost = GameObject::Create("ghost");
    ghost->SetLayer(ghostLayer);
    for (float x : {-0.3f, 0.3f}) {
        GameObject* part = Box("part", {x, 1, 0}, {0.5f, 0.5f, 0.5f}, true);
        part->SetLayer(ghostLayer);
        part->transform().SetParent(&ghost->transform());
    }
    auto* probe = ghost->AddComponent<ContactProbe>();
    Steps(2);
    ghost->AddComponent<Rigidbody>()->isKinematic = true;
    Steps(3);
    EXPECT_TRUE(probe->enter.empty());  // the held item sits inside it, unheard
    ghost->transform().SetPosition({0, 0, 2.8f});
    Steps(5);
    EXPECT_EQ(probe->enter["wall"], 2);  // once per trigger child
    EXPECT_GE(probe->stay["wall"], 8);
    EXPECT_TRUE(probe->exit.empty());
    ghost->transform().SetPosition({0, -100, 0});  // parked
    Steps(2);
    EXPECT_EQ(probe->exit["wall"], 2);
    EXPECT_EQ(probe->enter.count("held"), 0u);
}

}  // namespace
