#include "game/widgets/AnimationClickDownAndUp.hpp"

#include "game/widgets/TweenAnimationController.hpp"

namespace kav {

namespace {
void PressPreset(TweenAnimationData& d, float scale) {
    d.animationType = AnimationType::Scale;
    d.valueToUsed = ValueUsed::Custom;
    d.valueTo = {scale, scale, scale};
    d.duration = 0.1f;
    d.easing = TweenEase::OutSine;
}
}  // namespace

kv::GameObject* AnimationClickDownAndUp::TargetGameObject() {
    if (!targetGameObject) targetGameObject = &gameObject();
    return targetGameObject.get();
}

void AnimationClickDownAndUp::ShrinkAndGrow() {
    PressPreset(animOnPointerDown, 0.75f);
    PressPreset(animOnPointerUp, 1);
}

void AnimationClickDownAndUp::OnPointerDown(kv::ui::PointerEventData& e) {
    if (e.button == 0) TweenAnimationController::Animate(targetGameObject.get(), animOnPointerDown, true);
}

void AnimationClickDownAndUp::OnPointerUp(kv::ui::PointerEventData& e) {
    if (e.button == 0) TweenAnimationController::Animate(targetGameObject.get(), animOnPointerUp, true);
}

}  // namespace kav
