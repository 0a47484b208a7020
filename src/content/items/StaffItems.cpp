/*
 * Builds small props from boxes, beams and cylinders, and lists them by name for the rest of the
 * program. Each builder draws into the mesh of the ItemModelParts it is given, then sets the boxes
 * and the mass that go with that shape. The builders are private to this file, so the list at the
 * end is the only way to them.
 */
#include "content/items/ItemModels.hpp"
#include "content/kit/Palette.hpp"

namespace kav::content {

namespace {

using kv::Vector3;

// The mother's flip-flop, lying flat: a sole and a thong strap.
void SandalOf(ItemModelParts& m, kv::Color sole, kv::Color strap) {
    MeshBuilder& b = m.mesh;
    b.Box({0, 0.012f, 0}, {0.1f, 0.024f, 0.26f}, sole, 0.01f);
    b.Beam({-0.04f, 0.026f, 0.02f}, {0, 0.05f, 0.09f}, 0.012f, strap);
    b.Beam({0.04f, 0.026f, 0.02f}, {0, 0.05f, 0.09f}, 0.012f, strap);
    // Boxes are a centre and full sizes: centre 0.02 with height 0.04 spans y 0 to 0.04, so the
    // sandal rests on y = 0.
    m.boxes = {{{0, 0.02f, 0}, {0.1f, 0.04f, 0.26f}}};
    m.mass = 0.2f;
}

// The guard's baton, lying along z, with its side handle.
void BatonOf(ItemModelParts& m, kv::Color shaft) {
    MeshBuilder& b = m.mesh;
    // Cylinders grow up y from their base, so the quarter turn lays them along +z. Starting at z
    // -0.28, the 0.56 shaft ends at 0.28, centred on the origin.
    b.PushTransform({0, 0.025f, -0.28f}, {90, 0, 0});
    b.Cylinder({0, 0, 0}, 0.022f, 0.56f, shaft, 8);
    // Still in the turned frame: 0.44 along the shaft is z 0.16, so this thicker piece covers the
    // last 0.12.
    b.Cylinder({0, 0.44f, 0}, 0.027f, 0.12f, Shade(shaft, 0.15f), 8);
    b.PopTransform();
    b.Box({0.05f, 0.025f, 0.12f}, {0.08f, 0.022f, 0.022f}, Shade(shaft, 0.1f));
    m.boxes = {{{0.01f, 0.025f, 0}, {0.08f, 0.05f, 0.58f}}};
    m.mass = 0.6f;
}

// Plain and gold variants share one shape, so a change to SandalOf or BatonOf alters both.
void Sandal(ItemModelParts& m) { SandalOf(m, Paint(Tone::AccentBlue, -0.1f), Paint(Tone::PlasterWhite)); }
void GoldSandal(ItemModelParts& m) { SandalOf(m, Paint(Tone::Gold), Paint(Tone::Gold, 0.2f)); }
void Baton(ItemModelParts& m) { BatonOf(m, Paint(Tone::Charcoal, -0.2f)); }
void GoldBaton(ItemModelParts& m) { BatonOf(m, Paint(Tone::Gold)); }

void Toolbox(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    b.Box({0, 0.08f, 0}, {0.36f, 0.16f, 0.16f}, Paint(Tone::AccentRed), 0.01f);
    b.Box({0, 0.165f, 0}, {0.32f, 0.015f, 0.14f}, Paint(Tone::AccentRed, -0.2f));
    b.Beam({-0.08f, 0.2f, 0}, {0.08f, 0.2f, 0}, 0.02f, Paint(Tone::Charcoal));
    // The body's front face is at z -0.08; this plate spans -0.085 to -0.079, sunk slightly so no
    // gap shows.
    b.Box({0.13f, 0.1f, -0.082f}, {0.04f, 0.03f, 0.006f}, Paint(Tone::Steel));
    m.boxes = {{{0, 0.1f, 0}, {0.36f, 0.2f, 0.16f}}};
    m.mass = 3;
}

// A jar of coarse salt with a blue lid.
void Salt(ItemModelParts& m) {
    MeshBuilder& b = m.mesh;
    b.Cylinder({0, 0, 0}, 0.05f, 0.13f, Paint(Tone::PlasterWhite), 12);
    b.Cylinder({0, 0.13f, 0}, 0.053f, 0.025f, Paint(Tone::AccentBlue), 12);
    b.Box({0, 0.06f, -0.051f}, {0.06f, 0.04f, 0.004f}, Paint(Tone::AccentRed, 0.2f));
    // Height 0.155 is the 0.13 jar plus the 0.025 lid.
    m.boxes = {{{0, 0.077f, 0}, {0.1f, 0.155f, 0.1f}}};
    m.mass = 0.5f;
}

}  // namespace

std::vector<NamedModel> StaffItemModels() {
    return {{"Sandal", Sandal},       {"GoldSandal", GoldSandal}, {"Baton", Baton},
            {"GoldBaton", GoldBaton}, {"Toolbox", Toolbox},       {"Salt", Salt}};
}

}  // namespace kav::content
