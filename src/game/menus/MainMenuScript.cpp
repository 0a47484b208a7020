#include "game/menus/MainMenuScript.hpp"

#include "engine/input/Input.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/UIUtilityManager.hpp"
#include "game/menus/SettingsScript.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/save/SaveSystem.hpp"

namespace kav {

void MainMenuScript::Start() {
    kv::Runtime& rt = runtime();
    // The cafe may have left the game paused.
    rt.time().timeScale = 1;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayAudio("bgm");
    if (SettingsScript* s = settings.get()) {
        s->gameObject().SetActive(false);
        s->SetSettingsDisplay();
    }
    if (kv::ui::Text* t = versionText.get()) t->SetText("v" + rt.Service<kv::Application>().version());
    // A phone keeps these two out of reach, as its store asks.
    if (rt.Service<kv::Input>().touchMode()) {
        if (kv::GameObject* g = exitButton.get()) g->SetActive(false);
        if (kv::GameObject* g = hapusData.get()) g->SetActive(false);
    }
    ShowSaveNotice();
    StartRoutine(WaitForSaveManager());
}

kv::Routine MainMenuScript::WaitForSaveManager() {
    co_await kv::WaitUntil([] {
        SaveLoadDataManager* save = SaveLoadDataManager::Instance();
        return save && save->Done();
    });
}

void MainMenuScript::PlayGame() {
    UIUtilityManager::Instance()->FadeInTransition(
        [scene = cafeScene] {
            auto load = kv::RT().LoadSceneAsync(scene);
            if (!load) return;
            load->completed = [] {
                if (UIUtilityManager* ui = UIUtilityManager::Instance()) ui->StartRoutine(FadeOutWhenCafeReady());
            };
        },
        -1, TweenEase::InSine);
}

kv::Routine FadeOutWhenCafeReady() {
    UIUtilityManager::Instance()->FadeOutTransition({}, -1, TweenEase::OutSine);
    co_return;
}

void MainMenuScript::OpenSettings() {
    SettingsScript* s = settings.get();
    if (!s) return;
    s->gameObject().SetActive(true);
    s->OpenMenu();
}

void MainMenuScript::OpenMenu() { OpenParts(confirmationPanel); }

void MainMenuScript::CloseMenu() { CloseParts(confirmationPanel); }

void MainMenuScript::ConfirmDeleteData() {
    auto& files = runtime().Service<SaveSystem>();
    files.Delete(SaveLoadDataManager::PLAYER_FILE_NAME);
    files.Delete(SaveLoadDataManager::PLAYER_FILE2_NAME);
    SaveLoadDataManager::Instance()->DeleteCurrentData();
}

void MainMenuScript::QuitGame() { runtime().Quit(); }

void MainMenuScript::CloseSaveNotice() {
    CloseParts(saveNotice);
    auto& stored = runtime().Service<kv::StoredSettings>();
    stored.SetInt(kSaveNoticeShown, 1);
    stored.Save();
}

void MainMenuScript::ShowSaveNotice() {
    if (runtime().Service<kv::StoredSettings>().HasKey(kSaveNoticeShown)) return;
    OpenParts(saveNotice);
}

}  // namespace kav
