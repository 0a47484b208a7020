/*
 * Toggles scene objects for one desk upgrade per call. UpgradePC picks the model pair for Swap.
 * The table, mouse, chair and keyboard then shorten the camera blend, while the CPU and the name
 * change reveal a button instead. Nothing here records which upgrades were applied, so repeating
 * one of those four shortens the blend again.
 */
#include "game/cafe/OPKaveloUpgrade.hpp"

#include "engine/animation/CameraBrain.hpp"
#include "engine/scene/GameObject.hpp"
#include "game/cafe/BillingManager.hpp"

#include <algorithm>

namespace kav {

// Runs before any ChangeName upgrade is applied: an upgrade applied earlier would have its button
// hidden again here.
void OPKaveloUpgrade::Awake() {
    if (changeKaveloNameBtn) changeKaveloNameBtn->SetActive(false);
}

void OPKaveloUpgrade::UpgradePC(UpgradePCType type) {
    switch (type) {
        case UpgradePCType::CPU:
            Swap(OriginalCPUObj.get(), UpgradeCPUObj.get());
            if (BillingManager* billing = BillingManager::Instance(); billing && billing->acceptBillingPCBtn)
                billing->acceptBillingPCBtn->SetActive(true);
            break;
        case UpgradePCType::Table:
            Swap(OriginalTableObj.get(), UpgradeTableObj.get());
            DecreaseTransitionDuration();
            break;
        case UpgradePCType::Mouse:
            Swap(OriginalMouseObj.get(), UpgradeMouseObj.get());
            DecreaseTransitionDuration();
            break;
        case UpgradePCType::Chair:
            Swap(OriginalChairObj.get(), UpgradeChairObj.get());
            DecreaseTransitionDuration();
            break;
        case UpgradePCType::keyboard:
            Swap(OriginalKeyboardObj.get(), UpgradeKeyboardObj.get());
            DecreaseTransitionDuration();
            break;
        case UpgradePCType::ChangeName:
            if (changeKaveloNameBtn) changeKaveloNameBtn->SetActive(true);
            break;
    }
}

// Either model may be unset; the other is still switched.
void OPKaveloUpgrade::Swap(kv::GameObject* original, kv::GameObject* upgrade) {
    if (original) original->SetActive(false);
    if (upgrade) upgrade->SetActive(true);
}

// Each call takes 0.2 off: a blend of 0.5 goes to about 0.3, then 0.1, then stops at 0.
void OPKaveloUpgrade::DecreaseTransitionDuration() {
    // A blend never runs backwards: a rig already quicker than the step cuts.
    auto lower = [](kv::CameraBrain* rig) {
        if (rig) rig->blendTime = std::max(0.0f, rig->blendTime - DECREASE_TRANSITION_DURATION);
    };
    lower(mainCamera.get());
    if (firstPersonCamera.get() != mainCamera.get()) lower(firstPersonCamera.get());
}

}  // namespace kav
