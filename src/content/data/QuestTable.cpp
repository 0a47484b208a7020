/*
 * Turns the chains of the quest file into one flat list of rows, linked by quest id. LoadQuests
 * hands each chain to LoadChain, which reads its quests, links them and checks that the giver's
 * chain begins with the right id. Only when all chains are in does CheckIds compare the whole list
 * with the game's ids, since gaps and wrong order show only then. A line number is kept beside
 * each row for those late messages. Problems are reported without stopping, so rows may hold
 * fallback values.
 */
#include "content/data/QuestTable.hpp"
#include "content/data/Texts.hpp"

#include "content/quests/QuestIcons.hpp"
#include "game/quests/QuestIds.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace kav::content {

namespace {

constexpr int kMaxGoal = 1000;

using AchievementId = MobileAchievementManager::AchievementIdEnum;
// Compares with the manager's own id strings, so the file has to use exactly those. A further
// achievement needs a place in this list and in the message in LoadQuest.
std::optional<AchievementId> AchievementNamed(std::string_view name) {
    for (auto id :
         {AchievementId::FinishCh1, AchievementId::FinishCh2, AchievementId::FinishCh3, AchievementId::FinishCh4})
        if (MobileAchievementManager::IdOf(id) == name) return id;
    return std::nullopt;
}

// The key is optional: leaving it out means false and is no problem, while a value other than true
// or false is reported.
bool Flag(DataReader& r, const DataNode& map, const std::string& key) {
    const DataNode* n = r.Find(map, key);
    if (!n) return false;
    if (n->kind == DataNode::Kind::Scalar && (n->scalar == "true" || n->scalar == "false")) return n->scalar == "true";
    r.Fail(n->line, "'" + key + "' should be true or false");
    return false;
}

// Gives back a name that FindQuestIcon knows, or else the fallback. A missing icon falls back
// silently, an unknown one with a report.
std::string IconName(DataReader& r, const DataNode& map, const std::string& fallback) {
    const DataNode* n = r.Find(map, "icon");
    if (!n) return fallback;
    if (n->kind != DataNode::Kind::Scalar || !FindQuestIcon(n->scalar)) {
        r.Fail(n->line,
               "'" + (n->kind == DataNode::Kind::Scalar ? n->scalar : std::string("icon")) + "' is not a quest icon");
        return fallback;
    }
    return n->scalar;
}

QuestRow LoadQuest(DataReader& r, const DataNode& q, QuestNPCType giver, const std::string& chainIcon, kv::Color coin) {
    r.Only(q, {"id", "goal", "popup", "text", "hideProgress", "achievement", "icon"});
    QuestRow row;
    row.giver = giver;
    row.coin = coin;
    row.quest.QuestID = r.String(q, "id");
    if (const DataNode* goal = r.Require(q, "goal", DataNode::Kind::Scalar)) {
        const float v = r.NumberValue(*goal, "goal", 1, kMaxGoal);
        // A fraction is reported, then cut by the cast: 2.5 gives a goal of 2.
        if (v != std::floor(v)) r.Fail(goal->line, "'goal' should be a whole number");
        row.quest.MaxProgress = static_cast<int>(v);
    }
    row.quest.QuestPopUpText = ReadTexts(r, q, "popup");
    row.quest.QuestDescriptions = ReadTexts(r, q, "text");
    row.quest.hideProgress = Flag(r, q, "hideProgress");
    if (const DataNode* a = r.Find(q, "achievement")) {
        if (auto id = AchievementNamed(a->scalar)) {
            // The flag and the id are set together, so an unknown name leaves the quest without an
            // achievement.
            row.quest.completeMobileAchievement = true;
            row.quest.mobileAchToComplete = *id;
        } else {
            r.Fail(a->line, "'" + a->scalar + "' is not an achievement (FinishCh1 to FinishCh4)");
        }
    }
    row.icon = IconName(r, q, chainIcon);
    return row;
}

void LoadChain(DataReader& r, const DataNode& c, std::vector<QuestRow>& out, std::vector<int>& lines) {
    r.Only(c, {"giver", "icon", "coin", "quests"});
    const std::string giverName = r.String(c, "giver");
    const auto giver = QuestNPCTypeNamed(giverName);
    // Reading goes on after an unknown giver, so that problems in the chain's quests come out in
    // the same run.
    if (!giver) r.Fail(c.line, "'" + giverName + "' is not a quest giver");
    // The chain's icon serves each quest that names none of its own.
    const std::string icon = r.Require(c, "icon", DataNode::Kind::Scalar) ? IconName(r, c, "") : "";
    const kv::Color coin = r.Tone(c, "coin");
    const DataNode* quests = r.Require(c, "quests", DataNode::Kind::List);
    if (!quests) return;
    if (quests->items.empty()) r.Fail(quests->line, "a chain needs at least one quest");
    // Marks where this chain begins in the shared list, so that linking stays inside it. With 3
    // rows already there and 2 added, first is 3: row 3 gets the id of row 4, and row 4 keeps its
    // default NextQuestID. Starting from 0 would tie the last quest of one chain to the head of
    // the next.
    const std::size_t first = out.size();
    for (const DataNode& q : quests->items) {
        if (q.kind != DataNode::Kind::Map) {
            r.Fail(q.line, "a quest should be a map");
            continue;
        }
        out.push_back(LoadQuest(r, q, giver.value_or(QuestNPCType::Satpam), icon, coin));
        // Pushed together with the row, and skipped together for a bad entry, because CheckIds
        // pairs rows[i] with lines[i].
        lines.push_back(q.line);
    }
    // Each quest leads to the one after it; the last ends the chain.
    for (std::size_t i = first; i + 1 < out.size(); ++i) out[i].quest.NextQuestID = out[i + 1].quest.QuestID;
    if (giver && out.size() > first && out[first].quest.QuestID != QuestChainHead(*giver))
        r.Fail(quests->items.front().line, "the " + giverName + " chain should start with '" +
                                               std::string(QuestChainHead(*giver)) + "', not '" +
                                               out[first].quest.QuestID + "'");
}

// Every id of the game once, in the order the game declares them.
void CheckIds(DataReader& r, const DataNode& chains, const std::vector<QuestRow>& rows, const std::vector<int>& lines) {
    // Ids are noted before they are looked up, so an unknown id used twice is reported first as
    // unknown, then as a repeat.
    std::map<std::string, int> seen;
    std::size_t expected = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string& id = rows[i].quest.QuestID;
        if (!seen.emplace(id, lines[i]).second) {
            r.Fail(lines[i], "'" + id + "' is there twice");
            continue;
        }
        const auto at = std::ranges::find(QuestIds::kAll, id);
        if (at == QuestIds::kAll.end()) {
            r.Fail(lines[i], "'" + id + "' is not a quest of the game");
            continue;
        }
        const auto index = static_cast<std::size_t>(at - QuestIds::kAll.begin());
        // expected is one past the furthest position reached so far. With game ids A, B, C and
        // rows A, C, B, it goes to 1, then 3; B at position 1 is below 3 and is reported as
        // belonging before C. It is above 0 whenever this test holds, so expected - 1 is a valid
        // index.
        if (index < expected)
            r.Fail(lines[i], "'" + id + "' is out of order: it belongs before '" +
                                 std::string(QuestIds::kAll[expected - 1]) + "'");
        // The maximum keeps a misplaced quest from moving the mark back, which would hide later
        // misplaced ones.
        expected = std::max(expected, index + 1);
    }
    for (std::string_view id : QuestIds::kAll)
        if (!seen.contains(std::string(id))) r.Fail(chains.line, "quest '" + std::string(id) + "' is missing");
}

}  // namespace

void LoadQuests(DataReader& r, std::vector<QuestRow>& out) {
    auto doc = r.ParseFile();
    if (!doc) return;
    r.Only(*doc, {"chains"});
    const DataNode* chains = r.Require(*doc, "chains", DataNode::Kind::List);
    if (!chains) return;
    // Starts empty, so out has to come in empty too for the two to stay in step.
    std::vector<int> lines;
    for (const DataNode& c : chains->items) {
        if (c.kind != DataNode::Kind::Map) {
            r.Fail(c.line, "a chain should be a map");
            continue;
        }
        LoadChain(r, c, out, lines);
    }
    CheckIds(r, *chains, out, lines);
}

}  // namespace kav::content
