/*
 * Shows the balances on the pause panel and runs a save from request to reported result. Save and
 * GoToMainMenu both go through BeginSave, which notes the last write's request number, starts the
 * writes, freezes the player and hands over to FinishSave. FinishSave runs on the UI manager,
 * waits for the main file to settle, reports it, and then either gives control back or fades out
 * to change the scene. The saving_ flag spans this whole path and blocks both resuming and a
 * second save.
 */
#include "game/menus/PauseMenuScript.hpp"

#include "engine/platform/Application.hpp"
#include "engine/scene/Routine.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/Text.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/SceneChanger.hpp"
#include "game/core/TextFormat.hpp"
#include "game/core/UIUtilityManager.hpp"
#include "game/menus/GuidebookMenuScript.hpp"
#include "game/menus/SettingsScript.hpp"
#include "game/player/PlayerScript.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/save/SaveSystem.hpp"

namespace kav {

namespace {

constexpr float kFadeSeconds = 1;
// A disk slower than the loader still gets its say before the player is told.
constexpr float kWriteWaitSeconds = 10;

void SetText(const kv::Ref<kv::ui::Text>& text, const std::string& value) {
    if (kv::ui::Text* t = text.get()) t->SetText(value);
}

void SetCanInput(const kv::Ref<PlayerScript>& player, bool canInput) {
    if (PlayerScript* p = player.get()) p->CanInput = canInput;
}

}  // namespace

// After the loader's moment: the main file's outcome, then the way back to the main menu when it
// was asked for.
kv::Routine PauseMenuScript::FinishSave(kv::Ref<PauseMenuScript> menu, kv::Ref<PlayerScript> player, int requestBefore,
                                        bool thenLeave) {
    co_await kv::WaitForSecondsRealtime(PauseMenuScript::SAVING_DURATION);
    SaveSystem& saves = kv::RT().Service<SaveSystem>();
    // The status is fetched anew on each call, so the wait below sees the write move on from
    // Pending. The lambdas may capture by reference because these locals live in the coroutine's
    // frame across the waits.
    auto status = [&] { return saves.LastWrite(SaveLoadDataManager::PLAYER_FILE_NAME); };
    // The limit counts from the end of the loader's 2 seconds, so a write that never settles is
    // reported after about 12 seconds in all.
    const double giveUp = kv::RT().time().realtimeSinceStartup + kWriteWaitSeconds;
    const kv::WaitUntil settled([&] {
        return status().outcome != SaveSystem::WriteOutcome::Pending || kv::RT().time().realtimeSinceStartup > giveUp;
    });
    co_await settled;
    const SaveSystem::WriteStatus done = status();
    // An unchanged request number means the status still belongs to an earlier save. With 4 noted
    // before, request 5 as Written is a success, while request 4 as Written counts as failed. A
    // write still Pending at the limit counts as failed too.
    const bool written = done.request != requestBefore && done.outcome == SaveSystem::WriteOutcome::Written;
    UIUtilityManager* ui = UIUtilityManager::Instance();
    if (!ui) co_return;
    ui->DoneLoaderScreen();
    ui->PopUpTextLanguage(written ? PauseMenuScript::SAVING_FINISH : PauseMenuScript::SAVING_FAILED);
    // Only staying in the cafe gives back the input and clears saving_. When leaving, both stay as
    // they are, so the panel cannot be resumed or saved again during the fade.
    if (!thenLeave) {
        SetCanInput(player, true);
        if (PauseMenuScript* m = menu.get()) m->saving_ = false;
        co_return;
    }
    // The menu is resolved only now, after the waits, since it may have been destroyed meanwhile.
    // The fade callback tests the changer again for the same reason.
    PauseMenuScript* m = menu.get();
    kv::Ref<SceneChanger> changer = m ? m->GetComponent<SceneChanger>() : nullptr;
    ui->FadeInTransition(
        [changer] {
            SceneChanger* c = changer.get();
            if (!c) return;
            c->ChangeScene({}, [] {
                if (UIUtilityManager* fader = UIUtilityManager::Instance())
                    fader->FadeOutTransition({}, kFadeSeconds, TweenEase::OutSine);
            });
        },
        kFadeSeconds, TweenEase::InSine);
}

void PauseMenuScript::Start() { SetText(versionText, "v" + runtime().Service<kv::Application>().version()); }

void PauseMenuScript::OpenMenu() {
    OpenAll(anims);
    const GameManager* gm = GameManager::Instance();
    if (!gm) return;
    SetText(moneyText, "Lp" + TextFormat::CurrencyDigit(gm->Money()));
    SetText(specialPointText, "Sp" + TextFormat::CurrencyDigit(static_cast<float>(gm->SpecialToken())));
    SetText(goldText, TextFormat::CurrencyDigit(static_cast<float>(gm->Gold())));
    SetText(wpText, "Wp " + TextFormat::CurrencyDigit(static_cast<float>(gm->WP())));
}

void PauseMenuScript::CloseMenu() {
    CloseAll(anims, [self = kv::Ref<kv::GameObject>(&gameObject())] {
        if (kv::GameObject* g = self.get()) g->SetActive(false);
    });
    const GameManager* gm = GameManager::Instance();
    if (!gm) return;
    // Both panels are closed only when they are active. SettingsScript::CloseMenu also saves, so
    // calling it on a hidden panel would write the file for nothing.
    if (SettingsScript* s = gm->settingsMenu.get(); s && s->gameObject().activeSelf()) s->CloseMenu();
    if (GuidebookMenuScript* g = gm->guidebookMenu.get(); g && g->gameObject().activeSelf()) g->CloseMenu();
}

void PauseMenuScript::Resume() {
    if (saving_) return;
    if (GameManager* gm = GameManager::Instance()) gm->PauseGame(false);
}

void PauseMenuScript::OpenSettings() {
    const GameManager* gm = GameManager::Instance();
    SettingsScript* s = gm ? gm->settingsMenu.get() : nullptr;
    if (!s) return;
    s->gameObject().SetActive(true);
    s->OpenMenu();
}

void PauseMenuScript::Save() { BeginSave(false); }

void PauseMenuScript::GoToMainMenu() { BeginSave(true); }

// SaveAll writes only the main file; leaving also writes the backup and the cloud copy.
void PauseMenuScript::BeginSave(bool thenLeave) {
    GameManager* gm = GameManager::Instance();
    UIUtilityManager* ui = UIUtilityManager::Instance();
    if (saving_ || !gm || !ui) return;
    saving_ = true;
    // The number must be read before SaveAll: afterwards it could already be that of the new
    // write, and FinishSave would take a good save for a failed one.
    const int before = runtime().Service<SaveSystem>().LastWrite(SaveLoadDataManager::PLAYER_FILE_NAME).request;
    gm->SaveAll();
    if (thenLeave) SaveLoadDataManager::Instance()->Save(true, true);
    // FinishSave receives this same reference, so the input it gives back is that of the player
    // frozen here.
    kv::Ref<PlayerScript> player = gm->PlayerScript;
    SetCanInput(player, false);
    ui->PopUpTextLanguage(SAVING_LOADING);
    ui->StartLoaderScreen(-1, {}, {}, SAVING_LOADING);
    ui->StartRoutine(FinishSave(this, player, before, thenLeave));
}

}  // namespace kav
