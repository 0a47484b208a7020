/*
 * Keeps the registered sources and listeners, the loaded clips and the choice of output device.
 * One of the three Open calls picks the device, or else the first call to backend() does. Each
 * late update reads the newest listener's pose and hands it, with the unscaled frame time, to the
 * sources.
 */
#include "engine/audio/AudioSystem.hpp"

#include "engine/audio/AudioBackend.hpp"
#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/scene/Transform.hpp"

namespace kv {

AudioSystem::AudioSystem(Runtime& rt)
    : rt_(rt), backend_(std::make_unique<AudioBackend>()), clipFolder_(KV_AUDIO_CLIP_FOLDER) {}

// Defined here because unique_ptr needs the complete AudioBackend to delete it, and the header
// only declares that type.
AudioSystem::~AudioSystem() = default;

bool AudioSystem::OpenDevice(const std::string& name) {
    // Set before the attempt, so a failed open also counts as a choice and backend() does not
    // search and warn again.
    deviceChosen_ = true;
    if (backend_->OpenDevice(name)) {
        sampleRate_ = 0;
        return true;
    }
    Log::Warning("No sound device{}{}: playing on in silence", name.empty() ? "" : " named ", name);
    return false;
}

bool AudioSystem::OpenLoopback(int sampleRate) {
    deviceChosen_ = true;
    if (backend_->OpenLoopback(sampleRate)) {
        sampleRate_ = sampleRate;
        return true;
    }
    Log::Warning("No loopback sound device: playing on in silence");
    return false;
}

void AudioSystem::OpenSilent() {
    deviceChosen_ = true;
    backend_->Close();
}

bool AudioSystem::hasDevice() const { return backend_->open(); }

AudioBackend& AudioSystem::backend() {
    if (!deviceChosen_) OpenDevice();
    return *backend_;
}

std::vector<float> AudioSystem::RenderFrames(int frames) {
    std::vector<float> mix(static_cast<std::size_t>(std::max(frames, 0)) * 2);
    backend_->Render(mix);
    return mix;
}

AudioClipRef AudioSystem::LoadClip(const std::string& name) {
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second;
    AudioClipRef clip = AudioClip::LoadWav(clipFolder_ + "/" + name + ".wav", name);
    // A failed load is not kept, so the next call tries the file again.
    if (clip) clips_[name] = clip;
    return clip;
}

void AudioSystem::OnLateUpdate() {
    AudioSource::Pose ears;
    if (AudioListener* l = listener()) {
        ears.position = l->transform().position();
        ears.rotation = l->transform().rotation();
    }
    float seconds = rt_.time().unscaledDeltaTime;
    for (AudioSource* s : sources_) s->Advance(seconds, ears);
}

void AudioSystem::AddSource(AudioSource* s) {
    if (std::find(sources_.begin(), sources_.end(), s) == sources_.end()) sources_.push_back(s);
}

void AudioSystem::RemoveSource(AudioSource* s) { std::erase(sources_, s); }

void AudioSystem::AddListener(AudioListener* l) {
    // Adding a listener again moves it to the back, where listener() looks.
    RemoveListener(l);
    listeners_.push_back(l);
}

void AudioSystem::RemoveListener(AudioListener* l) { std::erase(listeners_, l); }

}  // namespace kv
