/*
 * Holds 16-bit samples in memory and loads them from WAV files. LoadWav reads the whole file,
 * walks its chunks to find the format and the sample data, checks both, and hands the decoded
 * samples to the constructor. Files it cannot use are logged and give null.
 */
#include "engine/audio/AudioClip.hpp"

#include "engine/core/Log.hpp"

#include <cstring>
#include <fstream>
#include <iterator>

namespace kv {

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int frequency)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      channels_(channels < 1 ? 1 : channels),
      frequency_(frequency) {
    // A trailing partial frame is cut, so 7 stereo samples become 6. The divisor is channels_,
    // which is at least 1, not the raw argument.
    samples_.resize(samples_.size() - samples_.size() % channels_);
}

namespace {

// WAV numbers are little-endian. Bytes go through uint8_t so that values above 127 are not
// sign-extended, and the top byte is widened to unsigned before a shift that could reach an int's
// sign bit.
std::uint32_t ReadU32(const char* p) {
    return static_cast<std::uint8_t>(p[0]) | static_cast<std::uint8_t>(p[1]) << 8 |
           static_cast<std::uint8_t>(p[2]) << 16 | static_cast<std::uint32_t>(static_cast<std::uint8_t>(p[3])) << 24;
}
std::uint16_t ReadU16(const char* p) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(p[0]) | static_cast<std::uint8_t>(p[1]) << 8);
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path, std::string name) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Audio clip {}: cannot open", path);
        return nullptr;
    }
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        Log::Error("Audio clip {}: not a WAV file", path);
        return nullptr;
    }
    int channels = 0, rate = 0, bits = 0;
    const char* data = nullptr;
    std::size_t dataSize = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const char* chunk = bytes.data() + at;
        std::size_t size = ReadU32(chunk + 4);
        std::size_t body = at + 8;
        // A size running past the end is cut to what is there, so a truncated file still yields
        // its samples.
        size = std::min(size, bytes.size() - body);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            if (ReadU16(chunk + 8) != 1) {
                Log::Error("Audio clip {}: only PCM WAV is read", path);
                return nullptr;
            }
            channels = ReadU16(chunk + 10);
            rate = static_cast<int>(ReadU32(chunk + 12));
            bits = ReadU16(chunk + 22);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            dataSize = size;
        }
        // Chunks are padded to an even length, so a 5-byte body at 44 puts the next chunk at 50.
        at = body + size + (size & 1);
    }
    if (!data || bits != 16 || channels < 1 || channels > 2 || rate <= 0) {
        Log::Error("Audio clip {}: needs 16-bit PCM, mono or stereo", path);
        return nullptr;
    }
    std::vector<std::int16_t> samples(dataSize / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>(ReadU16(data + 2 * i));
    if (name.empty()) {
        // Without a given name, "sounds/hit.wav" becomes "hit".
        auto slash = path.find_last_of('/');
        name = path.substr(slash == std::string::npos ? 0 : slash + 1);
        if (auto dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), channels, rate);
}

}  // namespace kv
