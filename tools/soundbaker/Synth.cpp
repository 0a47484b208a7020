/*
 * Builds noises from layers of simple waves. ReadLayers checks the YAML and fills in defaults, and
 * RenderLayers plays each layer as often as its repeat asks, with RenderOne adding each sounding
 * into one shared mono buffer. RenderOne takes a sample from the oscillator, filters it, shapes it
 * with the envelope and adds it in. One seeded generator per layer supplies both noise and jitter,
 * so a recipe renders the same on each run.
 */
#include "Synth.hpp"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <numbers>
#include <random>

namespace kv::bake {

namespace {

constexpr double kTau = 2 * std::numbers::pi;

double Decibels(double db) { return std::pow(10.0, db / 20.0); }

// Looks a name up in a fixed table. An unknown one fails with the full list of choices, in
// alphabetical order because the map sorts them.
template <class E>
E Choose(Fields& f, const std::string& key, const std::map<std::string, E>& names, E fallback) {
    std::string name = f.Text(key, "");
    if (name.empty()) return fallback;
    auto it = names.find(name);
    if (it == names.end()) {
        std::string all;
        for (const auto& [n, e] : names) all += (all.empty() ? "" : ", ") + n;
        f.FailAt(f.Node(key), fmt::format("'{}' is '{}', not one of {}", key, name, all));
    }
    return it->second;
}

Layer ReadLayer(const YAML::Node& node, const std::string& file, unsigned index) {
    Fields f(node, file);
    Layer l;
    l.wave = Choose<Wave>(f, "wave",
                          {{"sine", Wave::Sine},
                           {"square", Wave::Square},
                           {"saw", Wave::Saw},
                           {"triangle", Wave::Triangle},
                           {"noise", Wave::Noise}},
                          Wave::Sine);
    l.freq = f.Number("freq", 440, 1, 20000);
    // Falls back to the start frequency, which makes the sweep ratio 1 and the pitch steady.
    l.to = f.Number("to", l.freq, 1, 20000);
    l.at = f.Number("at", 0, 0, 120);
    l.length = f.Number("length", 0.001, 120);
    l.gain = Decibels(f.Number("gain", 0, -80, 12));
    // The lower bounds here and on release keep the envelope from dividing by zero and avoid a
    // click, even when the recipe asks for 0.
    l.attack = std::max(f.Number("attack", 0.002, 0, 60), 0.001);
    l.decay = f.Number("decay", 0, 0, 60);
    l.release = std::max(f.Number("release", 0.01, 0, 60), 0.002);
    // An absent block leaves the layer's defaults in place. The nested map gets its own Fields, so
    // a misspelling inside it is reported too.
    if (YAML::Node fm = f.Node("fm")) {
        Fields g(fm, file);
        l.fmRatio = g.Number("ratio", 0.01, 32);
        l.fmIndex = g.Number("index", 0, 50);
        g.RejectUnknown();
    }
    if (YAML::Node tr = f.Node("tremolo")) {
        Fields g(tr, file);
        l.tremoloRate = g.Number("rate", 0.01, 500);
        l.tremoloDepth = g.Number("depth", 1, 0, 1);
        g.RejectUnknown();
    }
    if (YAML::Node fl = f.Node("filter")) {
        Fields g(fl, file);
        l.filter = Choose<FilterType>(
            g, "type",
            {{"lowpass", FilterType::Lowpass}, {"highpass", FilterType::Highpass}, {"bandpass", FilterType::Bandpass}},
            FilterType::None);
        if (l.filter == FilterType::None) g.Fail("a filter needs a 'type'");
        l.cutoff = g.Number("freq", 20, 20000);
        l.cutoffTo = g.Number("to", l.cutoff, 20, 20000);
        l.q = g.Number("q", 0.707, 0.1, 40);
        g.RejectUnknown();
    }
    if (YAML::Node rep = f.Node("repeat")) {
        Fields g(rep, file);
        l.count = static_cast<int>(g.Number("count", 1, 2000));
        l.every = g.Number("every", 0, 60);
        l.jitter = g.Number("jitter", 0, 0, 60);
        l.pitchStep = g.Number("pitch", 1, 0.1, 10);
        l.gainStep = Decibels(g.Number("gain", 0, -24, 24));
        g.RejectUnknown();
    }
    // The position in the list gives neighbouring noise layers different seeds. Inserting a layer
    // therefore changes the noise of those after it, unless they set their own.
    l.seed = static_cast<unsigned>(f.Number("seed", index + 1, 0, 1e9));
    f.RejectUnknown();
    return l;
}

// A biquad of the usual cookbook shapes, its corner recomputed as it sweeps.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    void Tune(FilterType type, double freq, double q) {
        // Repeats can push the corner frequency up without limit, so it is held below half the
        // sample rate, where the filter would stop working.
        double w = kTau * std::min(freq, kSampleRate * 0.45) / kSampleRate;
        double alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
        switch (type) {
            case FilterType::Lowpass:
                b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2;
                break;
            case FilterType::Highpass:
                b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2;
                break;
            case FilterType::Bandpass:
                b0 = alpha, b1 = 0, b2 = -alpha;
                break;
            case FilterType::None:
                b0 = a0, b1 = 0, b2 = 0;
                break;
        }
        // Dividing by a0 lets Step leave that factor out. The stored past samples are untouched,
        // so retuning in mid-sound causes no restart.
        b0 /= a0, b1 /= a0, b2 /= a0;
        a1 = -2 * c / a0, a2 = (1 - alpha) / a0;
    }
    double Step(double x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

double Oscillator(Wave w, double phase, std::minstd_rand& noise) {
    // Phase counts cycles, not radians, and only its fraction matters. Using floor also brings a
    // phase that modulation has made negative into 0 to 1.
    double p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine:
            return std::sin(kTau * p);
        case Wave::Square:
            return p < 0.5 ? 1.0 : -1.0;
        case Wave::Saw:
            return 2 * p - 1;
        case Wave::Triangle:
            return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
        case Wave::Noise:
            return std::uniform_real_distribution<double>(-1, 1)(noise);
    }
    return 0;
}

// Adds one sounding of a layer to the buffer, growing it with silence when needed, so overlapping
// sounds mix. Filter and phases start afresh each time.
void RenderOne(const Layer& l, double start, double pitch, double gain, std::minstd_rand& noise,
               std::vector<float>& out) {
    auto first = static_cast<std::size_t>(start * kSampleRate);
    auto frames = static_cast<std::size_t>(l.length * kSampleRate);
    if (out.size() < first + frames) out.resize(first + frames, 0.0f);
    Biquad filter;
    double phase = 0, modPhase = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double along = t / l.length;
        // The sweep is even in musical steps: from 200 to 800 Hz it passes 400 halfway through.
        double freq = l.freq * std::pow(l.to / l.freq, along) * pitch;
        // Divided by kTau because the index is in radians and the phase in cycles.
        double mod = l.fmIndex > 0 ? l.fmIndex * std::sin(kTau * modPhase) / kTau : 0;
        double x = Oscillator(l.wave, phase + mod, noise);
        // Phase is summed step by step, since multiplying the changing frequency by the time would
        // give a wrong pitch during a sweep.
        phase += freq / kSampleRate;
        modPhase += freq * l.fmRatio / kSampleRate;
        if (l.filter != FilterType::None) {
            // Retuning every 16 frames spares the costly trigonometry on the others. Frame 0 is
            // among them, so the filter is set before its first sample.
            if (i % 16 == 0) filter.Tune(l.filter, l.cutoff * std::pow(l.cutoffTo / l.cutoff, along) * pitch, l.q);
            x = filter.Step(x);
        }
        // The release lies inside the length: with length 1 and release 0.2, the level at 0.9
        // seconds is half. If attack and release overlap, their product applies.
        double env = std::min(1.0, t / l.attack) * std::min(1.0, (l.length - t) / l.release);
        // After the attack, the level falls to about 37% for every `decay` seconds; 0 means it
        // holds.
        if (l.decay > 0 && t > l.attack) env *= std::exp(-(t - l.attack) / l.decay);
        // Swings between 1 and 1 - depth, starting at 1: a depth of 0.6 dips to 0.4.
        if (l.tremoloRate > 0) env *= 1 - l.tremoloDepth * 0.5 * (1 - std::cos(kTau * l.tremoloRate * t));
        out[first + i] += static_cast<float>(x * env * gain);
    }
}

}  // namespace

