/*
 * Runs the main menu from scene start to the hand-over to the cafe. Start does what needs no save
 * record and leaves the rest to a routine that waits for the save manager. PlayGame chains
 * callbacks: fade in, change the scene, then a routine on the UI manager that lifts the black.
 * Each step after the scene change looks its managers up again, because the menu object no longer
 * exists by then.
 */
#include "game/menus/MainMenuScript.hpp"

#include "engine/input/Input.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Text.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/SceneChanger.hpp"
#include "game/core/UIUtilityManager.hpp"
#include "game/menus/SettingsScript.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/save/SaveSystem.hpp"
#include "game/store/AppUpdateChecker.hpp"
#include "game/store/MobileAchievementManager.hpp"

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
        if (kv::GameObject* g = ExitButton.get()) g->SetActive(false);
        if (kv::GameObject* g = hapusData.get()) g->SetActive(false);
    }
    ShowSaveNotice();
    StartRoutine(WaitForSaveManager());
}

kv::Routine MainMenuScript::WaitForSaveManager() {
    // The instance is looked up on each check, so the wait also covers a save manager that does
    // not exist yet. After it the instance can be used without a null test.
    const kv::WaitUntil saveReady([] {
        SaveLoadDataManager* save = SaveLoadDataManager::Instance();
        return save && save->Done();
    });
    co_await saveReady;
    // The record may have come in after the panel was first filled.
    if (SettingsScript* s = settings.get()) s->SetSettingsDisplay();
    // The signed-in flag is read only after the wait, since before it the record may not be loaded
    // yet.
    if (SaveLoadDataManager::Instance()->playerSaveData().isLoggedIn)
        if (MobileAchievementManager* games = MobileAchievementManager::Instance()) games->SignInPlayer();
    // It waits a few seconds of real time itself, and goes with the menu.
    StartRoutine(AppUpdateChecker::CekSetelahJeda());
}

void MainMenuScript::PlayGame() {
    // The callback holds a reference to the changer and not the menu itself, so it can test
    // whether the changer still exists when the fade ends.
    kv::Ref<SceneChanger> changer = GetComponent<SceneChanger>();
    UIUtilityManager::Instance()->FadeInTransition(
        [changer] {
            if (!changer) return;
            // This second callback captures nothing, because it runs when the menu and its changer
            // may be gone. It starts the routine on the UI manager for the same reason.
            changer->ChangeScene({}, [] {
                if (UIUtilityManager* ui = UIUtilityManager::Instance()) ui->StartRoutine(FadeOutSetelahKaveloSiap());
            });
        },
        -1, TweenEase::InSine);
}

namespace {

// A fade that is running, or one that has already lifted the black, was begun after play's own.
bool FadeBegunSincePlay(const UIUtilityManager& ui) {
    // Play's own fade is over by now and leaves the cover active with no tween on it. An inactive
    // cover or a running tween therefore belongs to a later fade. Without a cover the answer is
    // false, and the caller goes on to fade out.
    const kv::ui::CanvasGroup* cover = ui.fadeTransitionCG.get();
    if (!cover) return false;
    const kv::GameObject& fader = cover->gameObject();
    return !fader.activeSelf() || kv::tween::IsTweening(&fader);
}

}  // namespace

kv::Routine FadeOutSetelahKaveloSiap() {
    const kv::WaitUntil cafeReady(
        [] { return !GameManager::HasInstance() || GameManager::Instance()->IsFinishLoading; });
    co_await cafeReady;
    UIUtilityManager* ui = UIUtilityManager::Instance();
    if (ui && !FadeBegunSincePlay(*ui)) ui->FadeOutTransition({}, -1, TweenEase::OutSine);
}

void MainMenuScript::OpenSettings() {
    SettingsScript* s = settings.get();
    if (!s) return;
    s->gameObject().SetActive(true);
    s->OpenMenu();
}

void MainMenuScript::OpenMenu() { OpenAll(confirmationPanel); }

void MainMenuScript::CloseMenu() {
    kv::Ref<kv::GameObject> panel;
    // The panel is the object of the first animation. Its reference is taken now and resolved
    // again when the animation ends; with no first entry it stays empty and nothing is hidden.
    if (!confirmationPanel.empty() && confirmationPanel[0]) panel = &confirmationPanel[0]->gameObject();
    CloseAll(confirmationPanel, [panel] {
        if (kv::GameObject* g = panel.get()) g->SetActive(false);
    });
}

void MainMenuScript::ConfirmDeleteData() {
    auto& files = runtime().Service<SaveSystem>();
    files.Delete(SaveLoadDataManager::PLAYER_FILE_NAME);
    files.Delete(SaveLoadDataManager::PLAYER_FILE2_NAME);
    SaveLoadDataManager::Instance()->DeleteCurrentData();
}

void MainMenuScript::QuitGame() { runtime().Quit(); }

void MainMenuScript::CloseSaveNotice() {
    // The notice counts as seen only when it is closed here. If the game ends while it is still
    // open, no key is stored and it opens again at the next start.
    for (const auto& a : saveNotice)
        if (AnimationOpenClose* anim = a.get()) anim->ButtonAnimationClose();
    auto& stored = runtime().Service<kv::StoredSettings>();
    stored.SetInt(kSaveNoticeShown, 1);
    stored.Save();
}

void MainMenuScript::ShowSaveNotice() {
    // The presence of the key decides, not its value, so storing 0 would also keep the notice
    // away.
    if (runtime().Service<kv::StoredSettings>().HasKey(kSaveNoticeShown)) return;
    for (const auto& a : saveNotice)
        if (AnimationOpenClose* anim = a.get()) anim->ButtonAnimationOpen();
}

}  // namespace kav
