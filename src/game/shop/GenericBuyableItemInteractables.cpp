/*
 * Runs a world stand from setup to sale. Start reads the item record out of a throwaway copy of
 * the template, and the sign, the purchase and the delivery then work from that record and
 * template. A stand with limited hours listens to the day clock, which switches its collider and
 * sign together at the edges of the window. Buying checks both balances, takes the price in its
 * own currency plus the Wp price, then places the item and plays a sound.
 */
#include "game/shop/GenericBuyableItemInteractables.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/DayNightManager.hpp"
#include "game/core/UIUtilityManager.hpp"
#include "game/items/PickablesScript.hpp"
#include "game/shop/GenericBuyableItemCanvas.hpp"
#include "game/shop/GenericBuyableItemSpawnPointsManager.hpp"

#include <cmath>

namespace kav {

namespace {

constexpr float kNoMoneyPopUpSec = 1;

void Play(std::string_view name) {
    if (AudioManager::HasInstance()) AudioManager::Instance()->PlayAudio(name);
}

}  // namespace

// From 22 to 6, t = 23 passes the first half of the second test and t = 3 the other half, while t
// = 12 fails both. With start below stop, as 8 to 17, the stop itself is already outside.
bool IsInsideTimeWindow(float t, float start, float stop) {
    if (start < stop) return t >= start && t < stop;
    return t >= start || t < stop;
}

// The template is built asleep once to read its pickable, then thrown away.
void GenericBuyableItemInteractables::Start() {
    // A missing template or one without a builder skips the probe, leaving shopItem and the names
    // as they were set.
    if (kv::GameObject* probe = itemPrefab && itemPrefab->build ? itemPrefab->build() : nullptr) {
        if (const auto* pickable = probe->GetComponent<PickablesScript>()) {
            shopItem = pickable->Shopitem;
            if (const BuildItemRef& item = pickable->itemToPlace) {
                // Names already filled in win; the item's own name is used only for an empty one.
                if (interactionNameEn.empty()) interactionNameEn = "Buy " + item->itemNameEn;
                if (interactionNameId.empty()) interactionNameId = "Beli " + item->itemNameId;
            }
        }
        // Comes after the reads: the shared record and the copied names outlive the probe, but the
        // pickable pointer does not.
        kv::RT().DestroyImmediate(probe);
    }
    // Has to follow the probe, which is where shopItem is normally filled in.
    if (GenericBuyableItemCanvas* sign = canvas.get(); sign && shopItem) {
        if (shopItem->PriceWP() <= 0)
            sign->SetPrice(shopItem->Price(), shopItem->moneyType());
        else
            sign->SetPrice(shopItem->Price(), shopItem->moneyType(), shopItem->PriceWP());
        if (shopItem->WP() > 0) sign->SetEffect(shopItem->Bonus(), shopItem->WP());
    }
    if (!coll) coll = GetComponent<kv::Collider>();
    Subscribe(!isAvailableAllTheTime);
}

// Also the first time, before Start: a disc stand's own start does not subscribe.
void GenericBuyableItemInteractables::OnEnable() { Subscribe(!isAvailableAllTheTime); }

void GenericBuyableItemInteractables::OnDisable() { Subscribe(false); }

// Adds or removes the clock handler at most once per change, since both OnEnable and Start ask for
// it. The flag moves only after a clock was found, so a call made without one changes nothing and
// a later call can still subscribe.
void GenericBuyableItemInteractables::Subscribe(bool on) {
    if (on == _subscribed) return;
    DayNightManager* clock = DayNightManager::OfScene();
    if (!clock) return;
    if (on)
        clock->timeChanged.Add(this, &GenericBuyableItemInteractables::CheckTime);
    else
        clock->timeChanged.Remove(this, &GenericBuyableItemInteractables::CheckTime);
    _subscribed = on;
}

void GenericBuyableItemInteractables::CheckTime(int /*hour*/, int /*minute*/, float timeOfDay) {
    if (isAvailableAllTheTime) return;
    kv::Collider* collider = coll.get();
    if (!collider) return;
    const bool inside = IsInsideTimeWindow(timeOfDay, timeStartAvailable, timeStopAvailable);
    // The collider's enabled state serves as the memory of the last result, so the sign is
    // switched only when the window opens or closes, not on every clock tick.
    if (inside == collider->enabled()) return;
    collider->SetEnabled(inside);
    if (GenericBuyableItemCanvas* sign = canvas.get()) sign->gameObject().SetActive(inside);
}

// Returns null when there is no delivery point or no template. Without a GameManager the item is
// still created, just with no parent.
kv::GameObject* GenericBuyableItemInteractables::Deliver() const {
    const GenericBuyableItemSpawnPointsManager* points = spawnPointsManager.get();
    kv::Transform* point = points ? points->GetRandomSpawnPoint() : nullptr;
    const GameManager* gm = GameManager::Instance();
    if (!point || !itemPrefab) return nullptr;
    return kv::Instantiate(itemPrefab, point->position(), point->rotation(), gm ? gm->KaveloItemParent.get() : nullptr);
}

void GenericBuyableItemInteractables::NoMoney() const {
    Play("duck");
    if (UIUtilityManager* ui = UIUtilityManager::Instance()) ui->PopUpTextLanguage(TEXT_NO_MONEY, kNoMoneyPopUpSec);
}

// Gold and special tokens are whole: their price is rounded half to even before it is taken.
void GenericBuyableItemInteractables::BuyItem() {
    GameManager* gm = GameManager::Instance();
    if (!gm || !shopItem) return;
    const MoneyType type = shopItem->moneyType();
    // A money type outside these three counts as a balance of 0, so a price above zero is refused.
    const float balance = type == MoneyType::Gold           ? static_cast<float>(gm->Gold())
                          : type == MoneyType::SpecialToken ? static_cast<float>(gm->SpecialToken())
                          : type == MoneyType::Normal       ? gm->Money()
                                                            : 0.0f;
    int code = 0;
    // Money and Wp are checked in one call before either is taken, so a refusal for one leaves
    // both unchanged.
    const PurchaseArgs args{balance, gm->WP()};
    if (!shopItem->CheckPurchase(code, &args)) {
        NoMoney();
        return;
    }
    // A price of 2.5 takes 2 and 3.5 takes 4. The check above used the unrounded price, so a whole
    // balance must be at least 4 to pay 3.5, and the rounding up does not push it below zero.
    const auto whole = static_cast<std::int64_t>(std::nearbyint(shopItem->Price()));
    if (type == MoneyType::Gold) gm->SetGold(std::int64_t{gm->Gold()} - whole);
    if (type == MoneyType::SpecialToken) gm->SetSpecialToken(std::int64_t{gm->SpecialToken()} - whole);
    if (type == MoneyType::Normal) gm->SetMoney(gm->Money() - shopItem->Price());
    // Widened to 64 bits before subtracting, so the difference cannot overflow an int.
    gm->SetWP(std::int64_t{gm->WP()} - shopItem->PriceWP());
    Deliver();
    Play("cash");
}

}  // namespace kav
