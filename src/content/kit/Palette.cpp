/*
 * Keeps the colours in one constant table whose index is the numeric value of Tone. Paint reads it
 * by index, FindTone searches it by name to get back to the tone, and Shade derives lighter and
 * darker variants from any colour.
 */
#include "content/kit/Palette.hpp"

#include <array>

namespace kav::content {
namespace {

using kv::Color;

// The order must be that of the Tone enum, since a position here is the tone's value. Swapping two
// rows still compiles but exchanges their colours.
constexpr std::array kSwatches{
    Swatch{"Terracotta", Color::Hex(0xC0603A)},
    Swatch{"TerracottaDark", Color::Hex(0x8E4128)},
    Swatch{"TerracottaLight", Color::Hex(0xD9825A)},
    Swatch{"Brick", Color::Hex(0xA5523C)},
    Swatch{"Mint", Color::Hex(0xA8DCC4)},
    Swatch{"Apricot", Color::Hex(0xF5C49C)},
    Swatch{"Sky", Color::Hex(0xA9CFEA)},
    Swatch{"Cream", Color::Hex(0xF3E6C8)},
    Swatch{"Lilac", Color::Hex(0xCDB8E0)},
    Swatch{"Lemon", Color::Hex(0xF2E6A0)},
    Swatch{"PlasterWhite", Color::Hex(0xF4F0E8)},
    Swatch{"Asphalt", Color::Hex(0x6F6A66)},
    Swatch{"AsphaltDark", Color::Hex(0x56524F)},
    Swatch{"Kerb", Color::Hex(0xB9B2A6)},
    Swatch{"Pavement", Color::Hex(0xC9BBA4)},
    Swatch{"PavementDark", Color::Hex(0xA99A84)},
    Swatch{"RoadPaint", Color::Hex(0xF1EEDF)},
    Swatch{"Gutter", Color::Hex(0x5E5A50)},
    Swatch{"LeafGreen", Color::Hex(0x4E9A45)},
    Swatch{"PaddyGreen", Color::Hex(0x8CC250)},
    Swatch{"TrunkBrown", Color::Hex(0x8A6A48)},
    Swatch{"Soil", Color::Hex(0x8B6B4E)},
    Swatch{"Volcano", Color::Hex(0x6F7A8C)},
    Swatch{"VolcanoSnow", Color::Hex(0xE4E8EE)},
    Swatch{"Water", Color::Hex(0x7FB8C8)},
    Swatch{"Wood", Color::Hex(0xB07D4F)},
    Swatch{"WoodDark", Color::Hex(0x7A5234)},
    Swatch{"Steel", Color::Hex(0xA6AAB0)},
    Swatch{"SteelDark", Color::Hex(0x5C6068)},
    Swatch{"Charcoal", Color::Hex(0x33343A)},
    Swatch{"TileLight", Color::Hex(0xEDE3D0)},
    Swatch{"TileDark", Color::Hex(0xC9B89A)},
    Swatch{"Skin", Color::Hex(0xC8906A)},
    Swatch{"HairBlack", Color::Hex(0x2A2222)},
    Swatch{"Denim", Color::Hex(0x4A6A9A)},
    Swatch{"AccentRed", Color::Hex(0xE0413A)},
    Swatch{"AccentBlue", Color::Hex(0x2F7FE0)},
    Swatch{"AccentYellow", Color::Hex(0xF7C531)},
    Swatch{"AccentOrange", Color::Hex(0xF08A2E)},
    Swatch{"AccentTeal", Color::Hex(0x1FB5A5)},
    Swatch{"ScreenGlow", Color::Hex(0x8FD3FF)},
    Swatch{"LampWarm", Color::Hex(0xFFD89A)},
    Swatch{"WindowGlow", Color::Hex(0xFFC878)},
    Swatch{"Gold", Color::Hex(0xE8B830)},
};
// Gold has to stay the last tone, because the expected count is taken from it. Adding a tone
// before it without a swatch stops the build here.
static_assert(kSwatches.size() == static_cast<std::size_t>(Tone::Gold) + 1, "one swatch per tone");

}  // namespace

// The span views static storage, so it stays valid for the whole run.
std::span<const Swatch> PaletteSwatches() { return kSwatches; }

// There is no range check: t must be a declared tone.
kv::Color Paint(Tone t) { return kSwatches[static_cast<std::size_t>(t)].color; }

// The match is exact, including case: "Kerb" is found, while "kerb" gives nullopt.
std::optional<Tone> FindTone(std::string_view name) {
    for (std::size_t i = 0; i < kSwatches.size(); ++i)
        if (kSwatches[i].name == name) return static_cast<Tone>(i);
    return std::nullopt;
}

// The sign picks white or black and the size is the fraction of the way there. At -0.35 a channel
// of 0.8 becomes 0.52; at 0 the colour is unchanged.
kv::Color Shade(kv::Color c, float amount) {
    const kv::Color target = amount >= 0 ? kv::Color::White() : kv::Color::Black();
    kv::Color out = kv::Lerp(c, target, std::fabs(amount));
    // Only the colour is meant to shift, so the opacity is put back after the blend.
    out.a = c.a;
    return out;
}

}  // namespace kav::content
