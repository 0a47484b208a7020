#include "content/cafe/CafeScene.hpp"
#include "content/seats/BillingRow.hpp"
#include "content/seats/Wallpapers.hpp"
#include "engine/scene/GameObject.hpp"
#include "game/cafe/BillingManager.hpp"
#include "game/cafe/GameManager.hpp"

namespace kav::content {

// The billing manager with the price tables and its row template (the operator desk adds the
// rows' containers), and the wallpapers every seat's monitors show.
void AddSeatSystems(CafeScene& scene) {
    kv::GameObject* go = kv::GameObject::Create("BillingManager", scene.managers);
    auto* billing = go->AddComponent<BillingManager>();
    billing->_billings = scene.data.billing.pc;
    billing->_consoleBillings = scene.data.billing.console;
    billing->UIBillingPrefab = BillingRowTemplate();
    billing->payPopUpTextDur = 1.5f;
    if (GameManager* gm = scene.gameManager) {
        const SeatWallpapers& w = Wallpapers();
        gm->offWallpaper = w.off;
        gm->waitBillingWallpaper = w.waiting;
        gm->inUseWallpaper = w.inUse;
    }
}

}  // namespace kav::content
