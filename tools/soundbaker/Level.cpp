/*
 * Measures and reshapes interleaved samples in place. Level takes both the RMS and the peak from
 * Measure to choose one gain for the whole sound, so the balance within it is kept. FoldLoop and
 * TrimTail change the length and the samples near the ends, which is why they belong before the
 * final Level.
 */
#include "Level.hpp"

#include <algorithm>
#include <cmath>

namespace kv::bake {

namespace {
// The floor of 1e-6 is -120 dB, which keeps the logarithm finite for silence.
double ToDb(double x) { return x > 1e-6 ? 20 * std::log10(x) : -120; }
}  // namespace

Levels Measure(const std::vector<float>& s, int channels) {
    Levels l;
    const std::size_t window = 441 * static_cast<std::size_t>(channels);
    const double gate = std::pow(10.0, -50 / 20.0);
    double sum = 0, peak = 0;
    std::size_t counted = 0;
    for (std::size_t at = 0; at < s.size(); at += window) {
        std::size_t end = std::min(s.size(), at + window);
        double w = 0;
        for (std::size_t i = at; i < end; ++i) {
            w += double(s[i]) * s[i];
            peak = std::max(peak, double(std::fabs(s[i])));
        }
        // Quiet windows count in neither sum nor length, so pauses don't lower the reading: a
        // second at RMS 0.1 and a second of silence give -20 dB, not -23.
        if (std::sqrt(w / double(end - at)) > gate) {
            sum += w;
            counted += end - at;
        }
    }
    l.peakDb = ToDb(peak);
    l.rmsDb = counted ? ToDb(std::sqrt(sum / double(counted))) : -120;
    return l;
}

void Level(std::vector<float>& s, int channels, double targetRmsDb) {
    Levels now = Measure(s, channels);
    if (now.peakDb <= -120) return;
    // With RMS -26, peak -8 and target -16, the target asks for +10 dB but the peak allows +7, so
    // the sound ends at RMS -19.
    double gainDb = std::min(targetRmsDb - now.rmsDb, -1.0 - now.peakDb);
    auto gain = static_cast<float>(std::pow(10.0, gainDb / 20.0));
    for (float& x : s) x *= gain;
}

void FoldLoop(std::vector<float>& s, int channels, std::size_t frames) {
    std::size_t n = frames * static_cast<std::size_t>(channels);
    // The modulo lets a tail longer than the loop wrap more than once: with n = 100, sample 250
    // lands on 50.
    for (std::size_t i = n; i < s.size(); ++i) s[(i - n) % n] += s[i];
    s.resize(n);
}

void TrimTail(std::vector<float>& s, int channels, int sampleRate) {
    const float floor = 0.001f;  // -60 dBFS
    std::size_t end = s.size();
    while (end > 0 && std::fabs(s[end - 1]) < floor) --end;
    // Ends on a whole frame, so channels stay paired: in stereo, 7 becomes 8. An exact 8 becomes
    // 10, one frame more, and the resize caps it at the old size.
    end += static_cast<std::size_t>(channels) - end % static_cast<std::size_t>(channels);
    s.resize(std::min(end, s.size()));
    std::size_t fade = static_cast<std::size_t>(sampleRate / 100 * channels);
    fade = std::min(fade, s.size());
    for (std::size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

}  // namespace kv::bake
