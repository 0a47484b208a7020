#pragma once
#include "engine/scene/Runtime.hpp"

namespace kv::bench {

// A heavy kampung street for measuring frames: houses, trees, stools, scooters, lamps, glass,
// smoke and a HUD, about 60,000 triangles in a few hundred objects.
struct StreetScene {
    int triangles = 0;
    int objects = 0;
};

StreetScene BuildStreet(Runtime& rt);
// Day (0) or night (1): sky, ambient, sun and the glow of windows.
void SetTimeOfDay(Runtime& rt, float night);
// What moves each frame: scooters ride, smoke rises, the HUD is handed over again.
void AnimateStreet(Runtime& rt, float t);

}  // namespace kv::bench
