/*
 * Stores and steps all tweens of a runtime. Value and DelayedCall build an entry through Add and
 * return a Tween, which holds just the service and an id and looks its entry up on each setter
 * call. OnUpdate runs each entry through delay, start, loops and completion, while Kill ends
 * entries early through Finish. Ending an entry only marks it dead; the storage is released by the
 * sweep at the end of the outermost OnUpdate, so callbacks may add or kill tweens while entries
 * are being stepped.
 */
#include "engine/tween/Tweens.hpp"

#include <algorithm>
#include <cmath>

namespace kv {

bool IsBeingDestroyed(const Object* o) {
    // Null counts as not being destroyed, so Gone tests for a lost handle separately.
    if (!o) return false;
    if (o->IsDestroying()) return true;
    const GameObject* go = dynamic_cast<const GameObject*>(o);
    if (!go)
        if (auto* c = dynamic_cast<const Component*>(o)) go = &c->gameObject();
    for (; go; go = go->parentObject())
        if (go->IsDestroying()) return true;
    return false;
}

// Each entry lives in its own heap block, so the pointers in byId_ and those held across callbacks
// stay valid when entries_ grows.
struct Tweens::Entry {
    TweenId id = kNoTween;
    Ref<Object> target;
    const Object* key = nullptr;  // the target's object, compared by address for cancelling
    Ref<Object> owner;
    // Tells a tween that never had an owner from one whose owner has died, as the handle is null
    // in both cases.
    bool hasOwner = false;
    float delay = 0;
    float duration = 0;
    float elapsed = 0;  // within the current loop, after the delay
    Ease ease = Ease::Linear;
    std::shared_ptr<const AnimationCurve> curve;
    bool realTime = false;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    int loopsDone = 0;
    bool started = false;
    bool dead = false;
    std::int64_t bornFrame = 0;
    std::function<void()> begin;       // reads start values
    std::function<void(float)> apply;  // writes the value at an eased progress
    std::function<void()> onStart;
    std::function<void(float)> onUpdate;
    std::function<void()> onComplete;

