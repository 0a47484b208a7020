/*
 * Builds a cap, glasses and headphones around a head of radius r, as separate meshes under one
 * "Accessories" node. Most measures are multiples of r about the head's middle c, while thin parts
 * such as frames and ear cups have fixed sizes. Meshes are shared between heads under names made
 * by Key, and the components added at the end vary the look from one person to the next.
 */
#include "content/characters/Accessories.hpp"

#include "content/kit/MeshBuilder.hpp"
#include "content/kit/Palette.hpp"
#include "content/kit/Props.hpp"
#include "engine/render/Renderer.hpp"
#include "game/npc/ChildRandomizer.hpp"
#include "game/npc/MeshColorRandomizer.hpp"

#include <array>
#include <cmath>
#include <string>

namespace kav::content {

using namespace kv;

namespace {

// The radius is cut to whole thousandths, so 0.1252 and 0.1257 both give 125 and share one mesh,
// built for whichever radius came first.
std::string Key(const char* what, float r) {
    return std::string("Accessory/") + what + "/" + std::to_string(int(r * 1000));
}

}  // namespace

void AddHeadAccessories(GameObject* head, float r) {
    const Vector3 c{0, r * 0.95f, 0.01f};  // the middle of the head, as the rig builds it
    GameObject* set = AddNode(head, "Accessories");
    const std::vector<MaterialRef> lit{LitMaterial()};
    GameObject* cap = AddMesh(
        set, "Cap",
        SharedMesh(Key("Cap", r),
                   [&](MeshBuilder& b) {
                       const Color cloth = Color::White(), dark = Shade(cloth, -0.3f);  // tinted by its randomizer
                       b.Sphere(c + Vector3(0, r * 0.35f, -r * 0.02f), {r * 1.1f, r * 0.72f, r * 1.1f}, cloth, 5, 12);
                       b.PushTransform(c + Vector3(0, r * 0.45f, r * 0.95f), {8, 0, 0}, {1, 1, 1});
                       // Centred 0.95r ahead with a depth of 0.8r, the peak runs from about 0.55r
                       // to 1.35r. Its back end is buried in the dome, so no gap shows where they
                       // meet.
                       b.Box({0, 0, 0}, {r * 1.2f, 0.02f, r * 0.8f}, dark, 0.01f);  // the peak
                       b.PopTransform();
                       b.Sphere(c + Vector3(0, r * 1.06f, 0), Vector3(0.022f), dark, 3, 6);
                       b.DropHiddenFaces();
                   }),
        {0, 0, 0}, {0, 0, 0}, lit);
    AddMesh(
        set, "Glasses",
        SharedMesh(Key("Glasses", r),
                   [&](MeshBuilder& b) {
                       const Color frame = Paint(Tone::Charcoal, -0.3f);
                       for (float side : {-1.0f, 1.0f}) {
                           const std::array ring{Vector2{0.034f, -0.006f}, Vector2{0.042f, 0}, Vector2{0.034f, 0.006f}};
                           // The lathe turns its profile about the local y axis; the 90 degree
                           // turn about x lays that axis along z, so the rims face forward.
                           b.PushTransform(c + Vector3(side * r * 0.36f, r * 0.12f, r * 0.9f), {90, 0, 0}, {1, 1, 1});
                           b.Lathe(ring, frame, 12);
                           b.PopTransform();
                           b.Box(c + Vector3(side * r * 0.78f, r * 0.14f, r * 0.45f), {0.01f, 0.01f, r * 0.85f}, frame);
                       }
                       b.Box(c + Vector3(0, r * 0.14f, r * 0.93f), {r * 0.28f, 0.01f, 0.01f}, frame);
                   }),
        {0, 0, 0}, {0, 0, 0}, lit);
    AddMesh(set, "Headphones",
            SharedMesh(
                Key("Headphones", r),
                [&](MeshBuilder& b) {
                    const Color shell = Paint(Tone::Charcoal, 0.1f), pad = Paint(Tone::AccentBlue);
                    // The band arches over the top from ear to ear.
                    for (int i = 0; i <= 8; ++i) {
                        // Runs from -80 to 80 degrees in steps of 20, with 0 at the crown. On an
                        // arc of radius 1.1r a step is about 0.38r long, so the pieces, 0.42r
                        // wide, overlap and the band has no gaps.
                        const float a = (-80.0f + 20.0f * float(i)) * math::Deg2Rad;
                        const Vector3 at = c + Vector3(std::sin(a) * r * 1.1f, r * 0.05f + std::cos(a) * r * 1.1f, 0);
                        // Turning each piece by the opposite of its angle keeps it flat along the
                        // arc: level at the crown, nearly upright at the ears.
                        b.PushTransform(at, {0, 0, -a * math::Rad2Deg}, {1, 1, 1});
                        b.Box({0, 0, 0}, {r * 0.42f, 0.02f, 0.035f}, shell, 0.005f);
                        b.PopTransform();
                    }
                    for (float side : {-1.0f, 1.0f}) {
                        // The turn is mirrored with the side, so the same local offsets place
                        // shell and pad symmetrically on both ears.
                        b.PushTransform(c + Vector3(side * r * 1.02f, -r * 0.05f, 0), {0, 0, side * 90}, {1, 1, 1});
                        b.Cylinder({0, -0.02f, 0}, 0.055f, 0.05f, shell, 12);
                        b.Cylinder({0, -0.035f, 0}, 0.045f, 0.02f, pad, 12);
                        b.PopTransform();
                    }
                    b.DropHiddenFaces();  // the band's ends inside the cups, the pads' backs
                }),
            {0, 0, 0}, {0, 0, 0}, lit);
    auto* capColor = cap->AddComponent<kav::MeshColorRandomizer>();
    // The cloth is built white so that these colours come out unchanged when they tint it, while
    // the darker peak and button stay a shade below.
    capColor->customColors = {Paint(Tone::AccentRed), Paint(Tone::AccentBlue), Paint(Tone::Charcoal),
                              Paint(Tone::Lemon),     Paint(Tone::AccentTeal), Paint(Tone::PlasterWhite)};
    capColor->mesh = cap->GetComponent<Renderer>();
    capColor->materialIndex = {0};
    // Placed on the shared node so that the three accessories are its children, and a bare head is
    // allowed as a result. Anything else put under this node would join the choice.
    set->AddComponent<kav::ChildRandomizer>()->canAllInactive = true;
}

}  // namespace kav::content
