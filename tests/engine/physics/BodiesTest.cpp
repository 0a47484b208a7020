/*
 * Exercises rigid bodies, colliders, queries and joints by building small scenes of boxes,
 * stepping the simulation and comparing the poses with values worked out from the box sizes. A
 * box's position is its centre, so one 0.5 m high rests on the floor at y = 0.25. A step lasts
 * 0.02 s, and the step counts are chosen to let things fall and settle. Between steps, tests write
 * to transforms and bodies directly, and several check that queries or velocities reflect such a
 * write before another step runs.
 */
#include "PhysicsFixture.hpp"

using namespace kv;
using namespace kv::test;

namespace {

TEST_F(PhysicsTest, BodyComesToRestWithExactlyZeroVelocity) {
    Floor();
    GameObject* crate = Box("crate", {0, 2, 0}, {0.5f, 0.5f, 0.5f});
    Rigidbody* b = Body(crate);
    Steps(10);
    // Proves that the crate was really falling, so the zero velocity below is the result of
    // landing and not of a body that never moved.
    EXPECT_LT(b->velocity().y, 0);
    Steps(250);
    EXPECT_TRUE(b->IsSleeping());
    // Compared exactly, without a tolerance: a sleeping body must have no residual drift.
    EXPECT_EQ(b->velocity(), Vector3(0, 0, 0));
    EXPECT_EQ(b->angularVelocity(), Vector3(0, 0, 0));
    EXPECT_NEAR(crate->transform().position().y, 0.25f, 0.03f);
}

// At 40 m/s the item covers 0.8 m in a step, while desk and item are each only 0.04 m thick, so it
// can be above the desk in one step and below it in the next. The discrete run is the control: if
// that item stopped too, the continuous run would prove nothing.
TEST_F(PhysicsTest, SmallFastItemWithContinuousDetectionLandsOnDesk) {
    Box("desk", {0, 0.75f, 0}, {1.2f, 0.04f, 0.6f});
    for (auto mode : {CollisionDetectionMode::Continuous, CollisionDetectionMode::Discrete}) {
        GameObject* item = Box("coin", {0, 3, 0}, {0.04f, 0.04f, 0.04f});
        Rigidbody* b = Body(item);
        b->collisionDetectionMode = mode;
        b->SetVelocity({0, -40, 0});
        Steps(40);
        float y = item->transform().position().y;
        // The desk's top is at 0.75 + 0.02 = 0.77 and the item's half height is 0.02, hence 0.79
        // at rest. There is no floor, so an item that misses the desk keeps falling.
        if (mode == CollisionDetectionMode::Continuous)
            EXPECT_NEAR(y, 0.79f, 0.05f) << "fell through the desk";
        else
            EXPECT_LT(y, 0.5f) << "the fixture should need continuous detection";
        Destroy(item);
        // Lets the destruction take effect before the next item is dropped along the same line.
        Steps(1);
    }
}

TEST_F(PhysicsTest, TransformWriteTeleportsABodyAndTimeScaleZeroFreezes) {
    Floor();
    GameObject* crate = Box("crate", {0, 0.25f, 0}, {0.5f, 0.5f, 0.5f});
    Rigidbody* b = Body(crate);
    Steps(5);
    crate->transform().SetPosition({5, 4, 0});
    Steps(1);
    EXPECT_NEAR(crate->transform().position().x, 5, 1e-3f);
    // One step of falling from 4 m costs far less than 0.1 m, so a lower value would mean that the
    // write was lost or overridden by the simulation.
    EXPECT_GT(crate->transform().position().y, 3.9f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({5, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "crate");
    EXPECT_EQ(hit.rigidbody(), b);

    // The crate is still in mid-air here, so only the frozen time can keep its height exactly
    // unchanged. Once time runs again it must fall as usual.
    rt.time().timeScale = 0;
    float y = crate->transform().position().y;
    Steps(20);
    EXPECT_EQ(crate->transform().position().y, y);
    rt.time().timeScale = 1;
    Steps(100);
    EXPECT_NEAR(crate->transform().position().y, 0.25f, 0.03f);
}

TEST_F(PhysicsTest, CollidersOfChildrenFormOneBody) {
    Floor();
    GameObject* chair = Box("chair", {0, 2, 0}, {1, 0.1f, 1});
    Body(chair)->SetFreezeRotation(true);  // one leg would topple it
    GameObject* leg = Box("leg", {0.4f, 1.5f, 0.4f}, {0.1f, 1, 0.1f});
    // The leg keeps its world pose when parented, so its foot stays at 1.5 - 0.5 = 1, which is 1 m
    // below the chair's origin. The chair already has its body by now, so the leg's collider has
    // to join an existing one.
    leg->transform().SetParent(&chair->transform());
    Steps(150);
    // Resting on its leg's foot, not on the seat.
    EXPECT_NEAR(chair->transform().position().y, 1, 0.03f);
    // Exact equality holds because the rotation is frozen; the off-centre leg would otherwise tip
    // the chair.
    EXPECT_EQ(chair->transform().rotation(), Quaternion(1, 0, 0, 0));
    EXPECT_EQ(leg->GetComponent<BoxCollider>()->attachedRigidbody(), chair->GetComponent<Rigidbody>());
    Bounds bounds = leg->GetComponent<BoxCollider>()->bounds();
    EXPECT_NEAR(bounds.min().y, 0, 0.05f);
}

// The ray starts at z = -2 and meets the zone's front at 0.5, the cup's at 2.9 and the wall's at
// 4.9. Each case removes nearer objects by mask or trigger setting and names the one that must
// then come first.
TEST_F(PhysicsTest, RaycastHonoursMasksAndTriggers) {
    const int pickables = 8;
    Box("wall", {0, 0, 5}, {4, 4, 0.2f});
    GameObject* cup = Box("cup", {0, 0, 3}, {0.2f, 0.2f, 0.2f});
    cup->SetLayer(pickables);
    Box("zone", {0, 0, 1}, {1, 1, 1}, true);
    RaycastHit hit;
    struct Case {
        LayerMask mask;
        QueryTriggerInteraction q;
        const char* first;
    };
    for (const Case& c : {Case{kDefaultRaycastLayers, QueryTriggerInteraction::Collide, "zone"},
                          Case{kDefaultRaycastLayers, QueryTriggerInteraction::Ignore, "cup"},
                          Case{LayerMask::Of(0), QueryTriggerInteraction::Ignore, "wall"},
                          Case{LayerMask::Of(pickables), QueryTriggerInteraction::Collide, "cup"}}) {
        ASSERT_TRUE(Physics::Raycast({0, 0, -2}, {0, 0, 1}, hit, 20, c.mask, c.q));
        EXPECT_EQ(hit.collider->gameObject().name(), c.first);
    }
    // A length of 2.4 ends at z = 0.4, short of everything in the scene.
    EXPECT_FALSE(Physics::Raycast({0, 0, -2}, {0, 0, 1}, 2.4f, LayerMask::Of(0), QueryTriggerInteraction::Ignore));
    ASSERT_TRUE(Physics::Raycast({0, 0, -2}, {0, 0, 1}, hit, 20, LayerMask::Of(0), QueryTriggerInteraction::Ignore));
    // From -2 to the wall's front at 4.9 is 6.9. The normal points back towards the ray's origin.
    EXPECT_NEAR(hit.distance, 6.9f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
    EXPECT_EQ(Physics::RaycastAll({0, 0, -2}, {0, 0, 1}, 20).size(), 3u);
    // This changes the default for queries that pass no trigger setting, so the zone drops out of
    // the count here and of the calls below.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics::RaycastAll({0, 0, -2}, {0, 0, 1}, 20).size(), 2u);

    ASSERT_TRUE(Physics::SphereCast({0, 0, -2}, 0.3f, {0, 0, 1}, hit, 20, LayerMask::Of(0)));
    EXPECT_EQ(hit.collider->gameObject().name(), "wall");
    // The distance is that travelled by the sphere's centre, which stops one radius before the
    // wall: 6.9 - 0.3 = 6.6.
    EXPECT_NEAR(hit.distance, 6.6f, 0.02f);
    // The sphere reaches z = 2.95, just past the cup's front at 2.9. The same sphere on layer 0
    // touches nothing, as the wall is far behind it.
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 2.8f}, 0.15f, LayerMask::Of(pickables)));
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 2.8f}, 0.15f, LayerMask::Of(0)));
    // The second argument holds half extents: the box spans z from 0 to 6 and so takes in the wall
    // at 5. The wall is listed first although the cup sits at the box's centre, so the results are
    // not sorted by nearness.
    auto inBox = Physics::OverlapBox({0, 0, 3}, {1, 1, 3});
    ASSERT_EQ(inBox.size(), 2u);  // triggers off now
    EXPECT_EQ(inBox[0]->gameObject().name(), "wall");
    EXPECT_EQ(inBox[1]->gameObject().name(), "cup");

    // A hit kept from frame to frame lets go of what it hit once that is destroyed.
    ASSERT_TRUE(Physics::Raycast({0, 0, -2}, {0, 0, 1}, hit, 20, LayerMask::Of(pickables)));
    Destroy(cup);
    Steps(1);
    EXPECT_FALSE(hit.collider);
    EXPECT_EQ(hit.transform(), nullptr);
    EXPECT_EQ(hit.rigidbody(), nullptr);
}

