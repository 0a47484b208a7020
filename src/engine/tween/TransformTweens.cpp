/*
 * Wraps pairs of transform getters and setters as tweens on the shared service. Each function
 * hands Of a getter, which supplies the start value when the tween begins, and a setter, which
 * receives every blended value.
 */
#include "engine/tween/TransformTweens.hpp"

#include "engine/scene/Transform.hpp"

namespace kv::tween {
namespace {

// The transform is reached through a handle, so a destroyed one is never written.
template <class T, class Get, class Set>
Tween Of(Transform& t, T to, float duration, Get get, Set set) {
    // Both callbacks hold their own copy of the handle, not the reference t, because they run in
    // later frames. The explicit std::function types select the Value overload for T.
    Ref<Transform> ref(&t);
    return Service().Value(&t, std::function<T()>([ref, get] { return ref ? get(*ref) : T{}; }),
                           std::function<void(T)>([ref, set](T v) {
                               if (Transform* tr = ref.get()) set(*tr, v);
                           }),
                           to, duration);
}

}  // namespace

Tween Move(Transform& t, Vector3 worldTo, float duration) {
    return Of(
        t, worldTo, duration, [](Transform& x) { return x.position(); },
        [](Transform& x, Vector3 v) { x.SetPosition(v); });
}

Tween MoveLocal(Transform& t, Vector3 localTo, float duration) {
    return Of(
        t, localTo, duration, [](Transform& x) { return x.localPosition(); },
        [](Transform& x, Vector3 v) { x.SetLocalPosition(v); });
}

Tween MoveLocalY(Transform& t, float localY, float duration) {
    return Of(
        t, localY, duration, [](Transform& x) { return x.localPosition().y; },
        [](Transform& x, float y) {
            // Reading the position afresh lets another tween or script move x and z meanwhile.
            Vector3 p = x.localPosition();
            x.SetLocalPosition({p.x, y, p.z});
        });
}

Tween Rotate(Transform& t, Vector3 eulerTo, float duration) {
    // The angles become one quaternion when the tween is made, so only the final orientation
    // counts, not the number of turns: going from 0 to 360 degrees shows no rotation.
    return Of(
        t, math::Euler(eulerTo), duration, [](Transform& x) { return x.rotation(); },
        [](Transform& x, Quaternion q) { x.SetRotation(q); });
}

Tween RotateLocal(Transform& t, Vector3 localEulerTo, float duration) {
    return Of(
        t, math::Euler(localEulerTo), duration, [](Transform& x) { return x.localRotation(); },
        [](Transform& x, Quaternion q) { x.SetLocalRotation(q); });
}

Tween Scale(Transform& t, Vector3 localScaleTo, float duration) {
    return Of(
        t, localScaleTo, duration, [](Transform& x) { return x.localScale(); },
        [](Transform& x, Vector3 v) { x.SetLocalScale(v); });
}

}  // namespace kv::tween
