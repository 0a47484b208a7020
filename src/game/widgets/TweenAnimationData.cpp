#include "game/widgets/TweenAnimationData.hpp"

#include "game/widgets/TweenAnimationController.hpp"

namespace kav {

void TweenAnimationData::Animate(kv::GameObject* obj, bool cancelObj, bool cancelCallOnComplete) const {
    TweenAnimationController::Animate(obj, *this, cancelObj, cancelCallOnComplete);
}

void TweenAnimationData::AnimateWithEvents(kv::GameObject* obj, TweenCallback onInitialize,
                                           TweenCallback onStartAnimating, TweenCallback onDoneAnimating) const {
    TweenAnimationController::AnimateWithEvents(obj, *this, std::move(onInitialize), std::move(onStartAnimating),
                                                std::move(onDoneAnimating));
}

}  // namespace kav
