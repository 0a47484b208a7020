/*
 * Runs the game clock through whole days and records what it raises, plays, saves and lights.
 * `Clock` builds a clock at a chosen hour with listeners that append to `events`, and `Frames`
 * moves time on; a frame of 0 seconds makes the clock react to an hour set by hand without
 * advancing it. The hour decides the phase, and a change of phase raises the events, swaps the
 * music and, at nightfall, saves the game. The remaining tests check the sun, the sky, the clock
 * text and the street lamps against the hour.
 */
#include "TestSaveFolder.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/scene/Transform.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/DayNightManager.hpp"
#include "game/core/EnvironmentScript.hpp"
#include "game/core/TimeDisplay.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/save/SaveSystem.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kv;
using namespace kav;

namespace {

class DayNightManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt.Service<AudioSystem>().OpenSilent();
        auto* audio = AudioManager::Instance();
        // The clock asks for its music by these two names, so both rows must exist before a clock
        // starts.
        for (const char* name : {"bgm", "nightambience"})
            audio->ListAudioData().push_back(
                {name, std::make_shared<AudioClip>(name, std::vector<std::int16_t>(8000, 500), 1, 8000), SoundType::BGM,
                 1});
    }
    // A clock at the given hour whose events are written down in order.
    DayNightManager* Clock(float hour) {
        // Built inactive and switched on last, so that the light, preset, hour and listeners are
        // in place when the clock starts. Otherwise its first events would go unrecorded.
        GameObject* go = GameObject::Create("Clock", nullptr, false);
        GameObject* sun = GameObject::Create("Sun", go);
        auto* clock = go->AddComponent<DayNightManager>();
        clock->directionalLight = sun->AddComponent<Light>();
        clock->directionalLight->type = LightType::Directional;
        auto preset = std::make_shared<DayNightLightningPreset>();
        // Runs from black to white over the day, so each colour channel equals the fraction of the
        // day that has passed.
        preset->ambientSkyColor = Gradient::Between(Color(0, 0, 0), Color(1, 1, 1));
        clock->lightPreset = preset;
        clock->timeOfDay = hour;
        clock->OnDayStartEvent.Add([this] { events.push_back("day"); });
        clock->OnNightStartEvent.Add([this] { events.push_back("night"); });
        clock->OnMidnightStartEvent.Add([this] { events.push_back("midnight"); });
        clock->OnMidnightDoneEvent.Add([this] { events.push_back("midnight done"); });
        clock->timeChanged.Add([this](int, int, float) { ++ticks; });
        go->SetActive(true);
        return clock;
    }
    // Runs whole frames of the given game seconds each.
    void Frames(int n, float seconds = 1.0f / 60) {
        for (int i = 0; i < n; ++i) rt.Frame(seconds);
    }
    std::string Music() const {
        // No clip has been set until some music is played, and that reads as an empty name.
        const auto& clip = AudioManager::Instance()->AudioSourceBGM()->clip;
        return clip ? clip->name() : "";
    }

    // Members are destroyed in reverse order, so the folder outlives the runtime that writes into
    // it.
    TestSaveFolder folder;  // for the nights that save
    Runtime rt{11};
    std::vector<std::string> events;
    int ticks = 0;
};

TEST_F(DayNightManagerTest, StartRaisesThePhaseOfItsHourAndPlaysItsTrack) {
    struct Case {
        float hour;
        std::vector<std::string> events;
        const char* music;
    };
    // A night start also reports which side of the midnight window it is on: 01:00 lies inside,
    // while 18:30 and 03:00 lie outside and raise "midnight done". A day start raises the day
    // event alone.
    const std::vector<Case> cases{
        {9, {"day"}, "bgm"},
        {6, {"day"}, "bgm"},  // day begins on its hour
        {18.5f, {"night", "midnight done"}, "nightambience"},
        {3, {"night", "midnight done"}, "nightambience"},
        {1, {"night", "midnight"}, "nightambience"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hour);
        events.clear();
        DayNightManager* clock = Clock(c.hour);
        Frames(1);
        EXPECT_EQ(events, c.events);
        // Half a second at 60 frames a second, enough for the old track to fade out and the new
        // one to be set.
        Frames(30);  // a change of track fades across
        EXPECT_EQ(Music(), c.music);
        EXPECT_EQ(clock->IsNight(), c.music == std::string("nightambience"));
        // The old clock must be gone before the next case, or its listeners would write into the
        // same list; the frame after it lets the destruction take effect.
        Destroy(&clock->gameObject());
        Frames(1);
    }
}

