/*
 * Plays generated tones through the AudioSystem and checks both the playback clock and the sound
 * that comes out. Source makes a looping source that plays once its object is activated. With a
 * loopback open, Hear renders a stretch of the mix and Measure turns it into one level per ear,
 * which the tests compare with levels worked out by hand. Without a device, time still has to pass
 * and the output has to be silent.
 */
#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/scene/Transform.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace kv;

namespace {

constexpr int kRate = 48000;

// A steady 440 Hz tone of the given peak, long enough to outlast every measurement.
AudioClipRef Tone(int channels, float peak, float seconds = 2) {
    std::vector<std::int16_t> pcm;
    for (int i = 0; i < int(seconds * kRate); ++i) {
        auto v =
            static_cast<std::int16_t>(std::lround(peak * 32767 * std::sin(2 * std::numbers::pi * 440 * i / kRate)));
        // Samples are interleaved, and each channel of a frame gets the same value.
        for (int c = 0; c < channels; ++c) pcm.push_back(v);
    }
    return std::make_shared<AudioClip>("tone", std::move(pcm), channels, kRate);
}

struct Rms {
    double left = 0, right = 0;
};

// Root mean square per ear of an interleaved stereo mix, which must hold at least one frame.
Rms Measure(const std::vector<float>& mix) {
    Rms r;
    for (std::size_t i = 0; i + 1 < mix.size(); i += 2) {
        r.left += double(mix[i]) * mix[i];
        r.right += double(mix[i + 1]) * mix[i + 1];
    }
    double n = double(mix.size() / 2);
    return {std::sqrt(r.left / n), std::sqrt(r.right / n)};
}

class AudioPlaybackTest : public ::testing::Test {
protected:
    AudioSource* Source(const AudioClipRef& clip, Vector3 at = {}) {
        // Created inactive so that clip and loop are set before activation starts playback.
        GameObject* go = GameObject::Create("source", nullptr, false);
        go->transform().SetPosition(at);
        auto* s = go->AddComponent<AudioSource>();
        s->clip = clip;
        s->loop = true;
        go->SetActive(true);
        return s;
    }
    // Lets the sources set their levels, drops the device's ramp, then hears a tenth of a second.
    Rms Hear() {
        rt.Frame(1.0f / 60);
        audio().RenderFrames(2048);
        // A tenth of a second is 4800 frames, exactly 44 cycles of the 440 Hz tone, so no partial
        // cycle skews the level.
        return Measure(audio().RenderFrames(kRate / 10));
    }
    AudioSystem& audio() { return rt.Service<AudioSystem>(); }