// Between steps a query sees every write: to the collider, to an ancestor, to a resting
// body's child, and a collider that was moved under a body rides with it.
TEST_F(PhysicsTest, QueriesSeeWhatWasWrittenSinceTheStep) {
    Floor();
    GameObject* shelf = GameObject::Create("shelf");
    GameObject* board = Box("board", {0, 1, 0}, {1, 0.1f, 1});
    board->transform().SetParent(&shelf->transform());
    GameObject* crate = Box("crate", {5, 0.5f, 0}, {1, 1, 1});
    Rigidbody* crateBody = Body(crate);
    GameObject* lid = Box("lid", {5, 1.05f, 0}, {1, 0.1f, 1});
    lid->transform().SetParent(&crate->transform());
    GameObject* tag = Box("tag", {-5, 0.5f, 0}, {0.2f, 0.2f, 0.2f});
    Steps(200);
    // Sleep is a precondition: the writes below must reach the queries even though the body is at
    // rest. No step runs from here to the end of the test.
    ASSERT_TRUE(crateBody->IsSleeping());
    // What a ray straight down at x, z meets first, and how high (rays meet boxes within their margin).
    auto expectTop = [](float x, float z, const char* name, float y) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({x, 5, z}, {0, -1, 0}, hit, 10)) << name;
        EXPECT_EQ(hit.collider->gameObject().name(), name);
        EXPECT_NEAR(hit.point.y, y, 0.01f) << name;
    };
    expectTop(0, 0, "board", 1.05f);
    shelf->transform().SetPosition({0, 0.5f, 0});
    expectTop(0, 0, "board", 1.55f);
    // Local to the crate at 0.5, so the lid's centre is at 1.35 and its top at 1.4.
    lid->transform().SetLocalPosition({0, 0.85f, 0});
    expectTop(5, 0, "lid", 1.4f);
    tag->transform().SetParent(&crate->transform());
    tag->transform().SetPosition({5.3f, 1.6f, 0.3f});
    expectTop(5.3f, 0.3f, "tag", 1.7f);
    EXPECT_EQ(tag->GetComponent<BoxCollider>()->attachedRigidbody(), crateBody);
    // The tag sits 0.3 m from the crate's centre, so moving the crate from x = 5 to 8 takes it to
    // 8.3. The old place must be empty, which the ray that falls through to the floor shows.
    crate->transform().SetPosition({8, 0.5f, 0});
    expectTop(8.3f, 0.3f, "tag", 1.7f);
    expectTop(5, 0, "floor", 0);
}

}  // namespace

