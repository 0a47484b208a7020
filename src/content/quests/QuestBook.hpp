#pragma once
#include "content/data/ContentData.hpp"
#include "engine/scene/Runtime.hpp"
#include "game/save/PlayerSaveData.hpp"

#include <memory>
#include <vector>

namespace kav::content {

inline constexpr const char* kQuestBookTemplate = "Managers/QuestManager";

// Registers the quest book's template: a QuestManager holding the quest table's definitions, each
// with its icon, drawn when the book is first made.
void RegisterQuestBook(kv::Runtime& rt, std::shared_ptr<const ContentData> data);

// A new game's quest list: every quest of the table, in order, not started and unclaimed.
std::vector<QuestData> NewGameQuests(const ContentData& data);

}  // namespace kav::content
