/*
 * Drives coroutines owned by components and checks in which frame each kind of wait lets go:
 * scaled or real seconds, the next frame, a condition, a nested routine, the end of a frame or a
 * physics step. Runner's routines write to step as they resume, so a test reads step between
 * frames to see how far one got. Thrower and StepCounter work as a pair through the runtime's
 * service lookup, comparing step counts instead of seconds. Switching off, destroying or never
 * activating the owner is covered too.
 */
#include "engine/scene/Runtime.hpp"

#include <gtest/gtest.h>

using namespace kv;

namespace {

struct Runner : Component {
    int step = 0;
    bool flag = false;
    Routine Counting() {
        step = 1;
        co_await WaitForSeconds(1.0f);
        step = 2;
        co_await NextFrame{};
        step = 3;
    }
    Routine Child() {
        co_await WaitForSeconds(0.5f);
        step += 10;
    }
    Routine Parent() {
        co_await Child();
        // Adds instead of assigning, so the sum shows that both routines finished: 10 from Child
        // plus 100 here gives 110.
        step += 100;
    }
    Routine Real() {
        co_await WaitForSecondsRealtime(1.0f);
        step = 7;
    }
    Routine UntilFlag() {
        // Awaits a named const object, so the wait must work on more than temporaries.
        const WaitUntil flagSet([this] { return flag; });
        co_await flagSet;
        step = 5;
    }
    Routine EndOfFrame() {
        co_await WaitForEndOfFrame{};
        step = 9;
    }
};

TEST(Routine, RunsAtOnceToFirstWaitThenFollowsScaledTime) {
    Runtime rt;
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    r->StartRoutine(r->Counting());
    EXPECT_EQ(r->step, 1);
    // Three frames make 0.75 s, short of the 1 s wait; the fourth reaches exactly 1, as 0.25 has
    // no rounding error in binary.
    for (int i = 0; i < 3; ++i) rt.Frame(0.25f);
    EXPECT_EQ(r->step, 1);
    rt.Frame(0.25f);
    EXPECT_EQ(r->step, 2);
    rt.Frame(0.25f);
    EXPECT_EQ(r->step, 3);
}

TEST(Routine, StandsStillAtTimeScaleZeroButRealTimeRuns) {
    Runtime rt;
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    rt.time().timeScale = 0;
    r->StartRoutine(r->Counting());
    auto* q = GameObject::Create("q")->AddComponent<Runner>();
    q->StartRoutine(q->Real());
    // 1.5 unscaled seconds pass, enough for either wait, so only the kind of clock can tell the
    // two apart.
    for (int i = 0; i < 30; ++i) rt.Frame(0.05f);
    EXPECT_EQ(r->step, 1);
    EXPECT_EQ(q->step, 7);
}

TEST(Routine, AwaitsNestedRoutinesAndConditions) {
    Runtime rt;
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    r->StartRoutine(r->Parent());
    // 0.6 s covers Child's 0.5 s wait with room for rounding.
    for (int i = 0; i < 12; ++i) rt.Frame(0.05f);
    EXPECT_EQ(r->step, 110);
    r->step = 0;
    r->StartRoutine(r->UntilFlag());
    rt.Frame(0.05f);
    EXPECT_EQ(r->step, 0);
    r->flag = true;
    rt.Frame(0.05f);
    EXPECT_EQ(r->step, 5);
}

TEST(Routine, StopsWhenObjectIsSwitchedOffOrDestroyed) {
    Runtime rt;
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    r->StartRoutine(r->Counting());
    r->gameObject().SetActive(false);
    // Switching on again does not revive the routine: two seconds of frames leave step at 1.
    r->gameObject().SetActive(true);
    for (int i = 0; i < 40; ++i) rt.Frame(0.05f);
    EXPECT_EQ(r->step, 1);
    r->StartRoutine(r->Parent());
    Destroy(&r->gameObject());
    for (int i = 0; i < 40; ++i) rt.Frame(0.05f);  // no crash: the frame died with its owner
}

TEST(Routine, EndOfFrameResumesAfterUpdateOfTheSameFrame) {
    Runtime rt;
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    r->StartRoutine(r->EndOfFrame());
    // Update and EndFrame are called apart, so step can be read between them.
    rt.Update(0.016f);
    EXPECT_EQ(r->step, 0);
    rt.EndFrame();
    EXPECT_EQ(r->step, 9);
}

TEST(Routine, RefusedOnAnInactiveObject) {
    Runtime rt;
    int warnings = 0;
    rt.SetLogSink([&](LogLevel l, std::string_view) { warnings += l == LogLevel::Warning; });
    auto* r = GameObject::Create("r", nullptr, false)->AddComponent<Runner>();
    // Counting() is called to make the Routine, yet step stays 0: the body does not run until a
    // start is accepted.
    EXPECT_EQ(r->StartRoutine(r->Counting()), 0u);
    EXPECT_EQ(r->step, 0);
    EXPECT_EQ(warnings, 1);
}

// Counts the physics steps, as the physics world would take them.
struct StepCounter : RuntimeService {
    explicit StepCounter(Runtime&) {}
    int steps = 0;
    void OnFixedStep() override { ++steps; }
};

// A throw restores the item's layers one physics step later.
struct Thrower : Component {
    bool throwNow = false;
    // -1 means not yet happened, which no step count can equal.
    int stepsAtThrow = -1, stepsAtRestore = -1;
    void Update() override {
        if (!throwNow) return;
        // Cleared first, so one request makes one throw.
        throwNow = false;
        stepsAtThrow = runtime().Service<StepCounter>().steps;
        StartRoutine(RestoreAfterStep());
    }
    Routine RestoreAfterStep() {
        co_await WaitForFixedUpdate{};
        stepsAtRestore = runtime().Service<StepCounter>().steps;
    }
};

TEST(Routine, FixedStepWaitResumesAfterTheNextPhysicsStepAndNotAtTimeScaleZero) {
    Runtime rt;
    // Creates the counter before the first frame, so that it sees the steps from the start.
    rt.Service<StepCounter>();
    auto* t = GameObject::Create("t")->AddComponent<Thrower>();
    rt.Frame(0.02f);
    t->throwNow = true;
    rt.Frame(0.02f);
    EXPECT_EQ(t->stepsAtRestore, -1);
    rt.Frame(0.01f);  // too short for a step
    EXPECT_EQ(t->stepsAtRestore, -1);
    rt.Frame(0.01f);
    EXPECT_EQ(t->stepsAtRestore, t->stepsAtThrow + 1);

    t->stepsAtRestore = -1;
    rt.time().timeScale = 0;
    t->throwNow = true;
    // Update still runs at scale zero, so the throw is made, but no step comes to end its wait.
    for (int i = 0; i < 10; ++i) rt.Frame(0.02f);
    EXPECT_EQ(t->stepsAtRestore, -1);
    rt.time().timeScale = 1;
    rt.Frame(0.02f);
    EXPECT_EQ(t->stepsAtRestore, t->stepsAtThrow + 1);
}

}  // namespace
