#pragma once
#include "Level.hpp"

#include <string>
#include <vector>

namespace kv::bake {

struct Baked {
    std::vector<float> samples;  // interleaved
    int channels = 1;
    bool loop = false;
};

// A recipe with `tracks` is a score (stereo, through the soundfont); one with only `layers` is a
// synthesised noise (mono). Both are levelled. Throws BakeError for a fault in the recipe.
Baked BakeRecipe(const std::string& yamlText, const std::string& file, const std::string& soundfont);

struct BakeReport {
    bool ok = false;
    std::string error;  // "file:line: reason"
    int channels = 0;
    double seconds = 0;
    Levels levels;
};

// Reads a recipe file and writes its 16-bit WAV.
BakeReport BakeFile(const std::string& in, const std::string& out, const std::string& soundfont);

}  // namespace kv::bake
