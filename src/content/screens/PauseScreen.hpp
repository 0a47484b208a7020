#pragma once
#include "engine/scene/GameObject.hpp"

#include <string>

namespace kav {
class GuidebookMenuScript;
class PauseMenuScript;
class SettingsScript;
}  // namespace kav

namespace kav::content {

// What the pause screen is built with.
struct PauseSetup {
    std::string mainMenuScene;  // where leaving goes
    std::string link;           // the settings panel's link
};

// The pause screen's three panels on one screen canvas, all built inactive: the pause panel
// (balances, version, resume, save, settings, guidebook and the way back to the main menu), the
// settings panel and the guidebook over it.
struct PauseScreen {
    PauseMenuScript* pause = nullptr;
    SettingsScript* settings = nullptr;
    GuidebookMenuScript* guidebook = nullptr;
};
PauseScreen BuildPauseScreen(kv::GameObject* canvas, const PauseSetup& setup);

}  // namespace kav::content
