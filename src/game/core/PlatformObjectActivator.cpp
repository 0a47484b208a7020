/*
 * Gives two object lists opposite active states from one touch-mode flag.
 */
#include "game/core/PlatformObjectActivator.hpp"

#include "engine/input/Input.hpp"
#include "engine/scene/GameObject.hpp"

namespace kav {

void PlatformObjectActivator::Start() {
    const kv::Input* input = runtime().FindService<kv::Input>();
    // Without an input service this is false, so the PC objects show.
    const bool mobile = input && input->touchMode();
    for (auto& go : activeOnMobile)
        if (go) go->SetActive(mobile);
    for (auto& go : activeOnPC)
        if (go) go->SetActive(!mobile);
}

}  // namespace kav
