// The seat's watching kids and teacher: who comes when a billing is accepted, the anger of a
// customer watched by one kid, the fight of two, and the teacher taking a schoolchild away.
#include "engine/animation/ParticleSystem.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/cafe/ComputerSetScript.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/DayNightManager.hpp"
#include "game/npc/BocahNPCScript.hpp"
#include "game/npc/CustomerNPCScript.hpp"
#include "game/npc/CustomerNPCSpawner.hpp"
#include "game/npc/NPCManager.hpp"

namespace kav {

namespace {

// Themes are treated as bit flags, so one value can carry several: 6 contains both 2 and 4.
bool Has(EntityEnum theme, EntityEnum bit) { return (static_cast<int>(theme) & static_cast<int>(bit)) != 0; }

BocahNPCScript* SpawnKid(CustomerNPCSpawner& spawner, kv::Transform* point, ComputerSetScript* seat) {
    kv::GameObject* go = spawner.SpawnBocahNonton(point, seat);
    return go ? go->GetComponent<BocahNPCScript>() : nullptr;
}

// A kid that is spawned but not yet in the OnPC state starts neither the anger nor the fight
// timer.
bool IsWatching(const BocahNPCScript* kid) { return kid && kid->state == CustomerState::OnPC; }

}  // namespace

// Empties both slots too, so a later call finds no one to send out twice.
void ComputerSetScript::SendKidsOut() {
    for (kv::Ref<BocahNPCScript>* slot : {&bocah1, &bocah2}) {
        if (BocahNPCScript* kid = slot->get()) kid->Exit();
        *slot = nullptr;
    }
}

// By day: one watcher on 35 of the 99 draws, two (who fight) on 30, none on the rest.
void ComputerSetScript::RollKids(const GameManager& gm) {
    CustomerNPCSpawner* spawner = gm.customerSpawner.get();
    if (!spawner) return;
    const float one = gm.percentageChanceSpawnBocahNonton, two = gm.percentageChanceSpawnBocahBerantem;
    const float b = static_cast<float>(kv::RT().random().Range(1, 100));
    // Draws run from 1 to 99: with chances of 35 and 30, up to 35 brings one kid, 36 to 65 two,
    // and 66 up none. A lone kid takes either place at random but is kept in bocah1, the slot
    // WatchingStep checks for a lone watcher.
    if (one >= b && spawner->currBocahSDSpawned < spawner->bocahSDMaxSpawnLimit) {
        kv::Transform* point = kv::RT().random().Range(0, 2) == 1 ? bocahPos1.get() : bocahPos2.get();
        bocah1 = SpawnKid(*spawner, point, this);
        return;
    }
    // A draw for one kid that gets this far has met the limit and must not turn into a pair. A
    // pair needs room for two: with a limit of 5, at most 3 may be present.
    if (one >= b || b > one + two || spawner->currBocahSDSpawned >= spawner->bocahSDMaxSpawnLimit - 1) return;
    bocah1 = SpawnKid(*spawner, bocahPos1.get(), this);
    // The second comes a moment later, to a seat that is still being played at.
    kv::Ref<ComputerSetScript> self = this;
    // The conditions are checked again when the delay ends, because the customer may have left or
    // other seats may have used up the limit. If the second kid doesn't come, the first goes on as
    // a lone watcher.
    kv::tween::DelayedCall(1, [self] {
        ComputerSetScript* seat = self.get();
        const GameManager* manager = GameManager::Instance();
        CustomerNPCSpawner* kids = manager ? manager->customerSpawner.get() : nullptr;
        if (!seat || !kids || seat->State() != PCState::InUse || !seat->customer ||
            kids->currBocahSDSpawned >= kids->bocahSDMaxSpawnLimit)
            return;
        seat->bocah2 = SpawnKid(*kids, seat->bocahPos2.get(), seat);
    });
}

void ComputerSetScript::RollTeacher(const GameManager& gm) {
    CustomerNPCScript* cust = customer.get();
    if (!cust || !cust->isBocahSMP || !gm.customerSpawner) return;
    if (Has(pcTheme, EntityEnum::GoldPCSet) || Has(pcTheme, EntityEnum::PelitoPCSet)) return;
    float chance = gm.guruSpawnShance;
    // The console chance goes before the theme's, and an alien set without an NPC manager gets 0.
    if (isConsoleSet)
        chance = gm.guruKeBocahConsoleChance;
    else if (Has(pcTheme, EntityEnum::AlienPCSet))
        chance = gm.npcManager ? gm.npcManager->guruKeAlienSpawnChance : 0;
    // Draws run from 0 to 99 and equality counts, so a chance of 10 covers 11 of the 100 draws.
    if (static_cast<float>(kv::RT().random().Range(0, 100)) <= chance)
        gm.customerSpawner->SpawnGuru(&cust->transform(), this);
}

// One kid watching alone angers the customer after a while; two watching together start a fight.
void ComputerSetScript::WatchingStep(GameManager& gm, float dt) {
    BocahNPCScript* one = bocah1.get();
    BocahNPCScript* two = bocah2.get();
    if (one && !two && IsWatching(one)) {
        // This time adds up only while the kid is alone; past the delay the anger is set again on
        // each step.
        timerMarahDitonton += dt;
        if (timerMarahDitonton >= gm.delayDitontonSampeMarah)
            if (CustomerNPCScript* cust = customer.get()) cust->SetAngry(true);
    }
    if (!IsWatching(one) || !IsWatching(two)) return;
    timerBerantem += dt;
    if (timerBerantem < gm.delayBocahBerantem) return;
    one->Berantem(&two->transform());
    two->Berantem(&one->transform());
    gm.BocahBerantem(this);
    // The fight is already under way here and goes on without the effect. When there is one,
    // berantemParticles also tells UsirCustomerBocah and MatiListrik that a fight has to be ended.
    if (!berantemEffectPrefab || !bocahPos1 || !bocahPos2) return;
    const kv::Vector3 mid = (bocahPos1->position() + bocahPos2->position()) * 0.5f;
    if (kv::GameObject* fx = kv::Instantiate(berantemEffectPrefab, mid, kv::math::Identity()))
        berantemParticles = &fx->transform();
}

void ComputerSetScript::SelesaiBerantem() {
    for (kv::Ref<BocahNPCScript>* slot : {&bocah1, &bocah2}) {
        if (BocahNPCScript* kid = slot->get()) kid->Kabur();
        *slot = nullptr;
    }
    if (GameManager* gm = GameManager::Instance()) gm->SelesaiBerantem();
    kv::Transform* fx = berantemParticles.get();
    if (!fx) return;
    if (auto* sound = fx->gameObject().GetComponent<kv::AudioSource>()) sound->Stop();
    std::vector<kv::ParticleSystem*> systems;
    fx->gameObject().GetComponentsInChildren(systems, true);
    for (kv::ParticleSystem* ps : systems) ps->Stop();
}

// Returns whether the runaway was this seat's customer. No payment is taken, and the watching kids
// are sent out in either case.
bool ComputerSetScript::BocahSMPKabur(kv::GameObject* bocah) {
    bool wasOurs = false;
    if (CustomerNPCScript* cust = customer.get(); cust && &cust->gameObject() == bocah) {
        cust->Kabur();
        SetState(PCState::Standby);
        if (isConsoleSet) {
            ReactivateControllerInUse();
            cust->DeactivateControllerOnHand();
        }
        customer = nullptr;
        wasOurs = true;
    }
    SendKidsOut();
    return wasOurs;
}

// Only forgets the kid, without sending it out. The customer's anger is lifted with it, unless the
// internet is down, which is a cause of anger of its own.
void ComputerSetScript::RemoveBocahDitonjok(BocahNPCScript* bocah) {
    if (bocah1.get() == bocah)
        bocah1 = nullptr;
    else if (bocah2.get() == bocah)
        bocah2 = nullptr;
    const GameManager* gm = GameManager::Instance();
    if (CustomerNPCScript* cust = customer.get(); cust && cust->IsAngry() && !(gm && gm->IsInternetMati()))
        cust->SetAngry(false);
}

}  // namespace kav
