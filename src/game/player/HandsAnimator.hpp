#pragma once
#include <string_view>

namespace kv {
class Animator;
class Transform;
}  // namespace kv

namespace kav {

// The hands' animator as the player uses it. Kept apart because the animation keyframes and
// the input keys share the name Key, so no file can see both headers.
kv::Transform& HandsTransform(kv::Animator& hands);
void SetHandsTrigger(kv::Animator& hands, std::string_view trigger);

}  // namespace kav
