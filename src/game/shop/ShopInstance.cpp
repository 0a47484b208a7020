/*
 * Runs a tabbed shop and its separate special unlocks. Choosing a tab refills the slots from that
 * tab's list and remembers the index, which a later purchase combines with the slot number to find
 * the item. Start must assemble the tab lists first, since both steps index them. Purchases check
 * the balance before changing anything; goods then appear at a random delivery spot, while a
 * special unlock takes effect directly and is recorded as owned.
 */
#include "game/shop/ShopInstance.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/LanguageText.hpp"
#include "game/core/TextFormat.hpp"
#include "game/core/UIUtilityManager.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/shop/ShopBonusBilling.hpp"

namespace kav {

const LanguageTexts ShopInstance::TEXT_NO_MONEY{"No money! Peasant", "Gak ada duit, kismin!"};

namespace {

// An index past the end gives null, so the widget lists may be shorter than the slots or tabs that
// index them.
template <class T>
T* At(const std::vector<kv::Ref<T>>& v, std::size_t i) {
    return i < v.size() ? v[i].get() : nullptr;
}

}  // namespace

void ShopInstance::OnCreated() {
    // Cleared first so that a repeated call does not list each spot twice.
    _spawners.clear();
    if (ItemSpawnerParent)
        for (kv::Transform* spot : ItemSpawnerParent->children()) _spawners.emplace_back(spot);
}

void ShopInstance::Start() {
    // The order here defines the tab numbers: 0 to 5 are seat parts, ending at kLastPartTab, and 6
    // to 11 are decorations. Moving or inserting a list also shifts which widgets a tab fills and
    // which highlight it lights.
    AllShopItems = {CasingShopItems,  MonitorShopItems, KeyboardShopItems, MejaShopItems,
                    MouseShopItems,   BangkuItems,      DecorationItems,   DecorationItems2,
                    DecorationItems3, DecorationItems4, DecorationItems5,  DecorationItems6};
    // Stops at the shorter of the two lists, as a label and its record are paired by index.
    for (std::size_t i = 0; i < _shopSpecialPrices.size() && i < ShopItemUnlockables.size(); ++i)
        if (_shopSpecialPrices[i] && ShopItemUnlockables[i])
            _shopSpecialPrices[i]->SetText("Lp" + TextFormat::CurrencyDigit(ShopItemUnlockables[i]->Price()));
}

kv::Transform* ShopInstance::GetRandomSpawner() {
    if (_spawners.empty()) return nullptr;
    return _spawners[std::size_t(kv::RT().random().Range(0, int(_spawners.size())))].get();
}

// A bad index is refused before it is stored, so the current tab stays one that PurchaseItem can
// use.
void ShopInstance::ChangeShopTabIndex(int val) {
    if (val < 0 || val >= int(AllShopItems.size())) {
        kv::Log::Error("The shop has no tab {}", val);
        return;
    }
    _currentShopTabIndex = val;
    // Tab 5 still fills the part widgets and tab 6 is the first to fill the decoration ones. The
    // bonus badges further down are shared by both groups.
    const bool parts = val <= kLastPartTab;
    const auto& names = parts ? ShopItemNamesText : _decorationsShopItemNamesText;
    const auto& prices = parts ? ShopItemPriceText : _decorationsShopItemPriceText;
    const auto& images = parts ? ShopImages : _decorationsShopImages;
    const Items& items = AllShopItems[std::size_t(val)];
    for (std::size_t i = 0; i < kSlots && i < items.size(); ++i) {
        const ShopItemPC* item = items[i].get();
        if (!item) continue;
        if (LanguageText* name = At(names, i)) {
            name->stringText = item->ItemNames();
            name->UpdateCurrentLanguage();
        }
        if (kv::ui::Text* price = At(prices, i)) price->SetText(TextFormat::CurrencyDigit(item->Price()));
        if (kv::ui::Image* image = At(images, i)) image->sprite = item->Icon();
        if (ShopBonusBilling* badge = At(_shopBonusBillingUI, i)) badge->SetBillingBonus(item->Bonus());
    }
    // All highlights go off before one comes on, so the previous tab need not be known.
    for (const auto& focus : FocusObjects)
        if (focus) focus->SetActive(false);
    if (kv::GameObject* focus = At(FocusObjects, std::size_t(val))) focus->SetActive(true);
}

// Static, so callers need no shop of their own: it looks up the scene's instance and returns null
// with a logged error when the shop, a spot, the GameManager or the template is missing.
kv::GameObject* ShopInstance::Deliver(const ShopItemPC& item) {
    ShopInstance* shop = Instance();
    GameManager* gm = GameManager::Instance();
    kv::Transform* spot = shop ? shop->GetRandomSpawner() : nullptr;
    if (!spot || !gm || !item.ItemPrefab) {
        kv::Log::Error("Nowhere to deliver '{}'", item.ItemID());
        return nullptr;
    }
    kv::GameObject* go = kv::Instantiate(item.ItemPrefab, spot);
    // The item is created under the spot to take its place, then moved to the cafe's item parent
    // so it does not remain a child of the spot.
    if (go) go->transform().SetParent(gm->KaveloItemParent.get(), true);
    return go;
}

void ShopInstance::PurchaseItem(int slot) {
    GameManager* gm = GameManager::Instance();
    // The tab test also covers a call before Start, when AllShopItems is empty and even index 0 is
    // out of range.
    if (!gm || _currentShopTabIndex >= int(AllShopItems.size()) || slot < 0) return;
    const Items& items = AllShopItems[std::size_t(_currentShopTabIndex)];
    const ShopItemPC* item = std::size_t(slot) < items.size() ? items[std::size_t(slot)].get() : nullptr;
    if (!item) return;
    int code = 0;
    // Tab goods are checked and paid in money alone; the absent Wp value makes CheckPurchase skip
    // that test.
    const PurchaseArgs args{gm->Money(), std::nullopt};
    if (!item->CheckPurchase(code, &args)) {
        AudioManager::Instance()->PlayAudio("duck");
        UIUtilityManager::Instance()->PopUpText(TextFor(TEXT_NO_MONEY, SaveLoadDataManager::Instance()->GetLanguage()),
                                                3);
        return;
    }
    gm->SetMoney(gm->Money() - item->Price());
    Deliver(*item);
    AudioManager::Instance()->PlayAudio("cash");
}

void ShopInstance::PurchaseSpecialItem(int index) {
    GameManager* gm = GameManager::Instance();
    if (!gm || index < 0 || std::size_t(index) >= ShopItemUnlockables.size()) return;
    const ShopItemUnlockable* item = ShopItemUnlockables[std::size_t(index)].get();
    if (!item) return;
    int code = 0;
    const PurchaseArgs args{gm->Money(), std::nullopt};
    // Everything with an effect comes after this check, so a refused purchase leaves skills, sold
    // mark, money and save data as they were.
    if (!item->CheckPurchase(code, &args)) {
        AudioManager::Instance()->PlayAudio("duck");
        return;
    }
    item->UseItem();
    SetSpecialItemPurchased(index);
    gm->SetMoney(gm->Money() - item->Price());
    SaveLoadDataManager::Instance()->AddItemOwned(item->ItemID(), true);
    AudioManager::Instance()->PlayAudio("cash");
}

// A negative index is turned away before the cast to an unsigned type; At handles one that is too
// large.
void ShopInstance::SetSpecialItemPurchased(int index) {
    if (kv::GameObject* sold = index >= 0 ? At(SoldPanel, std::size_t(index)) : nullptr) sold->SetActive(true);
}

}  // namespace kav
