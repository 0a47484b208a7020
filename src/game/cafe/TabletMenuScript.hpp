#pragma once
#include "engine/core/Event.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "game/core/Singleton.hpp"

#include <functional>
#include <vector>

namespace kv {
class GameObject;
}

namespace kav {

class AnimationOpenClose;

// The tablet the player carries: its panels open and close with their animations, the first
// panel's end calls back, and a stick held as it opens is let go.
class TabletMenuScript final : public kv::Component {
public:
    std::vector<kv::Ref<AnimationOpenClose>> anims;  // entry 0 is the main panel
    std::vector<kv::Ref<kv::GameObject>> objToPointerUp;
    kv::Event<> OnOpenTablet;
    kv::Event<> OnCloseTablet;

    void OpenMenu(std::function<void()> onFinishedOpen);
    void CloseMenu(std::function<void()> onFinishedClose);
};

// The tablet's six tiers of apps: unlocking tier k ("tablet" k+1) shows and hides its objects.
class TabletManager final : public SceneInstance<TabletManager> {
public:
    struct TierEffect {
        std::vector<kv::Ref<kv::GameObject>> ActivateObjects;
        std::vector<kv::Ref<kv::GameObject>> DeactivateObjects;
    };
    std::vector<TierEffect> _objectTiers;

    void UnlockTier(int tier);
};

}  // namespace kav
