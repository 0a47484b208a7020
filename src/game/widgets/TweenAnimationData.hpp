#pragma once
#include "engine/core/Math.hpp"
#include "engine/tween/Ease.hpp"

#include <functional>

namespace kv {
class GameObject;
}

namespace kav {

// The ease kinds that presets and fades carry.
using TweenEase = kv::Ease;

// What a preset animates. Colour (a graphic's or sprite's RGB) and Fill (an image's fill amount,
// in the first component) serve bars and tints beside the four transform and alpha kinds.
enum class AnimationType { None = 0, LocalMovement = 1, LocalRotate = 2, Scale = 3, Alpha = 4, Color = 5, Fill = 6 };

// Where a start or a target comes from: the object as it is, or the preset's own value.
enum class ValueUsed { Object = 0, Custom = 1 };

enum class AnimateTarget { Parent = 0, AllChild = 1 };

using TweenCallback = std::function<void()>;

// One animation set in a template: what moves, from where to where, when and how. Alpha, fill and
// the like use the first component of the values.
struct TweenAnimationData {
    AnimationType AnimationTypeEnum = AnimationType::None;
    // Custom: the object jumps to ValueFrom when the animation is asked for.
    ValueUsed ValueFromUsedEnum = ValueUsed::Object;
    kv::Vector3 ValueFrom{0, 0, 0};
    // Custom: the target is ValueTo; Object: the object's value when asked.
    ValueUsed ValueToUsedEnum = ValueUsed::Object;
    // The target is added to the object's value: a relative move.
    bool IsAddValueFrom = false;
    kv::Vector3 ValueTo{0, 0, 0};
    // Returns to the value from before the animation once it has run.
    bool ChangeBackToOrigValue = false;
    float StartDelay = 0;
    float Duration = 0;
    // Delays and tweens run in real time, on while the game is paused.
    bool IgnoreTimeScale = false;
    TweenEase Easing = TweenEase::Linear;

    // An independent copy: the record holds values only, so a plain copy is already one.
    TweenAnimationData CopyData() const { return *this; }

    // Plays this preset on obj; see TweenAnimationController.
    void Animate(kv::GameObject* obj, bool cancelObj = false, bool cancelCallOnComplete = false) const;
    void AnimateWithEvents(kv::GameObject* obj, TweenCallback OnInitialize = {}, TweenCallback OnStartAnimating = {},
                           TweenCallback OnDoneAnimating = {}) const;
};

// A preset shared between objects as an asset (Resources::Load<TweenAnimationDataAsset>).
struct TweenAnimationDataAsset {
    TweenAnimationData TweenAnimData;
    AnimateTarget AnimateTargetEnum = AnimateTarget::Parent;
    float IntervalPerChild = 0;
};

}  // namespace kav
