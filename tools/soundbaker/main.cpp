// Bakes the game's sound recipes (scores and noises in YAML) into 16-bit WAV clips.
#include "Bake.hpp"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <filesystem>

int main(int argc, char** argv) {
    CLI::App app{"Bakes sound recipes into WAV clips named after them"};
    std::string outDir, soundfont;
    std::vector<std::string> recipes;
    bool quiet = false;
    app.add_option("--out", outDir, "folder for the WAV files")->required();
    app.add_option("--soundfont", soundfont, "soundfont for scores")->required();
    app.add_flag("--quiet", quiet, "print faults only");
    app.add_option("recipes", recipes, "recipe files")->required();
    // Returns from main on bad arguments or --help, so the output folder is created only after a
    // successful parse.
    CLI11_PARSE(app, argc, argv);

    std::filesystem::create_directories(outDir);
    int faults = 0;
    for (const auto& in : recipes) {
        // Folder and extension are dropped: a/hit.yaml and b/hit.yaml both map to hit.wav, so
        // stems must be unique within a run.
        auto out = (std::filesystem::path(outDir) / std::filesystem::path(in).stem()).string() + ".wav";
        kv::bake::BakeReport r = kv::bake::BakeFile(in, out, soundfont);
        // A failed recipe is counted and the loop goes on, so one run reports the faults of the
        // whole list.
        if (!r.ok) {
            fmt::print(stderr, "{}\n", r.error);
            ++faults;
        } else if (!quiet) {
            fmt::print("{:<24} {}ch {:6.2f} s  rms {:6.1f} dBFS  peak {:5.1f} dBFS\n",
                       std::filesystem::path(in).stem().string(), r.channels, r.seconds, r.levels.rmsDb,
                       r.levels.peakDb);
        }
    }
    // Collapsed to 0 or 1 because POSIX keeps only the low 8 bits of an exit status, where 256
    // faults would read as success.
    return faults == 0 ? 0 : 1;
}
