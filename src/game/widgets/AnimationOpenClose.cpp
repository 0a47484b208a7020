/*
 * Runs a panel's opening and closing through one shared path, Play, which differs only in the
 * preset it is given. Play marks the panel busy, cuts off what is running on the target and starts
 * the new tween, whose done callback clears the mark. The button forms add switching the object on
 * before opening and off after closing.
 */
#include "game/widgets/AnimationOpenClose.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/widgets/TweenAnimationController.hpp"

namespace kav {

kv::GameObject* AnimationOpenClose::TargetGameObject() {
    if (!targetGameObject) targetGameObject = &gameObject();
    return targetGameObject.get();
}

void AnimationOpenClose::AnimationOpen(TweenCallback OnInitialize, TweenCallback OnStartAnimating,
                                       TweenCallback OnDoneAnimating) {
    Play(AnimOpen, std::move(OnInitialize), std::move(OnStartAnimating), std::move(OnDoneAnimating));
}

void AnimationOpenClose::AnimationClose(TweenCallback OnInitialize, TweenCallback OnStartAnimating,
                                        TweenCallback OnDoneAnimating) {
    Play(AnimClose, std::move(OnInitialize), std::move(OnStartAnimating), std::move(OnDoneAnimating));
}

void AnimationOpenClose::Play(const TweenAnimationData& preset, TweenCallback OnInitialize,
                              TweenCallback OnStartAnimating, TweenCallback OnDoneAnimating) {
    isAnimating_ = true;
    // The done call is keyed on the target, which may outlive this panel.
    kv::Ref<AnimationOpenClose> self(this);
    TweenCallback done = [self, onDone = std::move(OnDoneAnimating)] {
        // The caller's callback runs while IsAnimating() is still true, and it may destroy the
        // panel, so the Ref is read only afterwards.
        if (onDone) onDone();
        if (AnimationOpenClose* panel = self.get()) panel->isAnimating_ = false;
    };
    kv::GameObject* target = targetGameObject.get();
    // Without a target nothing ends the animation, so the panel would stay busy for good.
    if (!target) kv::Log::Warning("{} has no target to open or close", gameObject().name());
    // Must come before the new tween starts, as it would otherwise kill that one too.
    kv::tween::Kill(target);
    TweenAnimationController::AnimateWithEvents(target, preset, std::move(OnInitialize), std::move(OnStartAnimating),
                                                std::move(done));
}

void AnimationOpenClose::ButtonAnimationOpen() {
    gameObject().SetActive(true);
    AnimationOpen();
}

void AnimationOpenClose::ButtonAnimationClose() {
    kv::Ref<kv::GameObject> own(&gameObject());
    // Switching off waits for the close to finish; reopening before that kills this callback, so
    // the object stays on.
    AnimationClose({}, {}, [own] {
        if (kv::GameObject* go = own.get()) go->SetActive(false);
    });
}

}  // namespace kav
