#pragma once
#include "engine/scene/Component.hpp"
#include "game/items/BuildItem.hpp"

namespace kav {

// On every object the player can carry: the definition it is placed and saved as.
class PickablesScript : public kv::Component {
public:
    BuildItemRef buildItem;
};

}  // namespace kav
