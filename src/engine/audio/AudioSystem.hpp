#pragma once
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/scene/Runtime.hpp"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace kv {

class AudioBackend;
class AudioListener;
class AudioSource;

// Drives every audio source and the listener after LateUpdate. Playback state advances with
// real time whether or not a device is open, so the game behaves the same when it is silent.
class AudioSystem : public RuntimeService {
public:
    explicit AudioSystem(Runtime& rt);
    ~AudioSystem() override;

    // Opens a speaker by name (empty: the default). Without one the game plays on in silence
    // after a single warning. The default device opens by itself when a clip first plays.
    bool OpenDevice(const std::string& name = {});
    // A device that mixes into memory, for tests: see RenderFrames.
    bool OpenLoopback(int sampleRate = 48000);
    // Plays on in silence without looking for a device.
    void OpenSilent();
    bool hasDevice() const;
    int sampleRate() const { return sampleRate_; }

    // Loopback only: mixes the next frames (stereo, interleaved) into a buffer.
    std::vector<float> RenderFrames(int frames);

    // The game's mixer (Master, Music, SFX; see AudioMixer::MakeDefault), for sources to route to.
    const std::shared_ptr<AudioMixer>& mixer() const { return mixer_; }

    // Baked clips: "<folder>/<name>.wav", loaded once and kept. The folder defaults to where the
    // build bakes data/audio.
    void SetClipFolder(std::string folder) { clipFolder_ = std::move(folder); }
    const std::string& clipFolder() const { return clipFolder_; }
    AudioClipRef LoadClip(const std::string& name);

    void OnLateUpdate() override;

    // Sources and listeners register themselves while enabled.
    void AddSource(AudioSource* s);
    void RemoveSource(AudioSource* s);
    void AddListener(AudioListener* l);
    void RemoveListener(AudioListener* l);
    AudioListener* listener() const { return listeners_.empty() ? nullptr : listeners_.back(); }

    AudioBackend& backend();

private:
    Runtime& rt_;
    std::unique_ptr<AudioBackend> backend_;
    bool deviceChosen_ = false;
    int sampleRate_ = 0;
    std::shared_ptr<AudioMixer> mixer_ = AudioMixer::MakeDefault();
    std::string clipFolder_;
    std::map<std::string, AudioClipRef> clips_;
    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_;
};

}  // namespace kv
