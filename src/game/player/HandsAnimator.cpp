/*
 * Passes calls on to the hands' animator, which must exist, as both functions take references.
 */
#include "game/player/HandsAnimator.hpp"

#include "engine/animation/Animator.hpp"

namespace kav {

kv::Transform& HandsTransform(kv::Animator& hands) { return hands.transform(); }

void SetHandsTrigger(kv::Animator& hands, std::string_view trigger) { hands.SetTrigger(trigger); }

}  // namespace kav
