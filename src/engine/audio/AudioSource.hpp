#pragma once
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

#include <vector>

namespace kv {

class AudioBackend;

enum class AudioRolloffMode {
    Logarithmic,  // minDistance / distance, held from maxDistance on
    Linear,       // full at minDistance, silent at maxDistance
};

// Plays clips from its object. A 2D source (spatialBlend 0) sounds the same everywhere; a 3D one
// (1) is panned around the listener and fades with distance.
class AudioSource : public Component {
public:
    AudioClipRef clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = true;  // plays its clip whenever it is enabled
    bool mute = false;
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    AudioMixerGroupRef outputAudioMixerGroup;  // none: straight to the speakers

    // Starts the clip from its beginning, cutting off what this source played before.
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // Plays a clip over whatever is playing; one-shots overlap freely and end by themselves.
    void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1);

    bool isPlaying() const;
    // Position in the clip, seconds.
    float time() const { return main_.time; }
    void SetTime(float seconds);

    // Distance fading of a fully 3D source, 0 to 1.
    float Attenuation(float distance) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    struct Voice {
        unsigned id = 0;
        AudioClipRef clip;
        float time = 0;
        float scale = 1;
        bool flat = false;  // started as 2D: the device plays it unpanned
    };
    struct Pose {
        Vector3 position{0};
        Quaternion rotation = glm::identity<Quaternion>();
    };
    // Moves the voices on by real time and hands the device their gain and direction.
    void Advance(float seconds, const Pose& listener);
    void StartVoice(Voice& v, bool looping);
    AudioBackend& Device() const;
    void ReleaseVoices();

    Voice main_;
    std::vector<Voice> oneShots_;
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace kv
