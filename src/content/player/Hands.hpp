#pragma once
#include "engine/scene/Ref.hpp"
#include "engine/scene/Resources.hpp"

namespace kv {
class GameObject;
class Animator;
}  // namespace kv

namespace kav::content {

// The player's first-person arms: two sleeved forearms with fists at the bottom of the view,
// idling gently, with a right jab whose clip raises "PunchSwingSFX", "Hit" and "ReadyToHit".
// Built under the view object; returns the animator, with the trigger "punch".
kv::Ref<kv::Animator> BuildHands(kv::GameObject* view);

// Sparks and a puff where a punch lands; the copy removes itself.
kv::TemplateRef PunchHitEffect();

// The flash of a one-punch blow, ahead of the view: inactive, it bursts each time it is switched
// on and switches itself off when the burst is over.
kv::GameObject* BuildOnePunchEffect(kv::GameObject* view);

}  // namespace kav::content
