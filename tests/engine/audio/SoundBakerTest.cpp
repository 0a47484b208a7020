/*
 * Checks the sound baker from recipe text to finished loop. ExpectSeamless judges the join of a
 * loop, first on a chord baked on the spot and then on the baked music files, while the last test
 * feeds in broken recipes and compares the errors.
 */
#include "Bake.hpp"
#include "BakeError.hpp"
#include "engine/audio/AudioClip.hpp"

#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <cmath>
#include <filesystem>

using namespace kv;

namespace {

// A loop clicks when its last sample jumps to its first, or when what rings at its end is missing
// from its start.
void ExpectSeamless(const std::vector<float>& s, int channels, const std::string& name) {
    double sum = 0;
    for (std::size_t i = channels; i < s.size(); ++i) sum += std::fabs(s[i] - s[i - channels]);
    // The mean step between neighbouring samples of one channel serves as the yardstick. The jump
    // from the last frame to the first may be at most three times that, so loud or bright music is
    // allowed a larger jump than quiet music.
    double usual = sum / double(s.size() - channels);
    double seam = 0;
    for (int c = 0; c < channels; ++c) seam = std::max(seam, double(std::fabs(s[c] - s[s.size() - channels + c])));
    EXPECT_LT(seam, 3 * usual) << name;

    auto levelDb = [&](std::size_t from) {
        // 220 frames at 44100 Hz. The buffer must hold at least that many, since the start of the
        // closing window is found by unsigned subtraction.
        std::size_t n = 220 * std::size_t(channels);  // 5 ms
        // Not zero, so that a silent window still has a finite logarithm.
        double e = 1e-12;
        for (std::size_t i = from; i < from + n; ++i) e += double(s[i]) * s[i];
        return 10 * std::log10(e / double(n));
    };
    double end = levelDb(s.size() - 220 * std::size_t(channels)), start = levelDb(0);
    // An end below -60 dB has nothing audible to carry over, so the start is then free to be
    // quiet.
    if (end > -60) {
        EXPECT_GT(start, end - 4.0) << name;  // a new beat may start louder, never quieter
    }
}

std::vector<float> ToFloat(const AudioClip& clip) {
    std::vector<float> out;
    for (auto v : clip.data()) out.push_back(v / 32768.0f);
    return out;
}

TEST(SoundBakerTest, AHeldChordLoopsWithoutAJump) {
    // An organ chord held over the seam: cut without folding, its release would jump to the attack.
    bake::Baked held = bake::BakeRecipe(
        "tempo: 60\nbars: 1\ntracks:\n  - {program: 19, notes: 'c4+e4+g4:4', reverb: 100}\n  - {program: 48, notes: "
        "'g3:2 c4:2'}\n",
        "held.yaml", KV_SOUNDFONT);
    ASSERT_EQ(held.channels, 2);
    // Four beats at tempo 60 last 4 s, in two channels at 44100 Hz. The exact size leaves no room
    // for a tail after the last beat.
    EXPECT_EQ(held.samples.size(), std::size_t(4 * 44100 * 2));
    ExpectSeamless(held.samples, 2, "held");
}

TEST(SoundBakerTest, EveryBakedMusicLoopJoinsWithoutAJump) {
    int loops = 0;
    for (const auto& entry : std::filesystem::directory_iterator(KV_AUDIO_RECIPES "/music")) {
        // A recipe without a loop field counts as a loop; those that say false are skipped.
        if (!YAML::LoadFile(entry.path().string())["loop"].as<bool>(true)) continue;
        std::string name = entry.path().stem().string();
        auto clip = AudioClip::LoadWav(KV_BAKED_AUDIO "/" + name + ".wav");
        ASSERT_TRUE(clip) << name;
        ExpectSeamless(ToFloat(*clip), clip->channels(), name);
        EXPECT_GE(clip->length(), 19.9f) << name;
        EXPECT_LE(clip->length(), 40.1f) << name;
        ++loops;
    }
    // Keeps the test from passing when the folder holds no loops to check.
    EXPECT_GE(loops, 4);
}

TEST(SoundBakerTest, ABrokenRecipeIsRejectedWithFileLineAndReason) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each text breaks one rule, and the line in the error counts from 1. In the score with 'c4:3
    // d4:3' the notes take 6 beats where one bar holds 4, hence 2 past the end; in the next one
    // three one-beat notes leave bar 1 at -1.
    const Case cases[] = {
        {"level: -16\nlayers:\n  - {wave: sine, freq: 440, length: 0.2, volume: 3}\n",
         "broken.yaml:3: unknown field 'volume'"},
        {"layers:\n  - wave: sawtooth\n    length: 0.2\n", "broken.yaml:2: 'wave' is 'sawtooth', not one of"},
        {"layers:\n  - {wave: sine}\n", "broken.yaml:2: missing 'length'"},
        {"layers:\n  - {wave: noise, length: 0.2,\n     filter: {type: lowpass, freq: 90000}}\n",
         "broken.yaml:3: 'freq' is 90000, outside 20 to 20000"},
        {"tempo: 100\nbars: 1\ntracks:\n  - program: 0\n    notes: 'c4 x9 e4'\n", "broken.yaml:5: 'x9' is not a note"},
        {"tempo: 100\nbars: 1\ntracks:\n  - program: 0\n    notes: 'c4:3 d4:3'\n",
         "broken.yaml:5: the notes run 2 beats past the end of 1 bars"},
        {"tempo: 100\nbars: 2\ntracks:\n  - program: 0\n    notes: 'c4:1 d4 e4 | f4:4 |'\n",
         "broken.yaml:5: bar 1 ends -1 beats off"},
        {"tempo: 100\nlength: [1\n", "broken.yaml:3: "},
        {"level: -10\n", "broken.yaml:1: a recipe needs 'tracks' (a score) or 'layers' (a noise)"},
    };
    for (const Case& c : cases) {
        try {
            bake::BakeRecipe(c.text, "broken.yaml", KV_SOUNDFONT);
            ADD_FAILURE() << "accepted:\n" << c.text;
        } catch (const bake::BakeError& e) {
            // Only the beginning has to match, so an expected text may stop before the list of
            // allowed values or the parser's own wording.
            EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0u) << e.what();
        }
    }
}

}  // namespace
