/*
 * Drives the animated widgets frame by frame and checks sizes, positions and the order of
 * callbacks. AnimatedWidgetsTest supplies panels, a clock in seconds and a log that callbacks
 * write to; PressTest adds a button with a sound, and WaypointTest an object that travels between
 * stops. Most tests stop just before and just after a moment worked out from the durations they
 * set, so changing a duration means recalculating the waits around it. Widgets are created
 * inactive and switched on after their fields are set.
 */
#include "UiFixture.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/core/AudioManager.hpp"
#include "game/widgets/AnimationClickDownAndUp.hpp"
#include "game/widgets/AnimationOpenClose.hpp"
#include "game/widgets/ButtonWithSound.hpp"
#include "game/widgets/OpenClosePopUp.hpp"
#include "game/widgets/TweenWaypointMovement.hpp"

#include <string>
#include <vector>

using namespace kv;
using namespace kav;

namespace {

// A preset that scales from the object's size to `to` after a delay.
TweenAnimationData ScaleTo(float to, float duration, float delay = 0) {
    TweenAnimationData d;
    d.AnimationTypeEnum = AnimationType::Scale;
    // Custom makes ValueTo the size to reach; the three axes are equal, which lets ScaleOf read
    // just one of them.
    d.ValueToUsedEnum = ValueUsed::Custom;
    d.ValueTo = {to, to, to};
    d.Duration = duration;
    d.StartDelay = delay;
    return d;
}

class AnimatedWidgetsTest : public ui::test::UiFixture {
protected:
    // A panel whose open grows it to 1 and whose close shrinks it to 0.
    AnimationOpenClose* Panel(const std::string& name, float openDur, float closeDur, GameObject* parent = nullptr) {
        // Inactive until both presets are in place, so the component never goes live with empty
        // ones. The panel animates its own object, which starts at its default size unless a test
        // sets another.
        GameObject* go = GameObject::Create(name, parent, false);
        auto* p = go->AddComponent<AnimationOpenClose>();
        p->targetGameObject = go;
        p->AnimOpen = ScaleTo(1, openDur);
        p->AnimClose = ScaleTo(0, closeDur);
        go->SetActive(true);
        return p;
    }
    void Seconds(float s) {
        // Counts sixtieths of a second, rounded to the nearest frame: 0.25 s is 15 frames and 0.55
        // s is 33. Without the added half, a product just below a whole number would lose a frame.
        for (int i = 0, n = int(s * 60 + 0.5f); i < n; ++i) Frame();
    }
    std::function<void()> Note(std::string what) {
        // The text is captured by value, because the callback may run long after the caller's
        // string is gone. The fixture must outlive the callback, since the log is reached through
        // it.
        return [this, what] { log.push_back(what); };
    }
    float ScaleOf(const Component* c) const { return c->transform().localScale().x; }

    std::vector<std::string> log;
};

TEST_F(AnimatedWidgetsTest, ACloseCutsAnOpenShortAndThePanelStaysBusyUntilItEnds) {
    AnimationOpenClose* p = Panel("Panel", 0.5f, 0.25f);
    // Starts from nothing so that the open has something to grow; a new panel already has the size
    // the open leads to.
    p->transform().SetLocalScale({0, 0, 0});
    p->AnimationOpen(Note("open init"), Note("open start"), Note("open done"));
    EXPECT_TRUE(p->IsAnimating());
    Seconds(0.1f);
    // The close begins at 0.1 s and lasts 0.25 s, so it ends at 0.35 s: the panel is busy at 0.3 s
    // and free at 0.4 s. The final wait runs past 0.5 s, when the open would have ended, and the
    // log shows that its done callback never came.
    p->AnimationClose(Note("close init"), Note("close start"), Note("close done"));
    Seconds(0.2f);
    EXPECT_TRUE(p->IsAnimating());
    Seconds(0.1f);
    EXPECT_FALSE(p->IsAnimating());
    EXPECT_EQ(ScaleOf(p), 0);
    Seconds(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"open init", "open start", "close init", "close start", "close done"}));
}

