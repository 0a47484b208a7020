/*
 * Gathers the small movement, animation and effect steps that the staff state machines share.
 * Pointer arguments may be null, in which case a call does nothing or returns false, so callers
 * needn't test their references.
 */
#include "game/npc/StaffMotion.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/navigation/NavMeshAgent.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/DayNightManager.hpp"
#include "game/items/EntityEnumFlag.hpp"

namespace kav::staff {

using namespace kv;

bool IsNight() {
    GameManager* gm = GameManager::Instance();
    DayNightManager* clock = gm ? gm->dayNightManager.get() : nullptr;
    return clock && clock->IsNight();
}

void SetAgent(NavMeshAgent* agent, bool on) {
    if (agent) agent->SetEnabled(on);
}

void SetSpeedParam(Animator* anim, float value) {
    if (anim) anim->SetFloat(SPEED, value);
}

// Can be called every frame: the speed is updated each time, but a new path is requested only
// without one or when the goal has moved over 0.1 horizontally. A shift of 0.05 keeps the path,
// 0.3 replaces it.
void Steer(NavMeshAgent* agent, const Vector3& to, float speed) {
    if (!agent || !agent->isActiveAndEnabled() || !agent->isOnNavMesh()) return;
    agent->speed = speed;
    constexpr float kMoved = 0.1f;
    if (!agent->hasPath() || math::HorizontalDistance(agent->destination(), to) > kMoved) agent->SetDestination(to);
}

// Switch the agent off before calling this, or it and the tween would both move the object.
void GlideOnto(Transform& self, const Transform& spot, float duration) {
    tween::Move(self, spot.position(), duration).SetEase(Ease::InOutSine);
    tween::Rotate(self, spot.eulerAngles(), duration).SetEase(Ease::InOutSine);
}

void PlaceAt(Transform& self, const Transform& spot) { self.SetPositionAndRotation(spot.position(), spot.rotation()); }

void FaceHorizontally(Transform& self, const Vector3& point) {
    const Vector3 here = self.position();
    const Vector3 flat{point.x - here.x, 0, point.z - here.z};
    // Straight above or below the point there is no horizontal direction to look along, so the
    // rotation stays.
    if (math::Length(flat) < 1e-4f) return;
    self.SetRotation(math::LookRotation(flat, Vector3{0, 1, 0}));
}

void SpawnEffect(const TemplateRef& effect, const Transform* at) {
    if (!effect || !at) return;
    // The template keeps its own rotation.
    if (GameObject* go = Instantiate(effect)) go->transform().SetPosition(at->position());
}

void PlayRandom(AudioSource* source, const std::vector<AudioClipRef>& clips) {
    if (!source || clips.empty()) return;
    source->clip = clips[static_cast<std::size_t>(RT().random().Range(0, static_cast<int>(clips.size())))];
    source->Play();
}

EntityEnumFlag* FlagOf(const Collider& other) { return other.GetComponentInParent<EntityEnumFlag>(); }

// Both the item's own bits and the GoldItem bit must be set, so a plain item of the same kind
// fails.
bool IsGolden(const EntityEnumFlag* flag, int bit) {
    const int golden = static_cast<int>(EntityEnum::GoldItem);
    return flag && (flag->EntityEnum() & bit) == bit && (flag->EntityEnum() & golden) == golden;
}

}  // namespace kav::staff
