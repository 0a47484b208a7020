#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace kv {

// Replaces a file so that a crash at any moment leaves either the old or the new content whole:
// the bytes go to a twin ending in ".tmp", are synced, and the twin is renamed over the file.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string* error);

// The whole file, or false when it cannot be read.
bool ReadWholeFile(const std::filesystem::path& file, std::string* bytes);

}  // namespace kv
