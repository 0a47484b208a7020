// Chapter 1: its people and places in pictures, and the chapter played.
#include "Scenario.hpp"
#include "Story.hpp"
#include "content/Content.hpp"

namespace kv::playtest {

void PlayChapter1Tour(Playtest& t) {
    if (!kav::content::RegisterContent(t.runtime())) throw Playtest::Failed{"content", "the content did not load"};
    TourChapter1(t);
}

void PlayChapter1(Playtest& t) {
    if (!kav::content::RegisterContent(t.runtime())) throw Playtest::Failed{"content", "the content did not load"};
    PlayChapter1Story(t, false);
}

}  // namespace kv::playtest