TEST_F(AnimatedWidgetsTest, AMenuOpensOnRealTimeWhileTheGameIsPaused) {
    AnimationOpenClose* p = Panel("Pause", 0.3f, 0.3f);
    // Set for the open alone. The close keeps scaled time, which stands still at a time scale of
    // 0, so it stays busy without shrinking and its callback is not logged.
    p->AnimOpen.IgnoreTimeScale = true;
    p->transform().SetLocalScale({0, 0, 0});
    rt.time().timeScale = 0;
    p->AnimationOpen({}, {}, Note("open done"));
    Seconds(0.4f);
    EXPECT_EQ(ScaleOf(p), 1);
    EXPECT_EQ(log, std::vector<std::string>{"open done"});
    p->AnimationClose({}, {}, Note("close done"));
    Seconds(1);
    EXPECT_EQ(ScaleOf(p), 1) << "a close on scaled time waits for the game";
    EXPECT_TRUE(p->IsAnimating());
}

TEST_F(AnimatedWidgetsTest, AButtonCloseHidesThePanelOnlyOnceTheCloseHasRun) {
    AnimationOpenClose* p = Panel("Notice", 0.2f, 0.2f);
    // Delay and duration add up to 0.3 s. The panel is still active at 0.25 s and hidden at 0.35
    // s, so the hiding waits for the whole close and not just for its delay.
    p->AnimClose.StartDelay = 0.1f;
    p->ButtonAnimationClose();
    Seconds(0.25f);
    EXPECT_TRUE(p->gameObject().activeSelf());
    Seconds(0.1f);
    EXPECT_FALSE(p->gameObject().activeSelf());
    p->ButtonAnimationOpen();
    // Active at once: the object has to be on before the open can be seen growing.
    EXPECT_TRUE(p->gameObject().activeSelf());
    Seconds(0.25f);
    EXPECT_EQ(ScaleOf(p), 1);
}

TEST_F(AnimatedWidgetsTest, APopUpHidesWhenItsFirstPanelHasClosed) {
    GameObject* popUpObject = GameObject::Create("PopUp", nullptr, false);
    auto* popUp = popUpObject->AddComponent<OpenClosePopUp>();
    AnimationOpenClose* frame = Panel("Frame", 0.1f, 0.2f, popUpObject);
    AnimationOpenClose* body = Panel("Body", 0.1f, 0.5f, popUpObject);
    // Shows that OpenMenu also activates a panel that was left hidden.
    frame->gameObject().SetActive(false);
    // The order decides when the pop-up hides, because it waits for the first entry. The frame
    // closes in 0.2 s and the body in 0.5 s, so the pop-up is still there at 0.15 s and gone at
    // 0.25 s.
    popUp->anims = {frame, body};

    popUp->OpenMenu();
    EXPECT_TRUE(popUpObject->activeInHierarchy());
    EXPECT_TRUE(frame->gameObject().activeSelf());
    Seconds(0.2f);
    EXPECT_EQ(ScaleOf(body), 1);

    popUp->CloseMenu();
    Seconds(0.15f);
    EXPECT_TRUE(popUpObject->activeSelf());
    Seconds(0.1f);
    EXPECT_FALSE(popUpObject->activeSelf());
    EXPECT_FALSE(frame->gameObject().activeSelf());
    EXPECT_FALSE(body->gameObject().activeSelf()) << "hidden although its own close had not ended";
}

TEST_F(AnimatedWidgetsTest, NothingOfAnOpenRunsOnceItsPanelIsDestroyed) {
    AnimationOpenClose* p = Panel("Doomed", 0.3f, 0.3f);
    // The init callback runs within the call itself, while start waits for this delay. Destroying
    // the panel right after the call therefore falls between the two, and init is the sole entry
    // in the log.
    p->AnimOpen.StartDelay = 0.1f;
    p->AnimationOpen(Note("init"), Note("start"), Note("done"));
    Destroy(&p->gameObject());
    Seconds(1);
    EXPECT_EQ(log, std::vector<std::string>{"init"});
    EXPECT_TRUE(errors.empty());
}

