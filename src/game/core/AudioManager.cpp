/*
 * Turns clip names and rows into one-shot effects on one source and a single music track on
 * another. A track change has two halves: PlayBGM fades the mixer's music level down, then
 * SwapTrack changes the clip and fades it back up. Both share fade_, nextTrack_ and fadeLevel_.
 * SetVolume writes the same mixer level, so it also has to tell a running fade where to end. Calls
 * that need a source or the mixer do nothing when it is null.
 */
#include "game/core/AudioManager.hpp"

#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Math.hpp"
#include "game/save/SaveLoadDataManager.hpp"

#include <algorithm>

namespace kav {

namespace {

struct MixerVolume {
    std::string_view parameter;
    float maxDecibels;
};

MixerVolume VolumeOf(AudioVolumeType type) {
    switch (type) {
        case AudioVolumeType::Master:
            return {AudioManager::MASTER_VOLUME, AudioManager::MAX_MASTER_VOLUME};
        case AudioVolumeType::SFX:
            return {AudioManager::SFX_VOLUME, AudioManager::MAX_SFX_VOLUME};
        case AudioVolumeType::BGM:
            return {AudioManager::BGM_VOLUME, AudioManager::MAX_BGM_VOLUME};
    }
    return {};
}

}  // namespace

void AudioManager::OnCreated() {
    // Comes first because make looks up its group in this mixer.
    if (!audioMixer_) audioMixer_ = kv::RT().Service<kv::AudioSystem>().mixer();
    if (audioSourceSFX_ && audioSourceBGM_) return;
    auto make = [this](const char* name, const char* group) {
        kv::GameObject* go = kv::GameObject::Create(name, &gameObject());
        auto* s = go->AddComponent<kv::AudioSource>();
        s->playOnAwake = false;
        s->outputAudioMixerGroup = audioMixer_ ? audioMixer_->FindGroup(group) : nullptr;
        return s;
    };
    // Only a missing source is made, so one set through SetAudioSources is kept.
    if (!audioSourceSFX_) audioSourceSFX_ = make("SFX", "SFX");
    if (!audioSourceBGM_) {
        audioSourceBGM_ = make("BGM", "Music");
        audioSourceBGM_->loop = true;
    }
}

// The switches follow the save manager's for the whole run: as they stand at start, then every
// change it announces (a loaded record announces its own).
void AudioManager::Start() {
    if (!SaveLoadDataManager::HasInstance()) return;
    SaveLoadDataManager* save = SaveLoadDataManager::Instance();
    SetIsSFXOn(save->IsSFXOn());
    save->OnSFXValueChanged.Add(this, [this](bool on) { SetIsSFXOn(on); });
    SetIsBGMOn(save->IsBGMOn());
    save->onBGMValueChanged.Add(this, [this](bool on) { SetIsBGMOn(on); });
}

void AudioManager::SetAudioSources(kv::AudioSource* sfx, kv::AudioSource* bgm) {
    audioSourceSFX_ = sfx;
    audioSourceBGM_ = bgm;
}

kv::AudioSource* AudioManager::AudioSourceSFX() const { return audioSourceSFX_.get(); }
kv::AudioSource* AudioManager::AudioSourceBGM() const { return audioSourceBGM_.get(); }

const AudioData* AudioManager::GetAudioData(std::string_view name) const {
    auto it =
        std::find_if(listAudioData_.begin(), listAudioData_.end(), [&](const AudioData& d) { return d.Name == name; });
    return it == listAudioData_.end() ? nullptr : &*it;
}

void AudioManager::PlayAudio(std::string_view name) {
    if (const AudioData* d = GetAudioData(name)) PlayAudio(*d);
}

void AudioManager::PlayAudio(std::span<const std::string> names) {
    if (names.empty()) return;
    PlayAudio(names[static_cast<std::size_t>(kv::RT().random().Range(0, static_cast<int>(names.size())))]);
}

void AudioManager::PlayAudio(std::string_view name, bool stopBGMDuringPlay) {
    if (const AudioData* d = GetAudioData(name)) PlayAudio(*d, stopBGMDuringPlay);
}

void AudioManager::PlayAudio(const AudioData& audioData) {
    if (audioData.SoundTypeEnum == SoundType::SFX)
        PlaySFX(audioData);
    else if (audioData.SoundTypeEnum == SoundType::BGM)
        PlayBGM(audioData);
}

void AudioManager::PlayAudio(const AudioData& audioData, bool stopBGMDuringPlay) {
    // Music is refused here because pausing the music source for its own track would make no
    // sense.
    if (audioData.SoundTypeEnum == SoundType::BGM) {
        kv::Log::Warning("Audio clip with name {} is a BGM type, please pass SFX only!", audioData.Name);
        return;
    }
    PlaySFX(audioData, stopBGMDuringPlay);
}

void AudioManager::PlayAudio(const kv::AudioClipRef& clip, SoundType soundTypeEnum, float vol) {
    PlayAudio(AudioData{{}, clip, soundTypeEnum, vol});
}

void AudioManager::PlaySFX(const AudioData& audioDat) {
    if (kv::AudioSource* s = audioSourceSFX_.get(); s && audioDat.SoundClip)
        s->PlayOneShot(audioDat.SoundClip, audioDat.Volume);
}

void AudioManager::PlaySFX(const AudioData& audioDat, bool stopBGMDuringPlay) {
    // Checked before the pause, which needs the clip's length.
    if (!audioDat.SoundClip) return;
    if (stopBGMDuringPlay) StartRoutine(PauseBGMFor(audioDat.SoundClip->length()));
    PlaySFX(audioDat);
}

// A second pausing effect neither pauses again nor stretches the pause already running.
kv::Routine AudioManager::PauseBGMFor(float seconds) {
    // For example, a 3 second effect at 0 s and a 5 second one at 1 s: the music resumes at 3 s,
    // while the second effect still plays.
    if (isPausingBGM_) co_return;
    PauseBGM();
    isPausingBGM_ = true;
    co_await kv::WaitForSeconds(seconds);
    ResumeBGM();
    isPausingBGM_ = false;
}

// Handles four cases in order: fading out, silent, same clip, different clip. The order matters,
// since a request during the fade-out must replace nextTrack_ even if it names the clip still
// playing.
void AudioManager::PlayBGM(const AudioData& audioDat) {
    kv::AudioSource* source = audioSourceBGM_.get();
    if (!audioDat.SoundClip || !source) return;
    // Read before the Kill below, because fadeLevel_ may only be taken from the mixer when no fade
    // has already lowered it.
    const bool fading = kv::tween::Service().IsActive(fade_);
    if (nextTrack_ && fading) {
        nextTrack_ = audioDat;  // the fade under way puts on the latest request
        return;
    }
    if (!source->isPlaying()) {
        StartTrack(audioDat);
        return;
    }
    if (source->clip == audioDat.SoundClip) return;
    // Changed again while fading in: come back to the level from before the first change.
    if (!fading) fadeLevel_ = BGMVolume();
    // Stops a fade-in still under way, so that two tweens don't write the same mixer level.
    kv::tween::Kill(fade_);
    nextTrack_ = audioDat;
    // Starts from the current level, so interrupting a fade-in causes no jump.
    const float from = BGMVolume();
    fade_ = kv::tween::Value(this, from, kv::kSilentDecibels, BGM_TRANSITION_DELAY, [this](float db) {
                SetBGMVolume(db);
            }).OnComplete([this] { SwapTrack(); });
}

void AudioManager::SwapTrack() {
    // Copied out before the reset. With nextTrack_ empty, a request during the fade-in starts a
    // new fade-out instead of only replacing the pending row.
    const AudioData row = *nextTrack_;
    nextTrack_.reset();
    SetBGMVolume(kv::kSilentDecibels);
    // Asked back for the track that was fading out: it carries on where it was.
    if (const kv::AudioSource* s = audioSourceBGM_.get(); !s || !s->isPlaying() || s->clip != row.SoundClip)
        StartTrack(row);
    // Read on each step, so that the music switch still counts while the track fades in.
    auto level = [this] { return isBGMOn_ ? fadeLevel_ : kv::kSilentDecibels; };
    // Tweens a 0 to 1 fraction rather than decibels, so the target can change midway. With a
    // target of 0 dB, t = 0.5 gives half of kSilentDecibels.
    fade_ = kv::tween::Value(this, 0.0f, 1.0f, BGM_TRANSITION_DELAY, [this, level](float t) {
                SetBGMVolume(kv::math::Lerp(kv::kSilentDecibels, level(), t));
            }).OnComplete([this, level] { SetBGMVolume(level()); });
}

void AudioManager::StartTrack(const AudioData& row) {
    kv::AudioSource* source = audioSourceBGM_.get();
    if (!source) return;
    source->Stop();
    // The row's own volume sits on the source, apart from the mixer level that fades and switches
    // use.
    source->volume = row.Volume;
    source->clip = row.SoundClip;
    source->Play();
}

void AudioManager::PauseBGM() {
    if (kv::AudioSource* s = audioSourceBGM_.get()) s->Pause();
}

void AudioManager::ResumeBGM() {
    if (kv::AudioSource* s = audioSourceBGM_.get()) s->UnPause();
}

float AudioManager::BGMVolume() const {
    float db = 0;
    if (audioMixer_) audioMixer_->GetFloat(std::string(BGM_VOLUME), db);
    return db;
}

void AudioManager::SetBGMVolume(float decibels) {
    if (audioMixer_) audioMixer_->SetFloat(std::string(BGM_VOLUME), decibels);
}

void AudioManager::SetVolume(AudioVolumeType audioVolType, float volume) {
    if (!audioMixer_) return;
    const MixerVolume v = VolumeOf(audioVolType);
    // With a maximum of 80, a volume of 1 gives 0 dB, 0.5 gives -40 and 0 gives -80. Values above
    // 1 count as 1; negative ones go straight to kSilentDecibels.
    const float db = volume < 0 ? kv::kSilentDecibels : std::min(volume, 1.0f) * v.maxDecibels - v.maxDecibels;
    audioMixer_->SetFloat(std::string(v.parameter), db);
    // A switch thrown during a track change sets where the fade comes back to.
    if (audioVolType == AudioVolumeType::BGM && kv::tween::Service().IsActive(fade_)) fadeLevel_ = db;
}

void AudioManager::MuteUnMuteSound(AudioVolumeType audioType) {
    const bool on = audioType == AudioVolumeType::Master ? isMasterOn_
                    : audioType == AudioVolumeType::SFX  ? isSFXOn_
                                                         : isBGMOn_;
    SetVolume(audioType, on ? 1.0f : 0.0f);
}

void AudioManager::SetIsSFXOn(bool on) {
    isSFXOn_ = on;
    SetVolume(AudioVolumeType::SFX, on ? 1.0f : 0.0f);
}

void AudioManager::SetIsBGMOn(bool on) {
    // Stored first, because MuteUnMuteSound and a running fade-in both read the flag.
    isBGMOn_ = on;
    MuteUnMuteSound(AudioVolumeType::BGM);
}

void AudioManager::SetIsMasterOn(bool on) {
    isMasterOn_ = on;
    MuteUnMuteSound(AudioVolumeType::Master);
}

}  // namespace kav
