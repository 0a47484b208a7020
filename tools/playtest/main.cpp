// kavelori-playtest NAME: plays a scenario without a window, faster than real time, as a player
// would, and fails with the step's name and the seed when something does not happen in time.
#include "Scenario.hpp"
#include "engine/platform/DataFolder.hpp"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

using namespace kv::playtest;
namespace fs = std::filesystem;

namespace {

// Returns 2 so that main can pass it straight on as the exit code: 2 for a command line that can't
// be used, 1 for a run that failed or could not start, 0 for a pass, the help or the list.
int Usage(const std::string& line) {
    std::fprintf(stderr, "kavelori-playtest: %s\n", line.c_str());
    return 2;
}

// Compares the whole name, case included; null when nothing matches, which main turns into a usage
// error.
const Scenario* FindScenario(const std::string& name) {
    for (const Scenario& s : Scenarios())
        if (name == s.name) return &s;
    return nullptr;
}

// A fresh folder of its own, so that a run never touches a player's saves.
fs::path MakeTemporaryFolder() {
    // mkdtemp writes the name it chose over the six X's in place, so the string must be writable,
    // and it holds the real path afterwards. A failure gives an empty path, which main checks for.
    std::string pattern = (fs::temp_directory_path() / "kavelori-playtest-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
}

// Plays one scenario; the exit code.
int Play(const Scenario& scenario, const Playtest::Options& options) {
    auto seed = static_cast<unsigned long long>(options.seed);
    std::printf("%s (seed %llu)\n", scenario.name, seed);
    Playtest run(options);
    // A run without drawing can still pass, so it ends here only when pictures were asked for.
    // Otherwise it goes on, with a note unless --no-draw chose it.
    if (!run.drawing()) {
        if (!options.shotsDir.empty()) {
            std::fprintf(stderr, "kavelori-playtest: --shots needs drawing: %s\n", run.drawingError().c_str());
            return 1;
        }
        if (options.draw) std::fprintf(stderr, "drawing off: %s\n", run.drawingError().c_str());
    }
    try {
        scenario.play(run);
    } catch (const Playtest::Failed& f) {
        std::printf("FAIL %s: step '%s': %s (seed %llu, at %.2f s of play)\n", scenario.name, f.step.c_str(),
                    f.reason.c_str(), seed, run.gameSeconds());
        // The run is declared outside the try block, so it is still alive here and can show the
        // moment of the failure. An empty path means there is no picture to tell of.
        if (auto picture = run.SavePicture("failed " + f.step, true); !picture.empty())
            std::printf("what the player saw: %s\n", picture.c_str());
        return 1;
    }
    std::printf("PASS %s: %d steps in %.1f s of play (seed %llu)\n", scenario.name, run.stepsDone(), run.gameSeconds(),
                seed);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Plays a scenario of Kavelori without a window, as a player would.", "kavelori-playtest"};
    std::string name, dataDir, shotsDir;
    std::uint64_t seed = 0;
    bool list = false, noDraw = false;
    cli.add_option("NAME", name, "The scenario to play (see --list)");
    cli.add_flag("--list", list, "List the scenarios");
    cli.add_option("--data-dir", dataDir, "Play in this folder (default: a fresh temporary one)");
    auto* seedOption = cli.add_option("--seed", seed, "Seed for chance (default: a fresh one, printed)");
    cli.add_option("--shots", shotsDir, "Save what the player sees at each step, as PNG files in this folder");
    cli.add_flag("--no-draw", noDraw, "Play without drawing: much faster, but no pictures");
    try {
        // Help arrives as an exception too, of a type derived from ParseError, so its handler has
        // to come first or --help would end as a usage error.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(cli.help().c_str(), stdout);
        return 0;
    } catch (const CLI::ParseError& e) {
        return Usage(std::string(e.what()) + " (see --help)");
    }
    if (list) {
        for (const Scenario& s : Scenarios()) std::printf("%-12s %s\n", s.name, s.summary);
        return 0;
    }
    if (name.empty()) return Usage("name a scenario to play (see --list)");
    const Scenario* scenario = FindScenario(name);
    if (!scenario) return Usage("no scenario named '" + name + "' (see --list)");

    bool temporary = dataDir.empty();
    fs::path data = temporary ? MakeTemporaryFolder() : fs::path(dataDir);
    std::string error;
    // The empty path is tested first, so PrepareDataFolder is not called when no temporary folder
    // could be made.
    if (data.empty() || !kv::PrepareDataFolder(data, &error)) {
        std::fprintf(stderr, "kavelori-playtest: %s\n",
                     data.empty() ? "cannot make a temporary folder" : error.c_str());
        return 1;
    }
    std::error_code ec;
    // create_directories also returns false when the folder already exists, so only a path that is
    // still no directory counts as a failure.
    if (!shotsDir.empty() && !fs::create_directories(shotsDir, ec) && !fs::is_directory(shotsDir))
        return Usage("cannot make the folder for --shots: " + shotsDir);
    // The option tests true when it was given, so --seed 0 is kept as a real seed. random_device
    // yields 32 bits a call: the first is widened before the shift and fills the upper half, the
    // second the lower.
    if (!*seedOption) seed = (std::uint64_t{std::random_device{}()} << 32) | std::random_device{}();

    Playtest::Options options;
    options.seed = seed;
    options.dataDir = data;
    options.shotsDir = shotsDir;
    options.draw = !noDraw;
    int code = Play(*scenario, options);
    // The Playtest lives inside Play, so it is gone before its folder is deleted. A folder named
    // with --data-dir stays.
    if (temporary) fs::remove_all(data);
    return code;
}
