#pragma once
#include <string>
#include <vector>

namespace kv::bake {

// Writes 16-bit PCM, clipping at full scale; false when the file cannot be written.
bool WriteWav(const std::string& path, const std::vector<float>& interleaved, int channels, int sampleRate);

}  // namespace kv::bake
