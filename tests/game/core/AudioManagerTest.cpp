/*
 * Checks the audio manager against a small table of generated clips on a silently opened audio
 * system. A name is looked up in the table, effects go to one source and music to another, and
 * levels are read back from the mixer in decibels. Fades and pauses move on with the frames that
 * `Play` runs, so the tests step time and look between steps. The last test runs a second runtime
 * to connect the manager to the save manager's switches.
 */
#include "TestSaveFolder.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "game/core/AudioManager.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/save/SaveSystem.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace kv;
using namespace kav;

namespace {

constexpr int kRate = 8000;

// Makes a mono clip of constant samples. Its length is samples divided by rate, so 0.5 seconds is
// 4000 samples.
AudioClipRef Clip(const std::string& name, float seconds) {
    return std::make_shared<AudioClip>(name, std::vector<std::int16_t>(std::size_t(seconds * kRate), 1000), 1, kRate);
}

class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Keeps every message above or below Info level, so a test can demand silence as well as
        // an exact warning.
        rt.SetLogSink([this](LogLevel level, std::string_view m) {
            if (level != LogLevel::Info) warnings.emplace_back(m);
        });
        rt.Service<AudioSystem>().OpenSilent();
        audio = AudioManager::Instance();
        audio->ListAudioData() = {
            {"cash", Clip("cash", 0.5f), SoundType::SFX, 0.8f},
            {"jingle", Clip("jingle", 1.0f), SoundType::SFX, 1},
            {"drumRoll", Clip("drumRoll", 2.0f), SoundType::SFX, 1},
            {"silent", nullptr, SoundType::SFX, 1},
            {"day", Clip("day", 20), SoundType::BGM, 0.7f},
            {"fight", Clip("fight", 20), SoundType::BGM, 0.6f},
            {"win", Clip("win", 20), SoundType::BGM, 0.5f},
        };
        rt.Frame(kStep);
    }
    void Play(float seconds) {
        // Rounds to the nearest frame count, because the float division can land just under a
        // whole number and a plain cast would then lose a frame.
        for (int i = 0; i < int(std::lround(seconds / kStep)); ++i) rt.Frame(kStep);
    }
    float Mixer(std::string_view parameter) const {
        // Starts at 1, a level no test expects, so a parameter that was not read cannot pass as a
        // real result.
        float db = 1;
        EXPECT_TRUE(audio->AudioMixer()->GetFloat(std::string(parameter), db));
        return db;
    }
    const AudioClip* Music() const { return audio->AudioSourceBGM()->clip.get(); }
    const AudioClip* Row(const char* name) const { return audio->GetAudioData(name)->SoundClip.get(); }

    static constexpr float kStep = 1.0f / 100;
    Runtime rt{7};
    AudioManager* audio = nullptr;
    std::vector<std::string> warnings;
};

// Names must match exactly, including case and spaces. The row "silent" exists but has no clip and
// is skipped in the same quiet way.
TEST_F(AudioManagerTest, ANameOutsideTheTableOrWithoutAClipPlaysNothing) {
    for (const char* name : {"Cash", "cash ", "", "nothing", "silent"}) {
        SCOPED_TRACE(name);
        audio->PlayAudio(name);
        audio->PlayAudio(name, true);
        EXPECT_FALSE(audio->AudioSourceSFX()->isPlaying());
        EXPECT_FALSE(audio->AudioSourceBGM()->isPlaying());
        // A request that plays nothing must not pause the music either, as no effect would be
        // there to end the pause.
        EXPECT_FALSE(audio->isPausingBGM());
    }
    EXPECT_TRUE(warnings.empty());
    audio->PlayAudio("cash");
    EXPECT_TRUE(audio->AudioSourceSFX()->isPlaying());
    EXPECT_FALSE(audio->AudioSourceBGM()->isPlaying());

    // Asked to pause the music for a music row, it warns and plays nothing.
    audio->PlayAudio("day", true);
    EXPECT_FALSE(audio->AudioSourceBGM()->isPlaying());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "Audio clip with name day is a BGM type, please pass SFX only!");
}

TEST_F(AudioManagerTest, MusicStartsAtOnceThenFadesAcrossAndLeavesThePlayingTrackAlone) {
    // A level other than 0 shows that a fade returns to the level it found and not simply to full.
    audio->AudioMixer()->SetFloat("BGMVol", -12);
    audio->PlayAudio("day");
    EXPECT_EQ(Music(), Row("day"));
    EXPECT_TRUE(audio->AudioSourceBGM()->isPlaying());
    EXPECT_FLOAT_EQ(audio->AudioSourceBGM()->volume, 0.7f);
    EXPECT_EQ(Mixer("BGMVol"), -12);  // no fade from silence

    Play(1);
    const float into = audio->AudioSourceBGM()->time();
    audio->PlayAudio("day");
    // Asking for the track already playing changes neither its position nor the mixer.
    EXPECT_FLOAT_EQ(audio->AudioSourceBGM()->time(), into);  // not restarted
    Play(0.5f);
    EXPECT_EQ(Mixer("BGMVol"), -12);

    audio->PlayAudio("fight");
    // The change has two halves. After 0.2 seconds the old track is still fading out, after 0.4
    // the new one plays at a low level, and by 0.8 the mixer is back at -12.
    Play(0.2f);
    EXPECT_EQ(Music(), Row("day"));  // the old track fades out first
    EXPECT_LT(Mixer("BGMVol"), -12);
    EXPECT_GT(Mixer("BGMVol"), kSilentDecibels);
    Play(0.2f);
    EXPECT_EQ(Music(), Row("fight"));
    EXPECT_FLOAT_EQ(audio->AudioSourceBGM()->volume, 0.6f);
    EXPECT_LT(Mixer("BGMVol"), -40);
    Play(0.4f);
    EXPECT_EQ(Mixer("BGMVol"), -12);

    // Changed twice in a row, the music ends on the latest track at the level from before.
    audio->PlayAudio("win");
    // The next request arrives while this change is still running. The level to return to must
    // remain -12, not whatever the mixer holds at that moment.
    Play(0.1f);
    audio->PlayAudio("day");
    Play(0.5f);
    audio->PlayAudio("fight");
    Play(1);
    EXPECT_EQ(Music(), Row("fight"));
    EXPECT_EQ(Mixer("BGMVol"), -12);
}