class PressTest : public AnimatedWidgetsTest {
protected:
    PressTest() {
        // The silent device is opened before the AudioManager is first asked for, so its sources
        // have an audio system to play through.
        rt.Service<AudioSystem>().OpenSilent();
        audio = AudioManager::Instance();
        // 800 samples at 8000 a second last 0.1 s. That is long enough to be heard playing a few
        // frames after a click, and over well before a later test step could mistake it for a new
        // one.
        audio->ListAudioData() = {
            {"click", std::make_shared<AudioClip>("click", std::vector<std::int16_t>(800, 1000), 1, 8000)}};
        GameObject* go = GameObject::Create("Play", &MakeCanvas()->gameObject(), false);
        // A 200 by 80 button around the middle of the canvas. The tests press at 640, 360, and
        // that point has to stay inside it.
        go->AddComponent<ui::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {200, 80});
        go->AddComponent<ui::Image>();
        // The button and the press animation are separate components on one object: one counts
        // clicks and plays the sound, the other changes the size. A single press reaches both.
        button = go->AddComponent<ButtonWithSound>();
        button->AudioName = "click";
        button->onClick.Add([this] { ++clicks; });
        press = go->AddComponent<AnimationClickDownAndUp>();
        press->targetGameObject = go;
        press->ShrinkAndGrow();
        go->SetActive(true);
    }
    bool Sounding() const { return audio->AudioSourceSFX()->isPlaying(); }

    AudioManager* audio = nullptr;
    ButtonWithSound* button = nullptr;
    AnimationClickDownAndUp* press = nullptr;
    int clicks = 0;
};

TEST_F(PressTest, AQuickPressCutsTheShrinkAndGrowsBackFromWhereItWas) {
    // The press's tween takes its first step two frames on (its start is a delayed call).
    Press({640, 360});
    Frame();
    Frame();
    const float shrunk = ScaleOf(press);
    EXPECT_LT(shrunk, 1);
    // Together with the check above, this proves the shrink was caught halfway: it has begun but
    // has not finished.
    EXPECT_GT(shrunk, 0.75f) << "cut short before the shrink ended";
    Release({640, 360});
    Frame();
    // Exact equality holds because the release stops the shrink at once while the growth has not
    // taken its first step yet. Two frames later the size has to be larger.
    EXPECT_EQ(ScaleOf(press), shrunk) << "the shrink stopped where it was";
    Frame();
    Frame();
    EXPECT_GT(ScaleOf(press), shrunk);
    EXPECT_TRUE(Sounding()) << "the click plays its sound";
    Seconds(0.2f);
    EXPECT_EQ(ScaleOf(press), 1);
    EXPECT_EQ(clicks, 1);

    // Other buttons of the mouse are not a press.
    ui::PointerEventData right;
    // The event goes straight to the handler, so the check is about the animation's own test of
    // the button and not about the pointer routing.
    right.button = 1;
    press->OnPointerDown(right);
    Seconds(0.2f);
    EXPECT_EQ(ScaleOf(press), 1);
}

TEST_F(PressTest, AButtonThatCannotBePressedNeitherClicksNorSoundsNorShrinks) {
    // One call governs both parts: the button stops taking clicks and the press animation is
    // disabled, and passing true brings both back.
    button->SetIsInteractableAndAnimated(false);
    EXPECT_FALSE(button->IsInteractableAndAnimated());
    EXPECT_FALSE(press->enabled());
    Press({640, 360});
    // Waits long enough for a shrink to show, so a size of 1 means that none ran, not that it was
    // still to start.
    Seconds(0.2f);
    EXPECT_EQ(ScaleOf(press), 1);
    Release({640, 360});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(Sounding());
    button->SetIsInteractableAndAnimated(true);
    EXPECT_TRUE(press->enabled());
    // Cleared after the button works again, so the silence that follows comes from the missing
    // name and not from the disabled state.
    button->AudioName.clear();
    Click({640, 360});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Sounding()) << "a button without a clip name is silent";
}

