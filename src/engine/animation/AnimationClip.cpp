/*
 * Builds a clip key by key: a keying call finds or creates the track for its path, inserts the key
 * in time order and returns the clip, so calls chain and may come in any order. Times are not
 * checked against the clip's length.
 */
#include "engine/animation/AnimationClip.hpp"

#include <algorithm>

namespace kv {
namespace {

template <class T>
void Insert(std::vector<TrackKey<T>>& keys, float time, T value) {
    // Finds the first later key, so equal times keep insertion order: 0.5 added to 0, 0.5, 1 lands
    // at index 2.
    auto at =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const TrackKey<T>& k) { return t < k.time; });
    keys.insert(at, TrackKey<T>{time, value});
}

}  // namespace

BoneTrack& AnimationClip::Track(std::string_view path) {
    for (auto& t : tracks)
        if (t.path == path) return t;
    // May reallocate `tracks`, so references from earlier calls must not be kept across a new
    // path.
    tracks.push_back(BoneTrack{std::string(path), {}, {}, {}});
    return tracks.back();
}

const BoneTrack* AnimationClip::FindTrack(std::string_view path) const {
    for (auto& t : tracks)
        if (t.path == path) return &t;
    return nullptr;
}

AnimationClip& AnimationClip::RotationKey(std::string_view path, float time, Vector3 eulerDegrees) {
    Insert(Track(path).rotation, time, math::Euler(eulerDegrees));
    return *this;
}

AnimationClip& AnimationClip::PositionKey(std::string_view path, float time, Vector3 local) {
    Insert(Track(path).position, time, local);
    return *this;
}

AnimationClip& AnimationClip::OffsetKey(std::string_view path, float time, Vector3 fromRest) {
    BoneTrack& t = Track(path);
    // Applies to the whole track: keys PositionKey put on this path become offsets too.
    t.positionIsOffset = true;
    Insert(t.position, time, fromRest);
    return *this;
}

AnimationClip& AnimationClip::ScaleKey(std::string_view path, float time, Vector3 local) {
    Insert(Track(path).scale, time, local);
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string eventName) {
    auto at = std::upper_bound(events.begin(), events.end(), time,
                               [](float t, const AnimationEventKey& e) { return t < e.time; });
    events.insert(at, AnimationEventKey{time, std::move(eventName)});
    return *this;
}

}  // namespace kv
