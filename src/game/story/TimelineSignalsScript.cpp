#include "game/story/TimelineSignalsScript.hpp"

#include "game/story/ChapterScript.hpp"

namespace kav {

// Each chapter's table holds only its own signal names, so every chapter may hear every signal.
void TimelineSignalsScript::OnAnimationEvent(std::string_view name) {
    for (int n = 1; n <= 4; ++n)
        if (ChapterScript* chapter = ChapterNumber(n)) chapter->OnTimelineSignal(name);
}

}  // namespace kav
