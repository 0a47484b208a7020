/*
 * Keeps an object's health and plays out an NPC's death. ReduceHealth is the way in: it settles
 * isDead, fires one event, and for an NPC lets the body fall and schedules its removal. Start
 * gathers the ragdoll's parts and turns them off, so the animation has the skeleton until
 * SetRagdoll(true) hands it to the physics.
 */
#include "game/npc/HealthController.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/npc/CafePlayer.hpp"

#include <algorithm>

namespace kav {

using namespace kv;

void HealthController::Start() {
    audio = GetComponent<AudioSource>();
    if (!isNPC) return;
    // The lists are public and may come filled, so they are rebuilt from mesh. For owners that are
    // not NPCs they are left alone.
    colliders.clear();
    rigidbody.clear();
    if (Transform* root = mesh.get()) {
        std::vector<Collider*> cs;
        root->gameObject().GetComponentsInChildren(cs);
        for (Collider* c : cs) colliders.emplace_back(c);
        std::vector<Rigidbody*> bs;
        root->gameObject().GetComponentsInChildren(bs);
        for (Rigidbody* b : bs) rigidbody.emplace_back(b);
    }
    SetRagdoll(false);
}

void HealthController::OnDestroy() { RT().Service<Tweens>().Kill(&gameObject()); }

void HealthController::ReduceHealth(float reduce) {
    if (!canTakeDmg) return;
    _health -= reduce;
    // isDead is set before OnDead, so listeners already see it, and testing it makes death happen
    // once. From 30, a hit of 40 leaves -10 and fires OnDead; a further hit of 10 leaves -20 and
    // fires OnHit.
    if (_health <= 0 && !isDead) {
        isDead = true;
        OnDead.Invoke();
        if (isNPC) {
            SetRagdoll(true);
            DestroyDelay(DeathDelay);
        }
    } else {
        OnHit.Invoke();
    }
    // Played after the flag is settled, so the killing hit already uses a death clip.
    PlaySound(!isDead);
}

void HealthController::IncreaseHealth(float increase) { _health = std::min(_health + increase, maxHealth); }

void HealthController::SetRagdoll(bool state) {
    for (const Ref<Collider>& c : colliders)
        if (Collider* col = c.get()) col->SetEnabled(state);
    for (const Ref<Rigidbody>& r : rigidbody) {
        Rigidbody* body = r.get();
        if (!body) continue;
        // The bodies are released first and then stopped, so the fall starts from rest and not
        // with speed left over from the animation.
        body->isKinematic = !state;
        if (state) {
            body->SetVelocity({0, 0, 0});
            body->SetAngularVelocity({0, 0, 0});
        }
        body->detectCollisions = state;
    }
    if (!state) return;
    // The clips would hold the bones where the physics lets them fall.
    if (auto* anim = GetComponent<Animator>()) anim->SetEnabled(false);
    // Only the first body found gets the push.
    auto* body = gameObject().GetComponentInChildren<Rigidbody>();
    if (!body) return;
    Vector3 from;
    if (Transform* player = CafePlayerTransform()) {
        from = player->position();
    } else if (Camera* cam = Camera::main()) {
        from = cam->transform().position();  // the main menu's backdrop has no player
    } else {
        return;
    }
    const Vector3 own = transform().position();
    // Height is left out, so the push stays level. With the player at (0, 0, 0) and the body at
    // (3, 0, 4) the direction is (0.6, 0, 0.8), and a force of 50 gives an impulse of (30, 0, 40).
    const Vector3 d = math::Normalized({own.x - from.x, 0, own.z - from.z});
    body->AddForce(d * deadRagdollForce, ForceMode::Impulse);
}

void HealthController::PlaySound(bool takeDamage) {
    const auto& clips = takeDamage ? takeDamageAudio : deadAudio;
    AudioSource* source = audio.get();
    // The empty test must come before the draw, since an empty list has no valid index.
    if (clips.empty() || !source) return;
    source->clip = clips[static_cast<std::size_t>(RT().random().Range(0, int(clips.size())))];
    source->Play();
}

void HealthController::DestroyDelay(float delay) {
    auto& tweens = RT().Service<Tweens>();
    GameObject* self = &gameObject();
    // Removal takes two steps so the effect covers the body's disappearance: with a delay of 4 and
    // a tweak of 0.1, the effect starts at 3.9 seconds and the object goes at 4. Both calls belong
    // to the object, so the Kill in OnDestroy cancels them if it is destroyed earlier.
    tweens.DelayedCall(self, delay - delayParticleTweak, [this, self] {
        if (ragdollDisappearEffect) {
            Vector3 at = transform().position();
            // The fallen parts may lie away from the root, so the first collider still alive gives
            // the place, and the root's position serves only if there is none.
            for (const Ref<Collider>& c : colliders)
                if (Collider* col = c.get()) {
                    at = col->transform().position();
                    break;
                }
            if (GameObject* fx = Instantiate(ragdollDisappearEffect)) fx->transform().SetPosition(at);
        }
        RT().Service<Tweens>().DelayedCall(self, delayParticleTweak, [self] { Destroy(self); });
    });
}

}  // namespace kav
