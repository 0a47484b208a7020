// Chapter 1: its people and places in pictures.
#include "Scenario.hpp"
#include "Story.hpp"
#include "content/Content.hpp"

namespace kv::playtest {

void PlayChapter1Tour(Playtest& t) {
    if (!kav::content::RegisterContent(t.runtime())) throw Playtest::Failed{"content", "the content did not load"};
    TourChapter1(t);
}

}  // namespace kv::playtest