namespace {

// A two-bone ragdoll as the health controller builds it: kinematic and colliders off while
// animated, then let go with a push.
TEST_F(PhysicsTest, RagdollHangsTogetherWhenLetGo) {
    Floor();
    GameObject* hips = Box("hips", {0, 1, 0}, {0.4f, 0.3f, 0.3f});
    Rigidbody* hipBody = Body(hips, true);
    GameObject* leg = Box("leg", {0, 0.55f, 0}, {0.15f, 0.6f, 0.15f});
    leg->transform().SetParent(&hips->transform());
    Rigidbody* legBody = Body(leg, true);
    auto* knee = leg->AddComponent<CharacterJoint>();
    knee->connectedBody = hipBody;
    // In the leg's own space, this is the world height 0.55 + 0.3 = 0.85, the same as the
    // underside of the hips at 1 - 0.15. The joint therefore starts without any stretch to
    // correct.
    knee->anchor = {0, 0.3f, 0};
    std::vector<Collider*> colliders{hips->GetComponent<Collider>(), leg->GetComponent<Collider>()};
    for (Collider* c : colliders) c->SetEnabled(false);
    for (Rigidbody* b : {hipBody, legBody}) b->detectCollisions = false;
    Steps(5);
    // The ray ends at y = 0.5, above the floor, so only the ragdoll could be hit, and its
    // colliders are off.
    EXPECT_FALSE(Physics::Raycast({0, 3, 0}, {0, -1, 0}, 2.5f));
    EXPECT_NEAR(leg->transform().position().y, 0.55f, 1e-4f);

    for (Collider* c : colliders) c->SetEnabled(true);
    for (Rigidbody* b : {hipBody, legBody}) {
        b->isKinematic = false;
        b->detectCollisions = true;
        // Cleared before the push, so the 3 m/s read back below comes from the push alone.
        b->SetVelocity({0, 0, 0});
    }
    hipBody->AddForce({3, 0, 0}, ForceMode::VelocityChange);
    // The velocity change is visible at once, without waiting for a step.
    EXPECT_NEAR(hipBody->velocity().x, 3, 1e-4f);
    Steps(150);
    // Both expressions give the knee's world position, one through each bone. The gap between them
    // is how far the joint has been pulled apart.
    Vector3 kneeOnLeg = leg->transform().TransformPoint(knee->anchor);
    Vector3 kneeOnHips = hips->transform().TransformPoint({0, -0.15f, 0});
    EXPECT_LT(math::Distance(kneeOnLeg, kneeOnHips), 0.05f);
    EXPECT_GT(hips->transform().position().x, 0.3f);
    EXPECT_GT(hips->transform().position().y, 0.05f);  // on the floor, not through it
}

// A carried item rides the hand as a kinematic body; thrown, it leaves the hand in the same frame
// with the throw's impulse and falls from where the hand let it go.
TEST_F(PhysicsTest, CarriedItemIsThrownWithItsImpulseFromTheHand) {
    Floor();
    GameObject* hand = GameObject::Create("hand");
    hand->transform().SetPosition({0, 1.5f, 0});
    GameObject* cup = Box("cup", {5, 0.1f, 0}, {0.2f, 0.2f, 0.2f});
    Rigidbody* body = Body(cup);
    body->mass = 0.5f;
    Steps(2);
    body->isKinematic = true;
    // Passing false keeps the local pose instead of the world pose; the next line then sets the
    // offset from the hand.
    cup->transform().SetParent(&hand->transform(), false);
    cup->transform().SetLocalPosition({0, 0, 0.5f});
    for (int i = 0; i < 10; ++i) {
        hand->transform().SetPosition({0.1f * float(i), 1.5f, 0});
        Steps(1);
    }
    EXPECT_NEAR(math::Distance(cup->transform().position(), {0.9f, 1.5f, 0.5f}), 0, 1e-4f);
    // The hand moved 0.1 m per step, yet the kinematic cup reports no velocity, so the throw
    // starts from rest and gains no sideways speed from the carrying.
    EXPECT_EQ(body->velocity(), Vector3(0, 0, 0));
    // Unparenting keeps the world pose, so the cup starts its flight at the hand. It is made
    // dynamic before the impulse is applied.
    cup->transform().SetParent(nullptr);
    body->isKinematic = false;
    body->AddForce({0, 0, 2}, ForceMode::Impulse);  // 4 m/s forward for half a kilogram
    Steps(1);
    EXPECT_NEAR(body->velocity().z, 4, 0.05f);
    // One step at 4 m/s moves it 0.08 m from its release point.
    EXPECT_NEAR(cup->transform().position().z, 0.5f + 4 * 0.02f, 0.01f);
    EXPECT_NEAR(cup->transform().position().x, 0.9f, 0.01f);
}

}  // namespace

