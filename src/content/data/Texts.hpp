#pragma once
#include "content/data/DataFile.hpp"
#include "game/core/Language.hpp"

#include <string>

namespace kav::content {

// A pair of texts under key, English first, then Indonesian; both must say something.
LanguageTexts ReadTexts(DataReader& r, const DataNode& map, const std::string& key);

}  // namespace kav::content
