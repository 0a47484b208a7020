#pragma once
#include "game/save/PlayerSaveData.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace kav {

// The cloud copy: one JSON object with one member per field, in field order.
std::string SaveToJson(const PlayerSaveData& record);

// A new record filled from the text; missing members keep their defaults, a null list is empty
// and a number that is not finite is the field's default. Nothing when the text is not a record.
std::optional<PlayerSaveData> SaveFromJson(std::string_view text, std::string* error);

}  // namespace kav
