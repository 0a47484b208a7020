/*
 * Builds cutscene tracks in memory and works out how long they run. The builder calls return the
 * track, so they can be chained, and pose keys and signals are kept sorted by time as they are
 * inserted. The length queries rely on that order.
 */
#include "engine/animation/TimelineAsset.hpp"

#include <algorithm>

namespace kv {

TimelineTrack& TimelineTrack::Clip(float start, float end, std::string camera) {
    clips.push_back({start, end, std::move(camera)});
    return *this;
}

TimelineTrack& TimelineTrack::Pose(float time, Vector3 position, Vector3 eulerDegrees) {
    // Positions and rotations share one index, so the slot is found once and turned into a number
    // before the insert invalidates the iterator. A key at an equal time lands after those already
    // there.
    auto at = std::upper_bound(positions.begin(), positions.end(), time,
                               [](float t, const TrackKey<Vector3>& k) { return t < k.time; });
    std::size_t i = static_cast<std::size_t>(at - positions.begin());
    positions.insert(at, {time, position});
    rotations.insert(rotations.begin() + static_cast<std::ptrdiff_t>(i), {time, math::Euler(eulerDegrees)});
    return *this;
}

TimelineTrack& TimelineTrack::Signal(float time, std::string signalName) {
    auto at = std::upper_bound(signals.begin(), signals.end(), time,
                               [](float t, const TimelineSignal& s) { return t < s.time; });
    signals.insert(at, {time, std::move(signalName)});
    return *this;
}

float TimelineTrack::end() const {
    // Clips stay in call order, so they are all scanned, while the sorted lists need just their
    // last entry.
    float e = 0;
    for (auto& c : clips) e = std::max(e, c.end);
    if (!positions.empty()) e = std::max(e, positions.back().time);
    if (!signals.empty()) e = std::max(e, signals.back().time);
    return e;
}

// The returned reference lasts until the next AddTrack, which may move the vector's storage.
TimelineTrack& TimelineAsset::AddTrack(TrackKind kind, std::string trackName) {
    tracks.push_back(TimelineTrack{});
    tracks.back().kind = kind;
    tracks.back().name = std::move(trackName);
    return tracks.back();
}

float TimelineAsset::duration() const {
    if (fixedDuration > 0) return fixedDuration;
    float d = 0;
    for (auto& t : tracks) d = std::max(d, t.end());
    return d;
}

}  // namespace kv
