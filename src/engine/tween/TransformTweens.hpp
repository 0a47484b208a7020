#pragma once
#include "engine/tween/Tweens.hpp"

namespace kv {

class Transform;

// Tweens of a transform, keyed on its object: cancelling the object's tweens stops them. The
// start is the transform's pose when the tween starts, after its delay.
namespace tween {
Tween Move(Transform& t, Vector3 worldTo, float duration);
Tween MoveLocal(Transform& t, Vector3 localTo, float duration);
// One axis of the local position, leaving the other two as they are at each step.
Tween MoveLocalY(Transform& t, float localY, float duration);
// World rotation to the given Euler degrees, the short way round.
Tween Rotate(Transform& t, Vector3 eulerTo, float duration);
Tween RotateLocal(Transform& t, Vector3 localEulerTo, float duration);
Tween Scale(Transform& t, Vector3 localScaleTo, float duration);
}  // namespace tween

}  // namespace kv
