#pragma once
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "game/npc/MaterialSlots.hpp"

#include <vector>

namespace kav {

// Dresses an NPC in one drawn set of colours that go together: the set's colours go to the
// slots in order, and surplus slots or colours are left alone.
class MeshColorRandomizerPaketan final : public kv::Component, public MeshSlots {
public:
    struct ColorPaket {
        std::vector<kv::Color> colors;
    };
    std::vector<ColorPaket> paketColors;
    std::vector<kv::Color> colorsToApply;  // the drawn set

    void SetColors();

    void Start() override { SetColors(); }
};

}  // namespace kav
