#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace kv {
class CameraBrain;
class GameObject;
}  // namespace kv

namespace kav {

enum class UpgradePCType : int { CPU = 0, Table = 1, Mouse = 2, Chair = 3, keyboard = 4, ChangeName = 5 };

// The operator desk's upgrades: each swaps a plain desk model for its better one, and the CPU and
// the name change also reveal a button on the desk's screen.
class OPKaveloUpgrade final : public kv::Component {
public:
    // The rigs whose blend sets how long the walk to and from the desk view takes; either may be
    // unset, and both the same rig counts once.
    kv::Ref<kv::CameraBrain> mainCamera;
    kv::Ref<kv::CameraBrain> firstPersonCamera;
    static constexpr float DECREASE_TRANSITION_DURATION = 0.2f;

    kv::Ref<kv::GameObject> changeKaveloNameBtn;
    kv::Ref<kv::GameObject> OriginalCPUObj, UpgradeCPUObj;
    kv::Ref<kv::GameObject> OriginalTableObj, UpgradeTableObj;
    kv::Ref<kv::GameObject> OriginalChairObj, UpgradeChairObj;
    kv::Ref<kv::GameObject> OriginalMouseObj, UpgradeMouseObj;
    kv::Ref<kv::GameObject> OriginalKeyboardObj, UpgradeKeyboardObj;

    void UpgradePC(UpgradePCType type);

    void Awake() override;

private:
    void Swap(kv::GameObject* original, kv::GameObject* upgrade);
    void DecreaseTransitionDuration();
};

}  // namespace kav
