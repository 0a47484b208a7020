/*
 * Plays one main clip and any number of overlapping one-shots, keeping its own clock for each
 * voice. Play, PlayOneShot and the pausing calls change the state and the device at once; Advance
 * then moves the clocks, ends finished voices and sends gain, pitch and direction. Since the
 * clocks do not come from the device, sounds also run out when none is open. Enabling registers
 * the source with AudioSystem, and disabling stops it and gives its voices back.
 */
#include "engine/audio/AudioSource.hpp"

#include "engine/audio/AudioBackend.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/scene/Transform.hpp"

namespace kv {

AudioBackend& AudioSource::Device() const { return runtime().Service<AudioSystem>().backend(); }

void AudioSource::OnEnable() {
    runtime().Service<AudioSystem>().AddSource(this);
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
    ReleaseVoices();
    runtime().Service<AudioSystem>().RemoveSource(this);
}

void AudioSource::OnDestroy() {
    // After OnDisable this finds a zero id and an empty list, so running both is harmless.
    ReleaseVoices();
    runtime().Service<AudioSystem>().RemoveSource(this);
}

void AudioSource::ReleaseVoices() {
    if (AudioSystem* system = runtime().FindService<AudioSystem>()) {
        system->backend().FreeVoice(main_.id);
        for (auto& v : oneShots_) system->backend().FreeVoice(v.id);
    }
    main_.id = 0;
    oneShots_.clear();
}

// A voice is made on first use and kept for later starts. Starting from v.time lets the same call
// restart a voice in place, and a paused source has to be paused again because Start plays.
void AudioSource::StartVoice(Voice& v, bool looping) {
    AudioBackend& device = Device();
    if (v.id == 0) v.id = device.NewVoice();
    v.flat = spatialBlend <= 0.0f;
    device.Start(v.id, v.clip, looping, v.time, v.flat);
    if (paused_) device.Pause(v.id);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) return;
    // The clip is copied so that changing the public field mid-play leaves the current sound
    // alone.
    main_.clip = clip;
    main_.time = 0;
    paused_ = false;
    playing_ = clip && clip->samples() > 0;
    if (playing_) {
        StartVoice(main_, loop);
    } else {
        Device().Halt(main_.id);
    }
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    main_.time = 0;
    if (AudioSystem* system = runtime().FindService<AudioSystem>()) {
        system->backend().Halt(main_.id);
        for (auto& v : oneShots_) system->backend().FreeVoice(v.id);
    }
    oneShots_.clear();
}

void AudioSource::Pause() {
    if (paused_) return;
    paused_ = true;
    Device().Pause(main_.id);
    for (auto& v : oneShots_) Device().Pause(v.id);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    // Resuming plays the voice, which would bring back a main clip that has already ended.
    if (playing_) Device().Resume(main_.id);
    for (auto& v : oneShots_) Device().Resume(v.id);
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
    if (!isActiveAndEnabled() || !oneShot || oneShot->samples() == 0) return;
    Voice v{0, oneShot, 0, volumeScale};
    StartVoice(v, false);
    oneShots_.push_back(std::move(v));
}

bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

void AudioSource::SetTime(float seconds) {
    if (!main_.clip) main_.clip = clip;
    if (!main_.clip) return;
    main_.time = math::Clamp(seconds, 0.0f, main_.clip->length());
    Device().Seek(main_.id, main_.time);
}

float AudioSource::Attenuation(float distance) const {
    // By default, distance 4 gives 1 / 4 = 0.25 and distance 1000 gives 1 / 500 = 0.002. The floor
    // on lo avoids dividing by zero, and hi never falls below lo.
    float lo = std::max(minDistance, 0.0001f);
    float hi = std::max(maxDistance, lo);
    if (distance <= lo) return 1.0f;
    if (rolloffMode == AudioRolloffMode::Linear) return 1.0f - math::InverseLerp(lo, hi, distance);
    return lo / std::min(distance, hi);
}

void AudioSource::Advance(float seconds, const Pose& listener) {
    if (!playing_ && oneShots_.empty()) return;
    AudioBackend& device = Device();
    if (!paused_) {
        // Half a second at pitch 2 moves the clip on by 1 second; a negative pitch holds the clock
        // still.
        float step = seconds * std::max(pitch, 0.0f);
        if (playing_) {
            main_.time += step;
            float length = main_.clip->length();
            if (main_.time >= length) {
                if (loop) {
                    main_.time = math::Repeat(main_.time, length);
                } else {
                    playing_ = false;
                    main_.time = 0;
                    device.Halt(main_.id);
                }
            }
        }
        std::erase_if(oneShots_, [&](Voice& v) {
            v.time += step;
            if (v.time < v.clip->length()) return false;
            device.FreeVoice(v.id);
            return true;
        });
    }
    if (!device.open()) return;

    // Pan by direction in the listener's frame; the device's frame is right-handed, -z ahead.
    Vector3 local = glm::inverse(listener.rotation) * (transform().position() - listener.position);
    float distance = glm::length(local);
    float blend = math::Clamp01(spatialBlend);
    Vector3 ahead{0, 0, 1};
    Vector3 direction = distance > 0.0001f ? local / distance : ahead;
    Vector3 mixed = ahead * (1 - blend) + direction * blend;
    // A source straight behind at blend 0.5 cancels out against ahead, and a zero vector cannot be
    // normalised.
    if (glm::length(mixed) < 0.0001f) mixed = ahead;
    mixed = glm::normalize(mixed);
    Vector3 position{mixed.x, mixed.y, -mixed.z};

    // At blend 0.5 and attenuation 0.2 the fade is 0.5 + 0.5 * 0.2 = 0.6.
    float fade = (1 - blend) + blend * Attenuation(distance);
    float bus = outputAudioMixerGroup ? outputAudioMixerGroup->gain() : 1.0f;
    float gain = mute ? 0.0f : std::max(volume, 0.0f) * bus * fade;
    // A source turned between 2D and 3D restarts its voices where they are, panned or not.
    bool flat = blend <= 0.0f;
    if (playing_ && main_.flat != flat) StartVoice(main_, loop);
    for (auto& v : oneShots_)
        if (v.flat != flat) StartVoice(v, false);
    if (playing_) {
        // OpenAL needs a pitch above zero, hence the floor of 0.01.
        device.Set(main_.id, gain, std::max(pitch, 0.01f), position);
        // Sent on every pass, so that switching loop during play reaches the device.
        device.SetLoop(main_.id, loop);
    }
    for (auto& v : oneShots_) device.Set(v.id, gain * v.scale, std::max(pitch, 0.01f), position);
}

}  // namespace kv
