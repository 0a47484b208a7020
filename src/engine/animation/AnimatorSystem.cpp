/*
 * Holds a duplicate-free list of animators and, once per update, advances the live, enabled ones
 * by scaled or unscaled delta time. Emptied references are skipped during the walk and erased
 * after it.
 */
#include "engine/animation/AnimatorSystem.hpp"

#include "engine/animation/Animator.hpp"

#include <algorithm>

namespace kv {

void AnimatorSystem::Add(Animator* a) {
    if (std::find(animators_.begin(), animators_.end(), a) == animators_.end()) animators_.emplace_back(a);
}

void AnimatorSystem::Remove(Animator* a) {
    std::erase_if(animators_, [a](const Ref<Animator>& r) { return !r || r.get() == a; });
}

void AnimatorSystem::OnUpdate() {
    const Time& time = rt_.time();
    // Events may enable or disable animators: walk a copy, kept for its buffer.
    live_.assign(animators_.begin(), animators_.end());
    for (const Ref<Animator>& r : live_) {
        Animator* a = r.get();
        // Checked at its turn, since an event from an earlier animator may have disabled or
        // destroyed this one.
        if (!a || a->IsDestroying() || !a->isActiveAndEnabled()) continue;
        a->Advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
    }
    std::erase_if(animators_, [](const Ref<Animator>& r) { return !r; });
}

}  // namespace kv
