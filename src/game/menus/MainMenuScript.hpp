#pragma once
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Routine.hpp"
#include "game/core/Singleton.hpp"
#include "game/menus/MenuPanels.hpp"

#include <string_view>

namespace kv::ui {
class Text;
}

namespace kav {

class SettingsScript;

// The main menu: menu music, the version, the one-time save notice, the settings, deleting the
// save data behind a confirmation, quit and play; once the save is loaded, the game services'
// sign-in and the update check. Play fades to black, loads the cafe through the
// SceneChanger on the menu's object and lifts the black once the cafe has re-created its saved
// items. Other code asks HasInstance to know that it runs in the main menu.
class MainMenuScript final : public SceneInstance<MainMenuScript> {
public:
    static constexpr std::string_view kSaveNoticeShown = "saveNoticeShown";

    kv::Ref<SettingsScript> settings;
    PanelAnims confirmationPanel;  // the delete-data confirmation; the first is the panel itself
    kv::Ref<kv::ui::Text> versionText;
    kv::Ref<kv::GameObject> ExitButton;
    kv::Ref<kv::GameObject> hapusData;  // the delete-data button
    PanelAnims saveNotice;              // the first-run notice

    void PlayGame();
    void OpenSettings();
    void OpenMenu();   // the delete-data confirmation
    void CloseMenu();  // closes it
    void ConfirmDeleteData();
    void QuitGame();
    void CloseSaveNotice();
    void ShowSaveNotice();

    void Start() override;

private:
    kv::Routine WaitForSaveManager();
};

// Lifts the black screen once the cafe that play loaded is ready: when it has no GameManager,
// or once its GameManager has re-created the saved items. A fade that the cafe has begun by then
// (back into a boss fight, into the jail) is left to lift it instead. Runs on the persistent UI
// manager, since the menu is gone by then.
kv::Routine FadeOutSetelahKaveloSiap();

}  // namespace kav
