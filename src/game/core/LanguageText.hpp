#pragma once
#include "engine/ui/Text.hpp"
#include "game/core/Language.hpp"

namespace kav {

// A UI text with one string per language that follows the player's language while enabled and
// catches up with it when enabled again.
class LanguageText : public kv::ui::Text {
public:
    // English first, then Indonesian; callers that replace them call UpdateCurrentLanguage.
    LanguageTexts stringText = LanguageTexts(2);

    // Shows the string of lang, or the first one when there is none for lang.
    void ChangeLanguage(Language lang);
    void UpdateCurrentLanguage();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kav
