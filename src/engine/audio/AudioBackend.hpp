#pragma once
#include "engine/audio/AudioClip.hpp"
#include "engine/core/Math.hpp"

#include <memory>
#include <span>
#include <string>

namespace kv {

// The sound device, kept to this folder: voices that play clips, and the mix rendered either to
// a speaker or, for tests, into memory. Without a device every call does nothing.
class AudioBackend {
public:
    using Voice = unsigned;  // 0 is no voice

    AudioBackend();
    ~AudioBackend();
    AudioBackend(const AudioBackend&) = delete;
    AudioBackend& operator=(const AudioBackend&) = delete;

    bool OpenDevice(const std::string& name);
    bool OpenLoopback(int sampleRate);
    void Close();
    bool open() const;
    bool loopback() const;

    Voice NewVoice();
    void FreeVoice(Voice v);
    // A flat voice plays its channels straight to the speakers; the others are panned.
    void Start(Voice v, const AudioClipRef& clip, bool loop, float offsetSeconds, bool flat);
    void Pause(Voice v);
    void Resume(Voice v);
    void Halt(Voice v);
    // Position is relative to the listener, in the device's right-handed frame.
    void Set(Voice v, float gain, float pitch, const Vector3& position);
    void SetLoop(Voice v, bool loop);
    void Seek(Voice v, float seconds);

    // Loopback only: fills interleaved stereo frames with the mix.
    void Render(std::span<float> interleavedStereo);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace kv
