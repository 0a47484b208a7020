/*
 * Picks a text list's entry by language without copying it.
 */
#include "game/core/Language.hpp"

namespace kav {

const std::string& TextFor(const LanguageTexts& texts, Language lang) {
    // Static, so that the reference returned for an empty list outlives the call.
    static const std::string kEmpty;
    if (texts.empty()) return kEmpty;
    const auto i = static_cast<std::size_t>(lang);
    return i < texts.size() ? texts[i] : texts.front();
}

}  // namespace kav
