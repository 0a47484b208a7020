/*
 * Checks the conversion between decibels and gain, and how the exposed volume parameters of the
 * default mixer set the gain of its groups.
 */
#include "engine/audio/AudioMixer.hpp"

#include <gtest/gtest.h>

using namespace kv;

TEST(AudioMixerTest, DecibelsMapToGainWithMinus80Silent) {
    struct Case {
        float db, gain;
    };
    for (Case c :
         {Case{0, 1}, {-6.0206f, 0.5f}, {-20, 0.1f}, {6.0206f, 2}, {-79.9f, 0.0001012f}, {-80, 0}, {-120, 0}}) {
        EXPECT_NEAR(DecibelsToGain(c.db), c.gain, 1e-4f) << c.db << " dB";
        // Every level from -80 dB down gives gain 0, so silence cannot be converted back to the
        // level it came from.
        if (c.gain > 0) {
            EXPECT_NEAR(GainToDecibels(c.gain), c.db, 0.01f);
        }
    }
    EXPECT_EQ(GainToDecibels(0), kSilentDecibels);
}

TEST(AudioMixerTest, ExposedVolumesSetTheirGroupsAndChainThroughMaster) {
    auto mixer = AudioMixer::MakeDefault();
    auto music = mixer->FindGroup("Music"), sfx = mixer->FindGroup("SFX");
    ASSERT_TRUE(music && sfx);

    float db = 1;
    for (const char* name : {"MasterVol", "BGMVol", "SFXVol"}) {
        ASSERT_TRUE(mixer->GetFloat(name, db)) << name;
        EXPECT_EQ(db, 0);
    }
    EXPECT_FALSE(mixer->SetFloat("MusicVol", -10));
    EXPECT_FALSE(mixer->GetFloat("bgmvol", db));  // names are case-sensitive

    EXPECT_TRUE(mixer->SetFloat("SFXVol", -6.0206f));
    EXPECT_TRUE(mixer->SetFloat("MasterVol", -6.0206f));
    // Group and master gains multiply: 0.5 * 0.5 = 0.25 for SFX, while Music, still at 0 dB, gets
    // the master's 0.5 alone.
    EXPECT_NEAR(sfx->gain(), 0.25f, 1e-4f);
    EXPECT_NEAR(music->gain(), 0.5f, 1e-4f);
    EXPECT_TRUE(mixer->SetFloat("BGMVol", -80));
    EXPECT_EQ(music->gain(), 0);
    ASSERT_TRUE(mixer->GetFloat("BGMVol", db));
    EXPECT_EQ(db, -80);
}
