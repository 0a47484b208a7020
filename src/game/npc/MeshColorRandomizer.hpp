#pragma once
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Routine.hpp"
#include "game/npc/MaterialSlots.hpp"

#include <vector>

namespace kav {

enum class ColorType : int { Skin = 0, Hair = 1, Custom = 2 };

// Gives an NPC a colour once, when it starts: a skin or hair colour from the cafe's palettes, or
// one of its own list. Outside the cafe skin and hair keep the colour set here.
class MeshColorRandomizer final : public kv::Component, public MeshSlots {
public:
    ColorType type = ColorType::Custom;
    std::vector<kv::Color> customColors;

    const kv::Color& ColorToApply() const { return _colorToApply; }
    void SetColorToApply(const kv::Color& c) { _colorToApply = c; }
    // Draws anew and paints the slots.
    void SetColor();

    void Start() override { SetColor(); }

private:
    kv::Color _colorToApply{1, 1, 1, 1};
};

// Takes the colour of the first active randomizer of its list (a hair style shown among
// several), once they have drawn.
class MeshColorFollower final : public kv::Component, public MeshSlots {
public:
    std::vector<kv::Ref<MeshColorRandomizer>> colorRandomizers;

    void Start() override { StartRoutine(Follow()); }

private:
    kv::Routine Follow();
};

}  // namespace kav
