/*
 * Steps a runtime by fixed amounts and looks at tweened values, completion calls and the number of
 * live tweens. A tween has a target, by which it can be killed or asked for, and an owner, with
 * which it dies; several tests set the two apart. Others cover time scale, delays, loops, ids and
 * custom curves. Times are mostly multiples of the step, so the expected values can be worked out
 * by hand.
 */
#include "engine/scene/Runtime.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/Tweens.hpp"

#include <gtest/gtest.h>

using namespace kv;

namespace {

class TweensTest : public ::testing::Test {
protected:
    void Run(float seconds, float step = 0.125f) {
        // Runs whole steps and rounds up: 0.3 s takes three steps of 0.125, which is 0.375 s. The
        // small margin keeps a rounding error in the sum from adding a frame. The default step is
        // a power of two, so its sums are exact.
        for (float t = 0; t < seconds - 1e-4f; t += step) rt.Frame(step);
    }
    Runtime rt{3};
    // Bound from rt, so it must stay declared after it.
    Tweens& tweens = rt.Service<Tweens>();
};

TEST_F(TweensTest, ValueTweenEasesFromStartToEnd) {
    GameObject* go = GameObject::Create("box");
    float v = -1;
    bool done = false;
    tween::Value(go, 0.0f, 10.0f, 1.0f, [&](float x) { v = x; }).SetEase(Ease::InQuad).OnComplete([&] { done = true; });
    Run(0.5f);
    // Half the time under InQuad gives 0.25 of the way, 2.5 out of 10.
    EXPECT_NEAR(v, 2.5f, 1e-4f);
    EXPECT_FALSE(done);
    Run(0.5f);
    EXPECT_FLOAT_EQ(v, 10);
    EXPECT_TRUE(done);
    EXPECT_EQ(tweens.count(), 0);
}

TEST_F(TweensTest, TimeScaleZeroHoldsScaledTweensButNotRealTimeOnes) {
    GameObject* go = GameObject::Create("panel");
    go->transform().SetPosition({0, 0, 0});
    float real = 0;
    tween::Move(go->transform(), {0, 4, 0}, 1.0f);
    tween::Value(go, 0.0f, 1.0f, 1.0f, [&](float x) { real = x; }).SetIgnoreTimeScale();
    int calls = 0;
    tween::DelayedCall(go, 0.3f, [&] { ++calls; });
    // Set after the tweens were made: the scale counts while they run, not when they are created.
    rt.time().timeScale = 0;
    Run(0.5f);
    EXPECT_FLOAT_EQ(go->transform().position().y, 0);
    EXPECT_EQ(calls, 0);
    EXPECT_NEAR(real, 0.5f, 1e-4f);
    rt.time().timeScale = 1;
    Run(1.0f);
    // The time spent at scale zero did not count, so the move needs its full second from here and
    // gets it.
    EXPECT_FLOAT_EQ(go->transform().position().y, 4);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweensTest, KillByTargetWithAndWithoutCompletion) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    int aDone = 0, bDone = 0, other = 0;
    tween::Scale(a->transform(), {2, 2, 2}, 1.0f).OnComplete([&] { ++aDone; });
    tween::DelayedCall(a, 5.0f, [&] { ++aDone; });
    tween::Scale(b->transform(), {3, 3, 3}, 1.0f).OnComplete([&] { ++bDone; });
    // A bystander on a third object, to show that the kills below leave other targets alone.
    tween::DelayedCall(GameObject::Create("c"), 0.5f, [&] { ++other; });
    Run(0.3f);

    // A component stands for its object.
    tween::Kill(&a->transform());
    // Both the scale and the five-second call are gone, since they share the key a.
    EXPECT_FALSE(tween::IsTweening(a));
    EXPECT_EQ(aDone, 0);
    float aScale = a->transform().localScale().x;
    EXPECT_GT(aScale, 1.0f);
    EXPECT_LT(aScale, 2.0f);

    // With completion the tween jumps to its end value and runs OnComplete at once, and the later
    // frames must not run it again.
    tween::Kill(b, true);
    EXPECT_EQ(bDone, 1);
    EXPECT_FLOAT_EQ(b->transform().localScale().x, 3);

    Run(1.0f);
    EXPECT_EQ(aDone, 0);
    EXPECT_EQ(bDone, 1);
    // A killed tween leaves its value where it stood, neither put back nor finished.
    EXPECT_FLOAT_EQ(a->transform().localScale().x, aScale);
    EXPECT_EQ(other, 1);
}

TEST_F(TweensTest, DestroyedOwnerOrTargetDropsItsTweensAndCalls) {
    GameObject* npc = GameObject::Create("npc");
    GameObject* bubble = GameObject::Create("bubble");
    int calls = 0;
    tween::DelayedCall(npc, 0.5f, [&] { ++calls; });
    tween::Move(npc->transform(), {1, 0, 0}, 1.0f).OnComplete([&] { ++calls; });
    // A global call owned by the npc, and a call keyed on the bubble owned by the npc.
    tween::DelayedCall(
        0.5f, [&] { ++calls; }, npc);
    // Its target, the bubble, lives on; the owner alone takes this call down.
    tween::DelayedCall(bubble, 0.5f, [&] { ++calls; }).SetOwner(npc);
    // No target and no owner, so this one survives. Adding 100 where the others add 1 makes a
    // total of exactly 100 mean that it ran once and they did not.
    tween::DelayedCall(0.5f, [&] { calls += 100; });
    // A child goes with its parent: nothing keyed on it runs once the parent is on its way out.
    GameObject* hand = GameObject::Create("hand", npc);
    tween::Scale(hand->transform(), {2, 2, 2}, 0.25f).OnComplete([&] { ++calls; });
    rt.Frame(0.125f);
    Destroy(npc);
    // The hand's tween lasts 0.25 s and has had 0.125 s, so it would complete in this very update.
    // That calls stays 0 shows that an object waiting to be destroyed is already silent.
    rt.Update(0.125f);  // within the frame of the destroy, before it takes effect
    EXPECT_EQ(calls, 0);
    rt.EndFrame();
    Run(2.0f);
    EXPECT_EQ(calls, 100);
    EXPECT_EQ(tweens.count(), 0);
}

