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

}  // namespace
