/*
 * Lays out the settings panel row by row and hands SettingsScript the objects it works with.
 * Clicks and slider changes go to the script, which holds both marks of each switch, both language
 * names and the slider. A Readout on the panel polls the slider by itself. The root stays inactive
 * during the whole build, so references and handlers are in place before the panel first opens.
 */
#include "content/screens/SettingsPanel.hpp"

#include "content/kit/Palette.hpp"
#include "content/screens/MainMenuWords.hpp"
#include "content/screens/PanelMotion.hpp"
#include "content/screens/Widgets.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "game/menus/SettingsScript.hpp"

#include <fmt/format.h>

namespace kav::content {

using namespace theme;
using kv::GameObject;
using kv::ui::Image;
using kv::ui::RectTransform;

namespace {

constexpr char32_t kMinus = 0xE15B;
constexpr char32_t kPlus = 0xE145;
constexpr float kWidth = 760, kHeight = 600;
constexpr float kSensMin = 0.2f, kSensMax = 3.0f;

// From the panel's upper left corner: x right, y down.
Slot At(float x, float y, float w, float h) { return {{0, 1}, {x, -y}, {w, h}}; }

GameObject* Box(GameObject* parent, const std::string& name, Slot slot) {
    // Created inactive and returned that way, so callers can add components and children first and
    // must call SetActive(true) themselves.
    GameObject* go = GameObject::Create(name, parent, false);
    go->AddComponent<RectTransform>()->Place(slot.anchor, slot.position, slot.size);
    return go;
}

Image* Rounded(GameObject* go, float radius, kv::Color color) {
    auto* img = go->AddComponent<Image>();
    img->sprite = kv::ui::RoundedPanelSprite(int(radius));
    // Slicing keeps the rounded corners in shape when the sprite is stretched to the object's
    // size.
    img->type = kv::ui::ImageType::Sliced;
    img->color = color;
    // The image lets clicks through, so they reach the hit area of the control it decorates.
    img->raycastTarget = false;
    return img;
}

// One look of a switch: its track, the knob at its end and the word on the free side.
GameObject* SwitchFace(GameObject* parent, bool on, LanguageTexts word) {
    // A knob of 36 in a track 44 high leaves 4 units above and below, and the knob's offset of 4
    // from its end matches that.
    constexpr float w = 132, h = 44, knob = 36;
    GameObject* face = Box(parent, on ? "On" : "Off", {{0.5f, 0.5f}, {0, 0}, {w, h}});
    Rounded(face, h * 0.5f, on ? UiColors().fill : UiColors().track);
    GameObject* k = Box(face, "Knob", {{on ? 1.0f : 0.0f, 0.5f}, {on ? -4.0f : 4.0f, 0}, {knob, knob}});
    auto* disc = k->AddComponent<Image>();
    disc->sprite = kv::ui::CircleSprite(32);
    disc->color = UiColors().knob;
    disc->raycastTarget = false;
    k->SetActive(true);
    // The word's box is 132 - 36 - 26 = 70 wide. On the "on" face it runs from 14 to 84, and the
    // knob starts at 132 - 4 - 36 = 92, so 8 units stay free between them. The "off" face mirrors
    // this.
    const Slot text = {{on ? 0.0f : 1.0f, 0.5f}, {on ? 14.0f : -14.0f, 0}, {w - knob - 26, h - 8}};
    kv::ui::Text* t = Label(face, "Word", "", text, TextRole::Heading,
                            on ? kv::ui::TextAnchor::MiddleLeft : kv::ui::TextAnchor::MiddleRight);
    t->color = on ? UiColors().primaryText : UiColors().textMuted;
    t->maxSize = 18;
    Say(t, std::move(word));
    face->SetActive(true);
    return face;
}

// A switch drawn by its two marks, one shown at a time; a click anywhere on it presses it.
kv::ui::Button* MarkSwitch(GameObject* panel, const std::string& name, Slot slot, kv::Ref<GameObject>& onMark,
                           kv::Ref<GameObject>& offMark) {
    GameObject* go = Box(panel, name, slot);
    auto* hit = go->AddComponent<Image>();
    // Invisible, but as an image it still gives the button something to hit across the whole slot,
    // which the marks' own images don't.
    hit->color = kv::Color::Clear();
    auto* button = go->AddComponent<kv::ui::Button>();
    // Both faces are left active and on top of each other. The references written here let the
    // caller's script choose which one shows.
    onMark = SwitchFace(go, true, {"ON", "NYALA"});
    offMark = SwitchFace(go, false, {"OFF", "MATI"});
    go->SetActive(true);
    return button;
}

void Row(GameObject* panel, float y, LanguageTexts words, LanguageTexts hint = {}) {
    // With a hint the label is only 34 high and the hint runs from y + 32 to y + 56. Without one
    // the label takes 52, the height of the language button, so the two line up.
    Say(Label(panel, "Label", "", At(44, y, 330, hint.empty() ? 52 : 34), TextRole::Heading), std::move(words));
    if (!hint.empty()) Say(Label(panel, "Hint", "", At(44, y + 32, 330, 24), TextRole::Small), std::move(hint));
}

// Shows the slider's value beside it, however it was set.
class Readout : public kv::Component {
public:
    kv::Ref<kv::ui::Slider> slider;
    kv::Ref<kv::ui::Text> text;
    // Polling covers drags, the step buttons and values set from code alike. One decimal is shown,
    // so 1.26 reads as "1.3".
    void LateUpdate() override {
        if (slider && text) text->SetText(fmt::format("{:.1f}", slider->value()));
    }
};

}  // namespace

SettingsScript* BuildSettingsPanel(GameObject* canvas, const std::string& link) {
    GameObject* root = GameObject::Create("Settings", canvas, false);
    root->AddComponent<RectTransform>()->Stretch();
    auto* settings = root->AddComponent<SettingsScript>();
    settings->youtubeURL = link;
    // Low keeps blob shadows and hard edges; high adds the sun's shadows and smoothing.
    settings->highQualityMobile = settings->highQualityPC = {.sunShadows = true, .smoothEdges = true};
    // Empty braces reset both platforms' low settings to their defaults.
    settings->potatoQualityMobile = settings->potatoQualityPC = {};

    GameObject* backdrop = Box(root, "Backdrop", {});
    backdrop->GetComponent<RectTransform>()->Stretch({-400, -400}, {-400, -400});
    backdrop->AddComponent<Image>()->color = UiColors().backdrop;
    backdrop->SetActive(true);

    GameObject* panel = Panel(root, "Panel", {{0.5f, 0.5f}, {0, 0}, {kWidth, kHeight}});
    Say(TitleBar(panel, ""), {"Settings", "Pengaturan"});
    settings->closeBtn = IconButton(panel, "Close", glyphs::kClose, At(kWidth - 58, 11, 42, 42));
    settings->closeBtn->onClick.Add(settings, &SettingsScript::CloseMenu);

    // Controls start at x = 420, to the right of the labels, which end at 44 + 330 = 374. Five
    // rows at a step of 76 begin at 92, 168, 244, 320 and 396.
    constexpr float x = 420, step = 76;
    float y = 92;
    Row(panel, y, {"Music", "Musik"});
    MarkSwitch(panel, "Music", At(x, y + 4, 140, 44), settings->bgmOn, settings->bgmOff)
        ->onClick.Add(settings, &SettingsScript::ToggleBGM);
    y += step;
    Row(panel, y, {"Sound effects", "Efek suara"});
    MarkSwitch(panel, "Sound", At(x, y + 4, 140, 44), settings->sfxOn, settings->sfxOff)
        ->onClick.Add(settings, &SettingsScript::ToggleSFX);
    y += step;
    Row(panel, y, {"Language", "Bahasa"});
    kv::ui::Button* language = SecondaryButton(panel, "Language", "", At(x, y, 296, 52));
    language->onClick.Add(settings, &SettingsScript::ToggleLanguage);
    // The two names are laid on the button's face in the same slot, for the script to show one of
    // them. They don't go through Say, because each language is named in its own tongue.
    GameObject* face = &language->transform().Find("Face")->gameObject();
    const Slot name{{0.5f, 0.5f}, {0, 0}, {260, 40}};
    settings->languageID =
        &Label(face, "Indonesian", "Bahasa Indonesia", name, TextRole::Heading, kv::ui::TextAnchor::MiddleCenter)
             ->gameObject();
    settings->languageEN =
        &Label(face, "English", "English", name, TextRole::Heading, kv::ui::TextAnchor::MiddleCenter)->gameObject();
    y += step;
    Row(panel, y, {"Look sensitivity", "Sensitivitas kamera"});
    // ChangeSens takes a direction, so a lambda supplies it: false here, true for the "More"
    // button.
    IconButton(panel, "Less", kMinus, At(x, y + 4, 44, 44))->onClick.Add(settings, [settings] {
        settings->ChangeSens(false);
    });
    // From left to right the row holds the minus button at 420 to 464, the slider at 472 to 612,
    // the plus button at 620 to 664 and the value at 672 to 732, inside the panel's 760.
    kv::ui::Slider* slider = Slider(panel, "Sensitivity", At(x + 52, y + 6, 140, 40), kSensMin, kSensMax, 1);
    // Attached after the slider was made with its starting value of 1, so building the panel
    // doesn't report that value to the script as a change.
    slider->onValueChanged.Add(settings, &SettingsScript::SetSens);
    settings->sensSlider = slider;
    IconButton(panel, "More", kPlus, At(x + 200, y + 4, 44, 44))->onClick.Add(settings, [settings] {
        settings->ChangeSens(true);
    });
    auto* readout = panel->AddComponent<Readout>();
    readout->slider = slider;
    readout->text = Label(panel, "SensitivityValue", "1.0", At(x + 252, y + 4, 60, 44), TextRole::Heading,
                          kv::ui::TextAnchor::MiddleCenter);
    y += step;
    Row(panel, y, {"Low graphics", "Grafis hemat"}, {"Smoother on a slow computer", "Lebih lancar di komputer lambat"});
    MarkSwitch(panel, "LowGraphics", At(x, y + 4, 140, 44), settings->potatoOn, settings->potatoOff)
        ->onClick.Add(settings, &SettingsScript::TogglePotato);

    // 600 - 56 - 28 = 516, well below the last hint, which ends at 396 + 56 = 452.
    constexpr float buttonsY = kHeight - 56 - 28;
    kv::ui::Button* visit = SecondaryButton(panel, "Link", "", At(44, buttonsY, 300, 56));
    Say(visit, {"Watch our channel", "Tonton kanal kami"});
    visit->onClick.Add(settings, &SettingsScript::YoutubeButton);
    // Escape is tied to this button alone; the close button in the title bar calls the same
    // CloseMenu.
    Say(PrimaryButton(panel, "Done", "", At(kWidth - 44 - 240, buttonsY, 240, 56), kv::Key::Escape), {"Close", "Tutup"})
        ->onClick.Add(settings, &SettingsScript::CloseMenu);

    settings->anims = {FadeMotion(root), PopMotion(panel)};
    return settings;
}

}  // namespace kav::content
