#pragma once
#include "content/data/DataFile.hpp"
#include "game/save/PlayerSaveData.hpp"

namespace kav::content {

// Reads data/newgame.yaml, the record a new player starts from, into out; every bad entry goes
// to the reader's problems.
void LoadNewGame(DataReader& r, PlayerSaveData& out);

}  // namespace kav::content
