#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

#include <vector>

namespace kv {
class GameObject;
}

namespace kav {

// Shows what belongs to the player's kind of device and hides the rest, once, at start: on a
// touch screen the mobile objects show and the PC ones hide; with a mouse and keyboard the reverse.
class PlatformObjectActivator final : public kv::Component {
public:
    std::vector<kv::Ref<kv::GameObject>> activeOnMobile;
    std::vector<kv::Ref<kv::GameObject>> activeOnPC;

    void Start() override;
};

}  // namespace kav
