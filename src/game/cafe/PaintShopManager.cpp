/*
 * Spawns the cans that racks hand out and builds the shop's cards. DeliverCan draws a point,
 * instantiates the can and then sets its paint id, which also tints it. Initialize takes ownership
 * from the save and passes it to each card, which switches the group's racks to match.
 */
#include "game/cafe/PaintShopManager.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/cafe/PaintCanScript.hpp"
#include "game/cafe/PaintUIShop.hpp"
#include "game/save/SaveLoadDataManager.hpp"

namespace kav {

kv::Transform* PaintShopManager::GetRandomSpawnPoint() const {
    if (boughtPaintCanSpawnPos.empty()) return nullptr;
    const int i = kv::RT().random().Range(0, static_cast<int>(boughtPaintCanSpawnPos.size()));
    return boughtPaintCanSpawnPos[static_cast<std::size_t>(i)].get();
}

// Returns null without a point or a template, and also when the spawned object has no
// PaintCanScript.
PaintCanScript* PaintShopManager::DeliverCan(const std::string& paintID) const {
    kv::Transform* point = GetRandomSpawnPoint();
    const GameManager* gm = GameManager::Instance();
    if (!point || !paintCanPrefab) return nullptr;
    kv::GameObject* go = kv::Instantiate(paintCanPrefab, point->position(), point->rotation(),
                                         gm ? gm->KaveloItemParent.get() : nullptr);
    auto* can = go ? go->GetComponent<PaintCanScript>() : nullptr;
    if (can) can->SetPaintID(paintID);
    return can;
}

// Existing cards are not cleared, so a second call would add a second set.
void PaintShopManager::Initialize() {
    const SaveLoadDataManager* saves = SaveLoadDataManager::HasInstance() ? SaveLoadDataManager::Instance() : nullptr;
    for (const PaintShopGroup& group : _paintShopGroups) {
        kv::GameObject* go = _paintUIShopPrefab ? kv::Instantiate(_paintUIShopPrefab, _paintParent.get()) : nullptr;
        auto* card = go ? go->GetComponent<PaintUIShop>() : nullptr;
        if (!card) continue;
        // The group goes in before SetUnlock, which switches the racks held in the card's own
        // copy.
        card->SetPaintShopGroup(group);
        // Without a save manager or an unlock item the group counts as not owned.
        const bool owned = saves && group.ShopItemUnlockable && saves->IsItemOwned(group.ShopItemUnlockable->ItemID());
        card->SetUnlock(owned);
    }
}

}  // namespace kav
