#pragma once
#include "Playtest.hpp"

namespace kv::playtest {

// Chapter 1's people and places, pictured by day and by night from a camera of its own: the mayor
// by his office, the officer at the post, the meatball seller at his cart and in the cell, the
// rival's door in its four stages, the neighbours' boarded door, the stolen goods where they may
// lie, the wares the quests send the player for, and the mayor's arena.
void TourChapter1(Playtest& t);

}  // namespace kv::playtest

namespace kv::playtest {

// Chapter 1 played from a prepared save with a full wallet, from the first talk with the mayor on;
// `readLines` waits for every cutscene line, else each line is skipped with the interact key.
// Each cutscene is pictured at its first line, the speaker and his bubble in view.
void PlayChapter1Story(Playtest& t, bool readLines);

}  // namespace kv::playtest
