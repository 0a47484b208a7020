#pragma once
#include "engine/audio/AudioClip.hpp"
#include "game/core/Singleton.hpp"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kv {
class AudioSource;
class AudioMixer;
}  // namespace kv

namespace kav {

enum class SoundType { SFX = 0, BGM = 1 };
enum class AudioVolumeType { Master = 0, SFX = 1, BGM = 2 };

// One row of the clip table.
struct AudioData {
    std::string Name;
    kv::AudioClipRef SoundClip;
    SoundType SoundTypeEnum = SoundType::SFX;
    float Volume = 1;
};

// Plays every sound of the game by name: effects as one-shots, music on its own source with a
// short fade between tracks. Follows the sound switches of the save record.
class AudioManager final : public Singleton<AudioManager> {
public:
    static constexpr std::string_view kTypeName = "AudioManager";
    static constexpr std::string_view MASTER_VOLUME = "MasterVol";
    static constexpr std::string_view SFX_VOLUME = "SFXVol";
    static constexpr std::string_view BGM_VOLUME = "BGMVol";
    static constexpr float MAX_MASTER_VOLUME = 80;
    static constexpr float MAX_SFX_VOLUME = 80;
    static constexpr float MAX_BGM_VOLUME = 80;
    static constexpr float BGM_TRANSITION_DELAY = 0.35f;

    void PlayAudio(std::string_view name);
    void PlayAudio(std::span<const std::string> names);  // one of them, at random
    void PlayAudio(std::string_view name, bool stopBGMDuringPlay);
    void PlayAudio(const AudioData& audioData);
    void PlayAudio(const AudioData& audioData, bool stopBGMDuringPlay);
    void PlayAudio(const kv::AudioClipRef& clip, SoundType soundTypeEnum = SoundType::SFX, float vol = 1);
    const AudioData* GetAudioData(std::string_view name) const;

    void PauseBGM();
    void ResumeBGM();
    void SetVolume(AudioVolumeType audioVolType, float volume);
    void MuteUnMuteSound(AudioVolumeType audioType);

    bool IsSFXOn() const { return isSFXOn_; }
    bool IsBGMOn() const { return isBGMOn_; }
    bool IsMasterOn() const { return isMasterOn_; }
    void SetIsSFXOn(bool on);
    void SetIsBGMOn(bool on);
    void SetIsMasterOn(bool on);

    std::vector<AudioData>& ListAudioData() { return listAudioData_; }
    kv::AudioSource* AudioSourceSFX() const;
    kv::AudioSource* AudioSourceBGM() const;

private:
    std::vector<AudioData> listAudioData_;
    kv::Ref<kv::AudioSource> audioSourceSFX_, audioSourceBGM_;
    bool isSFXOn_ = true, isBGMOn_ = true, isMasterOn_ = true;
    bool isPausingBGM_ = false;
};

}  // namespace kav
