#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kv {

// A sound in memory: 16-bit PCM, one or two interleaved channels.
class AudioClip {
public:
    AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int frequency);

    // Reads a 16-bit PCM WAV file; logs an error and returns null when it cannot.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path, std::string name = {});

    const std::string& name() const { return name_; }
    const std::vector<std::int16_t>& data() const { return samples_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Frames: one sample for each channel.
    int samples() const { return frequency_ > 0 ? static_cast<int>(samples_.size()) / channels_ : 0; }
    float length() const { return frequency_ > 0 ? static_cast<float>(samples()) / frequency_ : 0.0f; }

private:
    std::string name_;
    std::vector<std::int16_t> samples_;
    int channels_;
    int frequency_;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace kv
