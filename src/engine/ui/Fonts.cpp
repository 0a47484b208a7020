/*
 * Maps role names to loaded faces, each read at most once. Get is the single way in: LoadAll and
 * fallbacks both call it, so they share its caches of successes and failures.
 */
#include "engine/ui/Fonts.hpp"

#include <fmt/format.h>

#include <fstream>

namespace kv::ui {

FontRef Fonts::Get(const std::string& role) {
    if (auto it = loaded_.find(role); it != loaded_.end()) return it->second;
    // A failure is final for the role: later calls return null without touching the disk or
    // logging again.
    if (failed_[role]) return nullptr;
    auto path = paths.find(role);
    if (path == paths.end()) {
        Log::Error("font role '{}' has no file", role);
        failed_[role] = true;
        return nullptr;
    }
    FontRef f = Font::Load(path->second);
    if (!f) {
        failed_[role] = true;
        return nullptr;
    }
    loaded_[role] = f;
    return f;
}

// Stops at the first bad role. The error pointer is written unchecked, so it must not be null.
bool Fonts::LoadAll(std::string* error) {
    for (const auto& [role, path] : paths) {
        // Every face comes from a Debian package: a missing one means the packages are not installed.
        if (!std::ifstream(path)) {
            *error =
                fmt::format("font file '{}' is missing: install the packages in packages.txt (./run.sh does)", path);
            return false;
        }
        if (!Get(role)) {
            *error = fmt::format("font file '{}' cannot be read: reinstall its package from packages.txt", path);
            return false;
        }
    }
    return true;
}

const std::vector<FontRef>& Fonts::fallbacks() {
    if (!fallbacksLoaded_) {
        // The list is built once, so later changes to fallbackRoles have no effect. Roles that
        // fail to load are left out.
        fallbacksLoaded_ = true;
        for (const auto& role : fallbackRoles)
            if (FontRef f = Get(role)) fallbacks_.push_back(f);
    }
    return fallbacks_;
}

}  // namespace kv::ui
