/*
 * Opens and closes the tablet's panels and switches objects as tiers unlock. The first entry of
 * anims decides when the caller is called back, while the other panels animate alongside without
 * being waited for. Closing ends by switching the tablet's object off.
 */
#include "game/cafe/TabletMenuScript.hpp"

#include "engine/core/Log.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/widgets/AnimationOpenClose.hpp"

namespace kav {

void TabletMenuScript::OpenMenu(std::function<void()> onFinishedOpen) {
    OnOpenTablet.Invoke();
    auto& events = kv::RT().Service<kv::ui::EventSystem>();
    for (const auto& stick : objToPointerUp)
        if (stick) events.Release(*stick);
    // With no main panel there is nothing to wait for, so the callback runs at once.
    AnimationOpenClose* main = anims.empty() ? nullptr : anims[0].get();
    if (main) {
        main->AnimationOpen({}, {}, [done = std::move(onFinishedOpen)] {
            if (done) done();
        });
    } else if (onFinishedOpen) {
        onFinishedOpen();
    }
    for (std::size_t i = 1; i < anims.size(); ++i)
        if (anims[i] && anims[i].get() != main) anims[i]->AnimationOpen();
}

void TabletMenuScript::CloseMenu(std::function<void()> onFinishedClose) {
    AnimationOpenClose* main = anims.empty() ? nullptr : anims[0].get();
    kv::Ref<TabletMenuScript> self(this);
    // Holds a Ref, not a bare pointer, because the tablet may be gone when the animation ends;
    // done still runs then.
    auto finish = [self, done = std::move(onFinishedClose)] {
        if (TabletMenuScript* tablet = self.get()) {
            tablet->OnCloseTablet.Invoke();
            tablet->gameObject().SetActive(false);
        }
        if (done) done();
    };
    if (main)
        main->AnimationClose({}, {}, std::move(finish));
    else
        finish();
    for (std::size_t i = 1; i < anims.size(); ++i)
        if (anims[i] && anims[i].get() != main) anims[i]->AnimationClose();
}

void TabletManager::UnlockTier(int tier) {
    // Tiers count from 0: with six entries, 0 to 5 pass and 6 is logged and ignored.
    if (tier < 0 || tier >= int(_objectTiers.size())) {
        kv::Log::Error("The tablet has no tier {}", tier);
        return;
    }
    const TierEffect& effect = _objectTiers[std::size_t(tier)];
    for (const auto& go : effect.ActivateObjects)
        if (go) go->SetActive(true);
    // Runs second, so an object in both lists ends up inactive.
    for (const auto& go : effect.DeactivateObjects)
        if (go) go->SetActive(false);
}

}  // namespace kav
