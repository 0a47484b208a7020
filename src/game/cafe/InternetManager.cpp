/*
 * Runs the page where the player pays to call the technician and buys router upgrades. Start fills
 * in the prices and descriptions and listens for cuts; each new cut clears _hasCalled, which
 * otherwise blocks a second call. A call takes the money and hands a walking speed to the
 * OnCallNPC listeners. The upgrade lists are matched by index: entry i of the items, descriptions,
 * prices, sold panels and antennas belongs to the same upgrade.
 */
#include "game/cafe/InternetManager.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/LanguageText.hpp"
#include "game/core/TextFormat.hpp"
#include "game/core/UIUtilityManager.hpp"
#include "game/save/SaveLoadDataManager.hpp"

#include <fmt/format.h>

namespace kav {

using namespace kv;

const LanguageTexts InternetManager::TEXT_CANNOT_CALL{"Your router is doing fine", "Routernya tidak ada masalah"};
const LanguageTexts InternetManager::TEXT_ALREADY_CALL{"You already called mas Dorin", "Mas Dorin sudah dipanggil"};

namespace {

constexpr float kPopUpSec = 4;

void WriteAll(const std::vector<Ref<ui::Text>>& texts, const std::string& value) {
    for (const Ref<ui::Text>& r : texts)
        if (ui::Text* t = r.get()) t->SetText(value);
}

std::string Price(float lp) { return "Lp" + TextFormat::CurrencyDigit(lp); }

// Gives null for an index outside the list as well as for an empty reference, so callers need one
// test and the lists may differ in length.
template <class T>
T* At(const std::vector<Ref<T>>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)].get()
                                                                       : nullptr;
}

}  // namespace

void InternetManager::Start() {
    if (GameManager* gm = GameManager::Instance()) gm->OnInternetMati.Add(this, [this] { _hasCalled = false; });
    WriteAll(_callPriceSlow, Price(CALL_NPC_PRICE_SLOW));
    WriteAll(_callPriceFast, Price(CALL_NPC_PRICE_FAST));
    WriteAll(_callPriceInstant, Price(CALL_NPC_PRICE_INSTAN));
    // The descriptions set the number of rounds: a price text beyond the last description is not
    // filled in, and an index without an item leaves its texts alone.
    for (std::size_t i = 0; i < _descriptions.size(); ++i) {
        const ShopItemUnlockable* item = i < ShopItemUnlockables.size() ? ShopItemUnlockables[i].get() : nullptr;
        if (!item) continue;
        if (LanguageText* text = _descriptions[i].get()) text->stringText = item->ItemDescriptions;
        if (ui::Text* price = At(_prices, static_cast<int>(i))) price->SetText(Price(item->Price()));
    }
    WriteChance();
}

void InternetManager::CallNPCInternet(int tier) {
    GameManager* gm = GameManager::Instance();
    if (gm && gm->IsInternetMati() && !_hasCalled) {
        // Price and speed are chosen by the same tests and must stay in step: tier 1 costs 690'000
        // and sends speed 3, while tier 7 falls through to 100'000 and speed 1.
        const float price = tier == 2 ? CALL_NPC_PRICE_INSTAN : tier == 1 ? CALL_NPC_PRICE_FAST : CALL_NPC_PRICE_SLOW;
        const float speed = tier == 2   ? SPEED_NPC_PRICE_INSTAN
                            : tier == 1 ? SPEED_NPC_PRICE_FAST
                                        : SPEED_NPC_PRICE_SLOW;
        gm->SetMoney(gm->Money() - price);  // no balance test: the call may leave the cafe in debt
        // Set before the event, so a listener that asks HasCalled gets true.
        _hasCalled = true;
        OnCallNPC.Invoke(speed);
        return;
    }
    AudioManager::Instance()->PlayAudio("duck");
    UIUtilityManager::Instance()->PopUpTextLanguage(_hasCalled ? TEXT_ALREADY_CALL : TEXT_CANNOT_CALL, kPopUpSec);
}

void InternetManager::PurchaseSpecialItem(int index) {
    GameManager* gm = GameManager::Instance();
    if (!gm || index < 0 || static_cast<std::size_t>(index) >= ShopItemUnlockables.size()) return;
    const ShopItemUnlockable* item = ShopItemUnlockables[static_cast<std::size_t>(index)].get();
    if (!item) return;
    int code = 0;
    // The check sees the balance as it is now. A refusal plays the sound and returns before
    // anything is used, paid for or recorded; the code it fills in is not read here.
    const PurchaseArgs args{gm->Money(), std::nullopt};
    if (!item->CheckPurchase(code, &args)) {
        AudioManager::Instance()->PlayAudio("duck");
        return;
    }
    item->UseItem();
    if (GameObject* sold = At(SoldPanel, index)) sold->SetActive(true);
    // The balance is read again after UseItem, so a change made to it there is kept.
    gm->SetMoney(gm->Money() - item->Price());
    SaveLoadDataManager::Instance()->AddItemOwned(item->ItemID(), true);
    AudioManager::Instance()->PlayAudio("cash");
}

// Touches the display alone: no money moves and nothing is saved, so it also suits upgrades
// already owned. Repeating it for the same index leaves the panel and antenna on.
void InternetManager::SetSpecialItemPurchased(int index) {
    if (GameObject* sold = At(SoldPanel, index)) sold->SetActive(true);
    if (GameObject* antenna = At(_routerAntennas, index)) antenna->SetActive(true);
    WriteChance();
}

void InternetManager::WriteChance() {
    GameManager* gm = GameManager::Instance();
    // The g format drops trailing zeros: 20.0 shows as "20%" and 12.5 as "12.5%".
    if (ui::Text* chance = _chance.get(); chance && gm)
        chance->SetText(fmt::format("{:g}%", gm->GetCalculatedPercentage()));
}

}  // namespace kav
