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

void AnimationOpenClose::AnimationOpen(TweenCallback onInitialize, TweenCallback onStartAnimating,
                                       TweenCallback onDoneAnimating) {
    Play(animOpen, std::move(onInitialize), std::move(onStartAnimating), std::move(onDoneAnimating));
}

void AnimationOpenClose::AnimationClose(TweenCallback onInitialize, TweenCallback onStartAnimating,
                                        TweenCallback onDoneAnimating) {
    Play(animClose, std::move(onInitialize), std::move(onStartAnimating), std::move(onDoneAnimating));
}

void AnimationOpenClose::Play(const TweenAnimationData& preset, TweenCallback onInitialize,
                              TweenCallback onStartAnimating, TweenCallback onDoneAnimating) {
    isAnimating_ = true;
    // The done call is keyed on the target, which may outlive this panel.
    kv::Ref<AnimationOpenClose> self(this);
    TweenCallback done = [self, onDone = std::move(onDoneAnimating)] {
        if (onDone) onDone();
        if (AnimationOpenClose* panel = self.get()) panel->isAnimating_ = false;
    };
    kv::GameObject* target = targetGameObject.get();
    // Without a target nothing ends the animation, so the panel would stay busy for good.
    if (!target) kv::Log::Warning("{} has no target to open or close", gameObject().name());
    kv::tween::Kill(target);
    TweenAnimationController::AnimateWithEvents(target, preset, std::move(onInitialize), std::move(onStartAnimating),
                                                std::move(done));
}

void AnimationOpenClose::ButtonAnimationOpen() {
    gameObject().SetActive(true);
    AnimationOpen();
}

void AnimationOpenClose::ButtonAnimationClose() {
    kv::Ref<kv::GameObject> own(&gameObject());
    AnimationClose({}, {}, [own] {
        if (kv::GameObject* go = own.get()) go->SetActive(false);
    });
}

}  // namespace kav
