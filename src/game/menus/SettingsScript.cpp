/*
 * Connects the settings panel to the save record. The toggles change the record and then redraw
 * all the marks from it, so the marks always follow the stored values and not a state of their
 * own. Sensitivity goes through the slider's event into SetSens, and the graphics choice is
 * applied to the renderer as well. The save manager must exist before the panel is filled or used.
 */
#include "game/menus/SettingsScript.hpp"

#include "engine/platform/Application.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/Slider.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/store/GraphicsQualityUtil.hpp"

#include <algorithm>

namespace kav {

namespace {

// Returns a reference, so what the callers assign changes the save manager's own record.
PlayerSaveData& Record() { return SaveLoadDataManager::Instance()->playerSaveData(); }

void ShowPair(const kv::Ref<kv::GameObject>& on, const kv::Ref<kv::GameObject>& off, bool isOn) {
    if (kv::GameObject* g = on.get()) g->SetActive(isOn);
    if (kv::GameObject* g = off.get()) g->SetActive(!isOn);
}

}  // namespace

void SettingsScript::OpenMenu() { OpenAll(anims); }

void SettingsScript::CloseMenu() {
    CloseAll(anims, [self = kv::Ref<kv::GameObject>(&gameObject())] {
        if (kv::GameObject* g = self.get()) g->SetActive(false);
    });
    // The save does not wait for the closing animation; only hiding the panel does.
    SaveLoadDataManager::Instance()->Save(false, false);
}

void SettingsScript::SetSettingsDisplay() {
    ShowMarks();
    // Setting the value quietly keeps this refresh from raising the slider's event, which would
    // run SetSens and write the record again.
    if (kv::ui::Slider* s = sensSlider.get()) s->SetValueWithoutNotify(Record().CameraSensitivity);
}

void SettingsScript::ShowMarks() {
    SaveLoadDataManager& save = *SaveLoadDataManager::Instance();
    ShowPair(bgmOn, bgmOff, save.IsBGMOn());
    ShowPair(sfxOn, sfxOff, save.IsSFXOn());
    ShowPair(potatoOn, potatoOff, save.playerSaveData().IsPotatoOn);
    ShowPair(languageID, languageEN, save.GetLanguage() == Language::Indonesia);
}

void SettingsScript::ToggleBGM() {
    SaveLoadDataManager& save = *SaveLoadDataManager::Instance();
    save.SetIsBGMOn(!save.IsBGMOn());
    ShowMarks();
}

void SettingsScript::ToggleSFX() {
    SaveLoadDataManager& save = *SaveLoadDataManager::Instance();
    save.SetIsSFXOn(!save.IsSFXOn());
    ShowMarks();
}

void SettingsScript::ToggleLanguage() {
    SaveLoadDataManager& save = *SaveLoadDataManager::Instance();
    save.SetLanguage(save.GetLanguage() == Language::Indonesia ? Language::English : Language::Indonesia, false);
    ShowMarks();
}

void SettingsScript::SetSens(float value) {
    Record().CameraSensitivity = value;
    // Only the cafe has a player to turn; in the main menu only the record changes.
    if (!GameManager::HasInstance()) return;
    if (FirstPersonController* fpc = GameManager::Instance()->playerFirstPersonController.get())
        fpc->SetRotationSpeedBasedOnSave();
}

void SettingsScript::ChangeSens(bool isAdd) {
    kv::ui::Slider* s = sensSlider.get();
    if (!s) return;
    const float v = s->value() + (isAdd ? sensBtnChange : -sensBtnChange);
    // With a step of 0.5 and a maximum of 10, pressing plus at 9.8 gives 10.3, which is clamped to
    // 10. SetSens is not called here: storing the value is left to the slider's value-changed
    // event.
    s->SetValue(std::clamp(v, s->minValue, s->maxValue));
}

void SettingsScript::TogglePotato() {
    PlayerSaveData& r = Record();
    // The flag has to flip before SetGraphicsQuality, which takes no argument and reads the choice
    // back from the record.
    r.IsPotatoOn = !r.IsPotatoOn;
    GraphicsQualityUtil::MarkPlayerChosen();
    ShowMarks();
    SetGraphicsQuality();
}

void SettingsScript::SetGraphicsQuality() {
    const bool potato = Record().IsPotatoOn;
    if (kv::GameObject* g = postProcessVolume.get()) g->SetActive(false);
    GraphicsQualityUtil::ApplyMobile(potato);
    // Unlike the start-up path, the panel also hands the level what it draws.
    auto& settings = runtime().Service<kv::RenderSettings>();
    // The slot is chosen by the quality level as it stands after ApplyMobile, so this has to stay
    // below that call. Only that level's profile is replaced.
    settings.levelProfiles[static_cast<std::size_t>(settings.quality)] =
        potato ? potatoQualityMobile : highQualityMobile;
}

void SettingsScript::YoutubeButton() {
    runtime().Service<kv::Application>().OpenURL(youtubeURL);
    kv::Log::Info("quality level {}", static_cast<int>(runtime().Service<kv::RenderSettings>().quality));
}

}  // namespace kav
