// Bodies land with the screens; these keep callers linking until then.
#include "game/core/UIUtilityManager.hpp"

namespace kav {

void UIUtilityManager::PopUpText(std::string, float, std::optional<kv::Color>) {}
void UIUtilityManager::PopUpTextLanguage(const LanguageTexts&, float, std::optional<kv::Color>) {}
void UIUtilityManager::FadeTransition(Callback onFadeInDone, Callback onFadeOutDone, float, float, TweenEase,
                                      TweenEase) {
    if (onFadeInDone) onFadeInDone();
    if (onFadeOutDone) onFadeOutDone();
}
void UIUtilityManager::FadeInTransition(Callback onFadeInDone, float, TweenEase) {
    if (onFadeInDone) onFadeInDone();
}
void UIUtilityManager::FadeOutTransition(Callback onFadeOutDone, float, TweenEase) {
    if (onFadeOutDone) onFadeOutDone();
}
void UIUtilityManager::InvisibleBlocker(float) {}
void UIUtilityManager::StartLoaderScreen(float, std::string, Callback) {}
void UIUtilityManager::StartLoaderScreenLanguage(float, LanguageTexts, Callback) {}
void UIUtilityManager::DoneLoaderScreen() {}

}  // namespace kav
