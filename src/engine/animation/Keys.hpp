#pragma once
#include "engine/core/Math.hpp"

#include <vector>

namespace kv {

// One keyed value of a clip's or a timeline's track.
template <class T>
struct TrackKey {
    float time = 0;
    T value{};
};

// Smooth sampling of keyed values: cubic Hermite pieces whose slopes come from the neighbouring
// keys, so motion eases through each key instead of turning a corner. A looping track wraps its
// last key round to its first; a key at the loop's length repeats the first and is skipped.
Vector3 SampleKeys(const std::vector<TrackKey<Vector3>>& keys, float time, float length, bool loop);
Quaternion SampleKeys(const std::vector<TrackKey<Quaternion>>& keys, float time, float length, bool loop);

}  // namespace kv
