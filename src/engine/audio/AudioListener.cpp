/*
 * Listeners join the AudioSystem service when enabled and leave it when disabled.
 */
#include "engine/audio/AudioListener.hpp"

#include "engine/audio/AudioSystem.hpp"

namespace kv {

void AudioListener::OnEnable() { runtime().Service<AudioSystem>().AddListener(this); }
void AudioListener::OnDisable() { runtime().Service<AudioSystem>().RemoveListener(this); }

}  // namespace kv
