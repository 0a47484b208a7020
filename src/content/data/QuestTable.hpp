#pragma once
#include "content/data/DataFile.hpp"
#include "game/quests/QuestNPC.hpp"

#include <string>
#include <vector>

namespace kav::content {

// One quest of data/quests.yaml: its definition, linked to the next of its chain, with its icon
// still to be drawn, and the giver whose chain holds it.
struct QuestRow {
    QuestNPC quest;
    std::string icon;
    kv::Color coin;  // the chain's colour, under the icon
    QuestNPCType giver = QuestNPCType::Satpam;
};

// Reads the quest table: chains in the game's order of quest ids, each chain in the order its
// quests are given. Every id of the game must be there once, in that order.
void LoadQuests(DataReader& r, std::vector<QuestRow>& out);

}  // namespace kav::content
