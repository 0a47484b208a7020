/*
 * Holds typed values in a map that Open fills from a JSON file and Save writes back. The setters
 * and deletions touch only the map and raise dirty_ when something really changed. Save does
 * nothing while dirty_ is down, so calling it often costs little. Without a file name from Open,
 * Save reports success and writes nothing.
 */
#include "engine/platform/StoredSettings.hpp"

#include "engine/platform/AtomicFile.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

namespace kv {

void StoredSettings::Open(std::filesystem::path file) {
    file_ = std::move(file);
    values_.clear();
    dirty_ = false;
    std::string text;
    if (!ReadWholeFile(file_, &text)) return;
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    // Parsing runs without exceptions, so broken text gives a discarded value, which is no object
    // either. dirty_ is still false here: the unreadable file stays on disk until a later change
    // is saved.
    if (!doc.is_object()) {
        Log::Warning("Stored settings in {} are unreadable; starting without them", file_.string());
        return;
    }
    for (auto& [key, v] : doc.items()) {
        if (v.is_number_integer())
            values_[key] = v.get<int>();
        else if (v.is_number_float())
            values_[key] = v.get<float>();
        else if (v.is_string())
            values_[key] = v.get<std::string>();
    }
}

int StoredSettings::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    const int* v = it == values_.end() ? nullptr : std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

float StoredSettings::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    const float* v = it == values_.end() ? nullptr : std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string StoredSettings::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    const std::string* v = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

void StoredSettings::Set(std::string_view key, Value v) {
    auto it = values_.find(key);
    // Variants of different types are never equal, so setting the int 1 over the float 1.0 still
    // replaces the value and its type.
    if (it != values_.end() && it->second == v) return;
    values_.insert_or_assign(std::string(key), std::move(v));
    dirty_ = true;
}

void StoredSettings::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void StoredSettings::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

bool StoredSettings::Save() {
    if (!dirty_ || file_.empty()) return true;
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [key, v] : values_) {
        // The value is left out of the file but stays in memory, so after a restart its key is
        // missing and reads give the default.
        if (auto* f = std::get_if<float>(&v); f && !std::isfinite(*f)) continue;  // JSON has no NaN
        std::visit([&](const auto& x) { doc[key] = x; }, v);
    }
    std::string error;
    if (!WriteFileAtomically(file_, doc.dump(1), &error)) {
        Log::Warning("Stored settings not saved: {}", error);
        return false;
    }
    // Cleared only after the write succeeded, so that a failed Save is tried again by the next
    // one.
    dirty_ = false;
    return true;
}

}  // namespace kv
