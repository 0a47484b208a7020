#pragma once
#include "content/data/DataFile.hpp"
#include "game/core/Language.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kav::content {

// Who speaks in a chapter's scenes; the chapter's builder knows each by its role.
enum class StorySpeaker { Mayor, Officer, JailedVendor, Vendor };

struct StoryLine {
    LanguageTexts text;
    float seconds = 0;
};

// A quest's cutscene as data/chapterN.yaml writes it: spots by name, lines in both languages.
struct StoryCutscene {
    std::string quest;
    bool finish = false;  // else it plays as the quest is taken
    StorySpeaker npc = StorySpeaker::Mayor;
    std::string at, player, done, npcDone;  // player, done and npcDone may be empty (see the file)
    std::vector<StoryLine> lines;
};

// One shot of a timeline: a camera at a spot, moving in from another, looking at a third.
struct StoryShot {
    std::string camera, from, look;
    std::optional<StorySpeaker> who;
    LanguageTexts line;  // empty when nobody speaks
    float seconds = 0;
};

struct StoryReward {
    std::string quest;
    float money = 0;
    int sp = 0, gold = 0;
};

struct StoryImage {
    LanguageTexts title, line;
    float seconds = 0;
};

struct StoryTable {
    std::vector<StoryCutscene> cutscenes;
    std::vector<StoryShot> bossFightStarts, bossFightEnds;
    std::vector<StoryReward> rewards;
    StoryImage complete, comingSoon;

    const StoryCutscene* Find(std::string_view quest, bool finish) const;
};

// How long a line stays when the file gives no time: long enough to read it twice.
float ReadingSeconds(const LanguageTexts& text);

// Reads a chapter's table; spot names must be the map's and quest ids those of `questIds`.
StoryTable LoadStoryTable(DataReader& r, const std::vector<std::string>& questIds);

}  // namespace kav::content
