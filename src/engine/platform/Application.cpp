/*
 * Keeps the folders the program sets and passes web links to a replaceable opener, by default
 * SDL's; a link that fails the scheme check stops with a warning.
 */
#include "engine/platform/Application.hpp"

#include <SDL.h>

namespace kv {

namespace {
bool IsWebLink(const std::string& url) {
    for (const char* scheme : {"https://", "http://", "mailto:"})
        if (url.starts_with(scheme)) return url.size() > std::char_traits<char>::length(scheme);
    return false;
}
}  // namespace

Application::Application(Runtime&) : version_(KV_VERSION) {
    opener_ = [](const std::string& url) {
        // Starts the desktop's opener directly with the link as one argument.
        if (SDL_OpenURL(url.c_str()) == 0) return true;
        Log::Warning("Could not open {}: {}", url, SDL_GetError());
        return false;
    };
}

void Application::SetPaths(std::filesystem::path data, std::filesystem::path cloud) {
    dataPath_ = std::move(data);
    // dataPath_ must be assigned first, since the default cloud folder is built from it.
    cloudPath_ = cloud.empty() ? dataPath_ / "cloud" : std::move(cloud);
}

void Application::OpenURL(const std::string& url) {
    if (!IsWebLink(url)) {
        Log::Warning("Not a web link, not opened: '{}'", url);
        return;
    }
    opener_(url);
}

SystemInfo::SystemInfo(Runtime&) : systemMemorySize(SDL_GetSystemRAM()) {}

}  // namespace kv