std::vector<Layer> ReadLayers(const YAML::Node& list, const std::string& file) {
    if (!list.IsSequence() || list.size() == 0)
        throw BakeError(file, list.Mark().line + 1, "'layers' must be a list of layers");
    std::vector<Layer> layers;
    for (std::size_t i = 0; i < list.size(); ++i) layers.push_back(ReadLayer(list[i], file, static_cast<unsigned>(i)));
    return layers;
}

// Adds to whatever the buffer already holds and lengthens it to fit the last sound.
void RenderLayers(const std::vector<Layer>& layers, std::vector<float>& out) {
    for (const Layer& l : layers) {
        std::minstd_rand chance(l.seed);
        std::uniform_real_distribution<double> spread(-1, 1);
        double pitch = 1, gain = l.gain;
        for (int n = 0; n < l.count; ++n) {
            // The first sounding gets no jitter and stays on its set time. Jitter could pull a
            // later one before zero, which the clamp prevents, as the start becomes an unsigned
            // index.
            double start = std::max(0.0, l.at + n * l.every + (n > 0 ? l.jitter * spread(chance) : 0));
            RenderOne(l, start, pitch, gain, chance, out);
            // Steps multiply, so a pitch step of 0.5 gives 1, 0.5, 0.25.
            pitch *= l.pitchStep;
            gain *= l.gainStep;
        }
    }
}

}  // namespace kv::bake
