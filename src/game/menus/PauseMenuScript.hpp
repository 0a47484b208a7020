#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Routine.hpp"
#include "game/core/Language.hpp"
#include "game/menus/MenuPanels.hpp"

namespace kv::ui {
class Text;
}

namespace kav {

class PlayerScript;

// The pause panel: the balances, the version, resume, save, settings and back to the main menu.
// Saving freezes the player's input under the loader for a moment, then says whether the save
// reached the disk.
class PauseMenuScript final : public kv::Component {
public:
    static constexpr float SAVING_DURATION = 2.0f;  // seconds of the saving loader
    inline static const LanguageTexts SAVING_LOADING{"Saving... Don't close the game",
                                                     "Menyimpan... Jangan tutup game"};
    inline static const LanguageTexts SAVING_FINISH{"Game saved", "Game tersimpan"};
    inline static const LanguageTexts SAVING_FAILED{"Saving failed! Your last save is kept",
                                                    "Gagal menyimpan! Save terakhirmu masih aman"};

    kv::Ref<kv::ui::Text> moneyText, specialPointText, goldText, wpText;
    PanelAnims anims;  // the first is the panel itself
    kv::Ref<kv::ui::Text> versionText;

    void Start() override;

    void OpenMenu();   // after the game manager has switched the panel on
    void CloseMenu();  // also closes the settings and the guidebook when they are open
    void Resume();
    void OpenSettings();
    void Save();
    void GoToMainMenu();

    bool IsSaving() const { return saving_; }

private:
    void BeginSave(bool thenLeave);
    // Runs on the persistent UI manager, since leaving takes the cafe away.
    static kv::Routine FinishSave(kv::Ref<PauseMenuScript> menu, kv::Ref<PlayerScript> player, int requestBefore,
                                  bool thenLeave);

    bool saving_ = false;  // a save under way keeps the panel, so resume waits for it
};

}  // namespace kav