    Runtime rt{3};
};

TEST_F(AudioPlaybackTest, WithoutADeviceItWarnsOnceAndKeepsTime) {
    std::vector<std::string> warnings;
    rt.SetLogSink([&](LogLevel level, std::string_view m) {
        if (level != LogLevel::Info) warnings.emplace_back(m);
    });
    EXPECT_FALSE(audio().OpenDevice("no such device"));
    EXPECT_FALSE(audio().hasDevice());

    AudioClipRef clip = Tone(1, 0.5f, 0.5f);
    AudioSource* once = Source(clip);  // plays on awake
    once->loop = false;                // read as it ends
    AudioSource* looped = Source(clip);
    looped->PlayOneShot(clip, 0.5f);
    EXPECT_TRUE(once->isPlaying());

    for (int i = 0; i < 18; ++i) rt.Frame(1.0f / 60);
    EXPECT_NEAR(once->time(), 0.3f, 1e-3f);
    once->Pause();
    EXPECT_FALSE(once->isPlaying());
    for (int i = 0; i < 30; ++i) rt.Frame(1.0f / 60);
    EXPECT_NEAR(once->time(), 0.3f, 1e-3f);  // a paused clip stands still
    once->UnPause();
    // Another 0.25 s on top of 0.3 s passes the clip's end at 0.5 s. The looping source has run 63
    // frames, about 1.05 s, and is in its third lap.
    for (int i = 0; i < 15; ++i) rt.Frame(1.0f / 60);

    EXPECT_FALSE(once->isPlaying());   // ended after its 0.5 s
    EXPECT_TRUE(looped->isPlaying());  // wraps round
    EXPECT_LT(looped->time(), clip->length());
    // 64 stereo frames make 128 samples.
    EXPECT_EQ(audio().RenderFrames(64), std::vector<float>(128, 0.0f));
    EXPECT_EQ(warnings.size(), 1u) << (warnings.empty() ? "" : warnings.back());
}

TEST_F(AudioPlaybackTest, BakedClipsLoadByNameOnce) {
    int errors = 0;
    rt.SetLogSink([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    AudioClipRef cash = audio().LoadClip("cash");
    ASSERT_TRUE(cash);
    EXPECT_EQ(cash->channels(), 1);
    EXPECT_EQ(cash->frequency(), 44100);
    EXPECT_GT(cash->length(), 0.2f);
    // Compares handles, so the second load must return the same clip object and not an equal copy.
    EXPECT_EQ(audio().LoadClip("cash"), cash);
    EXPECT_EQ(audio().LoadClip("Cash"), nullptr);
    // The one error belongs to the misspelt "Cash"; the two good loads log none.
    EXPECT_EQ(errors, 1);
}

TEST_F(AudioPlaybackTest, LoopbackHearsA2DClipAtItsVolumeThroughTheMixer) {
    ASSERT_TRUE(audio().OpenLoopback(kRate));
    const auto& mixer = audio().mixer();
    // The RMS of a sine is its peak divided by the square root of 2. A peak of 0.5 at volume 0.5
    // gives 0.25 * 0.7071, about 0.177, in each ear for mono and stereo alike.
    const double sine = 1 / std::sqrt(2.0);
    for (int channels : {1, 2}) {
        SCOPED_TRACE(channels);
        // The mixer is shared by both passes, and the first one leaves this volume at -6 dB.
        mixer->SetFloat("SFXVol", 0);
        AudioSource* s = Source(Tone(channels, 0.5f));
        s->outputAudioMixerGroup = mixer->FindGroup("SFX");
        s->volume = 0.5f;
        s->transform().SetPosition({30, 0, 0});  // a 2D source ignores where it is

        Rms full = Hear();
        EXPECT_NEAR(full.left, 0.25 * sine, 0.005);
        EXPECT_NEAR(full.right, 0.25 * sine, 0.005);
        mixer->SetFloat("SFXVol", -6.0206f);
        EXPECT_NEAR(Hear().left, 0.125 * sine, 0.005);
        mixer->SetFloat("MasterVol", -80);
        EXPECT_LT(Hear().left, 1e-4);
        // Opened again before the mute check, which would otherwise pass on the master's silence.
        mixer->SetFloat("MasterVol", 0);
        s->mute = true;
        EXPECT_LT(Hear().left, 1e-4);
        s->gameObject().SetActive(false);
    }
}

TEST_F(AudioPlaybackTest, Loopback3DSourceFadesWithDistanceAndPansToItsSide) {
    ASSERT_TRUE(audio().OpenLoopback(kRate));
    GameObject* ears = GameObject::Create("ears");
    ears->AddComponent<AudioListener>();
    ears->transform().SetPosition({5, 0, 5});
    AudioSource* s = Source(Tone(1, 0.5f), {5, 0, 6});
    s->spatialBlend = 1;
    s->rolloffMode = AudioRolloffMode::Linear;
    s->minDistance = 1;
    s->maxDistance = 21;

    Rms near = Hear();
    s->transform().SetPosition({5, 0, 16});
    Rms far = Hear();
    // Both spots lie straight ahead, at distances 1 and 11. The first is at minDistance and plays
    // in full, so the ratio is the attenuation itself: (21 - 11) / (21 - 1) = 0.5.
    EXPECT_NEAR((far.left + far.right) / (near.left + near.right), s->Attenuation(11), 0.02);
    EXPECT_NEAR(s->Attenuation(11), 0.5f, 1e-5f);
    // At distance 25 the source is beyond maxDistance, where the linear rolloff has reached
    // silence.
    s->transform().SetPosition({5, 0, 30});
    EXPECT_LT(Hear().left, 1e-4);

    // Turned left to face -x, the listener has +z on its right.
    ears->transform().SetEulerAngles({0, -90, 0});
    s->transform().SetPosition({5, 0, 7});
    Rms side = Hear();
    EXPECT_GT(side.right, 2 * side.left);
}

}  // namespace
