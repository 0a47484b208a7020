#include "engine/audio/AudioListener.hpp"

#include "engine/audio/AudioSystem.hpp"

namespace kv {

void AudioListener::OnEnable() { RT().Service<AudioSystem>().AddListener(this); }
void AudioListener::OnDisable() { RT().Service<AudioSystem>().RemoveListener(this); }

}  // namespace kv
