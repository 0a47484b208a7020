#pragma once
#include "BakeError.hpp"
#include "Synth.hpp"

#include <string>
#include <vector>

namespace kv::bake {

struct Note {
    double beat = 0, beats = 1;  // start and length, in beats
    int key = 60;                // MIDI key
    int velocity = 90;
};

struct Track {
    int program = 0;  // General MIDI, 0 to 127
    bool drums = false;
    int volume = 100, pan = 64, reverb = 30;
    std::vector<Note> notes;
};

// A short piece: tracks of notes played through the soundfont, with noises layered under them.
// A loop is exactly `bars` long and its ringing tail is folded into its head.
struct Score {
    double tempo = 120;
    int bars = 8, beatsPerBar = 4;
    bool loop = true;
    double tail = 3;  // seconds rendered past the end
    std::vector<Track> tracks;
    std::vector<Layer> layers;
    double seconds() const { return bars * beatsPerBar * 60.0 / tempo; }
};

Score ReadScore(Fields& fields);

// Parses "c4:1 e4+g4:0.5@110 r:2 | 36:1": pitch (a name with octave, a MIDI key, or r for a
// rest), optional length in beats or a fraction
// of one (kept for the next token) and velocity; '+' makes a chord;
// '|' marks a bar line and must fall on one.
std::vector<Note> ParseNotes(const std::string& text, int velocity, int beatsPerBar, Fields& fields,
                             const YAML::Node& at);

// Interleaved stereo at kSampleRate, seconds() plus the tail long.
std::vector<float> RenderScore(const Score& score, const std::string& soundfont);

}  // namespace kv::bake