TEST_F(AudioManagerTest, SwitchesSetTheMixerAndMutedMusicStillChangesTrack) {
    struct Case {
        float level, decibels;
    };
    // The level is limited to 0..1 and mapped in a straight line onto -80..0 decibels: 0.5 gives
    // -40, while 2 is treated as 1 and -0.5 as 0.
    for (Case c : {Case{1, 0}, Case{0.5f, -40}, Case{0, -80}, Case{2, 0}, Case{-0.5f, -80}}) {
        audio->SetVolume(AudioVolumeType::SFX, c.level);
        EXPECT_FLOAT_EQ(Mixer("SFXVol"), c.decibels) << c.level;
    }
    audio->SetIsMasterOn(false);
    EXPECT_EQ(Mixer("MasterVol"), -80);
    audio->SetIsMasterOn(true);
    EXPECT_EQ(Mixer("MasterVol"), 0);

    audio->PlayAudio("day");
    audio->SetIsBGMOn(false);
    EXPECT_EQ(Mixer("BGMVol"), -80);
    // The track must change while muted, but the fade in may not lift the mixer off -80.
    audio->PlayAudio("fight");
    Play(1);
    EXPECT_EQ(Music(), Row("fight"));
    EXPECT_EQ(Mixer("BGMVol"), -80);
    // Switched on halfway through a change, the new track fades up to full.
    audio->PlayAudio("win");
    Play(0.5f);
    audio->SetIsBGMOn(true);
    Play(0.5f);
    EXPECT_EQ(Music(), Row("win"));
    EXPECT_EQ(Mixer("BGMVol"), 0);
}

TEST_F(AudioManagerTest, APausingEffectHoldsTheMusicForItsOwnLengthOnly) {
    audio->PlayAudio("day");
    audio->PlayAudio("jingle", true);
    EXPECT_TRUE(audio->isPausingBGM());
    EXPECT_FALSE(audio->AudioSourceBGM()->isPlaying());
    Play(0.5f);
    audio->PlayAudio("drumRoll", true);  // neither pauses again nor stretches the pause
    Play(0.6f);
    EXPECT_FALSE(audio->isPausingBGM());
    EXPECT_TRUE(audio->AudioSourceBGM()->isPlaying());
    EXPECT_TRUE(audio->AudioSourceSFX()->isPlaying());  // the drum roll goes on

    // A track started while the music is paused starts at once and stays playing.
    audio->PauseBGM();
    audio->PlayAudio("fight");
    EXPECT_EQ(Music(), Row("fight"));
    EXPECT_TRUE(audio->AudioSourceBGM()->isPlaying());
}

TEST_F(AudioManagerTest, TheSwitchesFollowTheSaveManager) {
    TestSaveFolder folder;
    // A second runtime gives fresh managers. It is declared after the folder and so destroyed
    // before it.
    Runtime game{8};
    game.MakeCurrent();
    game.Service<AudioSystem>().OpenSilent();
    game.Service<SaveSystem>().Configure(folder);
    SaveLoadDataManager* save = SaveLoadDataManager::Instance();
    game.Frame(kStep);  // the save is loaded: a new player's record
    // Changed before the audio manager exists, so that manager cannot have heard the change and
    // must read the switch itself.
    save->SetIsSFXOn(false);
    // Made after the save manager, it takes the switches as it starts, then follows each change.
    AudioManager* later = AudioManager::Instance();
    game.Frame(kStep);
    auto db = [&](const char* parameter) {
        float v = 1;
        later->AudioMixer()->GetFloat(parameter, v);
        return v;
    };
    EXPECT_FALSE(later->IsSFXOn());
    EXPECT_EQ(db("SFXVol"), -80);
    EXPECT_EQ(db("BGMVol"), 0);
    save->SetIsSFXOn(true);
    save->SetIsBGMOn(false);
    EXPECT_TRUE(later->IsSFXOn());
    EXPECT_FALSE(later->IsBGMOn());
    EXPECT_EQ(db("SFXVol"), 0);
    EXPECT_EQ(db("BGMVol"), -80);
    // The fixture's runtime becomes current again before the local one is destroyed at the end of
    // the scope.
    rt.MakeCurrent();
}

}  // namespace
