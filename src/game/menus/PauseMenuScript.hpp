#pragma once
#include "engine/scene/Component.hpp"

namespace kav {

// The pause panel: the balances, the version, resume, save, settings and back to the main menu.
class PauseMenuScript final : public kv::Component {
public:
    void OpenMenu();
    void CloseMenu();
    void Resume();
    void OpenSettings();
    void Save();
    void GoToMainMenu();
};

}  // namespace kav
