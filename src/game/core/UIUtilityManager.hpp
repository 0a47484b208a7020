#pragma once
#include "engine/core/Math.hpp"
#include "engine/tween/AnimationCurve.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/core/Language.hpp"
#include "game/core/Singleton.hpp"
#include "game/widgets/TweenAnimationData.hpp"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kv::ui {
class CanvasGroup;
class Text;
}  // namespace kv::ui

namespace kav {

class LanguageText;

// The screen-wide helpers: the pop-up line, the fader, the input blocker and the loader. Pop-ups
// and the loader's time-out run in real time, on while the game is paused; the blocker in scaled
// time; fades as their presets say.
class UIUtilityManager final : public Singleton<UIUtilityManager> {
public:
    static constexpr std::string_view kTypeName = "UIUtilityManager";
    static constexpr kv::Color POP_UP_TEXT_DEFAULT_COLOR{1, 1, 1, 1};
    static constexpr float POP_UP_TEXT_DEFAULT_DURATION = 2;

    using Callback = std::function<void()>;

    // Set by the template.
    kv::Ref<kv::ui::Text> popUpText;
    // Fades the line; taken from the text's object when not set.
    kv::Ref<kv::ui::CanvasGroup> popUpTextCG;
    // The pop-up line's alpha over the fraction of its duration gone by.
    kv::AnimationCurve popUpTextAnimation;
    kv::Ref<kv::ui::CanvasGroup> fadeTransitionCG;
    TweenAnimationData fadeInTransition;   // an alpha preset on the fader that ends opaque
    TweenAnimationData fadeOutTransition;  // and one that ends transparent
    kv::Ref<kv::GameObject> invisibleBlockerGO;
    kv::Ref<kv::GameObject> loaderScreenGO;
    // The loader's line saying what it waits for, and what it says when the caller does not tell.
    kv::Ref<LanguageText> loaderCaption;
    LanguageTexts loaderDefaultCaption{"LOADING...", "MEMUAT..."};

    // Queues one line; they show one after another, each for its duration (2 s when 0 or less),
    // white unless coloured. An empty message is ignored.
    void PopUpText(std::string message, float duration = -1, std::optional<kv::Color> color = std::nullopt);
    // The current language's entry; nothing when the list is empty or has an empty entry.
    void PopUpTextLanguage(const LanguageTexts& message, float duration = -1,
                           std::optional<kv::Color> color = std::nullopt);

    // Fades to the cover, calls onFadeInDone, fades back and calls onFadeOutDone. A duration of -1
    // keeps the preset's. When onFadeInDone starts another fade, that fade carries on instead.
    void FadeTransition(Callback onFadeInDone = {}, Callback onFadeOutDone = {}, float fadeInDur = -1,
                        float fadeOutDur = -1, TweenEase fadeInType = TweenEase::InSine,
                        TweenEase fadeOutType = TweenEase::OutSine);
    // Each fade cancels the one running, whose callbacks then never come.
    void FadeInTransition(Callback onFadeInDone = {}, float fadeInDur = -1, TweenEase fadeInType = TweenEase::InSine);
    void FadeOutTransition(Callback onFadeOutDone = {}, float fadeOutDur = -1,
                           TweenEase fadeOutType = TweenEase::OutSine);

    // Swallows every tap for duration seconds of scaled time.
    void InvisibleBlocker(float duration = 0.1f);

    // Shows the loader, saying waitingFor (or loaderDefaultCaption). With a duration of 0 or more
    // it gives up after that many real seconds: it hides, pops msgOnFullDuration up and calls
    // onFullDuration. A new start replaces a pending time-out.
    void StartLoaderScreen(float duration = 10, std::string msgOnFullDuration = "", Callback onFullDuration = {},
                           LanguageTexts waitingFor = {});
    // The same with a bilingual time-out message; an empty list shows nothing at all.
    void StartLoaderScreenLanguage(float duration = 10, LanguageTexts msgOnFullDuration = {},
                                   Callback onFullDuration = {}, LanguageTexts waitingFor = {});
    // Hides the loader; its time-out never comes.
    void DoneLoaderScreen();

private:
    struct PopUp {
        std::string text;
        float duration = -1;
        std::optional<kv::Color> color;
    };
    void ShowPopUpText(const PopUp& popUp);
    void PopUpTextDone();
    kv::ui::CanvasGroup* PopUpTextGroup();
    // Cancels the running fade; returns the preset as the new one plays it.
    TweenAnimationData BeginFade(const TweenAnimationData& preset, float duration, TweenEase ease);

    std::deque<PopUp> popUps_;  // the head is on screen
    kv::TweenId tweenInvisBlock_ = kv::kNoTween;
    kv::TweenId tweenLoaderScreen_ = kv::kNoTween;
    // Counts fades begun, so that a transition sees its at-black call start another.
    int fadesStarted_ = 0;
};

}  // namespace kav
