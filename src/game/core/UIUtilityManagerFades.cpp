// The full-screen fader of UIUtilityManager: fades in to an opaque cover and out again.
#include "engine/ui/Canvas.hpp"
#include "game/core/UIUtilityManager.hpp"
#include "game/widgets/TweenAnimationController.hpp"

namespace kav {

TweenAnimationData UIUtilityManager::BeginFade(const TweenAnimationData& preset, float duration, TweenEase ease) {
    TweenAnimationData d = preset;
    if (duration != -1) d.Duration = duration;
    d.Easing = ease;
    ++fadesStarted_;
    kv::tween::Kill(&fadeTransitionCG->gameObject());
    return d;
}

void UIUtilityManager::FadeInTransition(Callback onFadeInDone, float fadeInDur, TweenEase fadeInType) {
    if (!fadeTransitionCG) {
        // Without a fader the screen never goes dark, but whoever waits for it goes on.
        kv::Log::Warning("UIUtilityManager has no fader");
        if (onFadeInDone) onFadeInDone();
        return;
    }
    TweenAnimationData d = BeginFade(fadeInTransition, fadeInDur, fadeInType);
    if (fadeTransitionCG->alpha == 1) d.ValueFrom = {1, 0, 0};
    kv::GameObject& fader = fadeTransitionCG->gameObject();
    fader.SetActive(true);
    TweenAnimationController::AnimateWithEvents(&fader, d, {}, {}, [done = std::move(onFadeInDone)] {
        if (done) done();
    });
}

void UIUtilityManager::FadeOutTransition(Callback onFadeOutDone, float fadeOutDur, TweenEase fadeOutType) {
    if (!fadeTransitionCG) {
        kv::Log::Warning("UIUtilityManager has no fader");
        if (onFadeOutDone) onFadeOutDone();
        return;
    }
    TweenAnimationData d = BeginFade(fadeOutTransition, fadeOutDur, fadeOutType);
    kv::Ref<kv::GameObject> fader(&fadeTransitionCG->gameObject());
    TweenAnimationController::AnimateWithEvents(fader.get(), d, {}, {}, [this, fader, done = std::move(onFadeOutDone)] {
        const int fadesBefore = fadesStarted_;
        if (done) done();
        // A fade begun in done keeps the fader.
        if (fader && fadesStarted_ == fadesBefore) fader->SetActive(false);
    });
}

void UIUtilityManager::FadeTransition(Callback onFadeInDone, Callback onFadeOutDone, float fadeInDur, float fadeOutDur,
                                      TweenEase fadeInType, TweenEase fadeOutType) {
    FadeInTransition(
        [this, onFadeInDone = std::move(onFadeInDone), onFadeOutDone = std::move(onFadeOutDone), fadeOutDur,
         fadeOutType] {
            const int fadesBefore = fadesStarted_;
            if (onFadeInDone) onFadeInDone();
            // A fade begun at black (a scene change starting its own) carries on: fading out here
            // would cancel it.
            if (fadesStarted_ == fadesBefore) FadeOutTransition(onFadeOutDone, fadeOutDur, fadeOutType);
        },
        fadeInDur, fadeInType);
}

}  // namespace kav
