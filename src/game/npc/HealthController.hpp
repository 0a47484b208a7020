#pragma once
#include "engine/audio/AudioClip.hpp"
#include "engine/core/Event.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Resources.hpp"

#include <vector>

namespace kv {
class AudioSource;
class Collider;
class Rigidbody;
class Transform;
}  // namespace kv

namespace kav {

// Health with hit and death events. An NPC's body goes limp at death (its ragdoll, gathered
// below mesh, falls away from the player) and is removed DeathDelay seconds later; other owners
// handle their death themselves.
class HealthController : public kv::Component {
public:
    float maxHealth = 100;
    bool isDead = false;
    bool canTakeDmg = true;  // owners switch it off for invulnerable phases
    kv::Ref<kv::AudioSource> audio;
    std::vector<kv::AudioClipRef> takeDamageAudio;
    std::vector<kv::AudioClipRef> deadAudio;  // for the death and every later hit on the body
    bool isNPC = false;
    kv::Ref<kv::Transform> mesh;  // the skeleton's root
    std::vector<kv::Ref<kv::Collider>> colliders;
    std::vector<kv::Ref<kv::Rigidbody>> rigidbody;
    kv::Event<> OnDead;
    kv::Event<> OnHit;  // every accepted hit but the killing one
    kv::TemplateRef ragdollDisappearEffect;
    float DeathDelay = 4;
    float deadRagdollForce = 0;
    float delayParticleTweak = 0.1f;

    float Health() const { return _health; }
    void SetHealth(float value) { _health = value; }
    void ReduceHealth(float reduce);
    // Heals up to maxHealth; it never revives.
    void IncreaseHealth(float increase);

    void Start() override;
    void OnDestroy() override;

private:
    void SetRagdoll(bool state);
    void PlaySound(bool takeDamage);
    void DestroyDelay(float delay);

    float _health = 100;
};

}  // namespace kav
