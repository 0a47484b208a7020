/*
 * Builds and samples curves over keys held in ascending time. The constructor sorts and AddKey
 * inserts in place, and Evaluate relies on that order for its end checks and binary search.
 * SmoothTangents replaces all slopes from the current neighbours, so a key added later leaves them
 * as they were.
 */
#include "engine/tween/AnimationCurve.hpp"

#include <algorithm>

namespace kv {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // The chord's slope at both keys reduces the cubic to a straight line; equal times give 0
    // instead of dividing by zero.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The checks above leave time strictly between the end keys, so hi - 1 and hi both exist.
    auto hi = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *hi;
    const Keyframe& a = *(hi - 1);
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    // Cubic Hermite between the two keys, tangents scaled to the span.
    float s = (time - a.time) / span;
    float s2 = s * s, s3 = s2 * s;
    // With flat tangents from 0 to 1, s = 0.25 gives h01 = -0.03125 + 0.1875 = 0.15625.
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

int AnimationCurve::AddKey(Keyframe key) {
    auto at =
        std::upper_bound(keys_.begin(), keys_.end(), key.time, [](float t, const Keyframe& k) { return t < k.time; });
    return static_cast<int>(keys_.insert(at, key) - keys_.begin());
}

void AnimationCurve::SmoothTangents() {
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        // An end key stands in for its missing neighbour, giving a one-sided slope; a lone key
        // gets dt 0 and slope 0.
        const Keyframe& prev = keys_[i > 0 ? i - 1 : i];
        const Keyframe& next = keys_[i + 1 < keys_.size() ? i + 1 : i];
        float dt = next.time - prev.time;
        float slope = dt > 0 ? (next.value - prev.value) / dt : 0.0f;
        keys_[i].inTangent = keys_[i].outTangent = slope;
    }
}

}  // namespace kv
