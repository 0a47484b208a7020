#pragma once
#include "engine/core/Math.hpp"
#include "game/core/Language.hpp"
#include "game/core/Singleton.hpp"
#include "game/widgets/TweenAnimationData.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kav {

// The screen-wide helpers: the pop-up line, the fader, the input blocker and the loader.
class UIUtilityManager final : public Singleton<UIUtilityManager> {
public:
    static constexpr std::string_view kTypeName = "UIUtilityManager";
    static constexpr kv::Color POP_UP_TEXT_DEFAULT_COLOR{1, 1, 1, 1};
    static constexpr float POP_UP_TEXT_DEFAULT_DURATION = 2;

    using Callback = std::function<void()>;

    void PopUpText(std::string message, float duration = -1, std::optional<kv::Color> color = std::nullopt);
    void PopUpTextLanguage(const LanguageTexts& message, float duration = -1,
                           std::optional<kv::Color> color = std::nullopt);

    void FadeTransition(Callback onFadeInDone = {}, Callback onFadeOutDone = {}, float fadeInDur = -1,
                        float fadeOutDur = -1, TweenEase fadeInType = TweenEase::InSine,
                        TweenEase fadeOutType = TweenEase::OutSine);
    void FadeInTransition(Callback onFadeInDone = {}, float fadeInDur = -1, TweenEase fadeInType = TweenEase::InSine);
    void FadeOutTransition(Callback onFadeOutDone = {}, float fadeOutDur = -1,
                           TweenEase fadeOutType = TweenEase::OutSine);

    void InvisibleBlocker(float duration = 0.1f);

    void StartLoaderScreen(float duration = 10, std::string msgOnFullDuration = "", Callback onFullDuration = {});
    void StartLoaderScreenLanguage(float duration = 10, LanguageTexts msgOnFullDuration = {},
                                   Callback onFullDuration = {});
    void DoneLoaderScreen();
};

}  // namespace kav
