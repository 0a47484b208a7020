/*
 * Runs a queue of pop-up lines, a timed input blocker and a loader with an optional time-out.
 * PopUpText starts a line at once when the queue is empty; each tween's completion calls
 * PopUpTextDone, which drops the head and shows the next. The blocker and the loader each keep the
 * id of their pending delayed call, so that a new start can cancel it. A loader that times out
 * reports through the same pop-up queue.
 */
#include "game/core/UIUtilityManager.hpp"

#include "engine/ui/Canvas.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/LanguageText.hpp"
#include "game/save/SaveLoadDataManager.hpp"

#include <algorithm>

namespace kav {

namespace {

Language CurrentLanguage() {
    SaveLoadDataManager* save = SaveLoadDataManager::Instance();
    return save ? save->GetLanguage() : Language::Indonesia;
}

void SetActive(const kv::Ref<kv::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

// ---- pop-up line ---------------------------------------------------------------------------

void UIUtilityManager::PopUpText(std::string message, float duration, std::optional<kv::Color> color) {
    if (message.empty()) return;
    // Without a text and its group no tween could complete to move the queue on, so the line is
    // dropped and not queued.
    if (!popUpText || !PopUpTextGroup()) {
        kv::Log::Warning("UIUtilityManager has no pop-up line for \"{}\"", message);
        return;
    }
    PopUp popUp{std::move(message), duration, color};
    // A non-empty queue means a line is already running: with A on screen, B and C wait as [A, B,
    // C]. Showing comes before the push because the push moves the text out of popUp.
    if (popUps_.empty()) ShowPopUpText(popUp);
    popUps_.push_back(std::move(popUp));
}

void UIUtilityManager::PopUpTextLanguage(const LanguageTexts& message, float duration, std::optional<kv::Color> color) {
    // One empty entry rejects the whole list, even when the current language has its text.
    if (message.empty() || std::any_of(message.begin(), message.end(), [](auto& m) { return m.empty(); })) return;
    PopUpText(TextFor(message, CurrentLanguage()), duration, color);
}

kv::ui::CanvasGroup* UIUtilityManager::PopUpTextGroup() {
    if (!popUpTextCG && popUpText) popUpTextCG = popUpText->GetComponent<kv::ui::CanvasGroup>();
    return popUpTextCG.get();
}

void UIUtilityManager::ShowPopUpText(const PopUp& popUp) {
    kv::ui::CanvasGroup* group = PopUpTextGroup();
    if (!popUpText || !group) return;
    popUpText->color = popUp.color.value_or(POP_UP_TEXT_DEFAULT_COLOR);
    popUpText->SetText(popUp.text);
    group->alpha = 0;
    kv::Ref<kv::ui::CanvasGroup> ref(group);
    kv::tween::Value(group, 0.0f, 1.0f, popUp.duration > 0 ? popUp.duration : POP_UP_TEXT_DEFAULT_DURATION,
                     [ref](float a) {
                         // The group may be destroyed before the tween ends, so the callback
                         // checks a Ref and not the raw pointer.
                         if (ref) ref->alpha = a;
                     })
        .SetEase(popUpTextAnimation)
        .SetIgnoreTimeScale()
        .SetOwner(this)
        .OnComplete([this] { PopUpTextDone(); });
}

void UIUtilityManager::PopUpTextDone() {
    // The head stays queued while it shows and leaves only now; dropping it earlier would let
    // PopUpText start a second line over it.
    if (!popUps_.empty()) popUps_.pop_front();
    if (!popUps_.empty()) {
        ShowPopUpText(popUps_.front());
        return;
    }
    if (kv::ui::CanvasGroup* group = PopUpTextGroup()) group->alpha = 1;
    if (popUpText) popUpText->SetText("");
}

// ---- blocker and loader --------------------------------------------------------------------

void UIUtilityManager::InvisibleBlocker(float duration) {
    // The latest call sets the end: a 0.1 s block renewed after 0.05 s lifts at 0.15 s.
    kv::tween::Kill(tweenInvisBlock_);
    tweenInvisBlock_ = kv::kNoTween;
    SetActive(invisibleBlockerGO, true);
    tweenInvisBlock_ = kv::tween::DelayedCall(
        duration,
        [this] {
            SetActive(invisibleBlockerGO, false);
            tweenInvisBlock_ = kv::kNoTween;
        },
        this);
}

void UIUtilityManager::StartLoaderScreen(float duration, std::string msgOnFullDuration, Callback onFullDuration,
                                         LanguageTexts waitingFor) {
    if (tweenLoaderScreen_ != kv::kNoTween) kv::tween::Kill(tweenLoaderScreen_);
    tweenLoaderScreen_ = kv::kNoTween;
    if (loaderCaption) {
        // Set on every start, so the caption of an earlier caller does not linger.
        loaderCaption->stringText = waitingFor.empty() ? loaderDefaultCaption : std::move(waitingFor);
        loaderCaption->UpdateCurrentLanguage();
    }
    SetActive(loaderScreenGO, true);
    if (!(duration >= 0)) return;  // also for NaN: the loader stays until DoneLoaderScreen
    tweenLoaderScreen_ = kv::tween::DelayedCall(
                             duration,
                             [this, msg = std::move(msgOnFullDuration), done = std::move(onFullDuration)] {
                                 // The id and the screen are reset before done runs, so a loader
                                 // that done starts keeps its own id and stays visible.
                                 tweenLoaderScreen_ = kv::kNoTween;
                                 SetActive(loaderScreenGO, false);
                                 PopUpText(msg);
                                 if (done) done();
                             },
                             this)
                             .SetIgnoreTimeScale();
}

void UIUtilityManager::StartLoaderScreenLanguage(float duration, LanguageTexts msgOnFullDuration,
                                                 Callback onFullDuration, LanguageTexts waitingFor) {
    if (msgOnFullDuration.empty()) return;
    // The message's language is fixed now, not when the time-out comes.
    StartLoaderScreen(duration, TextFor(msgOnFullDuration, CurrentLanguage()), std::move(onFullDuration),
                      std::move(waitingFor));
}

// The way to end a loader started with a negative duration, which has no time-out of its own.
void UIUtilityManager::DoneLoaderScreen() {
    kv::tween::Kill(tweenLoaderScreen_);
    tweenLoaderScreen_ = kv::kNoTween;
    SetActive(loaderScreenGO, false);
}

}  // namespace kav
