/*
 * Picks the default folder for the player's data from the environment, and checks that a given
 * folder can be used by creating it and then writing a small probe file.
 */
#include "engine/platform/DataFolder.hpp"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace kv {

std::filesystem::path DefaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::filesystem::path(xdg) / "kavelori";
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset, and the current folder then takes its place.
    std::filesystem::path base = home && *home ? std::filesystem::path(home) : std::filesystem::current_path();
    return base / ".local" / "share" / "kavelori";
}

bool PrepareDataFolder(const std::filesystem::path& folder, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The test is on the folder itself, so one that already exists passes.
    if (!std::filesystem::is_directory(folder)) {
        *error = fmt::format("cannot make the data folder {}: {} (choose another with --data-dir)", folder.string(),
                             ec ? ec.message() : "something else is in the way");
        return false;
    }
    // Permissions can lie (read-only mounts, root): try an actual write.
    std::filesystem::path probe = folder / fmt::format(".write-test-{}", ::getpid());
    std::FILE* f = std::fopen(probe.c_str(), "wb");
    bool ok = f && std::fputc('k', f) != EOF;
    // fputc fills a buffer, so a full disk may show only in fclose. The call stands before && so
    // that the file is closed even after a failed fputc.
    if (f) ok = std::fclose(f) == 0 && ok;
    std::filesystem::remove(probe, ec);
    if (!ok) {
        *error =
            fmt::format("the data folder {} is not writable (allow writing there, or choose another with --data-dir)",
                        folder.string());
        return false;
    }
    return true;
}

}  // namespace kv
