#include "game/player/FirstPersonInputs.hpp"

#include "engine/input/Input.hpp"
#include "engine/scene/Runtime.hpp"

namespace kav {

void FirstPersonInputs::Update() { kv::RT().Service<kv::Input>().cursorLocked = cursorInputForLook; }

void FirstPersonInputs::OnDisable() { kv::RT().Service<kv::Input>().cursorLocked = false; }

}  // namespace kav
