#pragma once
#include "game/widgets/TweenAnimationData.hpp"

#include <memory>
#include <span>

namespace kav {

// Plays presets on scene objects through the engine's tweens. The tween, its completion, the
// change-back and the event calls are keyed on the object, so kv::tween::Kill(obj) cancels them;
// the start delay of Animate and the calls of the array forms are not. A null object is skipped.
namespace TweenAnimationController {

// Puts obj at a custom start at once, then after the preset's delay tweens it to the target.
// cancelObj first cancels obj's tweens, running their completions when cancelCallOnComplete.
void Animate(kv::GameObject* obj, const TweenAnimationData& data, bool cancelObj = false,
             bool cancelCallOnComplete = false);

// Animate, reporting three moments: initialise at once, start after the delay, done after the
// delay and the duration. Start and done are dropped when obj's tweens are cancelled.
void AnimateWithEvents(kv::GameObject* obj, const TweenAnimationData& data, TweenCallback OnInitialize = {},
                       TweenCallback OnStartAnimating = {}, TweenCallback OnDoneAnimating = {});

// Several presets at once on one object; done comes after the longest delay and duration.
// Null assets are skipped; start comes at once.
void AnimateArrayWithEvents(kv::GameObject* obj, std::span<const std::shared_ptr<const TweenAnimationDataAsset>> assets,
                            TweenCallback OnInitialize = {}, TweenCallback OnStartAnimating = {},
                            TweenCallback OnDoneAnimating = {});
// As above; start comes after the first preset's delay.
void AnimateArrayWithEvents(kv::GameObject* obj, std::span<const TweenAnimationData> presets,
                            TweenCallback OnInitialize = {}, TweenCallback OnStartAnimating = {},
                            TweenCallback OnDoneAnimating = {});

// The preset's target for obj, before any relative addition; (0, 0, 0) for a null object.
kv::Vector3 ValueTo(kv::GameObject* obj, const TweenAnimationData& data);

// obj's current value for the preset's kind; when asked and the start is custom, puts obj at
// valueFrom. (1, 1, 1) for a null object or one with nothing to animate.
kv::Vector3 ChangeObjValueFrom(kv::GameObject* obj, const TweenAnimationData& data, bool isChangeObjectValue = true);

}  // namespace TweenAnimationController

}  // namespace kav
