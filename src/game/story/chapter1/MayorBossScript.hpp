#pragma once
#include "engine/audio/AudioClip.hpp"
#include "game/story/StoryBoss.hpp"
#include "game/story/StoryRecords.hpp"

#include <vector>

namespace kv {
class Animator;
class AudioSource;
class NavMeshAgent;
}  // namespace kv

namespace kav {

enum class MayorBossState { WalkToPlayer, HittingPlayer, WalkToDefend, Defend, Dance, Dead };

// The mayor's fight: he chases the player and swings for his wallet; after a while he runs to a
// defend spot, heals behind his campaign flags and cannot be hurt there, and a dance bomb appears
// by the spot. Thrown into him, it sets him dancing, wide open to punches.
class MayorBossScript final : public StoryBoss {
public:
    kv::Ref<kv::NavMeshAgent> nmAgent;
    kv::Ref<kv::Animator> anim;
    kv::Ref<kv::AudioSource> audio;
    float distToStartHitPlayer = 1.6f, distToStartHitPlayerMobile = 1.6f;
    float distToHitPlayer = 2.0f, distToHitPlayerMobile = 2.0f;
    float timeToDefend = 10, timeToDefendMobile = 10;
    float healthRegenWhileDefendPerSec = 2, healthRegenWhileDefendPerSecMobile = 2;
    float defendDur = 8, defendDurMobile = 8;
    float danceDuration = 4, danceDurationMobile = 4;
    std::vector<BossDefendPos> defendPos;
    const BossDefendPos* targetedDefendPos = nullptr;
    float tweenToPosDur = 0.4f;
    float targetPosMinDist = 1;
    kv::Ref<kv::GameObject> defendParticle;
    kv::AudioClipRef danceSfx;
    float timer = 0;

    MayorBossState State() const { return _state; }
    // Stores the state and applies what entering it does.
    void SetState(MayorBossState state);
    void Dance();
    void SpawnDanceBomb();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(kv::Collider& other) override;

protected:
    void OnBossAnimationEvent(std::string_view name) override;
    void OnDeath() override;

private:
    void StopDefendEffect();
    MayorBossState _state = MayorBossState::WalkToPlayer;
};

}  // namespace kav
