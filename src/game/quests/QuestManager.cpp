/*
 * Runs the quest life cycle on a list it does not own: a quest goes from unstarted to started,
 * gathers progress up to its goal and is then claimed. Saved entries hold the state and
 * definitions hold the goal, texts and next id; the two are joined by id at each question. Changes
 * are written to the entry before the event goes out, so listeners that ask back see the new
 * state.
 */
#include "game/quests/QuestManager.hpp"

#include "engine/core/Log.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/UIUtilityManager.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace kav {

namespace {

// Below zero means not started; 0 is a started quest without progress yet.
bool IsStarted(const QuestData& q) { return q.CurrentProgress >= 0; }

// Progress has no bound, but it must not wrap round.
int SaturatingAdd(int a, int b) {
    // Summed in 64 bits because an int overflow would be undefined; the largest int plus 1 stays
    // the largest int.
    const std::int64_t sum = std::int64_t{a} + b;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void Play(std::string_view clip) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayAudio(clip);
}

}  // namespace

void QuestManager::LoadQuestData(std::vector<QuestData>& questDatas) {
    list_ = &questDatas;
    // Reports made while signed out are lost, so finished chapters are reported at every load.
    for (const QuestData& q : questDatas)
        if (q.isClaimed)
            if (const QuestNPC* def = GetQuestNPC(q.QuestID)) def->CompleteAchievement();
}

QuestData* QuestManager::GetQuestData(std::string_view id) {
    auto it = std::ranges::find(*list_, id, &QuestData::QuestID);
    return it == list_->end() ? nullptr : &*it;
}

const QuestData* QuestManager::GetQuestData(std::string_view id) const {
    auto it = std::ranges::find(*list_, id, &QuestData::QuestID);
    return it == list_->end() ? nullptr : &*it;
}

bool QuestManager::IsQuestStarted(std::string_view id) const {
    const QuestData* q = GetQuestData(id);
    return q && IsStarted(*q);
}

bool QuestManager::IsQuestComplete(std::string_view id) const {
    const QuestData* q = GetQuestData(id);
    return q && IsQuestComplete(*q);
}

bool QuestManager::IsQuestComplete(const QuestData& data) const {
    const QuestNPC* def = GetQuestNPC(data.QuestID);
    // Without a definition there is no goal, so the quest is never complete. A goal of 0 is met as
    // soon as the quest starts.
    return def && data.CurrentProgress >= def->MaxProgress;
}

bool QuestManager::IsCompletedQuestClaimed(std::string_view id) const {
    const QuestData* q = GetQuestData(id);
    return q && q->isClaimed;
}

QuestData* QuestManager::GetQuestDataOngoingProgress(std::string_view id) {
    // A chain is never longer than the table; a loop in the data must not hang the game.
    std::string current(id);
    // With three definitions this allows four steps: three defined quests and one last entry
    // without a definition, whose next id is empty. A chain still going after that must have
    // repeated an id.
    for (std::size_t step = 0; step <= questNPCs.size(); ++step) {
        QuestData* q = GetQuestData(current);
        if (!q) {
            kv::Log::Error("The quest chain reaches '{}', which has no saved entry", current);
            return nullptr;
        }
        if (!q->isClaimed) return q;
        current = GetQuestNext(current);
        if (current.empty()) return nullptr;
    }
    kv::Log::Error("The quest chain from '{}' goes round in a loop", id);
    return nullptr;
}

QuestData* QuestManager::EntryToChange(std::string_view id, const char* operation) {
    QuestData* q = GetQuestData(id);
    if (!q) kv::Log::Error("{}: no saved entry for quest '{}'", operation, id);
    return q;
}

void QuestManager::StartQuest(std::string_view id) {
    QuestData* q = EntryToChange(id, "StartQuest");
    // A repeated talk stops here, so the start event and sound are not raised again.
    if (!q || IsStarted(*q)) return;
    q->CurrentProgress = SaturatingAdd(q->CurrentProgress, 1);
    // Listeners may add progress or claim at once; the id is kept apart from the list they change.
    const std::string questID(id);
    OnQuestStart.Invoke(questID);
    Play("questInteract");
}

void QuestManager::AddQuestProgress(std::string_view id, int val) {
    QuestData* q = EntryToChange(id, "AddQuestProgress");
    if (!q || !IsStarted(*q)) return;
    const QuestNPC* def = GetQuestNPC(id);
    if (!def) {
        kv::Log::Error("AddQuestProgress: quest '{}' has no definition", id);
        return;
    }
    // Stopping at the goal keeps a later delivery from raising the finish event again. With a goal
    // of 5, progress 4 plus 3 gives 7 and finishes; the next call returns here.
    if (q->CurrentProgress >= def->MaxProgress || q->isClaimed) return;
    q->CurrentProgress = SaturatingAdd(q->CurrentProgress, val);
    const std::string questID(id);
    // The definition is copied: a listener may change the table it points into.
    const LanguageTexts popUp = def->QuestPopUpText;
    // From the first event on, neither the entry nor the definition is read again, since listeners
    // may change both lists.
    if (q->CurrentProgress >= def->MaxProgress) OnQuestFinish.Invoke(questID);
    OnAddProgress.Invoke(questID);
    if (UIUtilityManager* ui = UIUtilityManager::Instance()) ui->PopUpTextLanguage(popUp);
}

void QuestManager::ClaimCompletedQuest(std::string_view id) {
    QuestData* q = EntryToChange(id, "ClaimCompletedQuest");
    if (!q) return;
    // Set before the event, so a listener asking for the chain's ongoing quest already gets the
    // next one.
    q->isClaimed = true;
    Play("questFinish");
    const std::string questID(id);
    OnQuestClaimed.Invoke(questID);
    // Looked up only now, because a pointer taken before the event could be stale.
    if (const QuestNPC* def = GetQuestNPC(questID)) def->CompleteAchievement();
}

const QuestNPC* QuestManager::GetQuestNPC(std::string_view id) const {
    auto it = std::ranges::find(questNPCs, id, &QuestNPC::QuestID);
    return it == questNPCs.end() ? nullptr : &*it;
}

float QuestManager::GetMaxProgress(const QuestData& data) const {
    const QuestNPC* def = GetQuestNPC(data.QuestID);
    // -1 cannot be mistaken for a goal of 0, but a caller that divides by the result must test for
    // it first.
    return def ? static_cast<float>(def->MaxProgress) : -1.0f;
}

kv::SpriteRef QuestManager::GetQuestIcon(std::string_view id) const {
    const QuestNPC* def = GetQuestNPC(id);
    return def ? def->IconQuest : nullptr;
}

const LanguageTexts* QuestManager::GetQuestPopUpText(const QuestData& data) const {
    const QuestNPC* def = GetQuestNPC(data.QuestID);
    return def ? &def->QuestPopUpText : nullptr;
}

const LanguageTexts* QuestManager::GetQuestDescriptions(std::string_view id) const {
    const QuestNPC* def = GetQuestNPC(id);
    return def ? &def->QuestDescriptions : nullptr;
}

std::string QuestManager::GetQuestNext(std::string_view id) const {
    const QuestNPC* def = GetQuestNPC(id);
    return def ? def->NextQuestID : std::string{};
}

bool QuestManager::IsHideQuestProgress(std::string_view id) const {
    const QuestNPC* def = GetQuestNPC(id);
    return def && def->hideProgress;
}

}  // namespace kav
