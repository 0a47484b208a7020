#pragma once
#include "engine/scene/Component.hpp"

#include <string>

namespace kav {

// A button's link out of the game: the address is scene data, never built in.
class OpenUrlScript final : public kv::Component {
public:
    std::string link;

    // Opens link in the player's browser.
    void OpenUrl();
};

}  // namespace kav
