// Bodies land with the clip table; these keep callers linking until then.
#include "game/core/AudioManager.hpp"

namespace kav {

void AudioManager::PlayAudio(std::string_view) {}
void AudioManager::PlayAudio(std::span<const std::string>) {}
void AudioManager::PlayAudio(std::string_view, bool) {}
void AudioManager::PlayAudio(const AudioData&) {}
void AudioManager::PlayAudio(const AudioData&, bool) {}
void AudioManager::PlayAudio(const kv::AudioClipRef&, SoundType, float) {}
const AudioData* AudioManager::GetAudioData(std::string_view) const { return nullptr; }
void AudioManager::PauseBGM() {}
void AudioManager::ResumeBGM() {}
void AudioManager::SetVolume(AudioVolumeType, float) {}
void AudioManager::MuteUnMuteSound(AudioVolumeType) {}
void AudioManager::SetIsSFXOn(bool on) { isSFXOn_ = on; }
void AudioManager::SetIsBGMOn(bool on) { isBGMOn_ = on; }
void AudioManager::SetIsMasterOn(bool on) { isMasterOn_ = on; }
kv::AudioSource* AudioManager::AudioSourceSFX() const { return audioSourceSFX_.get(); }
kv::AudioSource* AudioManager::AudioSourceBGM() const { return audioSourceBGM_.get(); }

}  // namespace kav
