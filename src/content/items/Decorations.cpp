#include "content/items/ItemModels.hpp"
#include "content/kit/KitNames.hpp"
#include "content/kit/Palette.hpp"

#include <array>

namespace kav::content {

namespace {

// ---- table things ----

void NoodleCup(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    const std::array cup{Vector2{0.035f, 0}, Vector2{0.05f, 0.1f}};
    b.Lathe(cup, Paint(Tone::PlasterWhite), 12);
    b.Cylinder({0, 0.04f, 0}, 0.043f, 0.03f, Paint(Tone::AccentRed), 12);
    b.Cylinder({0, 0.1f, 0}, 0.051f, 0.006f, Paint(Tone::AccentYellow), 12);
    b.Box({0, 0.065f, -0.045f}, {0.03f, 0.02f, 0.004f}, Paint(Tone::AccentYellow));
    m.boxes = {{{0, 0.053f, 0}, {0.1f, 0.106f, 0.1f}}};
    m.mass = 0.15f;
}

}  // namespace

std::vector<NamedModel> DecorationModels() { return {{"NoodleCup", NoodleCup}}; }

}  // namespace kav::content