TEST_F(TweensTest, IdsAreUniqueAndCancelOneTween) {
    GameObject* go = GameObject::Create("loader");
    int fired = 0;
    TweenId first = tween::DelayedCall(go, 0.2f, [&] { fired += 1; }).SetIgnoreTimeScale();
    TweenId second = tween::DelayedCall(go, 0.2f, [&] { fired += 10; });
    EXPECT_NE(first, second);
    EXPECT_NE(first, kNoTween);
    EXPECT_TRUE(tweens.IsActive(first));
    // Kill tells whether it found the tween, so the second try with the same id returns false.
    EXPECT_TRUE(tween::Kill(first));
    EXPECT_FALSE(tween::Kill(first));
    EXPECT_FALSE(tweens.IsActive(first));
    Run(0.5f);
    EXPECT_EQ(fired, 10);
    EXPECT_FALSE(tweens.IsActive(second));
    // Completing by id runs the call at once.
    TweenId third = tween::DelayedCall(go, 9.0f, [&] { fired += 100; });
    EXPECT_TRUE(tweens.Complete(third));
    // 10 from the second call and 100 from the third, with no frame run in between; the killed
    // first would have added 1.
    EXPECT_EQ(fired, 110);
}

TEST_F(TweensTest, DelayStartReadsTheValueAtStartAndLoopsPingPong) {
    GameObject* go = GameObject::Create("hand");
    go->transform().SetLocalPosition({0, 1, 0});
    int starts = 0;
    tween::MoveLocalY(go->transform(), -1, 0.5f).SetDelay(0.25f).OnStart([&] { ++starts; });
    rt.Frame(0.125f);
    go->transform().SetLocalPosition({5, 0, 0});  // moved during the delay: the tween starts from here
    Run(0.125f);
    EXPECT_EQ(starts, 1);
    Run(0.25f);
    // Halfway from 0 to -1. Had the start been read when the tween was made, at y = 1, this would
    // be 0.
    EXPECT_NEAR(go->transform().localPosition().y, -0.5f, 1e-4f);
    // The tween writes y alone, so the x set during the delay stays.
    EXPECT_FLOAT_EQ(go->transform().localPosition().x, 5);
    Run(0.25f);
    EXPECT_FLOAT_EQ(go->transform().localPosition().y, -1);

    float v = 0;
    tween::Value(go, 0.0f, 1.0f, 1.0f, [&](float x) { v = x; }).SetLoops(2, LoopType::PingPong);
    Run(1.5f);
    // At 1.5 s the second loop is half done. A loop that merely restarted would also give 0.5
    // here; the final 0 tells them apart, as a restart would end on 1.
    EXPECT_NEAR(v, 0.5f, 1e-4f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(v, 0);
}

TEST_F(TweensTest, GetterSetterTweenStartsFromTheCurrentValue) {
    GameObject* player = GameObject::Create("player");
    float height = 2;
    tween::Value(
        player, [&] { return height; }, [&](float h) { height = h; }, 1.0f, 0.5f);
    height = 1.5f;  // changed before the tween's first step: it starts from here
    Run(0.25f);
    // Halfway from 1.5 to 1; starting from the old 2 would give 1.5.
    EXPECT_NEAR(height, 1.25f, 1e-4f);
    Run(0.25f);
    EXPECT_FLOAT_EQ(height, 1);
}

TEST_F(TweensTest, CustomCurveEaseSamplesTheCurve) {
    GameObject* go = GameObject::Create("popup");
    float alpha = -1;
    // The curve rises to 1 at half time and returns to 0. The tween therefore ends on its start
    // value, although its end value is 1.
    AnimationCurve fade({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    tween::Value(go, 0.0f, 1.0f, 2.0f, [&](float a) { alpha = a; }).SetEase(fade);
    Run(1.0f);
    EXPECT_NEAR(alpha, 1, 1e-4f);
    Run(1.0f);
    EXPECT_NEAR(alpha, 0, 1e-4f);
}

// A fading widget, keyed by its component: cancelled with its object, dropped with itself.
struct Fader : Component {
    float alpha = 1;
    int done = 0;
    void FadeOut() {
        // The callbacks use this, so the tween must not outlive the component. Passing the
        // component itself as target ties the two together.
        tween::Value(this, alpha, 0.0f, 1.0f, [this](float a) { alpha = a; }).OnComplete([this] { ++done; });
    }
};

TEST_F(TweensTest, ComponentTargetIsKeyedOnItsObjectButOwnedByItself) {
    GameObject* popup = GameObject::Create("popup");
    auto* fader = popup->AddComponent<Fader>();
    fader->FadeOut();
    EXPECT_TRUE(tween::IsTweening(popup));
    tween::Kill(popup, true);  // by the object's key, with its completion
    EXPECT_EQ(fader->alpha, 0);
    EXPECT_EQ(fader->done, 1);
    fader->FadeOut();
    Run(0.25f);
    // The fade has run for 0.25 s of its second, so a tween that was kept would go on writing to
    // the destroyed component.
    Destroy(fader);  // the component alone: the object stays, nothing calls the dead
    Run(2.0f);
    EXPECT_EQ(tweens.count(), 0);
    EXPECT_FALSE(tween::IsTweening(popup));
}

}  // namespace
