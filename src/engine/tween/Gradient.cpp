/*
 * Samples colour and alpha as two independent key lists, so their keys need not share times or
 * counts. The constructor sorts both lists, which Sample needs for its end checks and binary
 * search.
 */
#include "engine/tween/Gradient.hpp"

#include <algorithm>

namespace kv {
namespace {

template <class K, class V, class Get>
V Sample(const std::vector<K>& keys, float t, V fallback, Get get) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    // The upper bound is the first key later than t, so keys sharing a time make a hard step and
    // the last of them applies at that time.
    auto hi = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const K& k) { return x < k.time; });
    const K& a = *(hi - 1);
    const K& b = *hi;
    float span = b.time - a.time;
    float f = span > 0 ? (t - a.time) / span : 1.0f;
    return get(a) * (1 - f) + get(b) * f;
}

}  // namespace

Gradient::Gradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas)
    : colors_(std::move(colors)), alphas_(std::move(alphas)) {
    std::stable_sort(colors_.begin(), colors_.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(alphas_.begin(), alphas_.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

Gradient Gradient::Between(Color from, Color to) { return Gradient({{0, from}, {1, to}}, {{0, from.a}, {1, to.a}}); }

Color Gradient::Evaluate(float t) const {
    // Without colour keys the result is white, and without alpha keys opaque. The alpha inside a
    // colour key is ignored here; Between therefore copies it into alpha keys.
    Vector3 rgb = Sample(colors_, t, Vector3{1, 1, 1}, [](const ColorKey& k) {
        return Vector3{k.color.r, k.color.g, k.color.b};
    });
    float a = Sample(alphas_, t, 1.0f, [](const AlphaKey& k) { return k.alpha; });
    return {rgb.x, rgb.y, rgb.z, a};
}

}  // namespace kv
