#pragma once
#include "engine/tween/Tweens.hpp"
#include "game/widgets/TweenAnimationData.hpp"

#include <optional>

// What each kind of preset reads, writes and tweens on an object; shared by the controller's parts.
namespace kav::tween_values {

// obj's current value for kind; none when obj has nothing of that kind (no alpha carrier, say).
std::optional<kv::Vector3> Read(kv::GameObject& obj, AnimationType kind);

// Puts obj at a preset's custom start. An alpha start is taken only by a canvas group.
void WriteStart(kv::GameObject& obj, AnimationType kind, kv::Vector3 value);

// Sets obj at once to a value it had before, as the change-back does for transforms.
void Restore(kv::GameObject& obj, AnimationType kind, kv::Vector3 value);

// Whether the change-back of kind fades over the preset's duration instead of jumping.
bool RestoresByTween(AnimationType kind);

// A tween keyed on obj from its value when the tween starts to `to`, set exactly to `to` on
// completion; an empty handle when obj has nothing of that kind. A rotation instead turns its
// Euler angles from rotateFrom, so that a preset from 0 to 360 degrees spins once.
kv::Tween To(kv::GameObject& obj, AnimationType kind, kv::Vector3 to, float duration, kv::Vector3 rotateFrom);

}  // namespace kav::tween_values
