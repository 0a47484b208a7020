#pragma once
#include <cstdint>

namespace kv {

// The one seeded generator of a Runtime. Integer draws exclude the maximum, float draws include
// both ends. The mapping is our own so that a seed replays the same game on every library.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint64_t NextU64();
    int Range(int minInclusive, int maxExclusive);
    float Range(float minInclusive, float maxInclusive);
    float Value();  // [0, 1]
    bool Chance(float probability01) { return Value() < probability01; }

private:
    std::uint64_t s_[4]{};
};

}  // namespace kv
