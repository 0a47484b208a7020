/*
 * Pins down the curves that tweens are shaped by: ease functions, keyed curves and colour
 * gradients. They are plain functions of time, so the tests evaluate them at chosen points and
 * need no runtime.
 */
#include "engine/tween/AnimationCurve.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Gradient.hpp"

#include <gtest/gtest.h>

using namespace kv;

TEST(EaseTest, EveryEaseStartsAtZeroAndSettlesOnItsEnd) {
    // Counts through the enumerators, so Custom has to stay the last one and the values must have
    // no gaps; an ease added before it is then covered too.
    for (int i = 0; i <= static_cast<int>(Ease::Custom); ++i) {
        Ease e = static_cast<Ease>(i);
        bool returns = e == Ease::Shake || e == Ease::Punch;
        EXPECT_NEAR(EaseValue(e, 0), 0, 1e-5f) << i;
        EXPECT_NEAR(EaseValue(e, 1), returns ? 0.0f : 1.0f, 1e-5f) << i;
        // Just before the end the value must already be close to it, which catches an ease that
        // jumps at 1.
        EXPECT_NEAR(EaseValue(e, 0.9999f), returns ? 0.0f : 1.0f, 2e-2f) << i;
    }
}

TEST(EaseTest, KnownMidpoints) {
    struct Case {
        Ease ease;
        float t, value;
    };
    // Worked by hand: InQuad at 0.5 is 0.5 squared, 0.25; InOutCubic at 0.25 is 4 times 0.25
    // cubed, 0.0625.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},    {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f},   {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f}, {Ease::InOutSine, 0.5f, 0.5f},      {Ease::OutSine, 0.5f, 0.70710677f},
        {Ease::InOutExpo, 0.5f, 0.5f},   {Ease::InOutCirc, 0.5f, 0.5f},      {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InOutBack, 0.5f, 0.5f},   {Ease::InOutElastic, 0.5f, 0.5f},   {Ease::InOutQuint, 0.5f, 0.5f},
    };
    for (const Case& c : cases) EXPECT_NEAR(EaseValue(c.ease, c.t), c.value, 1e-4f) << static_cast<int>(c.ease);
    // Back dips below the start before it goes; spring and punch overshoot.
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1.0f);
    EXPECT_GT(EaseValue(Ease::Spring, 0.3f), 1.0f);
    EXPECT_NEAR(EaseValue(Ease::Punch, 0.1f), 1.0f, 0.05f);
}

TEST(EaseTest, CurveInterpolatesBetweenKeysAndHoldsOutside) {
    AnimationCurve lin = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(lin.Evaluate(1), 2);
    EXPECT_FLOAT_EQ(lin.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(lin.Evaluate(5), 4);
    AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
    EXPECT_LT(smooth.Evaluate(0.1f), 0.1f);
    AnimationCurve bump;
    // Added out of order on purpose: the key at 0.5 must end up in the middle, since the curve
    // keeps its keys sorted by time.
    bump.AddKey(1, 0);
    bump.AddKey(0, 0);
    bump.AddKey(0.5f, 1);
    EXPECT_FLOAT_EQ(bump.keys()[1].time, 0.5f);
    EXPECT_FLOAT_EQ(bump.Evaluate(0.5f), 1);

    // Colour and alpha have separate key lists, so alpha falls from 1 to 0 while red turns to
    // green.
    Gradient g({{0, Color::Red()}, {1, Color::Green()}}, {{0, 1}, {1, 0}});
    Color mid = g.Evaluate(0.5f);
    EXPECT_FLOAT_EQ(mid.r, 0.5f);
    EXPECT_FLOAT_EQ(mid.g, 0.5f);
    EXPECT_FLOAT_EQ(mid.a, 0.5f);
}
