#pragma once
#include "BakeError.hpp"

#include <vector>

namespace kv::bake {

constexpr int kSampleRate = 44100;

enum class Wave { Sine, Square, Saw, Triangle, Noise };
enum class FilterType { None, Lowpass, Highpass, Bandpass };

// One voice of a noise recipe: an oscillator or noise with a pitch glide, an envelope, optional
// phase and amplitude modulation and a swept filter, sounded once or repeated.
struct Layer {
    Wave wave = Wave::Sine;
    double freq = 440, to = 440;  // Hz, gliding exponentially over the layer
    double at = 0, length = 0.2;  // seconds
    double gain = 1;              // linear
    double attack = 0.002, decay = 0, release = 0.01;
    double fmRatio = 0, fmIndex = 0;
    double tremoloRate = 0, tremoloDepth = 0;
    FilterType filter = FilterType::None;
    double cutoff = 1000, cutoffTo = 1000, q = 0.707;
    int count = 1;
    double every = 0, jitter = 0, pitchStep = 1, gainStep = 1;
    unsigned seed = 1;
};

std::vector<Layer> ReadLayers(const YAML::Node& list, const std::string& file);

// Adds the layers to a mono buffer, growing it as needed.
void RenderLayers(const std::vector<Layer>& layers, std::vector<float>& out);

}  // namespace kv::bake