    float Eased(float t) const {
        if (ease == Ease::Custom && curve) return curve->Evaluate(t);
        return EaseValue(ease, t);
    }
    float Progress() const {
        // A zero duration reads as complete, which also avoids the division. On odd ping-pong
        // loops the direction flips: elapsed 0.5 of 2 seconds gives 0.25, then 0.75.
        float t = duration > 0 ? std::min(elapsed / duration, 1.0f) : 1.0f;
        if (loopType == LoopType::PingPong && loopsDone % 2 == 1) t = 1 - t;
        return t;
    }
};

// ---- handle -------------------------------------------------------------------------------

#define KV_TWEEN_SET(stmt)                                  \
    if (tweens_)                                            \
        if (Tweens::Entry* e = tweens_->Find(id_)) e->stmt; \
    return *this

// Negative delays count as none. The delay is read only until the tween starts, so setting it
// later has no effect.
Tween& Tween::SetDelay(float seconds) { KV_TWEEN_SET(delay = std::max(0.0f, seconds)); }
Tween& Tween::SetEase(Ease ease) { KV_TWEEN_SET(ease = ease); }
Tween& Tween::SetEase(AnimationCurve curve) {
    auto shared = std::make_shared<const AnimationCurve>(std::move(curve));
    if (tweens_)
        if (Tweens::Entry* e = tweens_->Find(id_)) {
            e->ease = Ease::Custom;
            e->curve = std::move(shared);
        }
    return *this;
}
Tween& Tween::SetIgnoreTimeScale(bool realTime) { KV_TWEEN_SET(realTime = realTime); }
// A count of 0 or 1 plays once.
Tween& Tween::SetLoops(int count, LoopType type) {
    if (tweens_)
        if (Tweens::Entry* e = tweens_->Find(id_)) {
            e->loops = count;
            e->loopType = type;
        }
    return *this;
}
// Null removes the owner, leaving the tween tied to its target, if it has one.
Tween& Tween::SetOwner(const Object* owner) {
    if (tweens_)
        if (Tweens::Entry* e = tweens_->Find(id_)) {
            e->owner = owner ? Ref<Object>(const_cast<Object*>(owner)) : Ref<Object>();
            e->hasOwner = owner != nullptr;
        }
    return *this;
}
Tween& Tween::OnStart(std::function<void()> fn) { KV_TWEEN_SET(onStart = std::move(fn)); }
Tween& Tween::OnUpdate(std::function<void(float)> fn) { KV_TWEEN_SET(onUpdate = std::move(fn)); }
Tween& Tween::OnComplete(std::function<void()> fn) { KV_TWEEN_SET(onComplete = std::move(fn)); }

#undef KV_TWEEN_SET

// ---- service ------------------------------------------------------------------------------

Tweens::Tweens(Runtime& rt) : rt_(rt) {}
Tweens::~Tweens() = default;

const Object* Tweens::KeyOf(const Object* o) {
    if (auto* c = dynamic_cast<const Component*>(o)) return &c->gameObject();
    return o;
}

// Dead entries stay in the map until the sweep, so they are filtered here; this is what makes
// handles to finished tweens inert.
Tweens::Entry* Tweens::Find(TweenId id) const {
    auto it = byId_.find(id);
    return it == byId_.end() || it->second->dead ? nullptr : it->second;
}

Tween Tweens::Add(const Object* target, float duration, std::function<void()> begin, std::function<void(float)> apply) {
    auto e = std::make_unique<Entry>();
    // Ids count up from 1, apart from kNoTween.
    e->id = ++nextId_;
    if (target) {
        const Object* key = KeyOf(target);
        e->target = Ref<Object>(const_cast<Object*>(key));
        e->key = key;
        // Owned by what was given: a component's tween goes with the component, which its
        // callbacks reach, even while its object stays.
        e->owner = Ref<Object>(const_cast<Object*>(target));
        e->hasOwner = true;
    }
    e->duration = std::max(0.0f, duration);
    e->bornFrame = rt_.time().frameCount;
    e->begin = std::move(begin);
    e->apply = std::move(apply);
    // The raw pointer is taken before the move, which passes on ownership without moving the entry
    // itself.
    byId_[e->id] = e.get();
    entries_.push_back(std::move(e));
    return Tween(this, nextId_);
}

namespace {

// Start values shared by a tween's begin and apply steps.
template <class T>
struct Span {
    T from{};
    T to{};
};

template <class T>
T Mix(const T& a, const T& b, float t) {
    // Progress is not clamped: from 0 to 10, an eased 1.1 gives 11.
    return a + (b - a) * t;
}
template <>
Quaternion Mix(const Quaternion& a, const Quaternion& b, float t) {
    // Unclamped, so that back and elastic eases overshoot the rotation too.
    return glm::normalize(glm::slerp(a, b, t));
}
template <>
Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

template <class T>
std::function<void(float)> Writer(std::shared_ptr<Span<T>> s, std::function<void(T)> set) {
    return [s, set = std::move(set)](float t) {
        if (set) set(Mix(s->from, s->to, t));
    };
}

}  // namespace

// Defines both Value overloads for one type. The first knows its start and passes no begin step;
// the second leaves from at its default until begin calls get.
#define KV_TWEEN_FIXED(T)                                                                                 \
    Tween Tweens::Value(const Object* target, T from, T to, float duration, std::function<void(T)> set) { \
        auto s = std::make_shared<Span<T>>(Span<T>{from, to});                                            \
        return Add(target, duration, nullptr, Writer<T>(s, std::move(set)));                              \
    }                                                                                                     \
    Tween Tweens::Value(const Object* target, std::function<T()> get, std::function<void(T)> set, T to,   \
                        float duration) {                                                                 \
        auto s = std::make_shared<Span<T>>(Span<T>{T{}, to});                                             \
        return Add(                                                                                       \
            target, duration,                                                                             \
            [s, get = std::move(get)] {                                                                   \
                if (get) s->from = get();                                                                 \
            },                                                                                            \
            Writer<T>(s, std::move(set)));                                                                \
    }

KV_TWEEN_FIXED(float)
KV_TWEEN_FIXED(Vector2)
KV_TWEEN_FIXED(Vector3)
KV_TWEEN_FIXED(Quaternion)
KV_TWEEN_FIXED(Color)

#undef KV_TWEEN_FIXED

Tween Tweens::DelayedCall(const Object* target, float delay, std::function<void()> fn) {
    // With no length and nothing to apply, the tween completes in the very step in which its delay
    // runs out.
    Tween t = Add(target, 0, nullptr, nullptr);
    return t.SetDelay(delay).OnComplete(std::move(fn));
}

bool Tweens::Gone(const Entry& e) const {
    // The key is kept as a plain address, compared but never dereferenced, so it still shows that
    // there was a target after the handle has gone null.
    if (e.key) {
        Object* t = e.target.get();
        if (!t || IsBeingDestroyed(t)) return true;
    }
    if (e.hasOwner) {
        Object* o = e.owner.get();
        if (!o || IsBeingDestroyed(o)) return true;
    }
    return false;
}

void Tweens::Finish(Entry& e, bool runCompletion) {
    // Marked dead before any callback, so a callback that kills or completes this same tween finds
    // nothing and the completion runs once.
    e.dead = true;
    if (!runCompletion || Gone(e)) return;
    // A tween still in its delay has not read its start value. Eases or loops that end at 0 write
    // that value, so begin must run first.
    if (!e.started) {
        e.started = true;
        if (e.begin) e.begin();
        if (e.onStart) e.onStart();
    }
    float end = 1;
    // An even number of ping-pong loops ends back at the start, as 2 loops go out and return.
    // Endless loops complete at 1.
    if (e.loopType == LoopType::PingPong && e.loops > 0 && e.loops % 2 == 0) end = 0;
    if (e.apply) e.apply(e.Eased(end));
    if (e.onUpdate) e.onUpdate(end);
    if (e.onComplete) e.onComplete();
}

void Tweens::Kill(const Object* target, bool complete) {
    if (!target) return;
    const Object* key = KeyOf(target);
    // Completions may start new tweens on the same object; those stay.
    std::vector<TweenId> ids;
    for (auto& e : entries_)
        if (!e->dead && e->key == key) ids.push_back(e->id);
    // Ids are collected first because callbacks can grow entries_ during the walk. Each is looked
    // up again, as an earlier completion may have ended it.
    for (TweenId id : ids)
        if (Entry* e = Find(id)) Finish(*e, complete);
}

bool Tweens::Kill(TweenId id, bool complete) {
    Entry* e = Find(id);
    if (!e) return false;
    Finish(*e, complete);
    return true;
}

// Runs no completions and erases nothing, so the entries stay in place for a step in progress.
void Tweens::KillAll() {
    for (auto& e : entries_) e->dead = true;
}

bool Tweens::IsActive(TweenId id) const {
    Entry* e = Find(id);
    // An entry can outlive its owner until the next sweep, so being found is not enough.
    return e && !Gone(*e);
}

bool Tweens::IsTweening(const Object* target) const {
    if (!target) return false;
    const Object* key = KeyOf(target);
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](auto& e) { return !e->dead && e->key == key && !Gone(*e); });
}

