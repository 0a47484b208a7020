/*
 * Turns the command line into AppOptions and tells the caller whether to carry on. CLI11 writes
 * the folders and flags straight into the options, while the size and the seed go through locals
 * first and are copied over only when given. An empty result means the game may start; a number is
 * the exit code to stop with.
 */
#include "AppOptions.hpp"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace kv {

namespace {

// "1280x720" into width and height; an error text otherwise.
std::string ParseSize(const std::string& text, int& width, int& height) {
    int w = 0, h = 0;
    char x = 0, rest = 0;
    // A fourth conversion means trailing text: 1280x720 converts three fields, while 1280x720p
    // also fills rest and is refused.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X'))
        return "--size wants WIDTHxHEIGHT, as 1280x720, not '" + text + "'";
    if (w < 320 || h < 240 || w > 16384 || h > 16384) return "--size " + text + " is outside 320x240 to 16384x16384";
    // Written only after both checks, so a refused size leaves the caller's width and height
    // alone.
    width = w;
    height = h;
    return {};
}

}  // namespace

std::optional<int> ParseAppOptions(int argc, char** argv, AppOptions& o) {
    CLI::App app{"Kavelori: run an internet cafe in an Indonesian town.", "kavelori"};
    app.set_version_flag("--version", "kavelori " KV_VERSION);
    std::string size;
    std::uint64_t seed = 0;
    app.add_option("--data-dir", o.dataDir, "Folder for saves and settings (default: $XDG_DATA_HOME/kavelori)");
    app.add_option("--cloud-dir", o.cloudDir, "Folder that stands in for the cloud save");
    app.add_option("--size", size, "Window size in points, WIDTHxHEIGHT (default 1280x720)");
    app.add_flag("--fullscreen", o.fullscreen, "Fill the screen");
    app.add_flag("--touch", o.touch, "Play with touches and on-screen controls");
    auto* seedOption = app.add_option("--seed", seed, "Seed for chance, to replay a run");
    app.add_flag("--dev", o.dev, "Allow developer shortcuts");
    try {
        // Help and version requests arrive as exceptions derived from ParseError, so their
        // handlers must stand before the general one. A bad size is thrown as a ParseError too and
        // ends there, with exit code 2.
        app.parse(argc, argv);
        if (!size.empty())
            if (std::string error = ParseSize(size, o.width, o.height); !error.empty())
                throw CLI::ValidationError(error);
    } catch (const CLI::CallForHelp&) {
        std::fputs(app.help().c_str(), stdout);
        return 0;
    } catch (const CLI::CallForVersion&) {
        std::puts("kavelori " KV_VERSION);
        return 0;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "kavelori: %s (see --help)\n", e.what());
        return 2;
    }
    // Tests whether --seed was given, not its value, so --seed 0 counts as a chosen seed.
    if (*seedOption) o.seed = seed;
    return std::nullopt;
}

}  // namespace kv