TEST_F(DayNightManagerTest, HoursPassWithScaledTimeAndTheEdgesRaiseTheirEvents) {
    DayNightManager* clock = Clock(17.5f);
    clock->realLifeSecondsTo1InGameMinute = 1.0f / 60;  // a game hour a second
    Frames(1);
    ASSERT_EQ(events, std::vector<std::string>{"day"});
    Frames(60);  // 18:30: night
    // The tolerance covers one frame, which is 1/60 of an hour or about 0.017.
    EXPECT_NEAR(clock->timeOfDay, 18.5f, 0.02f);
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"day", "night"}));
    EXPECT_TRUE(clock->IsNight());

    // Past midnight the clock wraps into the same night; the window opens and closes inside it.
    events.clear();
    Frames(6 * 60);  // to 00:30
    EXPECT_LT(clock->timeOfDay, 1.0f);
    EXPECT_EQ(events, std::vector<std::string>{"midnight"});
    EXPECT_EQ(Music(), "nightambience");
    Frames(2 * 60);  // 02:30
    EXPECT_EQ(events, (std::vector<std::string>{"midnight", "midnight done"}));
    Frames(4 * 60);  // 06:30
    // Six, two and four game hours pass in turn, and the list holds each edge once: nothing is
    // raised again while a phase merely continues.
    EXPECT_EQ(events, (std::vector<std::string>{"midnight", "midnight done", "day"}));
    EXPECT_EQ(Music(), "bgm");

    // Standing still at time scale 0, the clock still tells the time every frame.
    rt.time().timeScale = 0;
    const float at = clock->timeOfDay;
    ticks = 0;
    Frames(30);
    // Compared exactly, because a stopped clock must not drift at all, while `timeChanged` still
    // fires once in each of the 30 frames.
    EXPECT_EQ(clock->timeOfDay, at);
    EXPECT_EQ(ticks, 30);
}

TEST_F(DayNightManagerTest, TheWrapStaysInTheNightAndSetHoursAreWrapped) {
    DayNightManager* clock = Clock(23.99f);
    Frames(1);
    events.clear();
    // A frame of 1/60 second is now 72/60 = 1.2 game minutes, or 0.02 hours, so 23.99 becomes
    // 24.01 and wraps to 0.01.
    clock->realLifeSecondsTo1InGameMinute = 1.0f / 72;
    Frames(1);  // plus 0.02 hours
    EXPECT_NEAR(clock->timeOfDay, 0.01f, 1e-3f);
    EXPECT_EQ(events, std::vector<std::string>{"midnight"});  // no second night start

    events.clear();
    clock->timeOfDay = -1;  // set by other code: wrapped by the next frame
    // A frame of no length, so any movement of the clock comes from wrapping alone: -1 becomes 23.
    Frames(1, 0);
    EXPECT_NEAR(clock->timeOfDay, 23, 1e-4f);
    // The clock was at 0.01, inside the midnight window, and 23:00 is outside it but still night.
    // So the window closes and no night start is raised.
    EXPECT_EQ(events, std::vector<std::string>{"midnight done"});
    // 36 wraps to 12, which leaves the night and raises the day event.
    clock->timeOfDay = 12 + 24;
    Frames(1, 0);
    EXPECT_NEAR(clock->timeOfDay, 12, 1e-4f);
    EXPECT_EQ(events, (std::vector<std::string>{"midnight done", "day"}));

    // Setting a phase raises its event even when it does not change.
    events.clear();
    clock->SetIsNight(false);
    clock->SetIsMidnight(false);
    EXPECT_EQ(events, (std::vector<std::string>{"day", "midnight done"}));
}

