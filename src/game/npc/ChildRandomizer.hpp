#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

#include <vector>

namespace kv {
class GameObject;
}

namespace kav {

// Shows one of its object's children, drawn once at start: a hair style, a hat, a bag; with
// canAllInactive, perhaps none.
class ChildRandomizer final : public kv::Component {
public:
    std::vector<kv::Ref<kv::GameObject>> children;
    bool canAllInactive = false;

    void Start() override;
};

}  // namespace kav
