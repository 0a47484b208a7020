#pragma once
#include "engine/scene/Runtime.hpp"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace kv {

// Small named values that outlive a run ("saveNoticeShown", the last update offer), kept as one
// JSON file in the data folder. A value has the type it was last set with; reading it as another
// type gives the default. Changes reach the disk on Save.
class StoredSettings : public RuntimeService {
public:
    explicit StoredSettings(Runtime&) {}

    // Reads the file (none yet: no values) and saves to it from now on. Until then the values live
    // in memory only, as in tests.
    void Open(std::filesystem::path file);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    bool HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the values when they changed, atomically; false with a warning when it failed.
    bool Save();

private:
    using Value = std::variant<int, float, std::string>;
    void Set(std::string_view key, Value v);

    std::map<std::string, Value, std::less<>> values_;
    std::filesystem::path file_;
    bool dirty_ = false;
};

}  // namespace kv
