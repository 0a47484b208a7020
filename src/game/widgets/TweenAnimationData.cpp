/*
 * Forwards a preset's play calls to the controller with the preset itself as the data.
 */
#include "game/widgets/TweenAnimationData.hpp"

#include "game/widgets/TweenAnimationController.hpp"

namespace kav {

void TweenAnimationData::Animate(kv::GameObject* obj, bool cancelObj, bool cancelCallOnComplete) const {
    // The controller copies what it needs for the delayed part, so this record may change or go
    // once the call returns.
    TweenAnimationController::Animate(obj, *this, cancelObj, cancelCallOnComplete);
}

void TweenAnimationData::AnimateWithEvents(kv::GameObject* obj, TweenCallback OnInitialize,
                                           TweenCallback OnStartAnimating, TweenCallback OnDoneAnimating) const {
    TweenAnimationController::AnimateWithEvents(obj, *this, std::move(OnInitialize), std::move(OnStartAnimating),
                                                std::move(OnDoneAnimating));
}

}  // namespace kav
