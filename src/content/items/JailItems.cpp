// What the cell gives: the toilet handed over on the first night inside.
#include "content/items/ItemModels.hpp"
#include "content/kit/KitNames.hpp"

#include "content/kit/Palette.hpp"

#include <array>

namespace kav::content {

namespace {

// A white sitting toilet: pedestal, bowl with its seat and lid up, and the cistern behind.
void Toilet(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    const Color china = Paint(Tone::PlasterWhite), shade = Paint(Tone::PlasterWhite, -0.12f);
    const std::array pedestal{Vector2{0.13f, 0}, Vector2{0.11f, 0.06f}, Vector2{0.09f, 0.2f}, Vector2{0.12f, 0.3f}};
    b.PushTransform({0, 0, -0.04f}, {0, 0, 0}, {1, 1, 1.25f});
    b.Lathe(pedestal, china, 14);
    const std::array bowl{Vector2{0.12f, 0.3f}, Vector2{0.19f, 0.36f}, Vector2{0.19f, 0.4f}, Vector2{0.15f, 0.4f},
                          Vector2{0.1f, 0.33f}};
    b.Lathe(bowl, china, 16, false);
    b.Cylinder({0, 0.395f, 0}, 0.11f, 0.005f, Paint(Tone::Water, 0.2f), 14);  // the water
    b.PopTransform();
    // The seat ring and the lid standing up against the cistern.
    b.PushTransform({0, 0.41f, -0.04f}, {0, 0, 0}, {1, 1, 1.25f});
    const std::array ring{Vector2{0.19f, 0},      Vector2{0.2f, 0.012f},  Vector2{0.19f, 0.025f},
                          Vector2{0.13f, 0.025f}, Vector2{0.12f, 0.012f}, Vector2{0.13f, 0}};
    b.Lathe(ring, shade, 16);
    b.PopTransform();
    b.Box({0, 0.66f, 0.2f}, {0.36f, 0.46f, 0.03f}, shade, 0.02f);
    b.Box({0, 0.62f, 0.3f}, {0.44f, 0.4f, 0.18f}, china, 0.03f);  // the cistern
    b.Box({0, 0.83f, 0.3f}, {0.46f, 0.03f, 0.2f}, shade, 0.01f);
    b.Box({0.15f, 0.86f, 0.3f}, {0.06f, 0.02f, 0.04f}, Paint(Tone::Steel, 0.2f), 0.005f);  // the flush button
    b.Box({0, 0.3f, 0.28f}, {0.1f, 0.2f, 0.12f}, shade, 0.02f);
    b.DarkenNearGround(0, 0.2f, 0.3f);
    m.boxes = {{{0, 0.21f, -0.03f}, {0.4f, 0.42f, 0.52f}}, {{0, 0.62f, 0.3f}, {0.44f, 0.44f, 0.2f}}};
    m.mass = 20;
}

}  // namespace

std::vector<NamedModel> JailModels() { return {{"Toilet", Toilet}}; }

}  // namespace kav::content
