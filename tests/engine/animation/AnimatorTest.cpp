/*
 * Plays an Animator frame by frame on a small Body/Arm hierarchy and checks its states, blends and
 * events from outside. Clips made by Hold keep the arm at one yaw, so the angle ArmYaw reads back
 * shows how the states are weighted in the pose. The fixture leaves the root inactive: a test
 * builds a controller, assigns it, activates the root and then runs frames. EventProbe sits on the
 * same object and records the animation events it hears.
 */
#include "engine/animation/Animator.hpp"
#include "engine/scene/Runtime.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

using namespace kv;

namespace {

struct EventProbe : Component {
    std::vector<std::string> heard;
    void OnAnimationEvent(std::string_view name) override { heard.emplace_back(name); }
};

// A clip that holds the bone "Arm" at a yaw for its whole length.
AnimationClipRef Hold(std::string name, float yaw, float length = 1, bool loop = true) {
    auto c = std::make_shared<AnimationClip>(std::move(name), length, loop);
    // The path starts below the animator's own object, so "npc" is not part of it. Equal keys at
    // both ends leave nothing to interpolate.
    c->RotationKey("Body/Arm", 0, {0, yaw, 0}).RotationKey("Body/Arm", length, {0, yaw, 0});
    return c;
}

float ArmYaw(GameObject* root) {
    Transform* arm = root->transform().Find("Body")->Find("Arm");
    // A signed difference, so a yaw stored as 359.99 reads as -0.01 and still passes a check near
    // 0.
    return math::DeltaAngle(0, arm->localEulerAngles().y);
}

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        root = GameObject::Create("npc", nullptr, false);
        GameObject* body = GameObject::Create("Body", root);
        GameObject::Create("Arm", body);
        animator = root->AddComponent<Animator>();
        probe = root->AddComponent<EventProbe>();
    }
    void Run(float seconds, float step = 0.125f) {
        // The margin keeps rounding in t from adding a frame: 0.5 s at a step of 0.125 gives t =
        // 0, 0.125, 0.25 and 0.375, four frames. A length that is no multiple of the step rounds
        // up to a whole frame.
        for (float t = 0; t < seconds - 1e-4f; t += step) rt.Frame(step);
    }
    // Initialised before the constructor body runs, so the runtime exists when the body creates
    // its objects.
    Runtime rt{5};
    GameObject* root;
    Animator* animator;
    EventProbe* probe;
};

