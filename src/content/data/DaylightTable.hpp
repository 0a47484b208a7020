#pragma once
#include "content/data/DataFile.hpp"
#include "engine/core/Math.hpp"

#include <vector>

namespace kav::content {

// The street's light at one hour of the day (data/daylight.yaml); the hours between blend.
struct DaylightHour {
    float at = 0;  // hours, 0 to 24
    kv::Color sun, ambientSky, ambientEquator, ambientGround, fog, skyTop;
};

// Reads the hours, which must rise from 0 to 24 and end as they began, so that midnight joins.
std::vector<DaylightHour> LoadDaylightTable(DataReader& r);

}  // namespace kav::content
