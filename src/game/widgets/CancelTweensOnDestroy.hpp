#pragma once
#include "engine/scene/Component.hpp"

namespace kav {

// Base of the animated widgets: when its object goes, every tween and delayed call keyed on the
// object goes too, so no completion runs on what is gone.
class CancelTweensOnDestroy : public kv::Component {
public:
    void OnDestroy() override;
};

}  // namespace kav
