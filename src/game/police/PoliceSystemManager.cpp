/*
 * Runs the player through arrest, cell and release as a chain of delayed calls and fades.
 * Ketangkep leads to OnArrestFadedIn, which sends the officer; his arrival calls MasukPenjara, and
 * Bebas, called by a prisoner, ends the stay. Each stage writes the saved flags before its fade
 * starts, so that Start can pick up the right stage on load. The cafe stays closed from the arrest
 * until OnReleaseFadedIn.
 */
#include "game/police/PoliceSystemManager.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/UIUtilityManager.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/PlayerInteractScript.hpp"
#include "game/player/PlayerScript.hpp"
#include "game/police/OnTriggerNPCPrisoner.hpp"
#include "game/police/PoliceNPCScript.hpp"
#include "game/quests/QuestIds.hpp"
#include "game/quests/QuestManager.hpp"
#include "game/save/SaveLoadDataManager.hpp"

#include <cmath>

namespace kav {

namespace {

constexpr std::string_view kChapter2LastQuest = "Chapter2-26";

void Play(std::string_view clip) {
    if (AudioManager::HasInstance()) AudioManager::Instance()->PlayAudio(clip);
}

GameManager* GM() { return GameManager::Instance(); }

void FreezePlayer(bool frozen) {
    GameManager* gm = GM();
    if (::kav::PlayerScript* player = gm ? gm->PlayerScript.get() : nullptr)
        player->SetPlayerCanMove(!frozen, true, false);
}

void LeaveInteraction() {
    GameManager* gm = GM();
    if (PlayerInteractScript* interact = gm ? gm->playerInteractScript.get() : nullptr) {
        interact->ExitInteract();
        interact->ClearTriggerEvent();
    }
}

void SetCafeOpen(bool open) {
    if (GameManager* gm = GM()) gm->SetIsKaveloOpen(open);
}

float Money() {
    GameManager* gm = GM();
    return gm ? gm->Money() : 0;
}

void TakeMoney(float amount) {
    if (GameManager* gm = GM()) gm->SetMoney(gm->Money() - amount);
}

bool Chapter2Over() {
    return QuestManager::HasInstance() && QuestManager::Instance()->IsCompletedQuestClaimed(kChapter2LastQuest);
}

}  // namespace

void PoliceSystemManager::Start() {
    if (ketangkepPopUp) ketangkepPopUp->SetActive(false);
    if (police) police->gameObject().SetActive(false);
    chanceKetangkepCat1 = startingChanceKetangkepCat1;
    chanceKetangkepCat2 = startingChanceKetangkepCat2;
    const PlayerSaveData& record = SaveLoadDataManager::Instance()->playerSaveData();
    // An arrest that was under way replays from its pop-up; the jail flag matters only when no
    // arrest is pending.
    if (record.IsPoliceCaught)
        Ketangkep();
    else if (record.IsInJail)
        MasukPenjara();
}

// Jails on exactly the limit: with the default 3, the call that sets 3 does it. MasukPenjara
// itself calls this with 0, which must never equal the limit, or the two would call each other
// without end.
void PoliceSystemManager::SetPoliceHitCount(int value) {
    _policeHitCount = value;
    if (_policeHitCount == policeHitCountToPrison) MasukPenjara();
}

// The upper bound is tested first, since money that reaches it also passes the lower one. Both
// bounds are inclusive.
int PoliceSystemManager::CheckCategory() const {
    const float money = Money();
    if (money >= static_cast<float>(minMoneyToTriggerCat2)) return 2;
    if (money >= static_cast<float>(minMoneyToTriggerCat1)) return 1;
    return 0;
}

void PoliceSystemManager::AddMainCount() {
    // A win that leaves the player below the first bound neither counts nor rolls.
    if (CheckCategory() == 0) return;
    ++currMainCount;
    const int category = CheckCategory();
    // With the default 2, the first win only counts and the second is the first to roll. The count
    // is not cleared by a miss, so each counted win after that rolls too.
    if (currMainCount < triggerTiapMainBrapaKali) return;
    const float chance = category == 1 ? chanceKetangkepCat1 : chanceKetangkepCat2;
    // The comparison is strict: at a chance of 30 a roll of 29 arrests and a roll of 30 does not.
    // After one miss the chance is 35, after two 40, until an arrest puts both back to their
    // starting values.
    if (chance > static_cast<float>(runtime().random().Range(0, 100))) {
        Ketangkep();
        currMainCount = 0;
        chanceKetangkepCat1 = startingChanceKetangkepCat1;
        chanceKetangkepCat2 = startingChanceKetangkepCat2;
        return;
    }
    // Every big win that slips by makes the next one riskier, in both categories.
    chanceKetangkepCat1 += chancePercentAdditionEveryFail;
    chanceKetangkepCat2 += chancePercentAdditionEveryFail;
}

// By the default rates, 200,000,000 held costs 5 percent, or 10,000,000, and 2,000,000,000 costs
// 30 percent, or 600,000,000. Below the first bound the fine is 0, so an arrest that did not come
// from a win can cost nothing.
float PoliceSystemManager::GetFine() const {
    switch (CheckCategory()) {
        case 1:
            return std::abs(Money() * payPolicePercentCat1 / 100);
        case 2:
            return std::abs(Money() * payPolicePercentCat2 / 100);
        default:
            return 0;
    }
}

// A fixed part plus a share of the money, whatever the category. The absolute value keeps the
// price from turning negative when the balance is far below zero.
float PoliceSystemManager::GetTotalPrisonerCost() const {
    return std::abs(payPrisonerCost + Money() * payPrisonerAdditionalPercent / 100);
}

void PoliceSystemManager::Ketangkep() {
    // Saved before the pop-up, so a load at any point before the officer arrives starts the arrest
    // over.
    SaveLoadDataManager::Instance()->SetPoliceCaught(true, true);
    Play("drama");
    if (ketangkepPopUp) ketangkepPopUp->SetActive(true);
    SetCafeOpen(false);
    // The player stays frozen through the officer's walk and the fine; OnJailFadedIn lets him move
    // again.
    FreezePlayer(true);
    // Global: a rude name typed on the desk screen must not lose its arrest with that screen.
    kv::tween::DelayedCall(
        ketangkepPopUpDur,
        [self = kv::Ref<PoliceSystemManager>(this)] {
            // Checked when the delay ends, since either object may have gone in the meantime.
            if (!self || !UIUtilityManager::HasInstance()) return;
            UIUtilityManager::Instance()->FadeTransition(
                [self] {
                    if (self) self->OnArrestFadedIn();
                },
                {}, 0.5f, 1, TweenEase::InSine, TweenEase::InCubic);
        },
        &gameObject());
}

void PoliceSystemManager::OnArrestFadedIn() {
    if (ketangkepPopUp) ketangkepPopUp->SetActive(false);
    // The player is taken out of whatever he was using before he is moved away from it.
    LeaveInteraction();
    if (playerKetangkepPos) TeleportPlayer(*playerKetangkepPos);
    if (police && policeStartPos && policeEndPos) {
        // The officer is placed at his start and activated before SetTarget begins the walk that
        // ends in the fine.
        police->transform().SetPositionAndRotation(policeStartPos->position(), policeStartPos->rotation());
        police->gameObject().SetActive(true);
        police->SetTarget(*policeEndPos);
    }
    Play("police");
}

// Reached from the officer's delayed call, from the punch limit and from Start on load. The last
// two can skip the arrest, so the jail flag, the closed cafe and the freeze are all set here and
// not assumed.
void PoliceSystemManager::MasukPenjara() {
    SaveLoadDataManager& save = *SaveLoadDataManager::Instance();
    if (!save.IsUpdateCompleted(UpdateID::FirstTimePenjara)) {
        GameManager* gm = GM();
        if (_toiletPrefab && gm && gm->KaveloItemParent && _spawnPos)
            kv::Instantiate(_toiletPrefab, _spawnPos->position(), _spawnPos->rotation(), gm->KaveloItemParent.get());
        // Marked as done outside the check above, so later jailings do not place the prefab again.
        save.AddUpdateCompleted(UpdateID::FirstTimePenjara, false);
    }
    // Chapter 2's own set-up may show the teleport app; no such set-up exists in the cafe yet, so
    // it is hidden at once whatever the chapter.
    SetTeleportButton(false);
    save.SetInJail(true, true);
    SetCafeOpen(false);
    // Punches from before this jailing do not count towards the next one.
    SetPoliceHitCount(0);
    Play("jailed");
    FreezePlayer(true);
    if (!UIUtilityManager::HasInstance()) return;
    UIUtilityManager::Instance()->FadeTransition(
        [self = kv::Ref<PoliceSystemManager>(this)] {
            if (self) self->OnJailFadedIn();
        },
        {}, 1.25f, 2, TweenEase::InSine, TweenEase::InCubic);
}

void PoliceSystemManager::OnJailFadedIn() {
    if (playerJailPos) TeleportPlayer(*playerJailPos);
    FreezePlayer(false);
    if (police) police->gameObject().SetActive(false);
    // The fine was taken on the officer's arrival, so these offers are priced from what is left
    // after it.
    for (const kv::Ref<OnTriggerNPCPrisoner>& p : prisoner)
        if (p) p->Reset();
}

void PoliceSystemManager::Bebas(bool isAds) {
    if (!isAds) {
        // The price is worked out before the subtraction changes the money it depends on. An ad
        // release skips the charge.
        TakeMoney(GetTotalPrisonerCost());
        Play("cash");
    }
    // MasukPenjara hid the button, so without the claimed quest it simply stays hidden.
    if (Chapter2Over()) SetTeleportButton(true);
    // Cleared before the fade, so a load during it does not lead back to the cell.
    SaveLoadDataManager::Instance()->SetInJail(false, true);
    LeaveInteraction();
    FreezePlayer(true);
    if (!UIUtilityManager::HasInstance()) return;
    UIUtilityManager::Instance()->FadeTransition(
        [self = kv::Ref<PoliceSystemManager>(this)] {
            if (self) self->OnReleaseFadedIn();
        },
        {}, 0.5f, 1, TweenEase::InSine, TweenEase::InCubic);
}

void PoliceSystemManager::OnReleaseFadedIn() {
    SetCafeOpen(true);
    if (playerFreePos) TeleportPlayer(*playerFreePos);
    // Comes after the teleport, so the player cannot walk before he stands at the release point.
    FreezePlayer(false);
}

void PoliceSystemManager::TeleportPlayer(const kv::Transform& target) {
    GameManager* gm = GM();
    if (FirstPersonController* fpc = gm ? gm->playerFirstPersonController.get() : nullptr)
        fpc->transform().SetPositionAndRotation(target.position(), target.rotation());
}

void PoliceSystemManager::SetTeleportButton(bool shown) {
    if (teleportBtnApp) teleportBtnApp->SetActive(shown);
}

}  // namespace kav
