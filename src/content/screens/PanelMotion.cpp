/*
 * Builds the open and close tweens for dialogs, with explicit start and end values and unscaled
 * time, and attaches them to the object they move.
 */
#include "content/screens/PanelMotion.hpp"

#include "engine/ui/Canvas.hpp"
#include "game/widgets/AnimationOpenClose.hpp"

namespace kav::content {

namespace {

TweenAnimationData Preset(AnimationType type, kv::Vector3 from, kv::Vector3 to, float seconds, TweenEase ease) {
    TweenAnimationData d;
    d.AnimationTypeEnum = type;
    d.ValueFromUsedEnum = ValueUsed::Custom;
    d.ValueFrom = from;
    d.ValueToUsedEnum = ValueUsed::Custom;
    d.ValueTo = to;
    d.Duration = seconds;
    d.Easing = ease;
    d.IgnoreTimeScale = true;
    return d;
}

AnimationOpenClose* Motion(kv::GameObject* go, TweenAnimationData open, TweenAnimationData close) {
    auto* anim = go->AddComponent<AnimationOpenClose>();
    anim->targetGameObject = go;
    anim->AnimOpen = open;
    anim->AnimClose = close;
    return anim;
}

}  // namespace

AnimationOpenClose* FadeMotion(kv::GameObject* dialog) {
    // A group the dialog already has is kept, with its settings.
    if (!dialog->GetComponent<kv::ui::CanvasGroup>()) dialog->AddComponent<kv::ui::CanvasGroup>();
    return Motion(dialog, Preset(AnimationType::Alpha, {0, 0, 0}, {1, 0, 0}, 0.18f, TweenEase::OutQuad),
                  Preset(AnimationType::Alpha, {1, 0, 0}, {0, 0, 0}, 0.14f, TweenEase::InQuad));
}

AnimationOpenClose* PopMotion(kv::GameObject* panel) {
    // Opening grows from 0.9 and OutBack overshoots full size before settling. Closing shrinks
    // only to 0.95, in the same 0.14 s as the fade-out, so the two end together when started
    // together.
    return Motion(panel, Preset(AnimationType::Scale, {0.9f, 0.9f, 1}, {1, 1, 1}, 0.22f, TweenEase::OutBack),
                  Preset(AnimationType::Scale, {1, 1, 1}, {0.95f, 0.95f, 1}, 0.14f, TweenEase::InQuad));
}

}  // namespace kav::content
