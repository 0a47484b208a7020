#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "game/core/Language.hpp"

namespace kv::ui {
class Text;
class Button;
}  // namespace kv::ui

namespace kav::content {

// Keeps a text that the theme built in the player's language, as LanguageText does for a text of
// its own: it shows the entry of the current language while enabled and follows every change.
class Bilingual : public kv::Component {
public:
    LanguageTexts texts;  // English, then Indonesian
    kv::Ref<kv::ui::Text> text;

    void OnEnable() override;
    void OnDisable() override;
    void Refresh();  // after the texts change

private:
    void Show(Language lang);
};

// Binds a text, or a themed button's label, to its two translations; returns what it was given.
kv::ui::Text* Say(kv::ui::Text* text, LanguageTexts texts);
kv::ui::Button* Say(kv::ui::Button* button, LanguageTexts texts);

}  // namespace kav::content
