/*
 * Checks the game's sounds at three depths: that each listed name has a row with a clip of the
 * right kind, that the samples of every clip keep within set levels, and that the mixed output has
 * the right loudness. Each test starts its own runtime, opens the audio system and only then
 * registers the content. The first two open it silent and look at the table; the last opens a
 * loopback, plays through the manager and measures the rendered samples.
 */
#include "content/Content.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "game/core/AudioManager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Every name the game's code plays has its row and a baked clip; the music rows are music.
TEST(SoundTable, EveryNameTheGamePlaysHasItsClip) {
    kv::Runtime rt{5};
    std::vector<std::string> errors;
    // Set before the content is registered, so errors raised while the table is loaded are caught
    // as well.
    rt.SetLogSink([&](kv::LogLevel level, std::string_view m) {
        if (level == kv::LogLevel::Error) errors.emplace_back(m);
    });
    rt.Service<kv::AudioSystem>().OpenSilent();
    ASSERT_TRUE(kav::content::RegisterContent(rt).has_value());
    kav::AudioManager* audio = kav::AudioManager::Instance();
    ASSERT_EQ(audio->gameObject().name(), "AudioManager");  // made from its template
    // These lists are kept by hand: a sound newly played by the game must be added here to be
    // covered.
    const char* music[]{"bgm", "bgmfight", "bgmwin", "nightambience"};
    const char* effects[]{"basketcheer1",
                          "basketcheer2",
                          "basketcheer3",
                          "billingTolak",
                          "card",
                          "card2",
                          "cash",
                          "CasinoMedium",
                          "Celebration",
                          "closeElectric",
                          "drama",
                          "drama2",
                          "dramaticHit",
                          "drumRoll",
                          "duck",
                          "fart",
                          "flipPage",
                          "flush",
                          "horrorWoosh",
                          "jailed",
                          "magic",
                          "zumira",
                          "openElectric",
                          "pickup",
                          "place",
                          "police",
                          "punchHit",
                          "punchSwing1",
                          "punchSwing2",
                          "questFinish",
                          "questInteract",
                          "receiveMoney",
                          "tabletClose",
                          "tabletOpen",
                          "throw",
                          "wishingwellInteract",
                          "wishingwellPoint"};
    // The two arrays differ in length and so in type. Wrapping them in spans gives both pairs one
    // type, which the braced list needs.
    for (auto [names, kind] : {std::pair{std::span<const char* const>(music), kav::SoundType::BGM},
                               std::pair{std::span<const char* const>(effects), kav::SoundType::SFX}})
        for (const char* name : names) {
            SCOPED_TRACE(name);
            // The assertions below end the whole test at the first name without a row or a clip,
            // and the trace tells which name it was.
            const kav::AudioData* row = audio->GetAudioData(name);
            ASSERT_NE(row, nullptr);
            ASSERT_NE(row->SoundClip, nullptr);
            EXPECT_GT(row->SoundClip->length(), 0.02f);
            EXPECT_EQ(row->SoundTypeEnum, kind);
            EXPECT_GT(row->Volume, 0.0f);
        }
    // Music loops for a while; effects are short.
    for (const char* name : music) EXPECT_GT(audio->GetAudioData(name)->SoundClip->length(), 15.0f) << name;
    // A sample of the effects that answer an action, not the whole list.
    for (const char* name : {"cash", "pickup", "punchHit", "tabletOpen"})
        EXPECT_LT(audio->GetAudioData(name)->SoundClip->length(), 1.5f) << name;
    // The message is built only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Every clip is levelled under full scale, and an effect starts and ends in silence: no click.
TEST(SoundTable, EveryClipIsCleanAndLevelled) {
    kv::Runtime rt{5};
    rt.Service<kv::AudioSystem>().OpenSilent();
    ASSERT_TRUE(kav::content::RegisterContent(rt).has_value());
    // Walks the table itself, so rows that are not in the lists of the test above are checked too.
    for (const kav::AudioData& row : kav::AudioManager::Instance()->ListAudioData()) {
        SCOPED_TRACE(row.Name);
        ASSERT_TRUE(row.SoundClip);
        const auto& pcm = row.SoundClip->data();
        int peak = 0;
        // Widened to int first, because the lowest 16-bit sample, -32768, has no positive
        // counterpart in 16 bits.
        for (std::int16_t v : pcm) peak = std::max(peak, std::abs(int(v)));
        // The limit is about 29491, a little above -1 dBFS at about 29205. The lower bound, about
        // 1638, catches a clip that is almost silent.
        EXPECT_LT(peak, 0.9 * 32768);  // -1 dBFS, with room for rounding
        EXPECT_GT(peak, 0.05 * 32768);
        if (row.SoundTypeEnum == kav::SoundType::BGM) continue;  // loops: their seams are checked as baked
        const int channels = row.SoundClip->channels();
        for (int c = 0; c < channels; ++c) {
            // Samples are interleaved, so the first frame is the first channels values.
            EXPECT_LT(std::abs(int(pcm[std::size_t(c)])), 0.01 * 32768);
            // The same channel in the last frame: in a stereo clip of 1000 samples, channel 0 is
            // at 998 and channel 1 at 999. Both ends must stay within 327.
            EXPECT_LT(std::abs(int(pcm[pcm.size() - std::size_t(channels - c)])), 0.01 * 32768);
        }
        EXPECT_LT(row.SoundClip->length(), 25.0f);
    }
}

// Heard through the mixer: the day's music sits well below full scale, an effect stands over it
// without clipping, and the music switch silences the music alone.
TEST(SoundTable, TheMixIsLevelled) {
    kv::Runtime rt{5};
    auto& system = rt.Service<kv::AudioSystem>();
    ASSERT_TRUE(system.OpenLoopback(48000));
    ASSERT_TRUE(kav::content::RegisterContent(rt).has_value());
    kav::AudioManager* audio = kav::AudioManager::Instance();
    // The mean loudness is in decibels relative to full scale, while the peak is a plain amplitude
    // where 1.0 is full scale.
    struct Level {
        double rmsDb, peak;
    };
    // Steps the game one frame, throws away 2048 frames of sound, about 43 ms at 48 kHz, and
    // measures what follows. Sounds play on from one call to the next.
    auto hear = [&](float seconds) {
        rt.Frame(1.0f / 60);
        system.RenderFrames(2048);  // past the device's ramp
        const std::vector<float> mix = system.RenderFrames(int(48000 * seconds));
        double sum = 0, peak = 0;
        for (float v : mix) {
            sum += double(v) * v;
            peak = std::max(peak, double(std::abs(v)));
        }
        // Ten times the logarithm of the mean square equals twenty times that of the RMS: an RMS
        // of 0.1 gives -20 dB. The floor of 1e-12 keeps silence at -120 dB instead of minus
        // infinity.
        return Level{10 * std::log10(std::max(sum / double(mix.size()), 1e-12)), peak};
    };
    audio->PlayAudio("bgm");
    const Level music = hear(4);
    // The band from -32 to -18 dB is an RMS of roughly 0.025 to 0.126.
    EXPECT_GT(music.rmsDb, -32);
    EXPECT_LT(music.rmsDb, -18);
    // The music is still playing, so the next measurement hears both together.
    audio->PlayAudio("cash");
    const Level withCash = hear(0.4f);
    EXPECT_GT(withCash.peak, music.peak);
    EXPECT_LT(withCash.peak, 1.0);
    audio->SetIsBGMOn(false);
    // With the skipped parts, about 1.53 s have passed since the coin began when the next line
    // starts measuring. The first test holds that clip under 1.5 s.
    hear(1);  // the coin rings out
    EXPECT_LT(hear(1).rmsDb, -70);
    // Played with the music still off, to show that effects are heard all the same.
    audio->PlayAudio("punchHit");
    EXPECT_GT(hear(0.2f).rmsDb, -30);
}

}  // namespace
