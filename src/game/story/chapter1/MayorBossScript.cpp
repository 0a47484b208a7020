/*
 * Runs the fight as a state machine. Update chooses when to leave the chase, the run, the defence
 * and the dance, animation events land and end a swing, and the thrown item starts the dance.
 * SetState applies what entering a state needs, while one shared timer measures the chase as well
 * as the stay in a state. Health, charging and the item itself are left to the base class.
 */
#include "game/story/chapter1/MayorBossScript.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/navigation/NavMeshAgent.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "game/items/EntityEnumFlag.hpp"
#include "game/npc/HealthController.hpp"

#include <array>

namespace kav {

using namespace kv;

namespace {
constexpr std::array<float, 2> kSwingBlend{0, 1};
}

void MayorBossScript::Awake() {
    StoryBoss::Awake();
    if (!nmAgent) nmAgent = GetComponent<NavMeshAgent>();
    if (!anim) anim = GetComponent<Animator>();
    if (!audio) audio = GetComponent<AudioSource>();
    if (NavMeshAgent* agent = nmAgent.get()) agent->avoidancePriority = RT().random().Range(0, 100);
    if (GameObject* effect = defendParticle.get()) effect->SetActive(false);
}

void MayorBossScript::Start() {
    StoryBoss::Start();
    // From here on the Mobile values are in force: the plain fields are the ones the fight reads,
    // and they are overwritten before its first use of them.
    distToStartHitPlayer = distToStartHitPlayerMobile;
    distToHitPlayer = distToHitPlayerMobile;
    timeToDefend = timeToDefendMobile;
    healthRegenWhileDefendPerSec = healthRegenWhileDefendPerSecMobile;
    defendDur = defendDurMobile;
    danceDuration = danceDurationMobile;
}

// Neither resets the timer nor clears the "defend" and "dance" flags of the animator; whoever
// leaves a state does that.
void MayorBossScript::SetState(MayorBossState state) {
    _state = state;
    NavMeshAgent* agent = nmAgent.get();
    Animator* a = anim.get();
    HealthController* health = hc.get();
    switch (state) {
        case MayorBossState::WalkToPlayer:
            if (agent) agent->SetEnabled(true);
            // Needed after a defence: the run to the spot switched damage off and Defend leaves it
            // off.
            if (health) health->canTakeDmg = true;
            break;
        case MayorBossState::HittingPlayer:
            // With the agent off he stands still for the swing; Update only turns him towards the
            // target.
            if (agent) agent->SetEnabled(false);
            if (a) {
                a->SetTrigger("hit");
                a->SetFloat("hitting", kSwingBlend[std::size_t(RT().random().Range(0, int(kSwingBlend.size())))]);
            }
            break;
        case MayorBossState::WalkToDefend:
            if (agent) agent->SetEnabled(true);
            // Damage is off from the start of the run, not just at the spot.
            if (health) health->canTakeDmg = false;
            break;
        case MayorBossState::Defend:
            if (agent) agent->SetEnabled(false);
            if (a) a->SetBool("defend", true);
            break;
        case MayorBossState::Dance:
            if (agent) agent->SetEnabled(false);
            if (a) a->SetBool("dance", true);
            if (health) health->canTakeDmg = true;
            if (AudioSource* source = audio.get(); source && danceSfx) {
                source->clip = danceSfx;
                source->Play();
            }
            break;
        case MayorBossState::Dead:
            break;
    }
}

void MayorBossScript::Update() {
    const float dt = RT().time().deltaTime;
    // The swings count towards the chase time: with timeToDefend at 10, a swing of 2 s uses up 2
    // of the 10 seconds. The run itself is not timed.
    if (_state != MayorBossState::WalkToDefend) timer += dt;
    Transform* aim = target.get();
    NavMeshAgent* agent = nmAgent.get();
    switch (_state) {
        case MayorBossState::WalkToPlayer:
            if (agent && aim && agent->isOnNavMesh()) agent->SetDestination(aim->position());
            // Tested before the reach, so a defence that is due wins over another swing. Without
            // any defend spots he keeps chasing.
            if (timer >= timeToDefend && !defendPos.empty()) {
                timer = 0;
                // This points into the vector, so defendPos must not be resized or reordered while
                // the pointer is in use.
                targetedDefendPos = &defendPos[std::size_t(RT().random().Range(0, int(defendPos.size())))];
                SetState(MayorBossState::WalkToDefend);
            } else if (aim && FlatDistanceTo(aim->position()) <= distToStartHitPlayer) {
                SetState(MayorBossState::HittingPlayer);
            }
            break;
        case MayorBossState::HittingPlayer:
            FaceTarget();
            break;
        case MayorBossState::WalkToDefend: {
            Transform* spot = targetedDefendPos ? targetedDefendPos->defendPos.get() : nullptr;
            // An entry with an empty spot sends him back to the chase. The timer was zeroed when
            // the run began, so a full timeToDefend passes before the next try.
            if (!spot) {
                SetState(MayorBossState::WalkToPlayer);
                break;
            }
            if (agent && agent->isOnNavMesh()) agent->SetDestination(spot->position());
            if (FlatDistanceTo(spot->position()) <= targetPosMinDist) {
                timer = 0;
                // Switches the agent off before SnapOnto moves him, so the two do not both steer.
                // With targetPosMinDist at 1 he counts as arrived at 0.8 away and covers the rest
                // in tweenToPosDur.
                SetState(MayorBossState::Defend);
                if (GameObject* effect = defendParticle.get()) effect->SetActive(true);
                SpawnDanceBomb();
                SnapOnto(*spot, tweenToPosDur, true);
            }
            break;
        }
        case MayorBossState::Defend:
            // Scaled by the frame time: 2 per second over an undisturbed 8 s asks for 16 points in
            // total.
            if (HealthController* health = hc.get()) health->IncreaseHealth(healthRegenWhileDefendPerSec * dt);
            RefreshHealthBar();
            if (timer >= defendDur) {
                timer = 0;
                SetState(MayorBossState::WalkToPlayer);
                if (Animator* a = anim.get()) a->SetBool("defend", false);
                StopDefendEffect();
            }
            break;
        case MayorBossState::Dance:
            if (timer >= danceDuration) {
                timer = 0;
                SetState(MayorBossState::WalkToPlayer);
                if (Animator* a = anim.get()) a->SetBool("dance", false);
            }
            break;
        case MayorBossState::Dead:
            break;
    }
}

void MayorBossScript::SpawnDanceBomb() {
    if (targetedDefendPos) SpawnOpeningItem(targetedDefendPos->danceBombPos.get());
}

void MayorBossScript::Dance() {
    SetState(MayorBossState::Dance);
    timer = 0;
    // The dance cuts the defence short, so the timed exit in Update, which normally clears the
    // flag and stops the effect, is not reached.
    if (Animator* a = anim.get()) a->SetBool("defend", false);
    StopDefendEffect();
}

void MayorBossScript::StopDefendEffect() {
    GameObject* effect = defendParticle.get();
    if (!effect) return;
    std::vector<ParticleSystem*> systems;
    // The effect object stays active; only its particle systems are told to stop.
    effect->GetComponentsInChildren(systems, true);
    for (ParticleSystem* ps : systems) ps->Stop();
}

void MayorBossScript::OnTriggerEnter(Collider& other) {
    // The state is tested first because taking the item destroys it; otherwise a bomb touching him
    // outside Defend would be used up without a dance.
    if (isDead() || _state != MayorBossState::Defend) return;
    if (TakeOpeningItem(other, std::int32_t(EntityEnum::Disco))) Dance();
}

void MayorBossScript::OnBossAnimationEvent(std::string_view name) {
    if (name == "HitPlayerAnimEvent") {
        // The reach is measured again when the blow lands. By default a swing starts within 1.6
        // and hits within 2.0, so a player who has backed off to 1.8 still pays and one at 2.1
        // does not.
        if (Transform* aim = target.get(); aim && FlatDistanceTo(aim->position()) <= distToHitPlayer) ChargeHit();
    } else if (name == "FinishHitAnimEvent") {
        // Apart from death this is the way out of a swing, so the hit animation must send this
        // event or he stays in HittingPlayer with his agent off.
        SetState(MayorBossState::WalkToPlayer);
    }
}

void MayorBossScript::OnDeath() { SetState(MayorBossState::Dead); }

}  // namespace kav