class WaypointTest : public AnimatedWidgetsTest {
protected:
    Transform* Stop(Vector3 p, float yaw) {
        GameObject* go = GameObject::Create("Stop");
        go->transform().SetPosition(p);
        go->transform().SetRotation(math::Euler(0, yaw, 0));
        return &go->transform();
    }
    TweenWaypointMovement* Mover(std::vector<Waypoint> stops) {
        GameObject* go = GameObject::Create("Boat", nullptr, false);
        auto* m = go->AddComponent<TweenWaypointMovement>();
        // The stops must be set before activation, because that is when the mover jumps to the
        // first one and starts its first leg.
        m->waypoints = std::move(stops);
        go->SetActive(true);
        return m;
    }
    static float Yaw(const Component* c) { return c->transform().eulerAngles().y; }
};

TEST_F(WaypointTest, LegsRunRoundTheLoopAndRestartFromTheFirstStop) {
    Transform* a = Stop({0, 0, 0}, 0);
    Transform* b = Stop({10, 0, 0}, 90);
    // An entry describes the leg that leaves its stop: the first takes 1 s and turns, the second
    // takes 0.5 s and does not.
    TweenWaypointMovement* m = Mover({{a, true, 1, TweenEase::Linear}, {b, false, 0.5f, TweenEase::Linear}});
    EXPECT_EQ(m->transform().position(), a->position());
    Seconds(0.5f);
    EXPECT_NEAR(m->transform().position().x, 5, 0.2f);
    EXPECT_NEAR(Yaw(m), 45, 2);
    // 1.05 s in total, just past the first leg, so the index has moved to 1 and the yaw has
    // reached the second stop's 90 degrees.
    Seconds(0.55f);
    EXPECT_EQ(m->currWaypointIdx(), 1);
    EXPECT_NEAR(Yaw(m), 90, 1e-2);
    // 1.25 s in total is 0.25 s into a leg of 0.5 s, halfway back, so x is near 5 again. The yaw
    // stays at 90 although the stop ahead faces 0.
    Seconds(0.2f);
    EXPECT_NEAR(m->transform().position().x, 5, 0.4f) << "the second leg has its own duration";
    EXPECT_NEAR(Yaw(m), 90, 1e-2) << "and does not turn";
    Seconds(0.3f);
    EXPECT_EQ(m->currWaypointIdx(), 0);

    Seconds(0.5f);
    // Switched off partway through a leg. The mover stays where it is, and switching it on again
    // does not resume the leg but starts over at the first stop.
    m->gameObject().SetActive(false);
    const Vector3 stopped = m->transform().position();
    Seconds(1);
    EXPECT_EQ(m->transform().position(), stopped);
    m->gameObject().SetActive(true);
    EXPECT_EQ(m->transform().position(), a->position());
    EXPECT_EQ(m->currWaypointIdx(), 0);
}

TEST_F(WaypointTest, ALoopOfOneStopKeepsReturningToIt) {
    Transform* a = Stop({3, 0, 0}, 0);
    TweenWaypointMovement* m = Mover({{a, true, 0.5f, TweenEase::InOutSine}});
    // Two and a half legs of 0.5 s, so the check falls in the middle of one and not at a turn.
    Seconds(1.25f);
    EXPECT_EQ(m->transform().position(), a->position());
    EXPECT_EQ(m->currWaypointIdx(), 0);
    EXPECT_TRUE(tween::IsTweening(&m->gameObject())) << "a leg from the stop to itself runs";
    // Pushed off its stop, the mover is back within a frame, because the running leg sets the
    // position outright and does not add to it.
    m->transform().SetPosition({0, 0, 0});
    Frame();
    EXPECT_EQ(m->transform().position(), a->position());
}

}  // namespace
