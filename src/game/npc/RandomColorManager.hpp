#pragma once
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

#include <vector>

namespace kav {

// The skin and hair palettes that the NPCs' look randomizers draw from.
class RandomColorManager final : public kv::Component {
public:
    std::vector<kv::Color> skinColors, hairColors;

    kv::Color GetRandomSkinColor() const;  // opaque white when the palette is empty
    kv::Color GetRandomHairColor() const;
};

}  // namespace kav
