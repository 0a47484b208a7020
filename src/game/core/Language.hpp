#pragma once
#include "engine/core/Event.hpp"
#include "game/save/PlayerSaveData.hpp"

#include <string>
#include <vector>

namespace kav {

// A bilingual text: English first, then Indonesian, indexed by Language. One entry serves both.
using LanguageTexts = std::vector<std::string>;

// The entry of lang, falling back to the first; "" for an empty list.
const std::string& TextFor(const LanguageTexts& texts, Language lang);

// An editor-set bilingual text handed to the pop-up line.
struct TextsForPopUp {
    LanguageTexts text{2};
};

using LanguageEvent = kv::Event<Language>;

}  // namespace kav
