#pragma once
#include "engine/audio/AudioClip.hpp"
#include "engine/core/Math.hpp"
#include "engine/scene/Resources.hpp"

#include <vector>

namespace kv {
class Animator;
class AudioSource;
class Collider;
class NavMeshAgent;
class Transform;
}  // namespace kv

namespace kav {

class EntityEnumFlag;

// The moves and small effects every staff member makes in the same way.
namespace staff {

inline constexpr float ARRIVE_DIST = 0.25f;  // horizontal distance at which a spot is reached
inline constexpr const char* SPEED = "speed";

// Night on the cafe's clock; the main menu has none and is always day.
bool IsNight();
void SetAgent(kv::NavMeshAgent* agent, bool on);
void SetSpeedParam(kv::Animator* anim, float value);
// Walks on to the point at that speed, asking for a new path only when the point moved.
void Steer(kv::NavMeshAgent* agent, const kv::Vector3& to, float speed);
// The last glide onto a spot: position and rotation, sine in and out.
void GlideOnto(kv::Transform& self, const kv::Transform& spot, float duration);
void PlaceAt(kv::Transform& self, const kv::Transform& spot);
// Turns about the vertical axis to face the point.
void FaceHorizontally(kv::Transform& self, const kv::Vector3& point);
void SpawnEffect(const kv::TemplateRef& effect, const kv::Transform* at);
void PlayRandom(kv::AudioSource* source, const std::vector<kv::AudioClipRef>& clips);
// The item's flags, on the collider's object or a parent.
EntityEnumFlag* FlagOf(const kv::Collider& other);
// A golden item that also carries bit: sandal or baton.
bool IsGolden(const EntityEnumFlag* flag, int bit);

}  // namespace staff
}  // namespace kav
