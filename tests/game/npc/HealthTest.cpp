#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/navigation/NavMeshAgent.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "game/npc/HealthController.hpp"
#include "game/npc/NavAgentStuckCheck.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kv;
using namespace kav;

namespace {

class HealthTest : public ::testing::Test {
protected:
    void SetUp() override { rt.Service<AudioSystem>().OpenSilent(); }

    // A character whose hits and deaths are written down, with a clip of each kind.
    HealthController* Character(bool isNPC, float health = 10) {
        GameObject* go = GameObject::Create("Bomber", nullptr, false);
        go->AddComponent<AudioSource>()->playOnAwake = false;
        auto* hc = go->AddComponent<HealthController>();
        hc->isNPC = isNPC;
        hc->SetHealth(health);
        hc->takeDamageAudio = {Clip("ouch")};
        hc->deadAudio = {Clip("argh")};
        hc->OnHit.Add([this] { events.push_back("hit"); });
        hc->OnDead.Add([this] { events.push_back("dead"); });
        return hc;
    }
    static AudioClipRef Clip(const char* name) {
        return std::make_shared<AudioClip>(name, std::vector<std::int16_t>(800, 100), 1, 8000);
    }
    static std::string Playing(const HealthController* hc) {
        const AudioSource* s = hc->audio.get();
        return s && s->clip ? s->clip->name() : "";
    }
    void Seconds(float s) {
        for (float t = 0; t < s; t += 0.02f) rt.Frame(0.02f);
    }

    Runtime rt{5};
    std::vector<std::string> events;
};

TEST_F(HealthTest, HitsHurtUntilTheBlowThatKillsAndTheBodyStillFeelsLaterOnes) {
    HealthController* hc = Character(false);
    hc->gameObject().SetActive(true);
    rt.Frame(0.02f);
    hc->ReduceHealth(4);
    EXPECT_EQ(Playing(hc), "ouch");
    hc->ReduceHealth(6);  // exactly what was left
    EXPECT_TRUE(hc->isDead);
    EXPECT_EQ(Playing(hc), "argh");
    hc->ReduceHealth(5);
    EXPECT_FLOAT_EQ(hc->Health(), -5);
    EXPECT_EQ(events, (std::vector<std::string>{"hit", "dead", "hit"}));
    EXPECT_EQ(Playing(hc), "argh");  // a body answers with the death clip

    hc->IncreaseHealth(500);
    EXPECT_FLOAT_EQ(hc->Health(), hc->maxHealth);
    EXPECT_TRUE(hc->isDead);  // healing never revives
    Seconds(5);
    EXPECT_TRUE(Ref<HealthController>(hc));  // not an NPC: its owner handles the death
}

TEST_F(HealthTest, AnInvulnerableCharacterIgnoresDamageEntirely) {
    HealthController* hc = Character(true);
    hc->gameObject().SetActive(true);
    rt.Frame(0.02f);
    hc->canTakeDmg = false;
    hc->ReduceHealth(50);
    EXPECT_FLOAT_EQ(hc->Health(), 10);
    EXPECT_FALSE(hc->isDead);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Playing(hc), "");
}

// An NPC's ragdoll lies still and touches nothing while he lives; at death it is let go with a
// push straight away from the onlooker, the disappear effect comes 3.9 s later where the body
// lies, and the body 0.1 s after that.
TEST_F(HealthTest, ADeadNPCFallsAwayFromTheOnlookerAndIsRemoved) {
    GameObject* eye = GameObject::Create("Eye");
    eye->AddComponent<Camera>()->isMain = true;
    eye->transform().SetPosition({-3, 1.6f, 0});
    GameObject* floor = GameObject::Create("Floor");
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->size = {20, 1, 20};

    HealthController* hc = Character(true, 1);
    GameObject* hips = GameObject::Create("Hips", &hc->gameObject());
    hips->transform().SetLocalPosition({0, 0.9f, 0});
    hips->AddComponent<BoxCollider>()->size = {0.35f, 0.25f, 0.25f};
    hips->AddComponent<Rigidbody>()->mass = 20;
    hc->mesh = &hips->transform();
    hc->deadRagdollForce = 60;
    int effects = 0;
    hc->ragdollDisappearEffect = MakeTemplate("Puff", [&] {
        ++effects;
        return GameObject::Create("Puff", nullptr, false);
    });
    hc->gameObject().SetActive(true);
    rt.Frame(0.02f);
    auto* body = hips->GetComponent<Rigidbody>();
    ASSERT_EQ(hc->rigidbody.size(), 1u);
    EXPECT_TRUE(body->isKinematic);
    EXPECT_FALSE(hips->GetComponent<Collider>()->enabled());
    Seconds(0.5f);
    EXPECT_NEAR(hips->transform().position().y, 0.9f, 1e-4f);  // held by its animation, not falling

    hc->ReduceHealth(1);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_TRUE(hips->GetComponent<Collider>()->enabled());
    EXPECT_NEAR(body->velocity().x, 3, 1e-3f);  // 60 of impulse on 20 kg, away from the eye
    EXPECT_NEAR(body->velocity().z, 0, 1e-4f);
    Ref<GameObject> npc(&hc->gameObject());
    Seconds(3.85f);
    EXPECT_EQ(effects, 0);
    Seconds(0.1f);
    EXPECT_EQ(effects, 1);
    EXPECT_TRUE(npc);
    Seconds(0.15f);
    EXPECT_FALSE(npc);
    EXPECT_EQ(effects, 1);
}

TEST_F(HealthTest, AnNPCKilledWhereTheOnlookerStandsGetsNoPush) {
    GameObject* eye = GameObject::Create("Eye");
    eye->AddComponent<Camera>()->isMain = true;
    eye->transform().SetPosition({0, 1.6f, 0});
    HealthController* hc = Character(true, 1);
    GameObject* hips = GameObject::Create("Hips", &hc->gameObject());
    hips->AddComponent<BoxCollider>();
    auto* body = hips->AddComponent<Rigidbody>();
    body->useGravity = false;
    hc->mesh = &hips->transform();
    hc->deadRagdollForce = 60;
    hc->gameObject().SetActive(true);
    rt.Frame(0.02f);
    hc->ReduceHealth(5);
    EXPECT_EQ(body->velocity(), Vector3(0, 0, 0));
}

// An agent off the walkable mesh stands still however it is told to walk.
TEST_F(HealthTest, AStandingAgentIsReportedStuckEveryDuration) {
    GameObject* go = GameObject::Create("Walker");
    auto* agent = go->AddComponent<NavMeshAgent>();
    NavAgentStuckCheck check(2);
    int fired = 0;
    std::vector<int> firedAtFrame;
    for (int frame = 1; frame <= 260; ++frame) {
        rt.Frame(0.02f);
        if (frame == 50) check.Reset();  // a new target: counting starts again
        if (check.Tick(*agent)) firedAtFrame.push_back(frame);
    }
    fired = int(firedAtFrame.size());
    ASSERT_EQ(fired, 2);
    EXPECT_NEAR(firedAtFrame[0], 150, 1);  // 2 s after the reset
    EXPECT_NEAR(firedAtFrame[1], 250, 1);  // and again 2 s later, while still stuck

    agent->SetEnabled(false);
    for (int frame = 0; frame < 200; ++frame) {
        rt.Frame(0.02f);
        EXPECT_FALSE(check.Tick(*agent));
    }
}

}  // namespace