int Tweens::count() const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [&](auto& e) { return !e->dead && !Gone(*e); }));
}

void Tweens::OnUpdate() {
    const Time& time = rt_.time();
    // Counts nested calls, since a callback could re-enter this method; the outer loop's positions
    // would shift if an inner call erased entries.
    ++updating_;
    // Tweens made while stepping wait for the next frame; index by position since entries grow.
    std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Entry* e = entries_[i].get();
        if (e->dead) continue;
        if (Gone(*e)) {
            e->dead = true;
            continue;
        }
        // A tween made earlier in this frame waits too, so its first step does not include time
        // from before it existed.
        if (e->bornFrame == time.frameCount) continue;
        float dt = e->realTime ? time.unscaledDeltaTime : time.deltaTime;
        if (!e->started) {
            e->delay -= dt;
            if (e->delay > 0) continue;
            // The overshoot of the delay goes to the tween. With 0.1 s of delay and 0.04 s frames,
            // the third frame leaves -0.02, so 0.02 s is already played.
            dt = -e->delay;
            e->delay = 0;
            e->started = true;
            if (e->begin) e->begin();
            if (e->onStart) e->onStart();
            // The start callbacks may have cancelled the tween or destroyed its object.
            if (e->dead || Gone(*e)) continue;
        }
        // Surplus time carries into the next loop: 2.5 s on a 1 s tween with 3 loops leaves
        // loopsDone 2 and elapsed 0.5. On the last loop elapsed is left at or above the duration,
        // which marks it as done.
        e->elapsed += dt;
        // A tween without length has no loops to repeat.
        while (e->duration > 0 && e->elapsed >= e->duration && (e->loops < 0 || e->loopsDone + 1 < e->loops)) {
            e->elapsed -= e->duration;
            ++e->loopsDone;
        }
        bool done = e->elapsed >= e->duration;
        float p = e->Progress();
        if (done) {
            // Set before the callbacks, so a completion that asks about its target no longer
            // counts this tween.
            e->dead = true;
            if (e->apply) e->apply(e->Eased(p));
            // The callback gets progress before easing, while apply gets the eased value.
            if (e->onUpdate) e->onUpdate(p);
            // Checked again because apply or onUpdate may have destroyed the owner or target.
            if (e->onComplete && !Gone(*e)) e->onComplete();
            continue;
        }
        if (e->apply) e->apply(e->Eased(p));
        if (e->onUpdate) e->onUpdate(p);
    }
    --updating_;
    if (updating_ == 0) {
        std::erase_if(entries_, [&](const std::unique_ptr<Entry>& e) {
            if (e->dead || Gone(*e)) {
                // The id goes together with its entry, or the map would keep a dangling pointer.
                byId_.erase(e->id);
                return true;
            }
            return false;
        });
    }
}

}  // namespace kv
