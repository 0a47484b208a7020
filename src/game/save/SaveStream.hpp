#pragma once
#include "game/save/PlayerSaveData.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kav {

// The bytes of a save file: the record's object graph as the standard binary formatter writes it,
// the vector and rotation as the surrogate classes "Vector3" and "Quaternion".
std::vector<std::uint8_t> SaveToBytes(const PlayerSaveData& record);

// The record of a save file, or nothing with one line in *error. Members are found by name in any
// order and missing ones keep their defaults; any class that is not part of the record, or a
// member of the wrong kind, makes the file unreadable.
std::optional<PlayerSaveData> SaveFromBytes(std::span<const std::uint8_t> bytes, std::string* error);

}  // namespace kav
