#pragma once
#include "engine/core/Event.hpp"
#include "game/core/Singleton.hpp"
#include "game/quests/QuestIds.hpp"
#include "game/quests/QuestNPC.hpp"
#include "game/save/PlayerSaveData.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace kav {

// The quest book: the one place that holds quest state. It keeps the quest table's definitions and
// works in place on the save record's quest list, so progress is saved with the record. Givers,
// chapters, triggers and drop areas start quests, add progress and claim them here; the four
// events tell the canvases, the rewards and the chapters what happened, at once and in order.
//
// Ids are matched by exact text, first match in list order. Asking about an id that has no saved
// entry or no definition gives the empty answer; changing one is a fault of the configured data,
// logged, and changes nothing.
class QuestManager final : public Singleton<QuestManager>, public QuestIds {
public:
    static constexpr std::string_view kTypeName = "QuestManager";

    // The definitions, set by the "Managers/QuestManager" template from the quest table.
    std::vector<QuestNPC> questNPCs;

    // The book then works on this very list (the record's own) until another is loaded; the
    // caller keeps it alive as long. The save record lives for the whole run and is replaced in
    // place, so its list qualifies. Claimed quests report their achievements again.
    void LoadQuestData(std::vector<QuestData>& questDatas);
    std::vector<QuestData>& questDatas() { return *list_; }

    // Saved state. The pointers stay valid until the list is replaced.
    QuestData* GetQuestData(std::string_view id);
    const QuestData* GetQuestData(std::string_view id) const;
    bool IsQuestStarted(std::string_view id) const;
    bool IsQuestComplete(std::string_view id) const;
    bool IsQuestComplete(const QuestData& data) const;
    bool IsCompletedQuestClaimed(std::string_view id) const;
    // The first unclaimed quest of the chain that starts at id; null once all of it is claimed.
    QuestData* GetQuestDataOngoingProgress(std::string_view id);

    // Progress -1 to 0, then OnQuestStart and "questInteract"; a started quest is left alone.
    void StartQuest(std::string_view id);
    // Only between start and goal, and not once claimed: adds val without a bound, raises
    // OnQuestFinish when the goal is reached, then OnAddProgress, then pops up the quest's line.
    void AddQuestProgress(std::string_view id, int val);
    // Claims whatever the progress (callers test IsQuestComplete first), plays "questFinish",
    // raises OnQuestClaimed and reports the quest's achievement.
    void ClaimCompletedQuest(std::string_view id);

    // Definitions; an id without one gives the empty answer.
    const QuestNPC* GetQuestNPC(std::string_view id) const;
    float GetMaxProgress(const QuestData& data) const;  // -1 without a definition
    kv::SpriteRef GetQuestIcon(std::string_view id) const;
    const LanguageTexts* GetQuestPopUpText(const QuestData& data) const;
    const LanguageTexts* GetQuestDescriptions(std::string_view id) const;
    std::string GetQuestNext(std::string_view id) const;
    bool IsHideQuestProgress(std::string_view id) const;

    // Each carries the quest's id.
    kv::Event<const std::string&> OnQuestStart;
    kv::Event<const std::string&> OnAddProgress;
    kv::Event<const std::string&> OnQuestFinish;
    kv::Event<const std::string&> OnQuestClaimed;

private:
    // The entry to change, or null with the fault logged.
    QuestData* EntryToChange(std::string_view id, const char* operation);

    std::vector<QuestData> ownList_;  // until the record's list is loaded
    std::vector<QuestData>* list_ = &ownList_;
};

}  // namespace kav