// Settled exactly onto the floor, a body of two boxes once lost its contact whenever rounding
// lifted it a hair, dropped for a step and never slept; where and how it stands decides the rounding.
TEST_F(PhysicsTest, ABodyOfTwoBoxesSetDownOnTheFloorFallsAsleep) {
    Box("floor", {0, -0.05f, 0}, {20, 0.1f, 20});
    std::vector<Rigidbody*> chairs;
    for (int i = 0; i < 12; ++i) {
        GameObject* chair = GameObject::Create("chair");
        // Four columns by three rows, each chair turned 29 degrees further than the last and
        // starting 1 cm above the floor, so that every one lands with different rounding.
        chair->transform().SetPositionAndRotation({float(i % 4) * 1.3f + 0.37f, 0.01f, float(i / 4) * 1.7f - 2.1f},
                                                  math::Euler(0, float(i) * 29.0f, 0));
        auto* seat = chair->AddComponent<BoxCollider>();
        // The seat box spans 0 to 0.46, which puts the chair's origin at its foot; at rest the
        // body's y is therefore 0, not half a height.
        seat->center = {0, 0.23f, 0};
        seat->size = {0.44f, 0.46f, 0.44f};
        auto* back = chair->AddComponent<BoxCollider>();
        back->center = {0, 0.7f, -0.2f};
        back->size = {0.42f, 0.48f, 0.05f};
        chairs.push_back(Body(chair));
        chairs.back()->mass = 5;
    }
    Steps(250);
    for (Rigidbody* b : chairs) {
        EXPECT_TRUE(b->IsSleeping()) << b->transform().position().x << ", " << b->transform().position().z;
        EXPECT_EQ(b->velocity(), Vector3(0, 0, 0));
        EXPECT_NEAR(b->transform().position().y, 0, 0.002f);
    }
}

