#pragma once
#include "engine/scene/Ref.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/widgets/CancelTweensOnDestroy.hpp"
#include "game/widgets/TweenAnimationData.hpp"

namespace kav {

// A press that shows: one preset while the primary button or a finger goes down on the object,
// another as it lifts, each cutting the other short where it stands.
class AnimationClickDownAndUp : public CancelTweensOnDestroy,
                                public kv::ui::IPointerDownHandler,
                                public kv::ui::IPointerUpHandler {
public:
    // What is animated; must be set: a press does not fall back to this object.
    kv::Ref<kv::GameObject> targetGameObject;
    TweenAnimationData AnimOnPointerDown;
    TweenAnimationData AnimOnPointerUp;

    // The target, taken to be this object when none was set.
    kv::GameObject* TargetGameObject();
    // The standard press: shrink to three quarters and grow back, a tenth of a second each.
    void ShrinkAndGrow();

    void OnPointerDown(kv::ui::PointerEventData& e) override;
    void OnPointerUp(kv::ui::PointerEventData& e) override;
};

}  // namespace kav
