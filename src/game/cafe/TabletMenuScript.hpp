#pragma once
#include "engine/scene/Component.hpp"

#include <functional>

namespace kav {

// The tablet the player carries: opens and closes with an animation, then calls back.
class TabletMenuScript final : public kv::Component {
public:
    void OpenMenu(std::function<void()> onFinishedOpen);
    void CloseMenu(std::function<void()> onFinishedClose);
};

// The tablet's six tiers of apps, unlocked one by one.
class TabletManager final : public kv::Component {
public:
    void UnlockTier(int tier);
};

}  // namespace kav
