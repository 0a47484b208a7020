/*
 * Turns a preset into timed engine calls on one object. Animate does its reading and the jump to a
 * custom start at once, then leaves the tween and any change-back to StartTween after the delay.
 * The event forms call Animate and arm separate timers for the later callbacks, which therefore
 * follow the preset's times and not the tween itself. Values are read and written through
 * tween_values, which picks the component.
 */
#include "game/widgets/TweenAnimationController.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/GameObject.hpp"
#include "game/widgets/TweenAnimationValues.hpp"

#include <algorithm>

namespace kav::TweenAnimationController {
namespace {

using kv::Vector3;

// Alpha carries the warning's own words; colour and fill name themselves the same way.
void WarnNoCarrier(AnimationType kind, const kv::GameObject& obj, const char* ending) {
    if (kind == AnimationType::Alpha)
        kv::Log::Warning("No available alpha in {}{}", obj.name(), ending);
    else
        kv::Log::Warning("No available {} in {}{}", kind == AnimationType::Color ? "colour" : "fill", obj.name(),
                         ending);
}

bool NeedsCarrier(AnimationType kind) {
    return kind == AnimationType::Alpha || kind == AnimationType::Color || kind == AnimationType::Fill;
}

// A wait keyed on obj that counts its time exactly as a tween of that length does, so that a
// done call and the animation it reports on end in the same frame, the animation first.
kv::Tween Timer(kv::GameObject& obj, float seconds, bool realTime, TweenCallback fn) {
    return kv::tween::Value(&obj, 0.0f, 1.0f, seconds, [](float) {})
        .SetIgnoreTimeScale(realTime)
        .OnComplete(std::move(fn));
}

// Carrier kinds fade back over d.Duration, the rest jump. With a duration of 0.5 s an alpha starts
// back 0.6 s after its tween began and arrives at about 1.1 s.
void ChangeBack(kv::GameObject& obj, const TweenAnimationData& d, Vector3 before) {
    if (tween_values::RestoresByTween(d.AnimationTypeEnum))
        tween_values::To(obj, d.AnimationTypeEnum, before, d.Duration, before)
            .SetEase(d.Easing)
            .SetIgnoreTimeScale(d.IgnoreTimeScale);
    else
        tween_values::Restore(obj, d.AnimationTypeEnum, before);
}

void StartTween(kv::GameObject& obj, const TweenAnimationData& d, Vector3 to, Vector3 before) {
    // Only a rotation uses d.ValueFrom here; the other kinds start from the value the object has
    // when the tween begins.
    tween_values::To(obj, d.AnimationTypeEnum, to, d.Duration, d.ValueFrom)
        .SetEase(d.Easing)
        .SetIgnoreTimeScale(d.IgnoreTimeScale);
    if (!d.ChangeBackToOrigValue) return;
    kv::Ref<kv::GameObject> ref(&obj);
    // The extra 0.1 s lets the tween's completion write its exact target first, which would
    // otherwise undo the change-back. Being keyed on obj, this call is lost if obj's tweens are
    // cancelled meanwhile, and the object then keeps its animated value.
    kv::tween::DelayedCall(&obj, d.Duration + 0.1f, [ref, d, before] {
        if (kv::GameObject* o = ref.get()) ChangeBack(*o, d, before);
    }).SetIgnoreTimeScale(d.IgnoreTimeScale);
}

}  // namespace

Vector3 ValueTo(kv::GameObject* obj, const TweenAnimationData& data) {
    if (!obj) return {0, 0, 0};
    if (data.ValueToUsedEnum == ValueUsed::Custom) return data.ValueTo;
    // An Object target is fixed now, not after the delay, so a move during the delay leaves it
    // unchanged.
    if (auto v = tween_values::Read(*obj, data.AnimationTypeEnum)) return *v;
    if (NeedsCarrier(data.AnimationTypeEnum))
        WarnNoCarrier(data.AnimationTypeEnum, *obj, " to return.");
    else
        kv::Log::Warning("Animation VectorTo Somehow Reach Here!");
    return {1, 1, 1};
}

Vector3 ChangeObjValueFrom(kv::GameObject* obj, const TweenAnimationData& data, bool isChangeObjectValue) {
    if (!obj) return {1, 1, 1};
    auto before = tween_values::Read(*obj, data.AnimationTypeEnum);
    if (!before) {
        if (NeedsCarrier(data.AnimationTypeEnum)) WarnNoCarrier(data.AnimationTypeEnum, *obj, " to be change");
        return {1, 1, 1};
    }
    // The old value was read above this write, so the caller gets the value to return to, not the
    // custom start.
    if (isChangeObjectValue && data.ValueFromUsedEnum == ValueUsed::Custom)
        tween_values::WriteStart(*obj, data.AnimationTypeEnum, data.ValueFrom);
    // An alpha read as the value before the change fills the unused components with 1.
    if (data.AnimationTypeEnum == AnimationType::Alpha) return {before->x, 1, 1};
    return *before;
}

void Animate(kv::GameObject* obj, const TweenAnimationData& data, bool cancelObj, bool cancelCallOnComplete) {
    if (!obj || data.AnimationTypeEnum == AnimationType::None) return;
    // Cancelling comes before the reads below: with completions on, a running tween writes its end
    // value here, and that is the value the new animation must see.
    if (cancelObj) kv::tween::Kill(obj, cancelCallOnComplete);
    Vector3 to = ValueTo(obj, data);
    // Added before the jump to a custom start: an object at x 10 with a custom start of 0 and a
    // custom target of 5 jumps to 0 and then moves to 15.
    if (data.IsAddValueFrom)
        if (auto now = tween_values::Read(*obj, data.AnimationTypeEnum)) to += *now;
    const Vector3 before = ChangeObjValueFrom(obj, data, true);
    // The start delay is not keyed on obj: cancelling obj's tweens during it still lets the
    // animation start. It is dropped with obj.
    kv::Ref<kv::GameObject> ref(obj);
    kv::tween::DelayedCall(
        data.StartDelay,
        [ref, d = data, to, before] {
            if (kv::GameObject* o = ref.get()) StartTween(*o, d, to, before);
        },
        obj)
        .SetIgnoreTimeScale(data.IgnoreTimeScale);
}

void AnimateWithEvents(kv::GameObject* obj, const TweenAnimationData& data, TweenCallback OnInitialize,
                       TweenCallback OnStartAnimating, TweenCallback OnDoneAnimating) {
    // Runs for a null obj too; the other two callbacks do not.
    if (OnInitialize) OnInitialize();
    if (!obj) return;
    // Played before the event calls are armed, so that the tween steps ahead of them.
    Animate(obj, data);
    kv::Ref<kv::GameObject> ref(obj);
    kv::tween::DelayedCall(obj, data.StartDelay,
                           [ref, duration = data.Duration, realTime = data.IgnoreTimeScale,
                            onStart = std::move(OnStartAnimating), onDone = std::move(OnDoneAnimating)] {
                               if (onStart) onStart();
                               // onStart may have destroyed obj, so the handle is read after it;
                               // without obj no done call follows.
                               if (kv::GameObject* o = ref.get())
                                   Timer(*o, duration, realTime, [onDone] {
                                       if (onDone) onDone();
                                   });
                           })
        .SetIgnoreTimeScale(data.IgnoreTimeScale);
}

void AnimateArrayWithEvents(kv::GameObject* obj, std::span<const std::shared_ptr<const TweenAnimationDataAsset>> assets,
                            TweenCallback OnInitialize, TweenCallback OnStartAnimating, TweenCallback OnDoneAnimating) {
    if (OnInitialize) OnInitialize();
    bool started = false;
    float longest = 0;
    for (const auto& asset : assets) {
        if (!asset) continue;
        const TweenAnimationData& d = asset->TweenAnimData;
        if (!started) {
            started = true;
            // Called before the first Animate, so changes it makes to obj count in the values read
            // there. A list of null assets never gets here.
            if (OnStartAnimating && obj) OnStartAnimating();
        }
        Animate(obj, d);
        // Ends are compared, not durations: 0 + 1 s and 0.5 + 0.8 s give 1.3 s. Change-back time
        // is not counted.
        longest = std::max(longest, d.StartDelay + d.Duration);
    }
    if (!obj || !OnDoneAnimating) return;
    kv::tween::DelayedCall(longest, std::move(OnDoneAnimating), obj);
}

void AnimateArrayWithEvents(kv::GameObject* obj, std::span<const TweenAnimationData> presets,
                            TweenCallback OnInitialize, TweenCallback OnStartAnimating, TweenCallback OnDoneAnimating) {
    if (OnInitialize) OnInitialize();
    float longest = 0;
    // Start waits for the first preset's delay, and comes even if obj is gone by then.
    if (!presets.empty() && obj && OnStartAnimating)
        kv::tween::DelayedCall(presets.front().StartDelay, std::move(OnStartAnimating));
    for (const TweenAnimationData& d : presets) {
        Animate(obj, d);
        longest = std::max(longest, d.StartDelay + d.Duration);
    }
    // An empty list still reports done, after a wait of 0 s.
    if (!obj || !OnDoneAnimating) return;
    kv::tween::DelayedCall(longest, std::move(OnDoneAnimating), obj);
}

}  // namespace kav::TweenAnimationController
