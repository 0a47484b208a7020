#pragma once
#include "engine/scene/Runtime.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kav::content {

// What the content put into a Runtime, so that a check can build every piece of it.
struct ContentIndex {
    std::vector<std::string> scenes;
    std::vector<std::string> templates;
};

// Loads and checks the content's data, then registers its scenes ("street") and templates
// ("Characters/…", "Items/…", "Managers/QuestManager"). A bad data entry is logged as an error with its file, line and
// reason, and nothing is registered: the game must stop.
std::optional<ContentIndex> RegisterContent(kv::Runtime& rt, const std::string& dataDir = KV_SOURCE_DATA_DIR);

}  // namespace kav::content
