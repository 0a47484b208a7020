/*
 * Keeps the pointer's lock in step with the look setting and any hold that frees it.
 */
#include "game/player/FirstPersonInputs.hpp"

#include "engine/input/Input.hpp"
#include "engine/scene/Runtime.hpp"

namespace kav {

void FirstPersonInputs::Update() { ApplyCursor(); }

void FirstPersonInputs::ApplyCursor() {
    if (!isActiveAndEnabled()) return;  // switched off, it leaves the pointer free
    kv::Input& in = kv::RT().Service<kv::Input>();
    in.cursorLocked = cursorInputForLook && !in.cursorHeldFree();
}

// ApplyCursor returns early once disabled, so the lock has to be released here.
void FirstPersonInputs::OnDisable() { kv::RT().Service<kv::Input>().cursorLocked = false; }

}  // namespace kav
