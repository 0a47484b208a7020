/*
 * Samples position and rotation tracks at a given time. FindWindow either settles on a single
 * key's value or gathers the four keys around the time, and Hermite then interpolates between the
 * middle two, using the outer two for the slopes. Both steps must wrap the time in the same way,
 * or the curve would be read outside its segment.
 */
#include "engine/animation/Keys.hpp"

#include <algorithm>
#include <cmath>

namespace kv {
namespace {

// Four neighbouring keys around time, as (time, value) with looping offsets applied.
template <class T>
struct Window {
    float t[4];
    T v[4];
};

template <class T>
bool FindWindow(const std::vector<TrackKey<T>>& keys, float time, float length, bool loop, Window<T>& w, T& single) {
    int n = static_cast<int>(keys.size());
    // The closing key sits where the first key of the next lap falls. Left in, it would make a
    // segment of zero length at the seam.
    if (loop && n > 1 && length > 0 && keys.back().time >= length - 1e-5f) --n;
    // The caller has ruled out an empty list, so front() is valid here. Outside a non-looping
    // track's range the end value holds.
    if (n == 1 || (!loop && time <= keys.front().time)) {
        single = keys.front().value;
        return false;
    }
    if (!loop && time >= keys[std::size_t(n - 1)].time) {
        single = keys[std::size_t(n - 1)].value;
        return false;
    }
    auto key = [&](int i) {
        // Periodic index for loops, clamped otherwise.
        if (!loop) {
            int c = std::clamp(i, 0, n - 1);
            return TrackKey<T>{keys[std::size_t(c)].time, keys[std::size_t(c)].value};
        }
        // Division rounded down, for negative indices too. With n = 2, i = -1 gives wraps = -1 and
        // c = 1, so the last key appears one length earlier.
        int wraps = i >= 0 ? i / n : -((-i + n - 1) / n);
        int c = i - wraps * n;
        return TrackKey<T>{keys[std::size_t(c)].time + float(wraps) * length, keys[std::size_t(c)].value};
    };
    if (loop) time = math::Repeat(time, length);
    // Segment [i, i+1] holding time; in a loop it may start at the last key of the previous lap.
    int i = -1;
    for (int j = 0; j < n; ++j)
        if (keys[std::size_t(j)].time <= time) i = j;
    // Leaves room for key i + 1, so that the middle pair is always a real segment.
    if (!loop) i = std::clamp(i, 0, n - 2);
    for (int k = 0; k < 4; ++k) {
        TrackKey<T> kk = key(i - 1 + k);
        w.t[k] = kk.time;
        w.v[k] = kk.value;
    }
    return true;
}

template <class V>
V Hermite(const float (&t)[4], const V (&v)[4], float time) {
    float span = t[2] - t[1];
    // Two keys at the same time act as a step to the later value, which also avoids dividing by
    // zero.
    if (span <= 0) return v[2];
    float s = std::clamp((time - t[1]) / span, 0.0f, 1.0f);
    // Slope between the keys on either side, per second. At a clamped end the outer key repeats
    // its neighbour, so this becomes the slope of the segment itself.
    auto slope = [&](int a, int b) {
        float dt = t[b] - t[a];
        return dt > 0 ? (v[b] - v[a]) / dt : v[b] * 0.0f;
    };
    // Multiplied by the span because the cubic runs over s from 0 to 1, not over seconds.
    V m1 = slope(0, 2) * span, m2 = slope(1, 3) * span;
    float s2 = s * s, s3 = s2 * s;
    return v[1] * (2 * s3 - 3 * s2 + 1) + m1 * (s3 - 2 * s2 + s) + v[2] * (-2 * s3 + 3 * s2) + m2 * (s3 - s2);
}

float LapTime(float time, float length, bool loop) { return loop && length > 0 ? math::Repeat(time, length) : time; }

}  // namespace

Vector3 SampleKeys(const std::vector<TrackKey<Vector3>>& keys, float time, float length, bool loop) {
    if (keys.empty()) return {0, 0, 0};
    Window<Vector3> w;
    Vector3 single;
    if (!FindWindow(keys, time, length, loop, w, single)) return single;
    return Hermite(w.t, w.v, LapTime(time, length, loop));
}

Quaternion SampleKeys(const std::vector<TrackKey<Quaternion>>& keys, float time, float length, bool loop) {
    if (keys.empty()) return math::Identity();
    Window<Quaternion> w;
    Quaternion single;
    if (!FindWindow(keys, time, length, loop, w, single)) return single;
    // Each neighbour on the same side of the sphere as the segment's start, then a cubic in 4D.
    Vector4 v[4];
    for (int k = 0; k < 4; ++k) {
        Quaternion q = w.v[k];
        // q and -q are the same rotation, but mixing signs would send the curve the long way
        // round.
        if (glm::dot(q, w.v[1]) < 0) q = -q;
        v[k] = {q.x, q.y, q.z, q.w};
    }
    Vector4 r = Hermite(w.t, v, LapTime(time, length, loop));
    // The cubic leaves the unit sphere between keys, so its result is scaled back to a valid
    // rotation.
    return glm::normalize(Quaternion(r.w, r.x, r.y, r.z));
}

}  // namespace kv
