/*
 * Animates a press by handing one of two presets to TweenAnimationController, for button 0 only;
 * the handlers read targetGameObject as it stands, so it must be filled beforehand, directly or
 * through TargetGameObject().
 */
#include "game/widgets/AnimationClickDownAndUp.hpp"

#include "game/widgets/TweenAnimationController.hpp"

namespace kav {

namespace {
// Other fields of the preset keep their values.
void PressPreset(TweenAnimationData& d, float scale) {
    d.AnimationTypeEnum = AnimationType::Scale;
    d.ValueToUsedEnum = ValueUsed::Custom;
    d.ValueTo = {scale, scale, scale};
    d.Duration = 0.1f;
    d.Easing = TweenEase::OutSine;
}
}  // namespace

kv::GameObject* AnimationClickDownAndUp::TargetGameObject() {
    if (!targetGameObject) targetGameObject = &gameObject();
    return targetGameObject.get();
}

void AnimationClickDownAndUp::ShrinkAndGrow() {
    PressPreset(AnimOnPointerDown, 0.75f);
    // The release ends at scale 1, whatever the scale was before the press.
    PressPreset(AnimOnPointerUp, 1);
}

void AnimationClickDownAndUp::OnPointerDown(kv::ui::PointerEventData& e) {
    if (e.button == 0) TweenAnimationController::Animate(targetGameObject.get(), AnimOnPointerDown, true);
}

void AnimationClickDownAndUp::OnPointerUp(kv::ui::PointerEventData& e) {
    if (e.button == 0) TweenAnimationController::Animate(targetGameObject.get(), AnimOnPointerUp, true);
}

}  // namespace kav
