#pragma once
#include <vector>

namespace kv::bake {

struct Levels {
    double rmsDb = -120;  // over the parts that sound, 10 ms windows above -50 dBFS
    double peakDb = -120;
};

Levels Measure(const std::vector<float>& interleaved, int channels);

// Scales to an RMS target, then lowers it if the peak would pass -1 dBFS.
void Level(std::vector<float>& interleaved, int channels, double targetRmsDb);

// Cuts a loop to `frames` and adds what rang past its end onto its start, so it repeats seamlessly.
void FoldLoop(std::vector<float>& interleaved, int channels, std::size_t frames);

// Drops trailing near-silence and fades the last 10 ms out.
void TrimTail(std::vector<float>& interleaved, int channels, int sampleRate);

}  // namespace kv::bake