// Continuous detection needs the body's one box at its origin: so it is, however deep in a turned
// hierarchy the body is carried, whatever the rounding there.
TEST_F(PhysicsTest, ACarriedSmallItemKeepsItsSweptDetection) {
    int warnings = 0;
    rt.SetLogSink([&](LogLevel l, std::string_view) { warnings += l == LogLevel::Warning; });
    GameObject* hand = GameObject::Create("hand");
    hand->transform().SetPositionAndRotation({17.3f, 1.6f, -23.9f}, math::Euler(12, 33, 0));
    for (float yaw : {0.0f, 33.0f, 90.0f, 137.0f, 211.0f, 301.7f}) {
        GameObject* item = Box("pad", {0, 0, 0}, {0.18f, 0.044f, 0.1f});
        item->transform().SetParent(&hand->transform(), false);
        item->transform().SetLocalPosition({0.25f, -0.3f, 0.6f});
        item->transform().SetLocalRotation(math::Euler(0, yaw, 0));
        // The item is kinematic and nothing is in its way: the test is only about whether setting
        // up continuous detection in this pose logs a warning.
        Rigidbody* b = Body(item, true);
        b->collisionDetectionMode = CollisionDetectionMode::Continuous;
        Steps(2);
        Destroy(item);
        Steps(1);
    }
    // Counted over all six yaws, so a single warning at any of them fails the test.
    EXPECT_EQ(warnings, 0);
}
