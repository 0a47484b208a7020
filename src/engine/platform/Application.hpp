#pragma once
#include "engine/scene/Runtime.hpp"

#include <filesystem>
#include <functional>
#include <string>

namespace kv {

// What the game knows of itself and asks of the machine: its version, its folders and links.
// The program sets the folders at start; rules only read them.
class Application : public RuntimeService {
public:
    explicit Application(Runtime&);

    const std::string& version() const { return version_; }  // "0.1.0"
    // The player's own folder for saves and settings.
    const std::filesystem::path& persistentDataPath() const { return dataPath_; }
    // Where the local stand-in for the cloud store keeps its copy.
    const std::filesystem::path& cloudDataPath() const { return cloudPath_; }
    // Started with --dev: developer shortcuts are allowed.
    bool developerMode() const { return developerMode_; }

    void SetPaths(std::filesystem::path data, std::filesystem::path cloud);
    void SetDeveloperMode(bool on) { developerMode_ = on; }

    // Opens a web link in the player's browser. Only http, https and mailto links go out, and never
    // through a shell.
    void OpenURL(const std::string& url);
    // Replaces the browser, for the playtester and tests; true when the link was taken.
    void SetLinkOpener(std::function<bool(const std::string&)> opener) { opener_ = std::move(opener); }

private:
    std::string version_;
    std::filesystem::path dataPath_, cloudPath_;
    bool developerMode_ = false;
    std::function<bool(const std::string&)> opener_;
};

// Facts about the device that pick the graphics level. Filled by the program once the GPU is known.
class SystemInfo : public RuntimeService {
public:
    explicit SystemInfo(Runtime&);
    int systemMemorySize = 0;        // MB; 0 when unknown
    std::string graphicsDeviceName;  // the GL renderer string; empty without a GPU
    bool internetReachable = true;   // a network to ask for updates over; the local services need none
};

}  // namespace kv
