#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

// Up to 32 named layers; masks are bit sets of them. The names are scene data of the game.
struct LayerMask {
    std::uint32_t bits = 0;
    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::uint32_t b) : bits(b) {}
    static constexpr LayerMask All() { return LayerMask(0xFFFFFFFFu); }
    // A layer outside 0..31 (a name that was never defined) masks nothing.
    static constexpr LayerMask Of(int layer) { return layer >= 0 && layer < 32 ? LayerMask(1u << layer) : LayerMask(); }
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer) & 1u; }
    constexpr LayerMask operator|(LayerMask o) const { return LayerMask(bits | o.bits); }
    constexpr LayerMask operator~() const { return LayerMask(~bits); }
    friend constexpr bool operator==(LayerMask, LayerMask) = default;
};

class Layers {
public:
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kUI = 5;

    Layers();
    // Index of a named layer, or -1.
    int NameToLayer(std::string_view name) const;
    const std::string& LayerToName(int layer) const;
    void Define(int layer, std::string name);
    LayerMask GetMask(std::initializer_list<std::string_view> names) const;

private:
    std::array<std::string, 32> names_;
};

}  // namespace kv
