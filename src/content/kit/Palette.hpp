#pragma once
#include "engine/core/Math.hpp"

#include <optional>
#include <span>
#include <string_view>

namespace kav::content {

// The town's one palette. Plaster is pastel, roofs terracotta, the street warm grey; saturated
// accents are kept for what the player can use.
enum class Tone {
    // roofs and brick
    Terracotta,
    TerracottaDark,
    TerracottaLight,
    Brick,
    // plaster
    Mint,
    Apricot,
    Sky,
    Cream,
    Lilac,
    Lemon,
    PlasterWhite,
    // street
    Asphalt,
    AsphaltDark,
    Kerb,
    Pavement,
    PavementDark,
    RoadPaint,
    Gutter,
    // nature
    LeafGreen,
    PaddyGreen,
    TrunkBrown,
    Soil,
    Volcano,
    VolcanoSnow,
    Water,
    // wood, metal and plastic
    Wood,
    WoodDark,
    Steel,
    SteelDark,
    Charcoal,
    TileLight,
    TileDark,
    // people
    Skin,
    HairBlack,
    Denim,
    // accents
    AccentRed,
    AccentBlue,
    AccentYellow,
    AccentOrange,
    AccentTeal,
    ScreenGlow,
    LampWarm,
    WindowGlow,
    Gold,
};

struct Swatch {
    std::string_view name;
    kv::Color color;
};

// Every tone in declaration order, with its name as data files write it.
std::span<const Swatch> PaletteSwatches();
kv::Color Paint(Tone t);
std::optional<Tone> FindTone(std::string_view name);

// A colour made lighter (positive) or darker (negative) by a fraction.
kv::Color Shade(kv::Color c, float amount);
inline kv::Color Paint(Tone t, float shade) { return Shade(Paint(t), shade); }

}  // namespace kav::content
