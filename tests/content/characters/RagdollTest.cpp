#include "content/characters/Person.hpp"
#include "content/characters/Ragdoll.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "game/npc/HealthController.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace kv;
using namespace kav;
using namespace kav::content;

namespace {

// A person stands still until he dies, then falls in one piece onto the floor, away from the
// onlooker, and lies there until he is taken away.
TEST(RagdollTest, APersonFallsInOnePieceAwayFromTheOnlooker) {
    Runtime rt(4);
    GameObject* eye = GameObject::Create("Eye");
    eye->AddComponent<Camera>()->isMain = true;
    eye->transform().SetPosition({0, 1.6f, -3});
    GameObject* floor = GameObject::Create("Floor");
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->size = {20, 1, 20};

    GameObject* person = BuildPerson("Bomber", PersonRole::Customer, BodySize::Adult, RoleLook(PersonRole::Customer));
    Transform* hips = AddRagdoll(person);
    ASSERT_NE(hips, nullptr);
    auto* hc = person->AddComponent<HealthController>();
    hc->isNPC = true;
    hc->mesh = hips;
    hc->deadRagdollForce = 40;
    hc->DeathDelay = 6;
    person->SetActive(true);
    // What each jointed bone's origin is in its parent bone's space while standing.
    std::map<std::string, std::pair<Transform*, Vector3>> joints;
    for (const char* b : {"LowerArm.L", "LowerArm.R", "LowerLeg.L", "LowerLeg.R", "UpperLeg.L", "UpperLeg.R"}) {
        std::vector<Rigidbody*> bodies;
        person->GetComponentsInChildren(bodies, true);
        for (Rigidbody* r : bodies)
            if (r->gameObject().name() == b) joints[b] = {&r->transform(), r->transform().localPosition()};
    }
    ASSERT_EQ(joints.size(), 6u);
    for (int i = 0; i < 30; ++i) rt.Frame(0.02f);
    EXPECT_EQ(hc->rigidbody.size(), 11u);
    EXPECT_NEAR(hips->position().y, 0.84f, 0.01f);  // standing, held

    hc->ReduceHealth(100);
    for (int i = 0; i < 150; ++i) rt.Frame(0.02f);
    EXPECT_LT(hips->position().y, 0.4f);   // down
    EXPECT_GT(hips->position().y, 0.05f);  // on the floor, not through it
    EXPECT_GT(hips->position().z, 0.2f);   // away from the onlooker
    for (const auto& [name, joint] : joints)
        EXPECT_LT(math::Distance(joint.first->localPosition(), joint.second), 0.06f) << name << " came apart";
    Ref<GameObject> body(person);
    for (int i = 0; i < 250; ++i) rt.Frame(0.02f);
    EXPECT_FALSE(body);
}

}  // namespace
