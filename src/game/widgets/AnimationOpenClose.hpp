#pragma once
#include "engine/scene/Ref.hpp"
#include "game/widgets/CancelTweensOnDestroy.hpp"
#include "game/widgets/TweenAnimationData.hpp"

namespace kv {
class GameObject;
}

namespace kav {

// A panel that opens and closes with a preset each way and tells when it is busy. Each open or
// close cuts the one before short: its pending callbacks never come, and the panel stays busy
// until the new one is done. Showing and hiding the panel is the caller's business, except in
// the two button forms.
class AnimationOpenClose : public CancelTweensOnDestroy {
public:
    // What is animated; must be set: opening and closing do not fall back to this object.
    kv::Ref<kv::GameObject> targetGameObject;
    TweenAnimationData AnimOpen;
    TweenAnimationData AnimClose;

    // The target, taken to be this object when none was set.
    kv::GameObject* TargetGameObject();

    bool IsAnimating() const { return isAnimating_; }
    void SetIsAnimating(bool on) { isAnimating_ = on; }

    void AnimationOpen(TweenCallback OnInitialize = {}, TweenCallback OnStartAnimating = {},
                       TweenCallback OnDoneAnimating = {});
    void AnimationClose(TweenCallback OnInitialize = {}, TweenCallback OnStartAnimating = {},
                        TweenCallback OnDoneAnimating = {});

    // For buttons: switches this object on and opens; closes and then switches it off.
    void ButtonAnimationOpen();
    void ButtonAnimationClose();

private:
    void Play(const TweenAnimationData& preset, TweenCallback OnInitialize, TweenCallback OnStartAnimating,
              TweenCallback OnDoneAnimating);

    bool isAnimating_ = false;
};

}  // namespace kav
