/*
 * Passes a component's queries to its owner and its routines to the Runtime, and turns a change of
 * the enabled flag into callbacks.
 */
#include "engine/scene/Component.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"

namespace kv {

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::tag() const { return owner_->tag(); }
bool Component::CompareTag(std::string_view t) const { return owner_->CompareTag(t); }
bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // On an inactive object, before Awake or during destruction, only the flag changes and no
    // callback runs from here.
    if (!owner_->activeInHierarchy() || !awoken_ || IsDestroying()) return;
    Runtime& rt = runtime();
    // enableCalled_ pairs the callbacks: OnDisable runs here only after an OnEnable, and neither
    // repeats.
    if (on && !enableCalled_) {
        enableCalled_ = true;
        OnEnable();
        rt.AddUpdatable(this);
        if (!started_) rt.QueueStart(this);
    } else if (!on && enableCalled_) {
        enableCalled_ = false;
        OnDisable();
    }
}

RoutineId Component::StartRoutine(Routine routine) { return runtime().StartRoutine(this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { runtime().StopRoutine(id); }
void Component::StopAllRoutines() { runtime().StopRoutinesOf(this); }

}  // namespace kv
