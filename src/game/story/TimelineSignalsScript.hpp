#pragma once
#include "engine/scene/Component.hpp"

namespace kav {

// On each story timeline: its signals reach the chapters, whose tables answer them by name.
class TimelineSignalsScript final : public kv::Component {
public:
    void OnAnimationEvent(std::string_view name) override;
};

}  // namespace kav
