/*
 * Runs timelines and cameras on a fixed clock and checks what they do to the scene. A
 * PlayableDirector plays a TimelineAsset whose tracks switch objects on, move them, send signals
 * or enable virtual cameras, and a CameraBrain follows the winning camera. Directors sit on
 * inactive objects until asset and bindings are set, because activating the object starts
 * playback. The signal listeners need their director pointer before the first signal arrives.
 */
#include "engine/animation/CameraBrain.hpp"
#include "engine/animation/PlayableDirector.hpp"
#include "engine/animation/VirtualCamera.hpp"
#include "engine/scene/Runtime.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace kv;

namespace {

struct SignalProbe : Component {
    std::vector<std::pair<std::string, double>> heard;
    PlayableDirector* director = nullptr;
    // Stores the director's time along with the name, so a test can check when a signal came as
    // well as that it came.
    void OnAnimationEvent(std::string_view name) override { heard.emplace_back(name, director->time()); }
};

class TimelineTest : public ::testing::Test {
protected:
    void Run(float seconds, float step = 0.125f) {
        for (float t = 0; t < seconds - 1e-4f; t += step) rt.Frame(step);
    }
    Runtime rt{9};
};

TEST_F(TimelineTest, SignalsActivationAndMovesFollowTheClock) {
    auto asset = std::make_shared<TimelineAsset>("intro");
    // The clip's second number is its end, not its length: the bubble is on at 0.75 s and off
    // again at 1.25 s.
    asset->AddTrack(TrackKind::Activation, "bubble").Clip(0.5f, 1.0f).postPlayback = PostPlayback::Revert;
    asset->AddTrack(TrackKind::Transform, "walker").Pose(0, {0, 0, 0}, {0, 0, 0}).Pose(2, {4, 0, 0}, {0, 90, 0});
    asset->AddTrack(TrackKind::Signal, "")
        .Signal(0, "Begin")
        .Signal(1.5f, "StartBossFight")
        .Signal(2, "FinalCutsceneFinished");

    GameObject* bubble = GameObject::Create("bubble");
    bubble->SetActive(false);
    GameObject* walker = GameObject::Create("walker");
    GameObject* timeline = GameObject::Create("timeline", nullptr, false);
    auto* director = timeline->AddComponent<PlayableDirector>();
    auto* probe = timeline->AddComponent<SignalProbe>();
    probe->director = director;
    director->asset = asset;
    director->SetBinding("bubble", bubble);
    director->SetBinding("walker", walker);
    int stops = 0;
    director->stopped.Add([&] { ++stops; });
    timeline->SetActive(true);
    EXPECT_TRUE(director->isPlaying());
    // No fixed duration is set here, so the length comes from the content: the last pose and the
    // last signal both lie at 2 s.
    EXPECT_DOUBLE_EQ(director->duration(), 2.0);

    Run(0.25f);
    ASSERT_EQ(probe->heard.size(), 1u);
    EXPECT_EQ(probe->heard[0].first, "Begin");
    Run(0.5f);
    EXPECT_TRUE(bubble->activeSelf());
    // The clock is at 0.75 s of a two-second move to x = 4, so 4 * 0.75 / 2 = 1.5.
    EXPECT_NEAR(walker->transform().position().x, 1.5f, 0.01f);
    Run(0.5f);
    EXPECT_FALSE(bubble->activeSelf());
    ASSERT_EQ(probe->heard.size(), 1u);
    Run(0.5f);
    ASSERT_EQ(probe->heard.size(), 2u);
    EXPECT_EQ(probe->heard[1].first, "StartBossFight");
    // A signal is sent on a frame, not between frames, so its time may be off by up to one step of
    // 0.125 s.
    EXPECT_NEAR(probe->heard[1].second, 1.5, 0.13);
    EXPECT_EQ(stops, 0);
    // Runs to 2.25 s, past the end. The signal placed exactly at the end must still be sent, the
    // walker must rest on its last pose, and stopped must be raised once.
    Run(0.5f);
    ASSERT_EQ(probe->heard.size(), 3u);
    EXPECT_EQ(probe->heard[2].first, "FinalCutsceneFinished");
    EXPECT_FLOAT_EQ(walker->transform().position().x, 4);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(director->isPlaying());
    Run(1.0f);
    EXPECT_EQ(probe->heard.size(), 3u);
}

TEST_F(TimelineTest, LoopingTimelineRaisesEachSignalOncePerLap) {
    auto asset = std::make_shared<TimelineAsset>("loop");
    asset->AddTrack(TrackKind::Signal, "receiver").Signal(0.25f, "Tick");
    // Makes a lap last 1 s although the only signal lies at 0.25 s, so the 3 s below hold three
    // laps.
    asset->fixedDuration = 1;
    GameObject* receiver = GameObject::Create("receiver");
    auto* probe = receiver->AddComponent<SignalProbe>();
    GameObject* timeline = GameObject::Create("timeline", nullptr, false);
    auto* director = timeline->AddComponent<PlayableDirector>();
    probe->director = director;
    director->asset = asset;
    director->wrap = DirectorWrap::Loop;
    director->SetBinding("receiver", receiver);
    timeline->SetActive(true);
    Run(3.0f);
    EXPECT_EQ(probe->heard.size(), 3u);
    director->Pause();
    Run(1.0f);
    EXPECT_EQ(probe->heard.size(), 3u);
}

class BrainTest : public TimelineTest {
protected:
    VirtualCamera* MakeCamera(const char* name, Vector3 at, int priority, float fov) {
        // The object is active from the start, so a camera competes as soon as it is made unless
        // the test disables it.
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        auto* cam = go->AddComponent<VirtualCamera>();
        cam->priority = priority;
        cam->fieldOfView = fov;
        return cam;
    }
};

TEST_F(BrainTest, HighestPriorityWinsAndSwitchingBlendsWithEaseInOut) {
    GameObject* eye = GameObject::Create("MainCamera");
    auto* brain = eye->AddComponent<CameraBrain>();
    brain->blendTime = 1;
    VirtualCamera* player = MakeCamera("follow", {0, 1.6f, 0}, 10, 60);
    VirtualCamera* desk = MakeCamera("desk", {4, 1.6f, 0}, 10, 40);
    // Off before the first frame, so that enabling it later makes it the most recent of two
    // cameras with equal priority.
    desk->SetEnabled(false);
    rt.Frame(0.125f);
    EXPECT_EQ(brain->liveCamera(), player);
    EXPECT_FLOAT_EQ(eye->transform().position().x, 0);  // the first camera cuts in

    desk->SetEnabled(true);  // same priority, enabled last: it wins
    Run(0.5f);
    EXPECT_EQ(brain->liveCamera(), desk);
    EXPECT_TRUE(brain->isBlending());
    // The frame that switches cameras counts towards the blend: 0.5 s of 1 s is the midpoint, so x
    // is (0 + 4) / 2 = 2 and the field of view (60 + 40) / 2 = 50.
    EXPECT_NEAR(eye->transform().position().x, 2.0f, 0.01f);
    EXPECT_NEAR(brain->fieldOfView(), 50.0f, 0.1f);
    Run(0.25f);
    EXPECT_GT(eye->transform().position().x, 3.0f);  // easing: past three quarters of the way
    Run(0.5f);
    EXPECT_FALSE(brain->isBlending());
    EXPECT_FLOAT_EQ(eye->transform().position().x, 4);

    // A higher priority takes over even from a later one; a blend time of 0 cuts.
    brain->blendTime = 0;
    player->priority = 20;
    rt.Frame(0.125f);
    EXPECT_EQ(brain->liveCamera(), player);
    EXPECT_FLOAT_EQ(eye->transform().position().x, 0);
    EXPECT_FLOAT_EQ(brain->fieldOfView(), 60);
}

TEST_F(BrainTest, CameraTrackSwitchesItsCameraOnForItsClip) {
    GameObject* eye = GameObject::Create("MainCamera");
    auto* brain = eye->AddComponent<CameraBrain>();
    brain->blendTime = 0;
    MakeCamera("follow", {0, 1.6f, 0}, 10, 60);
    VirtualCamera* shot = MakeCamera("shot", {9, 3, 0}, 10, 35);
    // Both cameras have priority 10, so the shot must start disabled: the track takes the view by
    // enabling it last and gives it back by disabling it.
    shot->SetEnabled(false);
    auto asset = std::make_shared<TimelineAsset>("cutscene");
    asset->AddTrack(TrackKind::Camera, "cameras").Clip(0.25f, 1.0f, "shot");
    asset->fixedDuration = 1.5f;
    GameObject* timeline = GameObject::Create("timeline", nullptr, false);
    auto* director = timeline->AddComponent<PlayableDirector>();
    director->asset = asset;
    // The clip names its camera "shot" and the director finds the object through this binding.
    director->SetBinding("shot", &shot->gameObject());
    timeline->SetActive(true);
    rt.Frame(0.125f);
    EXPECT_FALSE(shot->enabled());
    Run(0.25f);
    EXPECT_TRUE(shot->enabled());
    EXPECT_EQ(brain->liveCamera(), shot);
    EXPECT_FLOAT_EQ(eye->transform().position().x, 9);
    // Runs to 1.625 s, past the clip's end at 1 s and the timeline's at 1.5 s, so the view is back
    // on the follow camera.
    Run(1.25f);
    EXPECT_FALSE(director->isPlaying());
    EXPECT_FALSE(shot->enabled());
    EXPECT_FLOAT_EQ(eye->transform().position().x, 0);
}

// A chapter script that starts the next cutscene from a signal of the one playing.
struct NextCutscene : Component {
    PlayableDirector* director = nullptr;
    TimelineAssetRef next;
    int heard = 0;
    void OnAnimationEvent(std::string_view) override {
        ++heard;
        if (!next) return;
        // Assigning releases the director's handle on the timeline whose signal is being delivered
        // right now. The move also empties next, so later signals are counted but swap nothing.
        director->asset = std::move(next);
        director->Play();
    }
};

TEST_F(TimelineTest, SignalThatSwapsTheTimelineEndsTheOldOnesWalk) {
    auto first = std::make_shared<TimelineAsset>("first");
    // Both signals fall due on the same frame. The first one replaces the asset, so the walk over
    // the old track has to stop before "AlsoDue".
    first->AddTrack(TrackKind::Signal, "").Signal(0.5f, "Next").Signal(0.5f, "AlsoDue");
    auto second = std::make_shared<TimelineAsset>("second");
    second->AddTrack(TrackKind::Signal, "").Signal(1.0f, "SecondDone");
    GameObject* timeline = GameObject::Create("timeline", nullptr, false);
    auto* director = timeline->AddComponent<PlayableDirector>();
    auto* script = timeline->AddComponent<NextCutscene>();
    script->director = director;
    script->next = second;
    director->asset = std::move(first);  // the director holds the only handle
    // Leaves the script's next as the only handle on the second timeline, until the swap passes it
    // to the director.
    second.reset();
    timeline->SetActive(true);
    Run(0.75f);
    EXPECT_EQ(script->heard, 1);  // the old timeline's later signal is not sent
    EXPECT_EQ(director->asset->name, "second");
    EXPECT_TRUE(director->isPlaying());
    // The second timeline began at about 0.5 s on its own clock of 0, so another second carries it
    // past its signal at 1 s.
    Run(1.0f);
    EXPECT_EQ(script->heard, 2);
}

}  // namespace
