#pragma once
#include <string>

namespace kav {
class MainMenuScript;
}

namespace kav::content {

// What the menu screen is set up with.
struct MainMenuSetup {
    std::string cafeScene;  // what play loads
    std::string link;       // the settings panel's link
};

// The main menu's screen, to lie over a view of the street: the title, the version, play,
// settings, delete data and quit, the one-time save notice, the delete confirmation and the
// settings panel, every text in both languages. Returns the menu's script on the canvas.
MainMenuScript* BuildMainMenuScreen(const MainMenuSetup& setup);

}  // namespace kav::content
