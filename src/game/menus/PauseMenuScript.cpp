#include "game/menus/PauseMenuScript.hpp"

// Placeholder bodies so that callers link; the owner of this class replaces them.
namespace kav {
void PauseMenuScript::OpenMenu() {}
void PauseMenuScript::CloseMenu() {}
void PauseMenuScript::Resume() {}
void PauseMenuScript::OpenSettings() {}
void PauseMenuScript::Save() {}
void PauseMenuScript::GoToMainMenu() {}
}  // namespace kav
