/*
 * Turns the quest table into the two things the game needs from it: a QuestManager template
 * carrying the definitions, and a new save's progress list, which refers to quests by QuestID
 * alone.
 */
#include "content/quests/QuestBook.hpp"

#include "content/quests/QuestIcons.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Resources.hpp"
#include "game/quests/QuestManager.hpp"

namespace kav::content {

void RegisterQuestBook(kv::Runtime& rt, std::shared_ptr<const ContentData> data) {
    // The lambda holds its own share of the table, so the data lives at least as long as the
    // template that reads it.
    rt.resources().AddTemplate(kQuestBookTemplate, kv::MakeTemplate("QuestManager", [data] {
                                   kv::GameObject* go = kv::GameObject::Create("QuestManager", nullptr, false);
                                   auto* book = go->AddComponent<QuestManager>();
                                   book->questNPCs.reserve(data->quests.size());
                                   for (const QuestRow& row : data->quests) {
                                       // A copy, because the shared table is const; the icon is
                                       // set on the copy alone.
                                       QuestNPC def = row.quest;
                                       def.IconQuest = QuestIconSprite(row.icon, row.coin);
                                       book->questNPCs.push_back(std::move(def));
                                   }
                                   return go;
                               }));
}

std::vector<QuestData> NewGameQuests(const ContentData& data) {
    std::vector<QuestData> list;
    list.reserve(data.quests.size());
    for (const QuestRow& row : data.quests) list.push_back({row.quest.QuestID, -1, false});
    return list;
}

}  // namespace kav::content
