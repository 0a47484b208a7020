#pragma once
#include "Playtest.hpp"

#include <string>

namespace kv::playtest {

// Walks into the paint shop and buys a can of that paint at its rack, then walks out to where it
// was delivered; returns the can.
GameObject& BuyPaintCan(Playtest& t, const std::string& paintID);
// In the paint shop, looks at the group's card over the counter and clicks its buy button at the
// crosshair; the group's racks show.
void BuyPaintGroup(Playtest& t, const std::string& unlockID);
// At the counter, asks for the free can of paint: the prompt frees the mouse, which clicks its
// watch button; the commercial runs through and is closed, and a can is delivered.
void GetFreePaintCanByAd(Playtest& t);
// Walks up the east lane to the disc seller and buys that disc; returns it where it lies.
GameObject& BuyDisc(Playtest& t, const std::string& discID);
// Walks west along the pavement to the household stalls and buys the poster of that picture.
GameObject& BuyPoster(Playtest& t, const std::string& pictureID);
// From anywhere in the street back into the cafe's first room, by its door.
void WalkIntoTheCafe(Playtest& t, const std::string& step);
// Pictures for the tour: the paint shop's racks and cards, the poster stalls, the disc seller and
// the jukebox, the neighbours' walls, and the travelling seller at his mat.
void TourDecorate(Playtest& t);

}  // namespace kv::playtest
