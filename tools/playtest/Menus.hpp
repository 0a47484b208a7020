#pragma once
#include "Playtest.hpp"
#include "Saves.hpp"

#include <string>
#include <string_view>

namespace kv::playtest {

// A button on screen whose label reads `label`, as a player finds it by its words; null when no
// such button is showing.
GameObject* FindButton(Runtime& rt, std::string_view label);
// Waits for the button labelled `label` to show with nothing over it (a loader, a dialog), then
// clicks it.
void ClickButton(Playtest& t, std::string_view label, float limitSeconds = 5);

// The main menu as a player meets it: from the start, with the save notice up, to the cafe.
void OpenMainMenu(Playtest& t);
void CloseSaveNotice(Playtest& t);
void OpenSettings(Playtest& t);
// Presses the language button; `to` is the language the panel must then show ("English"...).
void SwitchLanguage(Playtest& t, const std::string& to);
void CloseSettings(Playtest& t);
// Presses play, labelled `label` in the menu's language ("Main", "Play"), and waits until the cafe
// is on screen with the black lifted.
void PlayFromMenu(Playtest& t, std::string_view label);
// Waits until the cafe's placed items are all back.
void WaitForTheCafeToLoad(Playtest& t);

// On the main menu: once the save is read, presses play in its language and waits until the
// cafe has loaded.
void PlaySavedCafe(Playtest& t);
// Writes that cafe as the save, then plays it from the main menu as a returning player would.
void PlayPreparedCafe(Playtest& t, const PreparedCafe& cafe);

}  // namespace kv::playtest
