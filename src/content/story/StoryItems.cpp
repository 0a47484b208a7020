#include "content/items/ItemModels.hpp"
#include "content/kit/Palette.hpp"

#include <array>
#include <cmath>

namespace kav::content {

namespace {

using kv::Vector2;
using kv::Vector3;

// A bowl of meatballs in broth, as the cart serves it: a white bowl with the red rooster, three
// meatballs, noodles and a spoon.
void MeatballBowl(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    const std::array bowl{Vector2{0.035f, 0}, Vector2{0.07f, 0.02f}, Vector2{0.085f, 0.06f}, Vector2{0.09f, 0.075f}};
    b.Lathe(bowl, Paint(Tone::PlasterWhite), 16);
    b.Cylinder({0, 0.062f, 0}, 0.082f, 0.004f, Paint(Tone::Soil, 0.35f), 16);  // the broth
    for (int i = 0; i < 3; ++i) {
        const float a = float(i) * 2.1f;
        b.Sphere({std::cos(a) * 0.035f, 0.07f, std::sin(a) * 0.035f}, Vector3(0.024f), Paint(Tone::Soil, 0.05f), 4, 8);
    }
    b.Box({-0.02f, 0.067f, -0.04f}, {0.05f, 0.006f, 0.03f}, Paint(Tone::Lemon, 0.1f), 0.003f);  // noodles
    b.Box({0.08f, 0.05f, -0.055f}, {0.012f, 0.014f, 0.003f}, Paint(Tone::AccentRed));           // the rooster
    b.Beam({0.02f, 0.07f, 0.02f}, {0.1f, 0.1f, 0.06f}, 0.008f, Paint(Tone::Steel, 0.2f));       // the spoon
    m.boxes = {{{0, 0.04f, 0}, {0.18f, 0.08f, 0.18f}}};
    m.mass = 0.6f;
}

// A parcel off the black market: brown paper, a lot of tape and no name on it.
void ShadyParcel(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    const kv::Color paper = Paint(Tone::Soil, 0.3f), tape = Paint(Tone::Charcoal, -0.2f);
    b.Box({0, 0.1f, 0}, {0.34f, 0.2f, 0.26f}, paper, 0.01f);
    b.Box({0, 0.1f, 0}, {0.05f, 0.206f, 0.266f}, tape);
    b.Box({0, 0.1f, 0}, {0.346f, 0.206f, 0.05f}, tape);
    b.Box({0.09f, 0.203f, -0.07f}, {0.1f, 0.004f, 0.07f}, Paint(Tone::AccentRed));  // a "fragile" sticker
    b.Box({-0.172f, 0.12f, 0.06f}, {0.004f, 0.06f, 0.08f}, Paint(Tone::PlasterWhite, -0.1f));
    m.boxes = {{{0, 0.1f, 0}, {0.34f, 0.2f, 0.26f}}};
    m.mass = 2;
}

// A compact camera, lens to the front, with its strap.
void Camera(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    const kv::Color body = Paint(Tone::Charcoal, -0.15f);
    b.Box({0, 0.045f, 0}, {0.13f, 0.08f, 0.06f}, body, 0.012f);
    b.Box({0.035f, 0.09f, 0}, {0.04f, 0.014f, 0.04f}, body, 0.004f);
    b.PushTransform({-0.015f, 0.045f, -0.03f}, {-90, 0, 0});
    b.Cylinder({0, 0, 0}, 0.028f, 0.035f, Paint(Tone::Steel, 0.1f), 16);
    b.Cylinder({0, 0.035f, 0}, 0.02f, 0.002f, Paint(Tone::AccentBlue, -0.5f), 16);  // the glass
    b.PopTransform();
    b.Box({0.045f, 0.07f, -0.031f}, {0.02f, 0.012f, 0.004f}, Paint(Tone::PlasterWhite));  // the flash
    b.Box({0.05f, 0.1f, 0.01f}, {0.012f, 0.006f, 0.012f}, Paint(Tone::AccentRed));        // the button
    b.Beam({-0.065f, 0.07f, 0}, {-0.09f, 0.02f, 0.05f}, 0.006f, Paint(Tone::AccentRed, -0.2f));
    m.boxes = {{{0, 0.05f, 0}, {0.13f, 0.1f, 0.07f}}};
    m.mass = 0.5f;
}

// A black bin bag of the rival cafe's rubbish, knotted at the top.
void TrashBag(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    const kv::Color bag = Paint(Tone::Charcoal, -0.3f);
    b.Sphere({0, 0.2f, 0}, {0.22f, 0.2f, 0.2f}, bag, 6, 12);
    b.Sphere({0, 0.38f, 0}, {0.06f, 0.05f, 0.06f}, bag, 4, 8);
    b.Cone({0, 0.4f, 0}, 0.05f, 0.09f, Paint(Tone::Charcoal, -0.2f), 6);                          // the knot's ears
    b.Box({0.1f, 0.14f, -0.17f}, {0.06f, 0.08f, 0.02f}, Paint(Tone::AccentYellow, 0.1f), 0.01f);  // a can shows
    m.boxes = {{{0, 0.2f, 0}, {0.42f, 0.4f, 0.4f}}};
    m.mass = 3;
}

// The mayor's "borrowed" goods: a town-hall crate stencilled with his office's mark and stuffed
// with a laptop and a rice cooker that were meant for the school.
void StolenGoods(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    const kv::Color wood = Paint(Tone::Wood), dark = Paint(Tone::WoodDark);
    b.Box({0, 0.015f, 0}, {0.5f, 0.03f, 0.36f}, dark, 0.005f);
    for (float x : {-0.24f, 0.24f}) b.Box({x, 0.16f, 0}, {0.02f, 0.29f, 0.36f}, wood, 0.004f);
    for (float z : {-0.17f, 0.17f})
        for (float y : {0.08f, 0.22f}) b.Box({0, y, z}, {0.5f, 0.1f, 0.02f}, wood, 0.004f);
    b.Box({0, 0.22f, -0.182f}, {0.16f, 0.07f, 0.004f}, Paint(Tone::AccentRed, -0.1f));       // the stencilled mark
    b.Box({-0.08f, 0.31f, 0.02f}, {0.26f, 0.02f, 0.2f}, Paint(Tone::Steel, -0.1f), 0.005f);  // the laptop
    b.Cylinder({0.13f, 0.03f, 0.02f}, 0.08f, 0.3f, Paint(Tone::PlasterWhite, -0.05f), 12);   // the rice cooker
    b.Cylinder({0.13f, 0.33f, 0.02f}, 0.06f, 0.02f, Paint(Tone::AccentTeal), 12);
    m.boxes = {{{0, 0.17f, 0}, {0.5f, 0.34f, 0.36f}}};
    m.mass = 6;
}

// The dance bomb: a little speaker box under a mirror ball, its fuse a glowing antenna. Thrown
// at the mayor, its dangdut beat is more than he can stand still for.
void DanceBomb(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    b.Box({0, 0.08f, 0}, {0.2f, 0.16f, 0.14f}, Paint(Tone::AccentRed, -0.1f), 0.02f);
    for (float x : {-0.05f, 0.05f}) {
        b.PushTransform({x, 0.08f, -0.07f}, {-90, 0, 0});
        b.Cylinder({0, 0, 0}, 0.035f, 0.006f, Paint(Tone::Charcoal, -0.3f), 12);
        b.PopTransform();
    }
    b.Sphere({0, 0.23f, 0}, Vector3(0.07f), Paint(Tone::Steel, 0.35f), 6, 10);
    BeginGlow(m, Paint(Tone::AccentYellow, 0.2f));
    for (int i = 0; i < 6; ++i) {
        const float a = float(i) * 1.047f;
        b.Box({std::cos(a) * 0.069f, 0.23f + (i % 2 ? 0.02f : -0.02f), std::sin(a) * 0.069f}, Vector3(0.018f),
              kv::Color::White());
    }
    b.Sphere({0.07f, 0.2f, 0.04f}, Vector3(0.014f), kv::Color::White(), 3, 6);  // the fuse's spark
    m.boxes = {{{0, 0.15f, 0}, {0.2f, 0.3f, 0.16f}}};
    m.mass = 1.5f;
}

}  // namespace

std::vector<NamedModel> StoryItemModels() {
    return {{"MeatballBowl", MeatballBowl}, {"ShadyParcel", ShadyParcel}, {"Camera", Camera},
            {"TrashBag", TrashBag},         {"StolenGoods", StolenGoods}, {"DanceBomb", DanceBomb}};
}

}  // namespace kav::content
