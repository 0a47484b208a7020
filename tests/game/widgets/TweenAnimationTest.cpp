/*
 * Plays tween presets on real objects in a Runtime and checks the values they reach, the times of
 * their events and the warnings they log. A test builds a preset, hands it to the controller with
 * an object, and lets simulated time pass with Run. Checks are placed just before and just after a
 * moment worked out from the preset's delay and duration. Time adds up over the Run calls of a
 * test, so changing one length moves the later checks as well.
 */
#include "engine/render/Renderer.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "game/widgets/TweenAnimationController.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kv;
using namespace kav;
namespace tac = kav::TweenAnimationController;

namespace {

class TweenAnimationTest : public ::testing::Test {
protected:
    TweenAnimationTest() {
        // Keeps every message that is not Info, so an empty list means that neither a warning nor
        // an error was logged.
        rt.SetLogSink([this](LogLevel level, std::string_view m) {
            if (level != LogLevel::Info) warnings.emplace_back(m);
        });
    }
    // Plays whole frames, so a length that is no multiple of the step is rounded up: 0.12 s at 60
    // Hz takes 8 frames, or 0.133 s. The small margin stops float error in the sum from adding a
    // frame too many.
    void Run(float seconds, float step = 0.05f) {
        for (float t = 0; t < seconds - 1e-4f; t += step) rt.Frame(step);
    }
    // ValueUsed::Custom makes the preset aim at the given value; with ValueUsed::Object it would
    // take the target from the object and ignore ValueTo. The duration does not include the delay.
    static TweenAnimationData Preset(AnimationType kind, Vector3 to, float duration, float delay = 0) {
        TweenAnimationData d;
        d.AnimationTypeEnum = kind;
        d.ValueToUsedEnum = ValueUsed::Custom;
        d.ValueTo = to;
        d.Duration = duration;
        d.StartDelay = delay;
        return d;
    }

