#pragma once
#include <string>
#include <vector>

namespace kav {

class ChapterScript;

// The rules a chapter's configured data must keep for its story to hold, checked: a reward paid
// only after a finishing cutscene (a quit in between loses it), a starting record for a quest that
// finishes at its start, a multi-NPC starting record that gives no NPC its talk back, a record whose
// NPC cannot speak or a line without a speaker. One line per fault; none when all is well.
std::vector<std::string> StoryDataFaults(const ChapterScript& chapter);

}  // namespace kav
