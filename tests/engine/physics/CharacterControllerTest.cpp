#include "PhysicsFixture.hpp"

#include <algorithm>
#include <utility>

using namespace kv;
using namespace kv::test;

namespace {

class ControllerTest : public PhysicsTest {
protected:
    CharacterController* Player(Vector3 feet) {
        GameObject* g = GameObject::Create("player");
        g->transform().SetPosition(feet);
        auto* cc = g->AddComponent<CharacterController>();
        cc->center = {0, 1, 0};
        cc->radius = 0.4f;
        return cc;
    }
    // Walks for a second at 3 m/s along dir, falling as the player's controller does.
    void Walk(CharacterController* cc, Vector3 dir, int frames = 50) {
        for (int i = 0; i < frames; ++i) {
            cc->Move(math::Normalized(dir) * (3.0f * 0.02f) + Vector3{0, -0.05f, 0});
            Steps(1);
        }
    }
};

TEST_F(ControllerTest, ClimbsAKerbButNotAStep) {
    Floor();
    Box("kerb", {0, 0.075f, 3}, {10, 0.15f, 2});
    Box("step", {0, 0.3f, -3}, {10, 0.6f, 2});
    CharacterController* cc = Player({0, 0, 0});
    Walk(cc, {0, 0, 1});
    Vector3 p = cc->transform().position();
    EXPECT_GT(p.z, 2.5f) << "stopped by the kerb";
    EXPECT_NEAR(p.y, 0.15f + cc->skinWidth, 0.03f);
    EXPECT_TRUE(cc->isGrounded());

    cc->transform().SetPosition({0, 0, 0});
    Walk(cc, {0, 0, -1});
    p = cc->transform().position();
    EXPECT_GT(p.z, -1.65f) << "walked into the step";
    EXPECT_LT(p.y, 0.2f);
}

TEST_F(ControllerTest, ClimbsTheStreetKerbAtTheGamesSize) {
    // Road 0.18 m below the pavement, as the street has it; a 1.7 m player with a 0.3 m radius.
    Box("road", {0, -0.28f, 0}, {20, 0.2f, 8});
    Box("kerb", {0, -0.09f, 4.1f}, {20, 0.18f, 0.2f});
    Box("pavement", {0, -0.05f, 5.2f}, {20, 0.1f, 2.2f});
    CharacterController* cc = Player({0, -0.18f, 2});
    cc->height = 1.7f;
    cc->radius = 0.3f;
    cc->center = {0, 0.85f, 0};
    Walk(cc, {0, 0, 1});
    EXPECT_GT(cc->transform().position().z, 4.5f) << "stopped by the kerb";
}

TEST_F(ControllerTest, ClimbsTheKerbAtAShuffle) {
    // Slow steps, as a player who bumped into something picks up speed again: the capsule's
    // round bottom comes down on the kerb's edge, whose contact normals are rounded within the
    // shape's margin, and it must still end up on the pavement. The road and its kerb are one
    // body of two boxes, as the street has them.
    GameObject* road = GameObject::Create("road");
    for (auto [centre, size] : {std::pair{Vector3{0, -0.28f, 0}, Vector3{20, 0.2f, 8}},
                                std::pair{Vector3{0, -0.09f, 4.1f}, Vector3{20, 0.18f, 0.2f}}}) {
        auto* box = road->AddComponent<BoxCollider>();
        box->center = centre;
        box->size = size;
    }
    Box("pavement", {0, -0.05f, 5.2f}, {20, 0.1f, 2.2f});
    for (float speed : {0.4f, 0.7f, 1.2f, 2.0f})
        for (float across : {-0.3f, 0.0f, 0.2f}) {
            CharacterController* cc = Player({0, -0.18f, 3.4f});
            cc->height = 1.7f;
            cc->radius = 0.3f;
            cc->center = {0, 0.85f, 0};
            const Vector3 step = math::Normalized(Vector3{across, 0, 1}) * (speed / 60);
            for (int i = 0; i < 200; ++i) {
                cc->Move(step + Vector3{0, -0.0375f, 0});
                Steps(1);
            }
            EXPECT_GT(cc->transform().position().z, 4.3f) << "hung on the kerb at " << speed << " m/s, " << across;
            RT().DestroyImmediate(&cc->gameObject());
        }
}

// Walking into the long side of a block, square on or brushing along it at a slant: a kerb is
// climbed from any angle, a table's top, twice the step, never, loose or fixed; but a jump still
// lands on it.
TEST_F(ControllerTest, ClimbsAKerbAtAnyAngleButNeverRidesUpOntoATable) {
    Floor();
    struct Case {
        float height;
        bool loose;
    };
    for (const Case& c : {Case{0.18f, false}, Case{0.6f, false}, Case{0.6f, true}})
        for (const float angle : {5.0f, 10.0f, 20.0f, 45.0f, 90.0f}) {
            GameObject* block = Box("block", {0, c.height * 0.5f, 1}, {8, c.height, 0.8f});
            if (c.loose) block->AddComponent<Rigidbody>()->mass = 15;
            Steps(5);
            const float a = angle * math::Deg2Rad;
            CharacterController* cc = Player({std::max(-3.6f, -0.6f - 0.4f / std::tan(a)), 0, 0.2f});
            cc->height = 1.7f;
            cc->radius = 0.3f;
            cc->center = {0, 0.85f, 0};
            float highest = 0;
            for (int i = 0; i < 90; ++i) {
                Walk(cc, {std::cos(a), 0, std::sin(a)}, 1);
                highest = std::max(highest, cc->transform().position().y);
            }
            const std::string what = std::to_string(c.height) + " m, walking at " + std::to_string(angle) + " degrees";
            if (c.height < cc->stepOffset)
                EXPECT_GT(highest, c.height) << what;
            else
                EXPECT_LT(highest, 0.1f) << what;
            Destroy(block);
            Destroy(&cc->gameObject());
            Steps(1);
        }
    // A jump at the table from a step away, under the player's -15 m/s²: up and onto its top.
    Box("table", {0, 0.3f, 1}, {1.6f, 0.6f, 0.8f});
    CharacterController* cc = Player({0, 0, 0.1f});
    cc->height = 1.7f;
    cc->radius = 0.3f;
    cc->center = {0, 0.85f, 0};
    cc->Move({0, -0.05f, 0});
    float v = 6;
    for (int i = 0; i < 60; ++i) {
        v = cc->isGrounded() && i > 0 ? 0 : v - 15 * 0.02f;
        const float across = cc->transform().position().z < 1 ? 0.04f : 0.0f;  // up to the top's middle
        cc->Move(Vector3{0, v * 0.02f, across});
        Steps(1);
    }
    EXPECT_NEAR(cc->transform().position().y, 0.6f + cc->skinWidth, 0.02f) << "the jump did not land on the table";
}

TEST_F(ControllerTest, WalksUnderALintelThatALiftedStepWouldHit) {
    Floor();
    // A door 1 m wide and 2.1 m high in a wall at z = 2; the capsule is 2 m tall with a 0.3 m step.
    Box("left", {-1.5f, 1.5f, 2}, {2, 3, 0.2f});
    Box("right", {1.5f, 1.5f, 2}, {2, 3, 0.2f});
    Box("lintel", {0, 2.55f, 2}, {1, 0.9f, 0.2f});
    CharacterController* cc = Player({0, 0, 0});
    cc->radius = 0.3f;
    Walk(cc, {0, 0, 1});
    EXPECT_GT(cc->transform().position().z, 2.5f) << "stuck in the doorway";
}

TEST_F(ControllerTest, ShovesALooseItemItWalksInto) {
    Floor();
    GameObject* crate = Box("crate", {0, 0.3f, 1.2f}, {0.6f, 0.6f, 0.6f});  // too tall to step on
    auto* body = crate->AddComponent<Rigidbody>();
    body->mass = 2;
    Steps(5);
    GameObject* wall = Box("wall", {3, 1, 1.2f}, {0.3f, 2, 0.3f});
    CharacterController* cc = Player({0, 0, 0});
    Walk(cc, {0, 0, 1}, 40);
    EXPECT_GT(crate->transform().position().z, 1.7f) << "the crate did not move";
    // A static wall is never pushed.
    cc->transform().SetPosition({3, 0, 0});
    Walk(cc, {0, 0, 1}, 40);
    EXPECT_NEAR(wall->transform().position().z, 1.2f, 1e-5f);
}

// Walking into a light loose cupboard shoves it at walking pace; brushing along its front at a
// shallow angle nudges it far slower than the metre a second a seat counts as a hard push.
TEST_F(ControllerTest, ShovesAsFastAsItComesAtWhatItTouches) {
    Floor();
    struct Case {
        float angle;  // of the walk to the cupboard's front
        float slowest, fastest;
    };
    for (const Case& c : {Case{90, 2, 3.5f}, Case{15, 0.2f, 1}}) {
        GameObject* cupboard = Box("cupboard", {0, 0.6f, 1.5f}, {3, 1.2f, 0.6f});
        cupboard->AddComponent<Rigidbody>()->mass = 6;
        Steps(5);
        const float a = c.angle * math::Deg2Rad;
        CharacterController* cc = Player({-0.2f * std::cos(a) / std::sin(a), 0, 0.6f});
        float fastest = 0;
        for (int i = 0; i < 30; ++i) {
            Walk(cc, {std::cos(a), 0, std::sin(a)}, 1);
            fastest = std::max(fastest, math::Length(cupboard->GetComponent<Rigidbody>()->velocity()));
        }
        EXPECT_GT(fastest, c.slowest) << "walking at " << c.angle << " degrees";
        EXPECT_LT(fastest, c.fastest) << "walking at " << c.angle << " degrees";
        Destroy(cupboard);
        Destroy(&cc->gameObject());
        Steps(1);
    }
}

// The controller leans with a person's strength, not a wall's: a chair walked into rolls off faster
// than a seat's hard push, a desk laden with a screen holds on the floor and keeps it standing.
TEST_F(ControllerTest, LeansOnlySoHardOnWhatItWalksInto) {
    Floor();
    struct Case {
        const char* what;
        float mass, load;  // kg: its own, and of a screen standing on it
        bool moves;
    };
    for (const Case& c : {Case{"a chair", 5, 0, true}, Case{"a laden desk", 30, 9, false}}) {
        GameObject* item = Box(c.what, {0, 0.375f, 1.2f}, {1.4f, 0.75f, 0.7f});
        item->AddComponent<Rigidbody>()->mass = c.mass;
        GameObject* screen = c.load > 0 ? Box("screen", {0, 0.95f, 1.3f}, {0.5f, 0.4f, 0.1f}) : nullptr;
        if (screen) screen->AddComponent<Rigidbody>()->mass = c.load;
        Steps(20);
        const Vector3 itemAt = item->transform().position();
        const Vector3 screenAt = screen ? screen->transform().position() : Vector3{};
        CharacterController* cc = Player({0, 0, 0});
        float fastest = 0;
        for (int i = 0; i < 40; ++i) {
            Walk(cc, {0, 0, 1}, 1);
            fastest = std::max(fastest, math::Length(item->GetComponent<Rigidbody>()->velocity()));
        }
        if (c.moves) {
            EXPECT_GT(fastest, 1.0f) << c.what;
        } else {
            EXPECT_LT(math::Distance(item->transform().position(), itemAt), 0.02f) << c.what;
            EXPECT_LT(math::Distance(screen->transform().position(), screenAt), 0.02f) << "the screen on " << c.what;
        }
        for (GameObject* go : {item, screen, &cc->gameObject()})
            if (go) Destroy(go);
        Steps(1);
    }
}

TEST_F(ControllerTest, SlidesAlongAWallAtFortyFiveDegrees) {
    Floor();
    GameObject* wall = Box("wall", {0, 1, 2}, {20, 2, 0.2f});
    wall->transform().SetRotation(math::Euler(0, 0, 0));
    CharacterController* cc = Player({0, 0, 0});
    Walk(cc, {1, 0, 1});
    Vector3 p = cc->transform().position();
    // Pressed against the wall and still moving along it at cos 45 of the speed.
    EXPECT_NEAR(p.z, 2 - 0.1f - 0.4f - cc->skinWidth, 0.05f);
    EXPECT_GT(p.x, 1.8f);
    EXPECT_NEAR(cc->velocity().x, 3 * 0.7071f, 0.1f);
}

TEST_F(ControllerTest, StepsOutOfWhatItWasPutInto) {
    Floor();
    Box("crate", {0, 0.5f, 0.6f}, {1, 1, 1});  // overlaps the capsule by 0.3
    CharacterController* cc = Player({0, 0, 0});
    cc->Move({0, -0.05f, 0});
    EXPECT_LT(cc->transform().position().z, 0.1f - 0.4f + 1e-3f);
    EXPECT_TRUE(cc->isGrounded());
}

TEST_F(ControllerTest, DisabledControllerNeitherMovesNorTouches) {
    Floor();
    GameObject* zone = Box("zone", {0, 1, 0}, {2, 2, 2}, true);
    auto* probe = zone->AddComponent<ContactProbe>();
    CharacterController* cc = Player({5, 0, 0});
    cc->SetEnabled(false);
    EXPECT_EQ(cc->Move({-5, 0, 0}), CollisionFlags::None);
    EXPECT_EQ(cc->transform().position().x, 5);
    cc->transform().SetPosition({0, 0, 0});
    Steps(3);
    EXPECT_TRUE(probe->enter.empty());
    EXPECT_FALSE(Physics::Raycast({0, 1, -3}, {0, 0, 1}, 10, kDefaultRaycastLayers, QueryTriggerInteraction::Ignore));
    cc->SetEnabled(true);
    Steps(2);
    EXPECT_EQ(probe->enter["player"], 1);
}

// The stand-up check casts up from inside the player's own capsule: only the ceiling counts.
TEST_F(ControllerTest, RayFromInsideTheCapsuleSeesOnlyTheCeiling) {
    Floor();
    CharacterController* cc = Player({0, 0, 0});
    cc->Move({0, -0.05f, 0});
    EXPECT_FALSE(Physics::Raycast({0, 1.4f, 0}, {0, 1, 0}, 0.5f));
    RaycastHit hit;
    Box("ceiling", {0, 1.95f, 0}, {4, 0.2f, 4});  // 0.45 m above the eyes
    ASSERT_TRUE(Physics::Raycast({0, 1.4f, 0}, {0, 1, 0}, hit, 0.5f));
    EXPECT_EQ(hit.collider->gameObject().name(), "ceiling");
    // Nor does a crate report itself to a ray that starts inside it.
    Box("crate", {3, 0.5f, 0}, {1, 1, 1});
    EXPECT_FALSE(Physics::Raycast({3, 0.5f, 0}, {0, 1, 0}, 2));
}

// Jumping at 6 m/s under -15 m/s² rises to about 1.2 m and lands standing, with no input across.
TEST_F(ControllerTest, JumpRisesToItsHeightAndLandsGrounded) {
    Floor();
    CharacterController* cc = Player({0, 0, 0});
    cc->Move({0, -0.05f, 0});
    ASSERT_TRUE(cc->isGrounded());
    const float standing = cc->transform().position().y;
    float v = 6, top = 0;
    for (int i = 0; i < 60; ++i) {
        v += -15 * 0.02f;
        cc->Move({0, v * 0.02f, 0});
        top = std::max(top, cc->transform().position().y);
        if (cc->isGrounded()) break;
        Steps(1);
    }
    EXPECT_NEAR(top - standing, 1.2f, 0.08f);
    EXPECT_TRUE(cc->isGrounded());
    // Back on the floor, settling a skin above it.
    for (int i = 0; i < 3; ++i) cc->Move({0, -0.04f, 0});
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(cc->transform().position().y, standing + cc->skinWidth, 1e-3f);
}

}  // namespace
