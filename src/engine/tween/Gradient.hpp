#pragma once
#include "engine/core/Math.hpp"

#include <vector>

namespace kv {

// Colour over a 0..1 span, from colour keys and separate alpha keys, blended linearly, as
// particles fade over their lifetime and UI fills change with a value.
class Gradient {
public:
    struct ColorKey {
        float time;
        Color color;
    };
    struct AlphaKey {
        float time;
        float alpha;
    };

    Gradient() = default;
    Gradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas);
    // A gradient from one colour to another, alpha included.
    static Gradient Between(Color from, Color to);

    Color Evaluate(float t) const;
    const std::vector<ColorKey>& colorKeys() const { return colors_; }
    const std::vector<AlphaKey>& alphaKeys() const { return alphas_; }

private:
    std::vector<ColorKey> colors_;
    std::vector<AlphaKey> alphas_;
};

}  // namespace kv
