/*
 * Walks the officer to a target, then fines the player and schedules the cell. SetTarget starts
 * the walk, Update polls the distance, and Arrive does the rest, handing over to
 * PoliceSystemManager::MasukPenjara after popUpDur seconds.
 */
#include "game/police/PoliceNPCScript.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/navigation/NavMeshAgent.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/LanguageText.hpp"
#include "game/core/TextFormat.hpp"
#include "game/police/PoliceSystemManager.hpp"
#include "game/save/SaveLoadDataManager.hpp"

namespace kav {

void PoliceNPCScript::SetState(SatpamState value) {
    _state = value;
    const bool walking = value == SatpamState::WalkBack;
    // Other states are stored, but leave the agent and the animation as they were.
    if (value != SatpamState::WalkBack && value != SatpamState::Idle) return;
    if (nmAgent) nmAgent->SetEnabled(walking);
    if (anim) anim->SetFloat("speed", walking ? 1.0f : 0.0f);
}

void PoliceNPCScript::SetTarget(kv::Transform& target) {
    idlePos = &target;
    // Enables the agent, so it comes before the destination is set.
    SetState(SatpamState::WalkBack);
    if (nmAgent) nmAgent->SetDestination(target.position());
    if (dialogueCanvas) dialogueCanvas->SetActive(false);
}

void PoliceNPCScript::Update() {
    if (_state != SatpamState::WalkBack || !idlePos) return;
    const kv::Vector3 here = transform().position();
    const kv::Vector3 there = idlePos->position();
    // Height is ignored and the squares are compared: offsets of 0.2 and 0.1 give 0.05, under
    // 0.0625, so he has arrived.
    const float dx = there.x - here.x, dz = there.z - here.z;
    if (dx * dx + dz * dz < ARRIVE_DISTANCE * ARRIVE_DISTANCE) Arrive();
}

// The fine is read from the money held at this moment, not at the arrest.
void PoliceNPCScript::Arrive() {
    // Leaving WalkBack first keeps Update from calling this again and taking a second fine; it
    // also switches the agent off before the tweens move him.
    SetState(SatpamState::Idle);
    kv::tween::Move(transform(), idlePos->position(), tweenToIdlePosDur).SetEase(kv::Ease::InOutSine);
    kv::tween::Rotate(transform(), idlePos->eulerAngles(), tweenToIdlePosDur).SetEase(kv::Ease::InOutSine);
    GameManager* gm = GameManager::Instance();
    PoliceSystemManager* manager = gm ? gm->policeManager.get() : nullptr;
    if (!manager) return;
    const float fine = manager->GetFine();
    if (dialogueText) {
        const std::string amount = TextFormat::CurrencyDigit(fine);
        dialogueText->stringText = {"You are charged with Lp" + amount, "Anda harus membayar denda Lp" + amount};
        dialogueText->UpdateCurrentLanguage();
    }
    if (dialogueCanvas) dialogueCanvas->SetActive(true);
    gm->SetMoney(gm->Money() - fine);
    SaveLoadDataManager& save = *SaveLoadDataManager::Instance();
    // PoliceSystemManager::Start tests the caught flag first, so it is cleared here; a load during
    // the delay then resumes in the cell instead of repeating the arrest and the fine.
    save.SetPoliceCaught(false, true);
    save.SetInJail(true, true);
    kv::tween::DelayedCall(
        popUpDur,
        [jailer = kv::Ref<PoliceSystemManager>(manager)] {
            if (jailer) jailer->MasukPenjara();
        },
        &manager->gameObject());
}

}  // namespace kav
