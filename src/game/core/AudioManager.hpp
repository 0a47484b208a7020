#pragma once
#include "engine/audio/AudioClip.hpp"
#include "engine/scene/Routine.hpp"
#include "engine/tween/Tweens.hpp"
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

    // A name missing from the table (matched exactly, case and all) plays nothing.
    void PlayAudio(std::string_view name);
    void PlayAudio(std::span<const std::string> names);  // one of them, at random; not empty
    // An effect that pauses the music for its length; a music row only warns.
    void PlayAudio(std::string_view name, bool stopBGMDuringPlay);
    void PlayAudio(const AudioData& audioData);
    void PlayAudio(const AudioData& audioData, bool stopBGMDuringPlay);
    void PlayAudio(const kv::AudioClipRef& clip, SoundType soundTypeEnum = SoundType::SFX, float vol = 1);
    const AudioData* GetAudioData(std::string_view name) const;

    void PlaySFX(const AudioData& audioDat);
    void PlaySFX(const AudioData& audioDat, bool stopBGMDuringPlay);
    // Starts at once when no music plays, leaves the playing track alone, else fades across.
    void PlayBGM(const AudioData& audioDat);

    void PauseBGM();
    void ResumeBGM();
    // A level of 0 to 1, on a straight line in decibels from -80 to 0.
    void SetVolume(AudioVolumeType audioVolType, float volume);
    void MuteUnMuteSound(AudioVolumeType audioType);

    bool IsSFXOn() const { return isSFXOn_; }
    bool IsBGMOn() const { return isBGMOn_; }
    bool IsMasterOn() const { return isMasterOn_; }
    void SetIsSFXOn(bool on);
    void SetIsBGMOn(bool on);
    void SetIsMasterOn(bool on);
    bool isPausingBGM() const { return isPausingBGM_; }

    std::vector<AudioData>& ListAudioData() { return listAudioData_; }
    kv::AudioSource* AudioSourceSFX() const;
    kv::AudioSource* AudioSourceBGM() const;
    const std::shared_ptr<kv::AudioMixer>& AudioMixer() const { return audioMixer_; }

    // Configuration, as the manager's template sets it.
    void SetAudioSources(kv::AudioSource* sfx, kv::AudioSource* bgm);
    void SetAudioMixer(std::shared_ptr<kv::AudioMixer> mixer) { audioMixer_ = std::move(mixer); }

    void Start() override;

protected:
    // Made as a bare object, it still plays: two sources routed to the game's mixer.
    void OnCreated() override;

private:
    kv::Routine PauseBGMFor(float seconds);
    float BGMVolume() const;
    void SetBGMVolume(float decibels);
    void SwapTrack();
    void StartTrack(const AudioData& row);

    std::vector<AudioData> listAudioData_;
    kv::Ref<kv::AudioSource> audioSourceSFX_, audioSourceBGM_;
    std::shared_ptr<kv::AudioMixer> audioMixer_;
    bool isSFXOn_ = true, isBGMOn_ = true, isMasterOn_ = true;
    bool isPausingBGM_ = false;

    // A track change: the old track fades out, the latest request goes on, it fades back in to
    // the level from before the change, or to silence when the music is switched off.
    kv::TweenId fade_ = kv::kNoTween;
    std::optional<AudioData> nextTrack_;  // set while fading out
    float fadeLevel_ = 0;                 // dB to come back to
};

}  // namespace kav