    Runtime rt{3};
    std::vector<std::string> warnings;
};

// Each kind reaches its exact target after delay + duration, whatever the ease.
TEST_F(TweenAnimationTest, EachKindReachesItsTarget) {
    // One row of the table: build adds the component the kind works on, and read packs the
    // animated value into a Vector3. Single numbers go in x with zeros after them, so the same
    // comparison serves each row.
    struct Case {
        const char* name;
        AnimationType kind;
        Vector3 to;
        Ease ease;
        std::function<void(GameObject&)> build;
        std::function<Vector3(GameObject&)> read;
    };
    auto rect = [](GameObject& g) { g.AddComponent<ui::RectTransform>(); };
    auto anchored = [](GameObject& g) {
        Vector2 p = g.GetComponent<ui::RectTransform>()->anchoredPosition;
        return Vector3{p.x, p.y, 0};
    };
    // LocalMovement and Alpha appear twice because the component on the object decides what
    // changes: a RectTransform moves by its anchored position and a bare object by its local
    // position, while alpha goes to a CanvasGroup or to an Image's colour.
    const Case cases[] = {
        {"anchored", AnimationType::LocalMovement, {40, -30, 0}, Ease::OutBack, rect, anchored},
        {"local",
         AnimationType::LocalMovement,
         {1, 2, 3},
         Ease::InOutQuad,
         [](GameObject&) {},
         [](GameObject& g) { return g.transform().localPosition(); }},
        {"rotate",
         AnimationType::LocalRotate,
         {0, 90, 0},
         Ease::OutElastic,
         [](GameObject&) {},
         [](GameObject& g) { return g.transform().eulerAngles(); }},
        {"scale",
         AnimationType::Scale,
         {2, 2, 2},
         Ease::OutBounce,
         [](GameObject&) {},
         [](GameObject& g) { return g.transform().localScale(); }},
        {"group alpha",
         AnimationType::Alpha,
         {0.25f, 0, 0},
         Ease::InSine,
         [](GameObject& g) { g.AddComponent<ui::CanvasGroup>(); },
         [](GameObject& g) {
             return Vector3{g.GetComponent<ui::CanvasGroup>()->alpha, 0, 0};
         }},
        {"image alpha",
         AnimationType::Alpha,
         {0.4f, 0, 0},
         Ease::Punch,
         [](GameObject& g) { g.AddComponent<ui::Image>(); },
         [](GameObject& g) {
             return Vector3{g.GetComponent<ui::Image>()->color.a, 0, 0};
         }},
        {"sprite colour",
         AnimationType::Color,
         {1, 0.5f, 0},
         Ease::Linear,
         [](GameObject& g) { g.AddComponent<SpriteRenderer>(); },
         [](GameObject& g) {
             Color c = g.GetComponent<SpriteRenderer>()->color;
             return Vector3{c.r, c.g, c.b};
         }},
        {"fill",
         AnimationType::Fill,
         {0.3f, 0, 0},
         Ease::OutCubic,
         [](GameObject& g) { g.AddComponent<ui::Image>(); },
         [](GameObject& g) {
             return Vector3{g.GetComponent<ui::Image>()->fillAmount, 0, 0};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = GameObject::Create(c.name);
        c.build(*go);
        // The tween runs from 0.2 s to 0.7 s. The first check, at 0.4 s, falls inside it, and the
        // second, at 0.75 s, just after its end.
        TweenAnimationData d = Preset(c.kind, c.to, 0.5f, 0.2f);
        d.Easing = c.ease;
        tac::Animate(go, d);
        Run(0.4f);
        EXPECT_NE(c.read(*go), c.to) << "still moving";
        Run(0.35f);
        Vector3 v = c.read(*go);
        EXPECT_NEAR(v.x, c.to.x, 1e-4f);
        EXPECT_NEAR(v.y, c.to.y, 1e-4f);
        EXPECT_NEAR(v.z, c.to.z, 1e-4f);
        EXPECT_FALSE(tween::IsTweening(go));
    }
    EXPECT_TRUE(warnings.empty());
}

TEST_F(TweenAnimationTest, CustomStartJumpsAtOnceAndRelativeTargetsAdd) {
    GameObject* pop = GameObject::Create("pop");
    TweenAnimationData grow = Preset(AnimationType::Scale, {}, 0.3f);
    // The target is the object's own scale of 1, which has to be read before the custom start sets
    // the scale to 0. Read afterwards, it would be 0 and nothing would grow.
    grow.ValueToUsedEnum = ValueUsed::Object;
    grow.ValueFromUsedEnum = ValueUsed::Custom;
    tac::Animate(pop, grow);
    EXPECT_EQ(pop->transform().localScale(), Vector3(0, 0, 0));
    Run(0.15f);
    EXPECT_GT(pop->transform().localScale().x, 0.1f);
    Run(0.2f);
    EXPECT_EQ(pop->transform().localScale(), Vector3(1, 1, 1));

    GameObject* panel = GameObject::Create("panel");
    auto* rect = panel->AddComponent<ui::RectTransform>();
    rect->anchoredPosition = {10, 20};
    TweenAnimationData up = Preset(AnimationType::LocalMovement, {0, 50, 0}, 0.2f);
    up.IsAddValueFrom = true;
    // ValueTo gives the bare offset. The start is added when the preset is played, so y ends at 20
    // + 50 = 70.
    EXPECT_EQ(tac::ValueTo(panel, up), Vector3(0, 50, 0));
    tac::Animate(panel, up);
    Run(0.3f);
    EXPECT_EQ(rect->anchoredPosition, Vector2(10, 70));
}

// The change-back comes duration + 0.1 s after the tween starts: a transform jumps, an alpha fades.
TEST_F(TweenAnimationTest, ChangeBackReturnsToTheValueFromBeforeTheCall) {
    GameObject* go = GameObject::Create("nudge");
    go->transform().SetLocalPosition({5, 0, 0});
    auto* group = go->AddComponent<ui::CanvasGroup>();
    TweenAnimationData move = Preset(AnimationType::LocalMovement, {9, 0, 0}, 0.3f, 0.2f);
    move.ChangeBackToOrigValue = true;
    TweenAnimationData fade = Preset(AnimationType::Alpha, {0, 0, 0}, 0.3f, 0.2f);
    fade.ChangeBackToOrigValue = true;
    tac::Animate(go, move);
    tac::Animate(go, fade);
    // The tweens end at 0.5 s and the change-back is due at 0.6 s, so at 0.55 s both values rest
    // on their targets.
    Run(0.55f);
    EXPECT_FLOAT_EQ(go->transform().localPosition().x, 9);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    // At 0.65 s the position has already jumped back. The alpha is still on its way at 0.75 s and
    // has arrived by 0.95 s.
    Run(0.1f);
    EXPECT_FLOAT_EQ(go->transform().localPosition().x, 5);
    Run(0.1f);
    EXPECT_GT(group->alpha, 0.1f);
    EXPECT_LT(group->alpha, 0.9f);
    Run(0.2f);
    EXPECT_FLOAT_EQ(group->alpha, 1);
}

TEST_F(TweenAnimationTest, EventsComeAtTheirTimesAndDoneFollowsTheLastStep) {
    GameObject* go = GameObject::Create("fader");
    auto* group = go->AddComponent<ui::CanvasGroup>();
    group->alpha = 0;
    std::vector<std::string> calls;
    // No alpha is negative, so -1 would show that the done callback never ran.
    float alphaAtDone = -1;
    // An uneven length on 60 Hz frames: done still comes with the alpha exactly at its target.
    TweenAnimationData d = Preset(AnimationType::Alpha, {1, 0, 0}, 0.37f, 0.1f);
    tac::AnimateWithEvents(
        go, d, [&] { calls.push_back("init"); }, [&] { calls.push_back("start"); },
        [&] {
            calls.push_back("done");
            alphaAtDone = group->alpha;
        });
    EXPECT_EQ(calls, std::vector<std::string>{"init"});
    // Start is due at 0.1 s and done at 0.47 s. The first run ends at 0.133 s, and the second adds
    // 20 frames and ends at 0.467 s, just short of done.
    Run(0.12f, 1.0f / 60);
    EXPECT_EQ(calls.size(), 2u);
    Run(0.32f, 1.0f / 60);
    EXPECT_EQ(calls.size(), 2u);
    Run(0.1f, 1.0f / 60);
    EXPECT_EQ(calls, (std::vector<std::string>{"init", "start", "done"}));
    EXPECT_EQ(alphaAtDone, 1.0f);

    // Kind None plays nothing but still reports; a null object only initialises.
    calls.clear();
    TweenAnimationData none;
    none.StartDelay = 0.1f;
    none.Duration = 0.2f;
    tac::AnimateWithEvents(
        go, none, [&] { calls.push_back("init"); }, [&] { calls.push_back("start"); },
        [&] { calls.push_back("done"); });
    tac::AnimateWithEvents(
        nullptr, none, [&] { calls.push_back("null init"); }, [&] { calls.push_back("null start"); },
        [&] { calls.push_back("null done"); });
    // Start is due at 0.1 s and done at 0.3 s, so the checks at 0.15 s and 0.35 s each find one
    // more call.
    Run(0.15f);
    EXPECT_EQ(calls, (std::vector<std::string>{"init", "null init", "start"}));
    Run(0.2f);
    EXPECT_EQ(calls, (std::vector<std::string>{"init", "null init", "start", "done"}));
}

TEST_F(TweenAnimationTest, CancellingDuringTheDelayDropsTheEventsButNotTheTween) {
    GameObject* go = GameObject::Create("panel");
    int events = 0;
    TweenAnimationData d = Preset(AnimationType::Scale, {3, 3, 3}, 0.2f, 0.2f);
    tac::AnimateWithEvents(
        go, d, {}, [&] { ++events; }, [&] { ++events; });
    Run(0.1f);
    // Killed at 0.1 s, halfway through the delay. Both pending events are lost, yet the scale
    // still reaches 3, so Kill at this point is no way to stop the animation itself.
    tween::Kill(go);
    Run(0.5f);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(go->transform().localScale(), Vector3(3, 3, 3));
}

TEST_F(TweenAnimationTest, ScaledPresetsHoldAtTimeScaleZeroAndRealTimeOnesRun) {
    GameObject* scaled = GameObject::Create("scaled");
    GameObject* real = GameObject::Create("real");
    TweenAnimationData d = Preset(AnimationType::Scale, {2, 2, 2}, 0.2f, 0.2f);
    tac::Animate(scaled, d);
    // Changing the preset after the first call does not affect the animation already started from
    // it: the scaled object still holds below.
    d.IgnoreTimeScale = true;
    tac::Animate(real, d);
    rt.time().timeScale = 0;
    Run(0.5f);
    EXPECT_EQ(scaled->transform().localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(real->transform().localScale(), Vector3(2, 2, 2));
    rt.time().timeScale = 1;
    // No scaled time passed during the stop, so the whole 0.4 s of delay and duration is still to
    // be played.
    Run(0.5f);
    EXPECT_EQ(scaled->transform().localScale(), Vector3(2, 2, 2));
}

TEST_F(TweenAnimationTest, AnAlphaPresetOnNothingThatFadesWarnsAndAnimatesNothing) {
    GameObject* go = GameObject::Create("bare");
    TweenAnimationData d = Preset(AnimationType::Alpha, {0, 0, 0}, 0.1f);
    // Taking the target from the object makes the controller read an alpha as well as write one.
    // Each attempt logs its own warning, the read first.
    d.ValueToUsedEnum = ValueUsed::Object;
    tac::Animate(go, d);
    Run(0.3f);
    EXPECT_EQ(warnings, (std::vector<std::string>{"No available alpha in bare to return.",
                                                  "No available alpha in bare to be change"}));
    EXPECT_FALSE(tween::IsTweening(go));
}

TEST_F(TweenAnimationTest, ArraysPlayEveryPresetAndReportOnceTheLongestEnds) {
    GameObject* go = GameObject::Create("card");
    go->AddComponent<ui::CanvasGroup>();
    auto grow = std::make_shared<TweenAnimationDataAsset>();
    grow->TweenAnimData = Preset(AnimationType::Scale, {2, 2, 2}, 0.2f);
    auto fade = std::make_shared<TweenAnimationDataAsset>();
    fade->TweenAnimData = Preset(AnimationType::Alpha, {0, 0, 0}, 0.3f, 0.2f);
    // The null entry in the middle must be skipped without stopping the fade after it.
    std::vector<std::shared_ptr<const TweenAnimationDataAsset>> assets{grow, nullptr, fade};
    std::vector<std::string> calls;
    tac::AnimateArrayWithEvents(
        go, assets, [&] { calls.push_back("init"); }, [&] { calls.push_back("start"); },
        [&] { calls.push_back("done"); });
    // The first preset has no delay, so start comes within the call itself, before any frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"init", "start"}));
    // The scale ends at 0.2 s, but the fade runs from 0.2 s to 0.5 s. Done must still be waiting
    // at 0.45 s and have come by 0.55 s.
    Run(0.45f);
    EXPECT_EQ(calls.size(), 2u);
    Run(0.1f);
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_EQ(go->transform().localScale(), Vector3(2, 2, 2));
    EXPECT_FLOAT_EQ(go->GetComponent<ui::CanvasGroup>()->alpha, 0);

    calls.clear();
    const TweenAnimationData presets[] = {Preset(AnimationType::Scale, {1, 1, 1}, 0.1f, 0.2f)};
    tac::AnimateArrayWithEvents(
        go, presets, {}, [&] { calls.push_back("start"); }, [&] { calls.push_back("done"); });
    // The lone preset has a delay of 0.2 s, so here start waits too, and done is due at 0.3 s.
    Run(0.15f);
    EXPECT_TRUE(calls.empty());
    Run(0.2f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "done"}));
}

}  // namespace
