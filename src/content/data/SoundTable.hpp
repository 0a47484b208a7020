#pragma once
#include "content/data/DataFile.hpp"

#include <string>
#include <vector>

namespace kav::content {

// One row of data/sounds.yaml: a name the game plays and the baked clip behind it.
struct SoundRow {
    std::string name;
    std::string clip;  // a recipe in data/audio, baked to "<clip>.wav"
    bool music = false;
    float volume = 1;
};

// Reads the clip table; every clip must have its recipe under audioDir, and a name is listed once.
std::vector<SoundRow> LoadSoundTable(DataReader& r, const std::string& audioDir);

}  // namespace kav::content