TEST_F(AnimatorTest, TriggerIsConsumedByOneTransition) {
    auto c = std::make_shared<AnimatorController>("boss");
    c->AddTrigger("hit").AddFloat("hitting");
    AnimatorLayer& base = c->AddLayer("Base");
    base.AddState("Idle", Hold("idle", 0)).AddTransition("Hit").If("hit").Duration(0);
    auto hitClip = Hold("hit", 90, 0.5f, false);
    // Hit plays once for 0.5 s and leaves at the end of its clip, so the four frames of Run(0.5f)
    // below bring back Idle.
    base.AddState("Hit", hitClip).AddTransition("Idle").ExitTime(1).Duration(0);
    animator->controller = c;
    root->SetActive(true);

    animator->SetTrigger("hit");
    EXPECT_TRUE(animator->GetBool("hit"));
    rt.Frame(0.125f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Hit"));
    EXPECT_FALSE(animator->GetBool("hit"));
    Run(0.5f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
    // Another second spent in Idle shows that a used trigger does not fire the transition again.
    Run(1.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
}

TEST_F(AnimatorTest, CrossFadeBlendsThePoseByElapsedTime) {
    auto c = std::make_shared<AnimatorController>("person");
    c->AddBool("sit");
    AnimatorLayer& base = c->AddLayer("Base");
    base.AddState("Stand", Hold("stand", 0)).AddTransition("Sit").If("sit").Duration(0.5f);
    base.AddState("Sit", Hold("sit", 80));
    animator->controller = c;
    root->SetActive(true);
    rt.Frame(0.125f);
    EXPECT_NEAR(ArmYaw(root), 0, 1e-3f);

    animator->SetBool("sit", true);
    rt.Frame(0.125f);  // the transition begins
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo().IsName("Sit"));
    // The frame that began the transition adds nothing to the blend: 0.25 s of 0.5 s gives 80 *
    // 0.5 = 40. Counting that frame too would give 60.
    Run(0.25f);
    EXPECT_NEAR(ArmYaw(root), 40, 0.5f);
    Run(0.25f);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_NEAR(ArmYaw(root), 80, 1e-2f);

    // An explicit cross-fade halfway, interrupted, starts from the pose on show.
    animator->CrossFade("Stand", 1.0f);
    Run(0.5f);
    EXPECT_NEAR(ArmYaw(root), 40, 0.5f);
    // Clears the condition of Stand's own transition to Sit, so the fade below comes from the call
    // alone.
    animator->SetBool("sit", false);
    animator->CrossFade("Sit", 0.5f);
    // Half of the new fade has passed: 40 + (80 - 40) / 2 = 60. Starting from Stand's own yaw of 0
    // would give 40.
    Run(0.25f);
    EXPECT_NEAR(ArmYaw(root), 60, 0.5f);
}

TEST_F(AnimatorTest, BlendTreeFollowsItsParameter) {
    auto c = std::make_shared<AnimatorController>("walker");
    c->AddFloat("speed");
    // The thresholds are given out of order, 0, 1, 0.5, and the blend still has to find the right
    // neighbours.
    c->AddLayer("Base").AddBlendTree("Move", "speed",
                                     {{0, Hold("idle", 0), 1}, {1, Hold("run", 60), 1}, {0.5f, Hold("walk", 30), 1}});
    animator->controller = c;
    root->SetActive(true);
    // Pairs of speed and expected yaw. 0.25 lies midway between idle and walk, so (0 + 30) / 2 =
    // 15; 3 is past the last threshold and stays at run's 60.
    const float cases[][2] = {{0, 0}, {0.25f, 15}, {0.5f, 30}, {0.75f, 45}, {1, 60}, {3, 60}};
    for (auto& [speed, yaw] : cases) {
        animator->SetFloat("speed", speed);
        rt.Frame(0.125f);
        EXPECT_NEAR(ArmYaw(root), yaw, 0.2f) << speed;
    }

    // A smoothed float glides: the blend follows it, while the getter reports what was set.
    auto smooth = std::make_shared<AnimatorController>(*c);
    smooth->parameters[0].smoothing = 0.25f;
    animator->controller = smooth;
    animator->SetFloat("speed", 1);
    Run(2.0f);
    EXPECT_NEAR(ArmYaw(root), 60, 0.2f);
    animator->SetFloat("speed", 0);
    rt.Frame(0.125f);
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 0);
    EXPECT_GT(ArmYaw(root), 20.0f);
    Run(2.0f);
    EXPECT_NEAR(ArmYaw(root), 0, 0.2f);
}

TEST_F(AnimatorTest, EventsReachEveryComponentOncePerLoop) {
    auto clip = std::make_shared<AnimationClip>("swing", 1.0f, true);
    clip->RotationKey("Body/Arm", 0, {0, 0, 0}).Event(0.5f, "HitPlayerAnimEvent").Event(0, "Step");
    auto c = std::make_shared<AnimatorController>("swinger");
    c->AddLayer("Base").AddState("Swing", clip);
    animator->controller = c;
    auto* second = root->AddComponent<EventProbe>();
    root->SetActive(true);

    Run(0.375f);
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"Step"}));
    Run(0.25f);
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"Step", "HitPlayerAnimEvent"}));
    Run(2.0f);  // two more laps
    // After 2.625 s of play the hit has come at 0.5, 1.5 and 2.5 s and the step at 0, 1 and 2 s,
    // three of each.
    EXPECT_EQ(std::count(probe->heard.begin(), probe->heard.end(), "HitPlayerAnimEvent"), 3);
    EXPECT_EQ(std::count(probe->heard.begin(), probe->heard.end(), "Step"), 3);
    EXPECT_EQ(second->heard, probe->heard);

    // At time scale 0 the animator stands still; in unscaled time it runs.
    rt.time().timeScale = 0;
    float before = animator->GetCurrentAnimatorStateInfo().normalizedTime;
    Run(0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, before);
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    Run(0.5f);
    // normalizedTime keeps counting across laps: this half second passes the end of the third lap,
    // and a value wrapped at 1 would come out lower.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, before + 0.5f);
}

// An outfit change swaps the controller; the new one may well sit where the freed old one did.
TEST_F(AnimatorTest, SwappedControllerIsBoundAfreshEvenAtTheOldAddress) {
    auto one = std::make_shared<AnimatorController>("one");
    one->AddLayer("Base").AddState("Idle", Hold("idle", 0));
    // Moving the handle in leaves the animator as the only owner, so the reset below frees the
    // controller and the next allocation may reuse its address. Telling controllers apart by
    // pointer alone would then keep one layer and no speed parameter.
    animator->controller = std::move(one);
    root->SetActive(true);
    rt.Frame(0.125f);
    ASSERT_EQ(animator->layerCount(), 1);
    animator->controller.reset();
    auto two = std::make_shared<AnimatorController>("two");
    two->AddFloat("speed");
    two->AddLayer("Base").AddState("Idle", Hold("idle", 0));
    two->AddLayer("Arms").AddState("Wave", Hold("wave", 45));
    animator->controller = std::move(two);
    rt.Frame(0.125f);
    EXPECT_EQ(animator->layerCount(), 2);
    animator->SetFloat("speed", 2);
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 2);
}

}  // namespace
