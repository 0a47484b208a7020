/*
 * Turns a fellow prisoner into an offer the player can accept. Reset writes the offer and arms the
 * collider; Execute disarms it and leads to PoliceSystemManager::Bebas, directly for the paid kind
 * and from a reward callback for the ad kind. The collider is re-enabled by the second ad
 * callback, or by the next Reset.
 */
#include "game/police/OnTriggerNPCPrisoner.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/scene/GameObject.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/LanguageText.hpp"
#include "game/core/TextFormat.hpp"
#include "game/player/PlayerInteractScript.hpp"
#include "game/police/PoliceSystemManager.hpp"
#include "game/store/SorvaniAdsManager.hpp"

namespace kav {

namespace {

PoliceSystemManager* Police() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->policeManager.get() : nullptr;
}

bool AdReady() {
    return SorvaniAdsManager::HasInstance() && SorvaniAdsManager::Instance()->IsAdvertisementRewardedReady();
}

}  // namespace

void OnTriggerNPCPrisoner::Awake() { coll = GetComponent<kv::Collider>(); }

void OnTriggerNPCPrisoner::Start() { CheckAds(); }

void OnTriggerNPCPrisoner::CheckAds() {
    if (isAds) gameObject().SetActive(AdReady());
}

void OnTriggerNPCPrisoner::Reset() {
    if (coll) coll->SetEnabled(true);
    CheckAds();
    if (!text) return;
    text->gameObject().SetActive(false);
    if (isAds) {
        text->stringText = {"Watch an ad, and I'll help you escape", "Tonton iklan dulu, entar gue bantu kabur"};
    } else {
        PoliceSystemManager* police = Police();
        // With 20,000,000 held and the default cost fields this reads 5,000,000 + 20,000,000 * 5 /
        // 100 = 6,000,000. Bebas works the price out again when it charges.
        const std::string price = TextFormat::CurrencyDigit(police ? police->GetTotalPrisonerCost() : 0);
        text->stringText = {"Pay me Lp" + price + " and I'll help you escape",
                            "Bayar gue Lp" + price + " entar gue bantu kabur"};
    }
    text->UpdateCurrentLanguage();
    text->gameObject().SetActive(true);
}

void OnTriggerNPCPrisoner::Execute() {
    if (coll) coll->SetEnabled(false);
    GameManager* gm = GameManager::Instance();
    if (PlayerInteractScript* interact = gm ? gm->playerInteractScript.get() : nullptr) interact->ClearTriggerEvent();
    PoliceSystemManager* police = Police();
    if (!police) return;
    if (!isAds) {
        police->Bebas(false);
        return;
    }
    // Without the ads manager no callback would ever come, so the offer is armed again here.
    if (!SorvaniAdsManager::HasInstance()) {
        if (coll) coll->SetEnabled(true);
        return;
    }
    // The callbacks outlive this call, so they hold a Ref and test it before touching the
    // prisoner.
    const kv::Ref<OnTriggerNPCPrisoner> self(this);
    SorvaniAdsManager::Instance()->ShowRewarded(
        [self] {
            if (!self) return;
            if (PoliceSystemManager* p = Police()) p->Bebas(true);
        },
        [self] {
            if (self && self->coll) self->coll->SetEnabled(true);
        },
        {"Escape from jail", "Kabur dari penjara"});
}

}  // namespace kav
