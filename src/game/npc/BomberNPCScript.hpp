#pragma once
#include "engine/core/Event.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Resources.hpp"
#include "game/npc/CustomerTypes.hpp"

namespace kv {
class Animator;
class AudioSource;
class GameObject;
class NavMeshAgent;
class Transform;
}  // namespace kv

namespace kav {

class HealthController;

// A bomber: walks to a spot in the cafe, lights the fuse and blows up, throwing the cafe's loose
// things about. The blast harms the seats only through what it throws off them. Punches or the
// guard's baton can kill him first.
class BomberNPCScript final : public kv::Component {
public:
    CustomerState state = CustomerState::WalkToPC;  // he acts only while walking
    kv::Ref<kv::NavMeshAgent> nmAgent;
    kv::Ref<kv::Animator> anim;
    kv::Ref<HealthController> hc;
    kv::Ref<kv::AudioSource> audio;  // the fuse
    kv::Ref<kv::Transform> bomberTarget;
    float timeToExplode = 0;  // seconds from lighting the fuse
    float distToExplode = 0;  // horizontal distance to the target at which he lights it
    float explosionRadius = 0;
    float explosionForce = 0;
    float explosionUpwardsForce = 0;
    bool isExploding = false;            // the fuse is burning
    kv::Ref<kv::GameObject> fireEffect;  // the fuse's sparks, stopped at his death
    kv::TemplateRef explosionEffect;
    bool diedOfExploding = false;
    kv::Event<> OnExplode;
    float deadRagdollForce = 0;
    float timer = 0;

    void SetTarget(kv::Transform* target);
    bool IsDead() const;

    void Start() override;
    void Update() override;

private:
    static constexpr const char* kFuse = "Fuse";  // the animator's bool: kneeling at the fuse

    void Explode();
    void OnDeath();
};

}  // namespace kav
