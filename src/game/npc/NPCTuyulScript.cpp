/*
 * Drives a thief who walks to a spot, steals for a set time and leaves. SetTarget starts the walk,
 * Update moves him on by distance and timer, and Steal or Hit sends him to the exit, where he is
 * destroyed. moneyDicolong links those two: Steal records what it took and Hit pays it back. The
 * end of the night counts as a hit while he is walking in or stealing.
 */
#include "game/npc/NPCTuyulScript.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/navigation/NavMeshAgent.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/DayNightManager.hpp"
#include "game/core/TextFormat.hpp"
#include "game/core/UIUtilityManager.hpp"
#include "game/npc/NPCManager.hpp"
#include "game/npc/ShamanScript.hpp"
#include "game/quests/QuestIds.hpp"
#include "game/quests/QuestManager.hpp"

#include <cmath>

namespace kav {

using namespace kv;

namespace {

// False without a clock, which Update treats like daybreak.
bool IsNight() {
    const DayNightManager* clock = DayNightManager::OfScene();
    return clock && clock->IsNight();
}

const NPCManager* Tuning() {
    const GameManager* gm = GameManager::Instance();
    return gm ? gm->npcManager.get() : nullptr;
}

}  // namespace

void NPCTuyulScript::Awake() {
    nmAgent = GetComponent<NavMeshAgent>();
    anim = GetComponent<Animator>();
    sfx = GetComponent<AudioSource>();
}

// A move or turn tween may still be running when the object goes, and must not act on it
// afterwards.
void NPCTuyulScript::OnDestroy() { RT().Service<Tweens>().Kill(&gameObject()); }

void NPCTuyulScript::SetState(TeknisiInternetState state) {
    _state = state;
    NavMeshAgent* agent = nmAgent.get();
    Animator* a = anim.get();
    // The technician's states serve here too, with Fixing as the theft. It returns early so that
    // the line below, which clears the stealing animation for the other states, is not reached.
    if (state == TeknisiInternetState::Fixing) {
        timer = 0;
        if (agent) agent->SetEnabled(false);
        if (a) a->SetBool(kNyolong, true);
        if (AudioSource* source = sfx.get(); source && nyolongSound) source->PlayOneShot(nyolongSound);
        return;
    }
    if (a) a->SetBool(kNyolong, false);
    switch (state) {
        case TeknisiInternetState::Exit:
            if (agent) {
                agent->SetEnabled(true);
                agent->speed = exitSpeed;
                if (exitPos) agent->SetDestination(exitPos->position());
            }
            if (a) a->SetFloat(kSpeed, 1);
            break;
        // Sets no destination of its own; SetTarget gives it right afterwards.
        case TeknisiInternetState::WalkToRouter:
            if (agent) agent->SetEnabled(true);
            if (a) a->SetFloat(kSpeed, 0.5f);
            break;
        default:
            if (agent) agent->SetEnabled(false);
            if (a) a->SetFloat(kSpeed, 0);
            break;
    }
}

void NPCTuyulScript::SetTarget(Transform* target, Transform* exitTarget) {
    nyolongPos = target;
    exitPos = exitTarget;
    // The state comes first because it enables the agent, which has to be on before it can take a
    // destination.
    SetState(TeknisiInternetState::WalkToRouter);
    if (NavMeshAgent* agent = nmAgent.get(); agent && target) agent->SetDestination(target->position());
}

void NPCTuyulScript::Update() {
    const Vector3 here = transform().position();
    switch (_state) {
        case TeknisiInternetState::WalkToRouter:
            if (!IsNight()) {
                // Daybreak takes the same way out as a blow, with the release from the shaman and
                // the quest progress.
                Hit();
                return;
            }
            if (nyolongPos && math::HorizontalDistance(here, nyolongPos->position()) < targetMinDist) {
                // Fixing switches the agent off before the tweens take over the transform, and
                // ends this distance check so that they start once.
                SetState(TeknisiInternetState::Fixing);
                Transform& t = transform();
                tween::Move(t, nyolongPos->position(), tweenToPosDur).SetEase(Ease::InOutSine);
                tween::Rotate(t, nyolongPos->eulerAngles(), tweenToPosDur).SetEase(Ease::InOutSine);
            }
            break;
        case TeknisiInternetState::Fixing: {
            if (!IsNight()) {
                Hit();
                return;
            }
            timer += RT().time().deltaTime;
            const NPCManager* tuning = Tuning();
            // Without tuning the limit is 0, so the theft ends on its first update; Steal needs
            // the tuning as well and then takes nothing.
            if (timer >= (tuning ? tuning->tuyulNyolongAnimDur : 0)) Steal();
            break;
        }
        case TeknisiInternetState::Exit:
            if (exitPos && math::HorizontalDistance(here, exitPos->position()) < targetMinDist) {
                // Asked again even if a hit has already released him, since a thief who was never
                // hit also leaves this way.
                ReleaseFromShaman();
                Destroy(&gameObject());
            }
            break;
        case TeknisiInternetState::Standby:
            break;
    }
}

void NPCTuyulScript::Steal() {
    GameManager* gm = GameManager::Instance();
    const NPCManager* tuning = Tuning();
    if (gm && tuning) {
        // With 200 in the till and 15 percent he takes 30 and leaves 170. The absolute value keeps
        // the loot from being negative when the balance is, so the test for more than 0 in Hit
        // still works.
        moneyDicolong = std::fabs(gm->Money() * tuning->tuyulNyolongAmountPercent / 100);
        gm->SetMoney(gm->Money() - moneyDicolong);
    }
    SetState(TeknisiInternetState::Exit);
}

void NPCTuyulScript::Hit() {
    // Refund, exit and quest progress happen on the first hit only; later ones just play the
    // sound. Steal sends him straight to Exit, so it is a first hit on his way out that returns
    // the money.
    if (!hasHit) {
        hasHit = true;
        if (moneyDicolong > 0) {
            if (GameManager* gm = GameManager::Instance()) gm->SetMoney(gm->Money() + moneyDicolong);
            if (UIUtilityManager* ui = UIUtilityManager::Instance()) {
                const std::string amount = TextFormat::CurrencyDigit(moneyDicolong);
                ui->PopUpTextLanguage({"You got your money back! Lp" + amount, "Duitmu kembali " + amount});
            }
            if (AudioManager::HasInstance()) AudioManager::Instance()->PlayAudio("cash");
        }
        SetState(TeknisiInternetState::Exit);
        ReleaseFromShaman();
        if (QuestManager* quests = QuestManager::Instance()) quests->AddQuestProgress(QuestIds::QUEST_SHAMAN_2_1_ID, 1);
    }
    if (AudioSource* source = sfx.get(); source && dipukulSound) source->PlayOneShot(dipukulSound);
}

void NPCTuyulScript::ReleaseFromShaman() {
    if (GameManager* gm = GameManager::Instance(); gm && gm->Shaman2Script) gm->Shaman2Script->RemoveTarget(this);
}

}  // namespace kav
