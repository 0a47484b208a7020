/*
 * Turns the text of one YAML recipe into levelled samples and writes them as a WAV. BakeFile reads
 * the input, passes it to BakeRecipe, then writes and measures the result. BakeRecipe throws on a
 * bad recipe, and BakeFile turns that into the error text of its report. Both branches of
 * BakeRecipe read their fields, reject unknown ones, render, fix the ending and level last.
 */
#include "Bake.hpp"

#include "Score.hpp"
#include "Synth.hpp"
#include "Wav.hpp"

#include <cmath>
#include <fstream>
#include <sstream>

namespace kv::bake {

Baked BakeRecipe(const std::string& text, const std::string& file, const std::string& soundfont) {
    YAML::Node root;
    try {
        root = YAML::Load(text);
    } catch (const YAML::ParserException& e) {
        throw BakeError(file, e.mark.line + 1, e.msg);
    }
    Fields f(root, file);
    Baked out;
    if (f.Has("tracks")) {
        Score score = ReadScore(f);
        double level = f.Number("level", -20, -60, -3);
        // Must follow the last read, since a key counts as known once it has been asked for.
        // Coming before the render, it lets a misspelt field fail without the cost of rendering.
        f.RejectUnknown();
        out.samples = RenderScore(score, soundfont);
        out.channels = 2;
        out.loop = score.loop;
        if (score.loop)
            FoldLoop(out.samples, 2, static_cast<std::size_t>(std::lround(score.seconds() * kSampleRate)));
        else
            TrimTail(out.samples, 2, kSampleRate);
        // Levelling follows the fold because the tail added onto the head can raise the peak.
        Level(out.samples, 2, level);
        return out;
    }
    if (!f.Has("layers")) f.Fail("a recipe needs 'tracks' (a score) or 'layers' (a noise)");
    std::vector<Layer> layers = ReadLayers(f.Node("layers"), file);
    double level = f.Number("level", -16, -60, -3);
    double length = f.Number("length", 0, 0, 120);
    f.RejectUnknown();
    RenderLayers(layers, out.samples);
    // Cutting before TrimTail lets its closing fade soften the cut end.
    if (length > 0) out.samples.resize(static_cast<std::size_t>(length * kSampleRate), 0.0f);
    TrimTail(out.samples, 1, kSampleRate);
    Level(out.samples, 1, level);
    return out;
}

BakeReport BakeFile(const std::string& in, const std::string& out, const std::string& soundfont) {
    BakeReport report;
    std::ifstream file(in);
    if (!file) {
        report.error = in + ":0: cannot open";
        return report;
    }
    std::stringstream text;
    text << file.rdbuf();
    Baked baked;
    try {
        baked = BakeRecipe(text.str(), in, soundfont);
    } catch (const BakeError& e) {
        // The text already holds file and line, so only the next handler adds ":0:". BakeError
        // derives from std::exception and has to be caught first.
        report.error = e.what();
        return report;
    } catch (const std::exception& e) {
        report.error = in + ":0: " + e.what();
        return report;
    }
    if (!WriteWav(out, baked.samples, baked.channels, kSampleRate)) {
        report.error = out + ":0: cannot write";
        return report;
    }
    report.ok = true;
    report.channels = baked.channels;
    report.seconds = double(baked.samples.size()) / baked.channels / kSampleRate;
    report.levels = Measure(baked.samples, baked.channels);
    return report;
}

}  // namespace kv::bake
