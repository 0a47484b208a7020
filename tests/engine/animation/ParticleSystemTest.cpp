/*
 * Checks how a ParticleSystem spawns, caps, ages and draws its particles. Make returns an inactive
 * system that emits far faster than its cap allows; a test adjusts it, activates the object and
 * runs frames. Results are read from the particle count and from the quads left in the DrawQueue.
 */
#include "engine/animation/ParticleSystem.hpp"
#include "engine/render/UiBatch.hpp"
#include "engine/scene/Runtime.hpp"

#include <gtest/gtest.h>

using namespace kv;

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    void Run(float seconds, float step = 0.125f) {
        for (float t = 0; t < seconds - 1e-4f; t += step) {
            // Emptied before each frame, so after Run the queue holds the last frame's batches
            // only.
            rt.Service<DrawQueue>().Clear();
            rt.Frame(step);
        }
    }
    ParticleSystem* Make(GameObject*& go) {
        go = GameObject::Create("sparks", nullptr, false);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->rateOverTime = 1000;
        ps->maxParticles = 30;
        ps->startLifetime = {0.5f, 1.0f};
        ps->duration = 2;
        ps->looping = false;
        return ps;
    }
    Runtime rt{11};
};

TEST_F(ParticleSystemTest, CountStaysUnderMaxAndParticlesDieAfterTheirLifetime) {
    GameObject* go;
    ParticleSystem* ps = Make(go);
    ps->bursts = {{0, 5}};
    ps->stopAction = ParticleStopAction::Disable;
    go->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    Run(0.5f);
    EXPECT_EQ(ps->particleCount(), 30);
    ASSERT_EQ(rt.Service<DrawQueue>().particles.size(), 1u);
    EXPECT_EQ(rt.Service<DrawQueue>().particles[0].quads.size(), 30u);

    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->IsAlive());
    // The longest lifetime is 1 s, so by now even the youngest particle has died.
    Run(1.0f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(go->activeSelf());  // the stop action
}

TEST_F(ParticleSystemTest, BurstsOnlyAndEmitByHandWithGravity) {
    GameObject* go;
    ParticleSystem* ps = Make(go);
    ps->rateOverTime = 0;
    ps->bursts = {{0.25f, 4}, {1.0f, 6}};
    ps->gravityModifier = 1;
    ps->startSpeed = 0;
    ps->shapeRadius = 0;
    ps->startLifetime = 5;
    ps->simulationSpace = SimulationSpace::World;
    go->SetActive(true);
    rt.Frame(0.125f);
    EXPECT_EQ(ps->particleCount(), 0);
    Run(0.25f);
    EXPECT_EQ(ps->particleCount(), 4);
    Run(1.0f);
    // The clock stands at 1.375 s, past both bursts, and a lifetime of 5 s has let none die: 4 + 6
    // = 10.
    EXPECT_EQ(ps->particleCount(), 10);
    ps->Emit(50);
    EXPECT_EQ(ps->particleCount(), 30);
    rt.Frame(0.125f);
    // With no speed and no radius, gravity alone moves the particles, so even the 20 just emitted
    // must have fallen.
    for (const ParticleQuad& q : rt.Service<DrawQueue>().particles.back().quads) EXPECT_LT(q.position.y, 0.0f);
}

// A rate too big for an int fills the system to its cap instead of wrapping to nothing.
TEST_F(ParticleSystemTest, AHugeRateFillsToTheCapAndKeepsNoDebt) {
    GameObject* go;
    ParticleSystem* ps = Make(go);
    // One frame asks for 1e12 * 0.125 = 1.25e11 particles, far above the largest 32-bit int.
    ps->rateOverTime = 1e12f;
    go->SetActive(true);
    rt.Frame(0.125f);
    EXPECT_EQ(ps->particleCount(), 30);
    ps->rateOverTime = 0;
    ps->Clear();
    Run(0.5f);
    EXPECT_EQ(ps->particleCount(), 0);
}

}  // namespace