TEST_F(DayNightManagerTest, AFightThatOwnsTheMusicKeepsItButTheNightStillSavesBothFiles) {
    SaveSystem& saves = rt.Service<SaveSystem>();
    saves.Configure(folder);
    SaveLoadDataManager* save = SaveLoadDataManager::Instance();
    Frames(1);  // a new player's record
    // The clock takes the café's music flag into account, so a café with loading finished and the
    // override set is needed here.
    auto* cafe = GameObject::Create("Cafe")->AddComponent<GameManager>();
    cafe->IsFinishLoading = true;
    cafe->isBGMOverriden = true;
    // An unusual amount, so the files read back below can be matched to this record.
    save->SetMoney(4321, false);

    DayNightManager* clock = Clock(9);
    Frames(1);
    // Waits before looking for the file; otherwise its absence could just mean that a write was
    // still queued.
    saves.WaitForPendingWrites(SaveSystem::kWaitMs);
    EXPECT_EQ(events, std::vector<std::string>{"day"});
    EXPECT_FALSE(saves.Load(SaveLoadDataManager::PLAYER_FILE2_NAME));  // a day start does not save

    clock->timeOfDay = 20;
    Frames(30);
    saves.WaitForPendingWrites(SaveSystem::kWaitMs);
    EXPECT_EQ(events, (std::vector<std::string>{"day", "night"}));
    // Neither the day nor the night start may touch the music, so no clip was ever set.
    EXPECT_EQ(Music(), "");
    for (std::string_view file : {SaveLoadDataManager::PLAYER_FILE_NAME, SaveLoadDataManager::PLAYER_FILE2_NAME}) {
        const auto record = saves.Load(file);
        // Asserted because the next line reads through the record.
        ASSERT_TRUE(record) << file;
        EXPECT_EQ(record->Money, 4321) << file;
    }
}

TEST_F(DayNightManagerTest, TheSunArcsAndTheSkyBlendsByTheHour) {
    DayNightManager* clock = Clock(12);
    Frames(1);
    struct Case {
        float hour, pitch, sky;
    };
    // Sky: night to 05:00, rising to day by 07:00, day to 17:00, night from 19:00.
    for (Case c : {Case{5.5f, 0, 0.75f}, Case{12, 90, 0}, Case{17, 165, 0}, Case{18, 180, 0.5f}, Case{19, 180, 1},
                   Case{2, 0, 1}}) {
        SCOPED_TRACE(c.hour);
        clock->timeOfDay = c.hour;
        // The argument is the fraction of the day, so 12:00 is passed as 0.5.
        clock->UpdateLightning(c.hour / 24);
        EXPECT_NEAR(clock->DayNightSkyboxMatValue(), c.sky, 1e-5f);
        EXPECT_NEAR(rt.Service<RenderSettings>().skyboxBlend, c.sky, 1e-5f);
        // This field keeps the unlimited angle, so at 02:00 it is -60 although the light itself
        // stays at 0.
        EXPECT_NEAR(clock->directionalLightRot.x, c.hour * 15 - 90, 1e-3f);
        // Directions are compared instead of angles, since different Euler angles can describe the
        // same rotation. Yaw and roll are fixed; the hour changes the pitch alone.
        const Vector3 forward = clock->directionalLight->transform().forward();
        const Vector3 expected = Quaternion(math::Euler(c.pitch, -47.651f, -20.793f)) * math::Forward;
        EXPECT_NEAR(glm::distance(forward, expected), 0, 1e-4f);
    }
    // The ambient sky follows the preset through the day.
    clock->UpdateLightning(0.5f);
    EXPECT_NEAR(rt.Service<RenderSettings>().ambientSky.g, 0.5f, 1e-5f);
}

TEST_F(DayNightManagerTest, TheClockTextAndTheStreetLightsFollowTheClock) {
    // The street stays inactive until the clock has been made, so its components start with a
    // clock to follow.
    GameObject* street = GameObject::Create("Street", nullptr, false);
    auto* display = street->AddComponent<TimeDisplay>();
    display->text = GameObject::Create("Text", street)->AddComponent<ui::Text>();
    auto* lights = street->AddComponent<EnvironmentScript>();
    GameObject* lamp = GameObject::Create("Lamp", street);
    lights->streetLights.push_back(lamp);
    DayNightManager* clock = Clock(9);
    street->SetActive(true);
    Frames(1);
    EXPECT_EQ(display->text->text(), "09:00");
    EXPECT_FALSE(lamp->activeSelf());
    // 0.999 of an hour is 59.94 minutes. Minutes are cut off and not rounded, so the text stays at
    // 23:59 and does not reach 60.
    clock->timeOfDay = 23.999f;
    Frames(1, 0);
    EXPECT_EQ(display->text->text(), "23:59");
    EXPECT_TRUE(lamp->activeSelf());
    // 0.085 of an hour is 5.1 minutes, which also checks the leading zero. By this hour the lamp
    // must be off again.
    clock->timeOfDay = 7.085f;
    Frames(1, 0);
    EXPECT_EQ(display->text->text(), "07:05");
    EXPECT_FALSE(lamp->activeSelf());
}

}  // namespace
