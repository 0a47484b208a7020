#pragma once
#include "engine/render/RenderSettings.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"
#include "game/menus/MenuPanels.hpp"

#include <string>

namespace kv::ui {
class Button;
class Slider;
}  // namespace kv::ui

namespace kav {

// The settings panel of the main menu and the pause menu: music and sound switches, language,
// look sensitivity, low graphics and a link. Choices go into the save record at once and reach
// the disk when the panel closes. Its operations are bound to the panel's buttons and slider.
class SettingsScript : public kv::Component {
public:
    // Each switch shows one of its two marks.
    kv::Ref<kv::GameObject> bgmOn, bgmOff;
    kv::Ref<kv::GameObject> sfxOn, sfxOff;
    kv::Ref<kv::ui::Slider> sensSlider;  // its bounds bound the sensitivity
    float sensBtnChange = 0.5f;          // the step of the plus and minus buttons
    kv::Ref<kv::GameObject> potatoOn, potatoOff;
    kv::Ref<kv::GameObject> languageID, languageEN;
    kv::Ref<kv::ui::Button> closeBtn;  // bound to CloseMenu by the panel
    // What each graphics level draws; the desktop pair is kept beside the one applied.
    kv::RenderProfile highQualityPC, potatoQualityPC;
    kv::RenderProfile highQualityMobile, potatoQualityMobile;
    kv::Ref<kv::GameObject> postProcessVolume;  // switched off whenever the quality is applied
    std::string youtubeURL;                     // opened by the link button
    PanelAnims anims;                           // the first is the panel itself

    void Start() override { SetSettingsDisplay(); }

    void OpenMenu();
    void CloseMenu();  // hides the panel and saves the main file
    void SetSettingsDisplay();

    void ToggleBGM();
    void ToggleSFX();
    void ToggleLanguage();
    void SetSens(float value);  // the slider's value-changed event
    void ChangeSens(bool isAdd);
    void TogglePotato();
    void SetGraphicsQuality();
    void YoutubeButton();

private:
    void ShowMarks();
};

}  // namespace kav
