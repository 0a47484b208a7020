#pragma once
#include "engine/core/Math.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/tween/AnimationCurve.hpp"
#include "engine/tween/Ease.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace kv {

// True once the object, a component's object or any ancestor awaits destruction at the end
// of the frame: from then on nothing is called on its behalf.
bool IsBeingDestroyed(const Object* o);

using TweenId = int;
inline constexpr TweenId kNoTween = -1;

enum class LoopType { Restart, PingPong };

class Tweens;

// A started tween or delayed call, configured by chaining: tween::Move(t, p, 0.3f).SetEase(...).
// Setters on a finished or cancelled tween do nothing.
class Tween {
public:
    Tween() = default;
    Tween(Tweens* service, TweenId id) : tweens_(service), id_(id) {}

    TweenId id() const { return id_; }
    operator TweenId() const { return id_; }

    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // A custom ease: the value at progress t (0 to 1) is the curve at t.
    Tween& SetEase(AnimationCurve curve);
    Tween& SetIgnoreTimeScale(bool realTime = true);
    // count < 0 repeats for ever; each loop is one duration.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Dropped with this object; by default the target as given (a component, not its object), or
    // the Runtime for global calls.
    Tween& SetOwner(const Object* owner);
    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void(float progress)> fn);
    Tween& OnComplete(std::function<void()> fn);

private:
    Tweens* tweens_ = nullptr;
    TweenId id_ = kNoTween;
};

// Everything that changes over time by itself: value tweens and delayed calls. Each has a unique
// id, an optional target object that cancels it by key, and an owner; it is dropped silently
// once its owner or target is gone. Scaled ones stand still at time scale 0, real-time ones run.
class Tweens : public RuntimeService {
public:
    explicit Tweens(Runtime& rt);
    ~Tweens() override;

    // A value from a fixed start to an end, written through set on each step.
    Tween Value(const Object* target, float from, float to, float duration, std::function<void(float)> set);
    Tween Value(const Object* target, Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> set);
    Tween Value(const Object* target, Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> set);
    Tween Value(const Object* target, Quaternion from, Quaternion to, float duration,
                std::function<void(Quaternion)> set);
    Tween Value(const Object* target, Color from, Color to, float duration, std::function<void(Color)> set);
    // The start is read through get when the tween starts, after its delay.
    Tween Value(const Object* target, std::function<float()> get, std::function<void(float)> set, float to,
                float duration);
    Tween Value(const Object* target, std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 to,
                float duration);
    Tween Value(const Object* target, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to,
                float duration);
    Tween Value(const Object* target, std::function<Quaternion()> get, std::function<void(Quaternion)> set,
                Quaternion to, float duration);
    Tween Value(const Object* target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                float duration);

    // A call after a delay, keyed on target (cancelled with it) or global (target null: it has no
    // key, but is still dropped with its owner, set by SetOwner).
    Tween DelayedCall(const Object* target, float delay, std::function<void()> fn);

    // Cancels every tween and call keyed on target (a component counts as its object); with
    // complete, each jumps to its end and runs its completion first.
    void Kill(const Object* target, bool complete = false);
    bool Kill(TweenId id, bool complete = false);
    bool Complete(TweenId id) { return Kill(id, true); }
    void KillAll();

    bool IsActive(TweenId id) const;
    bool IsTweening(const Object* target) const;
    int count() const;

    void OnUpdate() override;

private:
    friend class Tween;
    struct Entry;
    Entry* Find(TweenId id) const;
    Tween Add(const Object* target, float duration, std::function<void()> begin, std::function<void(float)> apply);
    static const Object* KeyOf(const Object* o);
    bool Gone(const Entry& e) const;
    void Finish(Entry& e, bool runCompletion);

    Runtime& rt_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<TweenId, Entry*> byId_;
    TweenId nextId_ = 0;
    int updating_ = 0;
};

// Shorthands on the current Runtime's tweens, as the rules read.
namespace tween {
inline Tweens& Service() { return RT().Service<Tweens>(); }
template <class T, class Set>
Tween Value(const Object* target, T from, T to, float duration, Set&& set) {
    return Service().Value(target, from, to, duration, std::function<void(T)>(std::forward<Set>(set)));
}
// From wherever get says when the tween starts, to to.
template <class T, class Get, class Set>
requires std::is_invocable_r_v<T, Get> Tween Value(const Object* target, Get&& get, Set&& set, T to, float duration) {
    return Service().Value(target, std::function<T()>(std::forward<Get>(get)),
                           std::function<void(T)>(std::forward<Set>(set)), to, duration);
}
inline Tween DelayedCall(const Object* target, float delay, std::function<void()> fn) {
    return Service().DelayedCall(target, delay, std::move(fn));
}
// A call keyed on nothing, dropped with owner (null: lives as long as the Runtime).
inline Tween DelayedCall(float delay, std::function<void()> fn, const Object* owner = nullptr) {
    return Service().DelayedCall(nullptr, delay, std::move(fn)).SetOwner(owner);
}
inline void Kill(const Object* target, bool complete = false) { Service().Kill(target, complete); }
inline bool Kill(TweenId id, bool complete = false) { return Service().Kill(id, complete); }
inline bool IsTweening(const Object* target) { return Service().IsTweening(target); }
}  // namespace tween

}  // namespace kv
