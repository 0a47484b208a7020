/*
 * Reads a chapter's cutscenes, boss fight timelines, rewards and images into one StoryTable.
 * LoadStoryTable walks the sections in turn and leaves each entry to a small reader, which checks
 * names against the known speakers, the map's spots and the quest ids passed in. Bad values are
 * reported and replaced by a fallback, and the entry is mostly kept, so the table is fit for use
 * only if the reader has no problems. Afterwards StoryTable::Find looks up a cutscene by quest and
 * moment.
 */
#include "content/data/StoryTable.hpp"
#include "content/data/Texts.hpp"

#include "content/places/Spots.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace kav::content {

namespace {

// The names the file may use, matched by exact case. The message in Speaker spells them out again,
// so a new one has to go in both.
constexpr std::array<std::pair<const char*, StorySpeaker>, 4> kSpeakers{{{"Mayor", StorySpeaker::Mayor},
                                                                         {"Officer", StorySpeaker::Officer},
                                                                         {"JailedVendor", StorySpeaker::JailedVendor},
                                                                         {"Vendor", StorySpeaker::Vendor}}};

// Falls back to Mayor, so the result alone can't tell a bad name from the real Mayor.
StorySpeaker Speaker(DataReader& r, const DataNode& map, const std::string& key) {
    const DataNode* n = r.Require(map, key, DataNode::Kind::Scalar);
    if (!n) return StorySpeaker::Mayor;
    for (const auto& [name, who] : kSpeakers)
        if (n->scalar == name) return who;
    r.Fail(n->line, "'" + n->scalar + "' is not one of the chapter's people (Mayor, Officer, JailedVendor, Vendor)");
    return StorySpeaker::Mayor;
}

// A spot of the map by name; empty when the key is absent and not required.
std::string SpotName(DataReader& r, const DataNode& map, const std::string& key, bool required) {
    const DataNode* n = required ? r.Require(map, key, DataNode::Kind::Scalar) : r.Find(map, key);
    if (!n) return {};
    if (n->kind != DataNode::Kind::Scalar || !FindStreetSpot(n->scalar)) {
        r.Fail(n->line, "'" + n->scalar + "' is not a spot of the map");
        return {};
    }
    return n->scalar;
}

// An unknown id is reported but still returned, which lets later messages, such as the one for a
// repeated cutscene, name it.
std::string QuestId(DataReader& r, const DataNode& map, const std::vector<std::string>& questIds) {
    const DataNode* n = r.Require(map, "quest", DataNode::Kind::Scalar);
    if (!n) return {};
    if (std::find(questIds.begin(), questIds.end(), n->scalar) == questIds.end())
        r.Fail(n->line, "'" + n->scalar + "' is not a quest of the quest book");
    return n->scalar;
}

StoryLine Line(DataReader& r, const DataNode& n) {
    StoryLine line;
    if (n.kind != DataNode::Kind::List || (n.items.size() != 2 && n.items.size() != 3)) {
        r.Fail(n.line, "a line should be [English, Indonesian] or [English, Indonesian, seconds]");
        return line;
    }
    // Makes both slots before the loop assigns by index; a missing text then stays an empty string
    // in its own language's place.
    line.text.resize(2);
    for (std::size_t i = 0; i < 2; ++i) {
        if (n.items[i].kind != DataNode::Kind::Scalar || n.items[i].scalar.empty())
            r.Fail(n.items[i].line, std::string("a line has no ") + (i == 0 ? "English" : "Indonesian") + " text");
        else
            line.text[i] = n.items[i].scalar;
    }
    // Comes after the texts are filled, since ReadingSeconds measures them when the file gives no
    // time.
    line.seconds =
        n.items.size() == 3 ? r.NumberValue(n.items[2], "a line's seconds", 0.5f, 30) : ReadingSeconds(line.text);
    return line;
}

StoryCutscene Cutscene(DataReader& r, const DataNode& c, const std::vector<std::string>& questIds) {
    r.Only(c, {"quest", "when", "npc", "at", "player", "done", "npcDone", "lines"});
    StoryCutscene out;
    out.quest = QuestId(r, c, questIds);
    const std::string when = r.String(c, "when");
    if (when != "start" && when != "finish") r.Fail(c.line, "'when' should be start or finish");
    // Anything but finish, a wrong word included, counts as the start.
    out.finish = when == "finish";
    out.npc = Speaker(r, c, "npc");
    // Only this spot is required; the three after it come back empty when the file leaves them
    // out.
    out.at = SpotName(r, c, "at", true);
    out.player = SpotName(r, c, "player", false);
    out.done = SpotName(r, c, "done", false);
    out.npcDone = SpotName(r, c, "npcDone", false);
    if (const DataNode* lines = r.Require(c, "lines", DataNode::Kind::List)) {
        if (lines->items.empty()) r.Fail(lines->line, "a cutscene needs at least one line");
        for (const DataNode& l : lines->items) out.lines.push_back(Line(r, l));
    }
    return out;
}

std::vector<StoryShot> Shots(DataReader& r, const DataNode& timelines, const std::string& key) {
    std::vector<StoryShot> out;
    const DataNode* list = r.Require(timelines, key, DataNode::Kind::List);
    if (!list) return out;
    for (const DataNode& s : list->items) {
        r.Only(s, {"camera", "from", "look", "who", "line", "seconds"});
        StoryShot shot;
        shot.camera = SpotName(r, s, "camera", true);
        shot.from = SpotName(r, s, "from", false);
        shot.look = SpotName(r, s, "look", true);
        // Asked for only when present, because Speaker requires its key and would otherwise give a
        // silent shot a speaker.
        if (r.Find(s, "who")) shot.who = Speaker(r, s, "who");
        if (r.Find(s, "line")) shot.line = ReadTexts(r, s, "line");
        // Both sides are true or false together when the shot has both or neither. A line that
        // failed to read still holds two empty strings, so it counts as present and isn't reported
        // a second time here.
        if (shot.who.has_value() != !shot.line.empty())
            r.Fail(s.line, "a shot's line needs its speaker, and a speaker a line");
        shot.seconds = r.Number(s, "seconds", 0.5f, 30);
        out.push_back(std::move(shot));
    }
    // Tests the shots read, so an empty list is reported here, while a missing one has already
    // returned above.
    if (out.empty()) r.Fail(list->line, "a timeline needs at least one shot");
    return out;
}

StoryImage Image(DataReader& r, const DataNode& images, const std::string& key) {
    StoryImage out;
    const DataNode* n = r.Require(images, key, DataNode::Kind::Map);
    if (!n) return out;
    r.Only(*n, {"title", "line", "seconds"});
    out.title = ReadTexts(r, *n, "title");
    out.line = ReadTexts(r, *n, "line");
    out.seconds = r.Number(*n, "seconds", 1, 30);
    return out;
}

}  // namespace

