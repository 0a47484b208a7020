#include "game/cafe/GameManager.hpp"

#include "game/shop/ShopItems.hpp"

// The game manager's side of the cafe's items: recycle payouts, saving the placed items and the
// hotbar, re-creating them at load, and the autosave.
// Placeholder bodies so that callers link; the owner of the items replaces them.
namespace kav {

void GameManager::OnApplicationPause(bool) {}
void GameManager::OnApplicationQuit() {}
void GameManager::RecycleItem(const ShopItemPC*) {}
void GameManager::RecycleItemSpecial(const ShopItemPC*) {}
void GameManager::RecycleItemGold(const ShopItemPC*) {}
void GameManager::SaveAll() {}
void GameManager::SaveKaveloItems() {}
void GameManager::SaveKaveloItemsInHand() {}
void GameManager::LoadKaveloHandObjects() {}
kv::Routine GameManager::DelayedLoadKaveloObjects() {
    IsFinishLoading = true;  // nothing to re-create yet: the cafe is ready at once
    co_return;
}
kv::Routine GameManager::LoadKaveloObjects() { co_return; }
void GameManager::AutosaveStep() {}

}  // namespace kav
