#pragma once
#include "engine/scene/Runtime.hpp"
#include "game/save/PlayerSaveData.hpp"

#include <string>
#include <vector>

namespace kv::playtest {

// A cafe furnished for a run: complete seats in rows through both rooms, each with room in front
// for its customer to walk up, then decorations on free floor clear of the rows, and a hotbar.
struct PreparedCafe {
    int seats = 0;
    int items = 0;                    // placed items in all, the seats' parts each included
    std::vector<std::string> hotbar;  // item ids by slot; "" leaves a slot empty
    // Seats of every kind (the three grades, the console set, the alien, gold and Pelito sets and
    // Pelito's console set); otherwise all of the cheapest grade.
    bool everyKind = false;
};

// The new player's record with that cafe in it, laid out in a street scene built for the purpose
// in a Runtime of its own. Fewer items than asked when the map has no more free floor.
kav::PlayerSaveData PrepareCafeRecord(const PreparedCafe& cafe);

// Writes the record as the main save file of rt's save folder, so that the game finds it when it
// starts, as it would find a returning player's; a game that has already read its save takes the
// record at once.
void WriteSave(Runtime& rt, const kav::PlayerSaveData& record);
// WriteSave of PrepareCafeRecord(cafe).
void WritePreparedSave(Runtime& rt, const PreparedCafe& cafe);

}  // namespace kv::playtest
