#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace kv {

// What the player can ask for on the command line.
struct AppOptions {
    std::string dataDir;   // empty: the player's own data folder
    std::string cloudDir;  // empty: inside the data folder
    int width = 1280, height = 720;
    bool fullscreen = false;
    bool touch = false;
    std::optional<std::uint64_t> seed;  // none: a fresh one each run
    bool dev = false;
};

// Parses argv. Returns an exit code when the program should stop at once: 0 after --help or
// --version (printed to stdout), 2 after a mistake (one line on stderr).
std::optional<int> ParseAppOptions(int argc, char** argv, AppOptions& options);

}  // namespace kv
