/*
 * Reads a score from YAML and plays it through FluidSynth into interleaved stereo. ReadScore
 * checks the fields, has ParseNotes turn each track's text into notes timed in beats, and repeats
 * short parts to fill a loop. RenderScore turns beats into frames, sorts the note events, renders
 * the synth between them and mixes the noise layers on top. The result still includes the tail;
 * folding or trimming it is left to the caller.
 */
#include "Score.hpp"

#include <fluidsynth.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

namespace kv::bake {

namespace {

// Returns the MIDI key of "c4", "f#3", "bb2" or "36", or -1 for a rest.
int ParsePitch(const std::string& p, Fields& f, const YAML::Node& at) {
    // A rest returns before any range check, so -1 can't be confused with a key outside the
    // keyboard, which fails.
    if (p == "r") return -1;
    if (std::isdigit(static_cast<unsigned char>(p[0]))) {
        int key = std::atoi(p.c_str());
        if (key < 0 || key > 127) f.FailAt(at, fmt::format("key {} is outside 0 to 127", p));
        return key;
    }
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    char name = static_cast<char>(std::tolower(static_cast<unsigned char>(p[0])));
    if (name < 'a' || name > 'g') f.FailAt(at, fmt::format("'{}' is not a note", p));
    int key = kSemitone[name - 'a'];
    std::size_t i = 1;
    // Starts after the letter, so in "bb2" the first b is the note and the second a flat. Signs
    // add up, so "c##4" is two semitones above "c4".
    for (; i < p.size() && (p[i] == '#' || p[i] == 'b'); ++i) key += p[i] == '#' ? 1 : -1;
    if (i >= p.size() || !std::isdigit(static_cast<unsigned char>(p[i])))
        f.FailAt(at, fmt::format("'{}' needs an octave", p));
    // Octave 4 puts c at 0 + 12 * 5 = 60. "bb2" is 11 - 1 + 12 * 3 = 46.
    key += 12 * (std::atoi(p.c_str() + i) + 1);
    if (key < 0 || key > 127) f.FailAt(at, fmt::format("'{}' is outside the keyboard", p));
    return key;
}

}  // namespace

// Walks the words with a running beat, at which the next note or chord starts. The list ends with
// an extra entry of key -1 whose beat is the length of the whole sequence, rests included; a
// caller has to take it off before the notes are played, as ReadScore does.
std::vector<Note> ParseNotes(const std::string& text, int velocity, int beatsPerBar, Fields& f, const YAML::Node& at) {
    std::vector<Note> notes;
    std::istringstream words(text);
    std::string word;
    double beat = 0, length = 1;
    int bar = 0;
    while (words >> word) {
        // Bar lines are checked, so a miscounted bar is caught where it is written.
        if (word == "|") {
            // The check is against the start of the sequence, not the previous bar line. In 4
            // beats to the bar, the second line must come at beat 8.
            ++bar;
            if (std::fabs(beat - bar * beatsPerBar) > 1e-6)
                f.FailAt(at, fmt::format("bar {} ends {:+} beats off its bar line", bar, beat - bar * beatsPerBar));
            continue;
        }
        // Starts again from the default for each word, so unlike a length, a velocity doesn't
        // carry over to the next.
        int vel = velocity;
        if (auto a = word.find('@'); a != std::string::npos) {
            // The velocity is cut off before the length is read, because the length must be the
            // last thing left in the word: "c4:1/3@90" becomes "c4:1/3".
            vel = std::atoi(word.c_str() + a + 1);
            if (vel < 1 || vel > 127) f.FailAt(at, fmt::format("'{}': velocity must be 1 to 127", word));
            word.resize(a);
        }
        if (auto c = word.find(':'); c != std::string::npos) {
            // Beats as a number or a fraction, so a triplet is 1/3.
            char* end = nullptr;
            length = std::strtod(word.c_str() + c + 1, &end);
            // "1/3" gives 0.333 beats. "1/0" comes out infinite and is refused by the test below.
            if (*end == '/') length /= std::strtod(end + 1, &end);
            if (*end != '\0' || !(length > 0) || !std::isfinite(length))
                f.FailAt(at, fmt::format("'{}': length must be a positive number of beats", word));
            word.resize(c);
        }
        std::istringstream chord(word);
        std::string pitch;
        while (std::getline(chord, pitch, '+')) {
            if (pitch.empty()) f.FailAt(at, fmt::format("'{}' has an empty pitch", word));
            int key = ParsePitch(pitch, f, at);
            // A rest stores no note, yet the beat still moves on by its length. The pitches of a
            // chord share one beat and one length.
            if (key >= 0) notes.push_back({beat, length, key, vel});
        }
        beat += length;
    }
    // The sequence's own length, so the caller can tile it.
    notes.push_back({beat, 0, -1, 0});
    return notes;
}

// Leaves unknown keys of the score to the caller, which still has fields of its own to read. Each
// track's map is read in full here and so is checked here.
Score ReadScore(Fields& f) {
    Score s;
    s.tempo = f.Number("tempo", 20, 300);
    s.bars = static_cast<int>(f.Number("bars", 1, 256));
    s.beatsPerBar = static_cast<int>(f.Number("beats", 4, 1, 16));
    s.loop = f.Flag("loop", true);
    s.tail = f.Number("tail", 3, 0, 20);
    YAML::Node tracks = f.Node("tracks");
    if (!tracks.IsSequence() || tracks.size() == 0) f.Fail("'tracks' must be a list of tracks");
    double total = s.bars * s.beatsPerBar;
    for (const auto& node : tracks) {
        Fields t(node, f.file());
        Track track;
        track.drums = t.Flag("drums", false);
        track.program = static_cast<int>(t.Number("program", 0, 0, 127));
        track.volume = static_cast<int>(t.Number("volume", 100, 0, 127));
        track.pan = static_cast<int>(t.Number("pan", 64, 0, 127));
        track.reverb = static_cast<int>(t.Number("reverb", 30, 0, 127));
        int velocity = static_cast<int>(t.Number("velocity", 90, 1, 127));
        double from = t.Number("from", 0, 0, total);  // first beat, so a part may enter late
        if (!t.Has("notes")) t.Fail("missing 'notes'");
        std::vector<Note> seq = ParseNotes(t.Text("notes", ""), velocity, s.beatsPerBar, t, node["notes"]);
        // Taken from the closing entry and not from the last note, so a rest at the end of a part
        // counts when it is repeated.
        double span = seq.back().beat;
        seq.pop_back();
        t.RejectUnknown();
        if (span <= 0) t.FailAt(node["notes"], "'notes' is empty");
        if (from + span > total + 1e-9)
            t.FailAt(node["notes"],
                     fmt::format("the notes run {} beats past the end of {} bars", from + span - total, s.bars));
        // A loop repeats a short part until the piece is full.
        int copies = s.loop ? std::max(1, static_cast<int>(std::floor((total - from) / span + 1e-9))) : 1;
        // Only whole copies are added. In 32 beats, an 8-beat part entering at beat 4 fits 28 / 8
        // = 3 times, starting at beats 4, 12 and 20, and the last 4 beats stay empty.
        for (int c = 0; c < copies; ++c)
            for (Note n : seq) {
                n.beat += from + c * span;
                track.notes.push_back(n);
            }
        s.tracks.push_back(std::move(track));
    }
    // MIDI has 16 channels and RenderScore keeps one for drums, which leaves 15 for tracks that
    // each need their own.
    if (s.tracks.size() > 15) f.Fail("at most 15 tracks");
    if (YAML::Node layers = f.Node("layers")) s.layers = ReadLayers(layers, f.file());
    return s;
}

std::vector<float> RenderScore(const Score& score, const std::string& soundfont) {
    // A null handler silences the library's warnings and notices; its errors are still logged.
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
    fluid_settings_setnum(settings, "synth.gain", 0.5);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_synth_t* synth = new_fluid_synth(settings);
    // Both objects are freed by hand before the throw, as nothing else owns them.
    if (fluid_synth_sfload(synth, soundfont.c_str(), 1) == FLUID_FAILED) {
        delete_fluid_synth(synth);
        delete_fluid_settings(settings);
        throw std::runtime_error("cannot load the soundfont " + soundfont);
    }

    struct Event {
        long frame;
        bool on;
        int channel, key, velocity;
    };
    std::vector<Event> events;
    double framesPerBeat = kSampleRate * 60.0 / score.tempo;
    int nextChannel = 0;
    for (const Track& t : score.tracks) {
        // MIDI channel 9, counted from 0, is the drum channel. Drum tracks share it, and the count
        // for the others steps over it: the ninth melodic track gets 8, the tenth gets 10.
        int ch = t.drums ? 9 : nextChannel++;
        if (ch == 9 && !t.drums) ch = nextChannel++;
        fluid_synth_program_change(synth, ch, t.program);
        fluid_synth_cc(synth, ch, 7, t.volume);
        fluid_synth_cc(synth, ch, 10, t.pan);
        fluid_synth_cc(synth, ch, 91, t.reverb);
        for (const Note& n : t.notes) {
            auto on = std::lround(n.beat * framesPerBeat);
            // The key is released at 95% of its length, which leaves a small gap before the next
            // note. At tempo 120, a one-beat note is held for 0.475 of its 0.5 seconds.
            auto off = std::lround((n.beat + n.beats * 0.95) * framesPerBeat);
            events.push_back({on, true, ch, n.key, n.velocity});
            events.push_back({off, false, ch, n.key, 0});
        }
    }
    // Offs before ons at the same frame, so a repeated key sounds again.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        // Without this order, a note starting on the frame where the same key ends would be
        // switched off at once.
        return a.frame != b.frame ? a.frame < b.frame : (!a.on && b.on);
    });

    auto total = static_cast<long>((score.seconds() + score.tail) * kSampleRate);
    std::vector<float> left(static_cast<std::size_t>(total)), right(left.size());
    long at = 0;
    // Renders from where the last call stopped up to the given frame. The synth applies an event
    // to what is rendered after it, so calling this before each event places it on its exact
    // frame. A frame already reached renders nothing.
    auto writeTo = [&](long frame) {
        while (at < frame) {
            int n = static_cast<int>(std::min<long>(frame - at, 4096));
            fluid_synth_write_float(synth, n, left.data(), static_cast<int>(at), 1, right.data(), static_cast<int>(at),
                                    1);
            at += n;
        }
    };
    for (const Event& e : events) {
        // Clamped so that an event beyond the end can't write past the buffers.
        writeTo(std::min(e.frame, total));
        if (e.on)
            fluid_synth_noteon(synth, e.channel, e.key, e.velocity);
        else
            fluid_synth_noteoff(synth, e.channel, e.key);
    }
    writeTo(total);
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);

    std::vector<float> mono;
    RenderLayers(score.layers, mono);
    std::vector<float> stereo(left.size() * 2);
    for (std::size_t i = 0; i < left.size(); ++i) {
        stereo[2 * i] = left[i];
        stereo[2 * i + 1] = right[i];
    }
    // Noises that outlast the render wrap round a loop, and are cut from a piece that ends.
    auto loopFrames = static_cast<std::size_t>(std::lround(score.seconds() * kSampleRate));
    for (std::size_t i = 0; i < mono.size(); ++i) {
        // With a 4-second loop and a 3-second tail, noise at 5 seconds stays in the tail, to be
        // folded later with the notes, while noise at 9 seconds goes straight to second 1.
        std::size_t to = i < left.size() ? i : score.loop ? i % loopFrames : left.size();
        if (to >= left.size()) break;
        stereo[2 * to] += mono[i];
        stereo[2 * to + 1] += mono[i];
    }
    return stereo;
}

}  // namespace kv::bake