// Gives the first match, or null when the quest has no scene for that moment. The pointer leads
// into cutscenes, so adding to that vector may leave it dangling.
const StoryCutscene* StoryTable::Find(std::string_view quest, bool finish) const {
    for (const StoryCutscene& c : cutscenes)
        if (c.quest == quest && c.finish == finish) return &c;
    return nullptr;
}

// The longest text sets the time, so it suits either language: at 40 bytes it is 1.2 + 0.06 * 40 =
// 3.6 seconds. size() counts bytes, so an accented letter in UTF-8 weighs more than a plain one.
// Empty texts still get 1.2 seconds.
float ReadingSeconds(const LanguageTexts& text) {
    std::size_t longest = 0;
    for (const std::string& t : text) longest = std::max(longest, t.size());
    return 1.2f + 0.06f * float(longest);
}

StoryTable LoadStoryTable(DataReader& r, const std::vector<std::string>& questIds) {
    StoryTable out;
    auto doc = r.ParseFile();
    if (!doc) return out;
    r.Only(*doc, {"cutscenes", "timelines", "rewards", "images"});
    if (const DataNode* list = r.Require(*doc, "cutscenes", DataNode::Kind::List))
        for (const DataNode& c : list->items) {
            StoryCutscene cutscene = Cutscene(r, c, questIds);
            // Has to run before the push, or the cutscene would find itself. A quest may have one
            // scene at its start and one at its finish; a second for the same moment is reported
            // and kept, but Find goes on giving the first.
            if (out.Find(cutscene.quest, cutscene.finish))
                r.Fail(c.line, "'" + cutscene.quest + "' has this cutscene twice");
            out.cutscenes.push_back(std::move(cutscene));
        }
    if (const DataNode* timelines = r.Require(*doc, "timelines", DataNode::Kind::Map)) {
        r.Only(*timelines, {"bossFightStarts", "bossFightEnds"});
        out.bossFightStarts = Shots(r, *timelines, "bossFightStarts");
        out.bossFightEnds = Shots(r, *timelines, "bossFightEnds");
    }
    if (const DataNode* list = r.Require(*doc, "rewards", DataNode::Kind::List))
        for (const DataNode& n : list->items) {
            r.Only(n, {"quest", "money", "sp", "gold"});
            StoryReward reward;
            reward.quest = QuestId(r, n, questIds);
            // Each amount is optional and stays 0 when left out.
            if (r.Find(n, "money")) reward.money = r.Number(n, "money", 0, 1e10f);
            if (r.Find(n, "sp")) reward.sp = int(r.Number(n, "sp", 0, 1e6f));
            if (r.Find(n, "gold")) reward.gold = int(r.Number(n, "gold", 0, 1e6f));
            // Looks at the amounts after the cast to int, so a reward of only 0.5 sp has become 0
            // and counts as paying nothing.
            if (reward.money <= 0 && reward.sp <= 0 && reward.gold <= 0)
                r.Fail(n.line, "a reward should pay something");
            out.rewards.push_back(std::move(reward));
        }
    if (const DataNode* images = r.Require(*doc, "images", DataNode::Kind::Map)) {
        r.Only(*images, {"complete", "comingSoon"});
        out.complete = Image(r, *images, "complete");
        out.comingSoon = Image(r, *images, "comingSoon");
    }
    return out;
}

}  // namespace kav::content
