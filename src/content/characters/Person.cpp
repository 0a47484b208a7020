/*
 * Turns a role and a body size into a jointed figure: a tree of bone nodes, with meshes built in
 * each bone's own space. OutfitOf decides which shapes a role gets, RoleLook which colours its
 * material slots start with. Meshes are shared by role, size and part, while the colours of skin,
 * hair and clothes come from the materials, so two people of one role can look different without
 * new geometry. The lengths in Body both place the bones and size the meshes, which keeps the
 * parts joined when a length changes.
 */
#include "content/characters/Person.hpp"
#include "content/kit/KitNames.hpp"

#include "content/characters/Blink.hpp"
#include "content/kit/Palette.hpp"
#include "content/kit/Props.hpp"

#include <array>

namespace kav::content {

namespace {

// Bone lengths in metres. A child keeps a larger head for its height, as comic people do.
struct Body {
    // `spine`, `chest`, `neck` and `head` each run from the parent bone up to the bone of that
    // name. The chest's mesh is therefore sized by `neck`, the distance to the next bone, and the
    // spine's by `chest`.
    float hipHeight, upperLeg, lowerLeg, spine, chest, neck, head;
    // `girth` scales thickness and never a bone's length; hands, feet and neck put a lower limit
    // on it.
    float hipHalf, shoulderHalf, upperArm, lowerArm, girth;
};

// Summed up, the head bone of an adult stands at 0.84 + 0.08 + 0.20 + 0.25 + 0.05 = 1.42 m, and
// the top of his skull at about 1.74 m. For a child the two are 0.94 m and 1.23 m.
constexpr Body kAdult{0.84f, 0.38f, 0.38f, 0.08f, 0.20f, 0.25f, 0.05f, 0.098f, 0.14f, 0.28f, 0.25f, 1.0f};
constexpr Body kChild{0.52f, 0.23f, 0.23f, 0.06f, 0.14f, 0.18f, 0.04f, 0.07f, 0.1f, 0.19f, 0.17f, 0.72f};

const Body& BodyOf(BodySize s) { return s == BodySize::Adult ? kAdult : kChild; }

// The head's size is set apart from the body so that both sizes read as the same comic rig; an
// alien's is half as big again.
float HeadRadius(BodySize s, PersonRole role) {
    // The grown alien comes to 0.232 and the small one to 0.21.
    const float r = s == BodySize::Adult ? 0.16f : 0.145f;
    return role == PersonRole::Alien ? r * 1.45f : r;
}

// The vertex colour for tinted slots: white lets the slot's material colour through unchanged, and
// a shade of it gives a slightly darker tone of that same colour.
const Color kWhite = Color::White();

// Switches for geometry, all off for a plain figure with short sleeves and long trousers. Shoes
// and cap are the two colours kept here: they are painted into the mesh's fixed slot, so they
// depend on the role and no drawn look can change them.
struct Outfit {
    bool longSleeves = false, shorts = false, dress = false, cap = false, bun = false;
    bool tie = false, backpack = false, chain = false, sunglasses = false, badge = false, belt = false;
    bool alien = false;
    bool flowers = false;  // printed on a dress
    bool sleeveless = false, glasses = false, balaclava = false, dynamite = false;
    bool gown = false, longHair = false, bald = false, bigEars = false;
    Color shoes = Paint(Tone::Charcoal);
    Color capColor = Paint(Tone::Charcoal, 0.05f);
};

// Starts from the plain figure and turns on what the role wears. A role without a case would keep
// the plain figure and its charcoal shoes.
Outfit OutfitOf(PersonRole role) {
    Outfit o;
    switch (role) {
        case PersonRole::Customer:
            o.shoes = Paint(Tone::PlasterWhite, -0.05f);
            break;
        case PersonRole::Schoolkid:
            o.shorts = o.tie = o.backpack = true;
            o.shoes = Paint(Tone::Charcoal);
            break;
        case PersonRole::Guard:
            o.longSleeves = o.cap = o.badge = o.belt = true;
            o.shoes = Paint(Tone::Charcoal, -0.3f);
            break;
        case PersonRole::Mother:
            o.dress = o.bun = o.flowers = true;
            o.shoes = Paint(Tone::WoodDark);
            break;
        case PersonRole::RichMan:
            o.chain = o.sunglasses = o.belt = true;
            o.shoes = Paint(Tone::WoodDark, -0.3f);
            break;
        case PersonRole::Alien:
            o.alien = o.longSleeves = o.belt = true;
            o.shoes = Paint(Tone::Steel, -0.2f);
            break;
        case PersonRole::Electrician:
            o.longSleeves = o.cap = o.belt = true;
            o.shoes = Paint(Tone::WoodDark, -0.2f);
            break;
        case PersonRole::Technician:
            o.cap = o.badge = true;
            o.shoes = Paint(Tone::PlasterWhite, -0.1f);
            break;
        case PersonRole::Shaman:
            o.dress = o.longSleeves = o.bun = true;
            o.shoes = Paint(Tone::WoodDark);
            break;
        case PersonRole::Kid:
            o.shorts = o.sleeveless = true;
            o.shoes = Paint(Tone::AccentBlue, 0.1f);  // flip-flops
            break;
        case PersonRole::Teacher:
            o.longSleeves = o.dress = o.bun = o.glasses = o.badge = true;
            o.shoes = Paint(Tone::Charcoal, -0.2f);
            break;
        case PersonRole::Bomber:
            o.longSleeves = o.balaclava = o.dynamite = o.belt = true;
            o.shoes = Paint(Tone::Charcoal, -0.45f);
            break;
        case PersonRole::Ghost:
            o.longSleeves = o.gown = o.longHair = true;
            o.shoes = Paint(Tone::PlasterWhite, -0.1f);
            break;
        case PersonRole::ThiefSpirit:
            o.shorts = o.sleeveless = o.bald = o.bigEars = true;
            o.shoes = Paint(Tone::Mint, -0.55f);  // bare grey-green feet
            break;
        case PersonRole::Police:
            o.longSleeves = o.cap = o.badge = o.belt = true;
            o.shoes = Paint(Tone::Charcoal, -0.4f);
            o.capColor = Paint(Tone::WoodDark, -0.35f);
            break;
        case PersonRole::Prisoner:
            o.shoes = Paint(Tone::WoodDark, 0.1f);
            break;
        case PersonRole::Mayor:
            o.chain = o.belt = true;
            o.shoes = Paint(Tone::Charcoal, -0.35f);  // polished black
            break;
    }
    return o;
}

// Limbs hang from their bone along -y.
void Limb(MeshBuilder& b, float length, float rTop, float rBottom, int slot) {
    b.SetSlot(slot);
    const std::array profile{Vector2{rBottom * 0.7f, -length}, Vector2{rBottom, -length + 0.02f}, Vector2{rTop, -0.02f},
                             Vector2{rTop * 0.8f, 0.02f}};
    b.Lathe(profile, kWhite, 10);
}

// A bald dome, tapering to a small chin, with two black almond eyes and two antennae.
void BuildAlienHead(MeshBuilder& b, float r) {
    const Vector3 c{0, r * 0.9f, 0.01f};
    b.SetSlot(PersonSlot::Skin);
    b.Sphere(c + Vector3(0, r * 0.1f, 0), {r, r * 0.92f, r * 0.95f}, kWhite, 8, 14);
    b.Sphere(c + Vector3(0, -r * 0.45f, r * 0.18f), {r * 0.55f, r * 0.5f, r * 0.6f}, kWhite, 6, 10);  // jaw
    b.SetSlot(PersonSlot::Fixed);
    for (float side : {-1.0f, 1.0f}) {
        // Eye and glint share one turned frame: the glint moves with the eye's slant and stays on
        // its surface.
        b.PushTransform(c + Vector3(side * r * 0.38f, -r * 0.05f, r * 0.8f), {0, side * 18, side * -28}, {1, 1, 1});
        b.Sphere({0, 0, 0}, {r * 0.3f, r * 0.17f, r * 0.12f}, Paint(Tone::Charcoal, -0.6f), 4, 10);
        b.Sphere({r * 0.1f, r * 0.05f, r * 0.09f}, {0.012f, 0.012f, 0.008f}, Paint(Tone::PlasterWhite), 3, 6);
        b.PopTransform();
    }
    b.Box(c + Vector3(0, -r * 0.6f, r * 0.7f), {0.05f, 0.008f, 0.02f}, Paint(Tone::Charcoal, -0.4f));  // a thin mouth
    b.SetSlot(PersonSlot::Skin);
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 base = c + Vector3(side * r * 0.45f, r * 0.8f, -r * 0.05f);
        b.PushTransform(base, {-12, 0, side * -22}, {1, 1, 1});
        b.Cylinder({0, 0, 0}, 0.012f, r * 0.9f, kWhite, 6);
        b.PopTransform();
        // The ball is placed in head space, after the rod's frame is popped, so the rod's lean is
        // worked out again: length 0.9r at 22 degrees. For r = 0.232 that is 0.078 m out and 0.194
        // m up; the last term stands for the lean backwards. A new angle or length has to be set
        // here and in the rod.
        const Vector3 tip = base + Vector3(side * std::sin(22 * kv::math::Deg2Rad) * r * 0.9f,
                                           std::cos(22 * kv::math::Deg2Rad) * r * 0.9f, -r * 0.15f);
        b.SetSlot(PersonSlot::Fixed);
        b.Sphere(tip, Vector3(0.035f), Paint(Tone::AccentYellow), 4, 8);
        // Back to skin, or the second rod would be drawn in the fixed slot.
        b.SetSlot(PersonSlot::Skin);
    }
}

// Works from the skull outwards and leaves early for heads that lack the later parts: an alien has
// a head of his own, big ears end after the grin, a mask ends before the mouth, and a bald head
// ends before brows and hair. A new feature must stand above the returns of the roles that need
// it.
void BuildHead(MeshBuilder& b, BodySize size, const Outfit& o, PersonRole role) {
    const float r = HeadRadius(size, role);
    if (o.alien) {
        BuildAlienHead(b, r);
        return;
    }
    // The skull's lowest point lies 0.07r under the head bone, about 1 cm for an adult, so it
    // sinks into the top of the neck.
    const Vector3 c{0, r * 0.95f, 0.01f};
    b.SetSlot(PersonSlot::Skin);
    b.Sphere(c, {r, r * 1.02f, r * 0.95f}, kWhite, 8, 14);
    if (o.bigEars) {  // long pointed ears that stick out sideways
        for (float side : {-1.0f, 1.0f}) {
            b.PushTransform(c + Vector3(side * r * 1.05f, r * 0.05f, -r * 0.05f), {0, 0, side * -62}, {1, 1, 1});
            b.Cone({0, 0, 0}, r * 0.28f, r * 0.95f, kWhite, 8);
            b.PopTransform();
        }
    } else {
        b.Sphere(c + Vector3(-r * 0.98f, -0.01f, 0), {0.03f, 0.045f, 0.025f}, kWhite, 4, 6);  // ears
        b.Sphere(c + Vector3(r * 0.98f, -0.01f, 0), {0.03f, 0.045f, 0.025f}, kWhite, 4, 6);
    }
    // Under a mask the skin slot carries the wool's colour, so the slit has to be painted in the
    // fixed slot with a skin tone of its own.
    if (o.balaclava) {  // the wool mask leaves a slit for the eyes
        b.SetSlot(PersonSlot::Fixed);
        b.Box(c + Vector3(0, r * 0.12f, r * 0.78f), {r * 1.25f, r * 0.36f, r * 0.3f}, Paint(Tone::Skin), r * 0.12f);
    }
    b.Sphere(c + Vector3(0, -0.02f, r * 0.93f), {0.028f, 0.03f, 0.03f}, Shade(kWhite, -0.06f), 4, 6);  // nose
    // Eyes: big whites with dark pupils, looking ahead.
    b.SetSlot(PersonSlot::Fixed);
    // AddEyelids repeats these factors, 0.36, 0.12 and 0.82 of `r`, to put its lids over the eyes.
    // Move an eye and the lids must move with it.
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 eye = c + Vector3(side * r * 0.36f, r * 0.12f, r * 0.82f);
        b.Sphere(eye, {0.034f, 0.04f, 0.02f}, Paint(Tone::PlasterWhite), 4, 8);
        b.Sphere(eye + Vector3(0, -0.004f, 0.015f), {0.018f, 0.022f, 0.012f}, Paint(Tone::Charcoal, -0.4f), 4, 6);
    }
    if (o.bigEars) {  // a wide toothy grin
        b.Box(c + Vector3(0, -r * 0.4f, r * 0.86f), {r * 0.9f, r * 0.16f, 0.03f}, Paint(Tone::Charcoal, -0.5f), 0.01f);
        for (int i = -2; i <= 2; ++i)
            b.Box(c + Vector3(float(i) * r * 0.15f, -r * 0.36f, r * 0.9f), {r * 0.1f, r * 0.08f, 0.02f},
                  Paint(Tone::PlasterWhite));
        // Leaves before spectacles, brows, hair and cap.
        return;
    }
    if (o.balaclava) return;
    // Mouth: a small smile of three dark segments.
    for (int i = -1; i <= 1; ++i) {
        // The offsets are −0.022, 0 and 0.022, and the outer two are raised by half of that,
        // 0.011, which bends the mouth into a smile.
        const float x = float(i) * 0.022f;
        b.Box(c + Vector3(x, -r * 0.42f + std::fabs(x) * 0.5f, r * 0.88f), {0.026f, 0.01f, 0.02f},
              Paint(Tone::TerracottaDark, -0.3f));
    }
    if (o.sunglasses) {
        for (float side : {-1.0f, 1.0f})
            b.Box(c + Vector3(side * r * 0.36f, r * 0.12f, r * 0.95f), {0.085f, 0.05f, 0.02f},
                  Paint(Tone::Charcoal, -0.5f), 0.01f);
        b.Box(c + Vector3(0, r * 0.14f, r * 0.97f), {0.05f, 0.012f, 0.012f}, Paint(Tone::Gold));
    }
    if (o.glasses) {  // round wire frames
        for (float side : {-1.0f, 1.0f}) {
            // A lathe turns about y; the quarter turn about x makes the ring face forward, like
            // the lens it frames.
            b.PushTransform(c + Vector3(side * r * 0.36f, r * 0.12f, r * 0.93f), {90, 0, 0}, {1, 1, 1});
            const std::array rim{Vector2{0.046f, -0.004f}, Vector2{0.05f, 0}, Vector2{0.046f, 0.004f}};
            b.Lathe(rim, Paint(Tone::WoodDark, -0.2f), 12);
            b.PopTransform();
        }
        b.Box(c + Vector3(0, r * 0.14f, r * 0.97f), {0.04f, 0.01f, 0.01f}, Paint(Tone::WoodDark, -0.2f));
    }
    if (o.bald) return;
    // Hair: a cap over the top and back, brows and a fringe; the guard's peaked cap sits on top.
    b.SetSlot(PersonSlot::Hair);
    for (float side : {-1.0f, 1.0f})
        b.Box(c + Vector3(side * r * 0.36f, r * 0.42f, r * 0.86f), {0.06f, 0.014f, 0.02f}, kWhite, 0.004f);
    b.Sphere(c + Vector3(0, r * 0.22f, -r * 0.1f), {r * 1.07f, r * 0.9f, r * 1.06f}, kWhite, 6, 12);
    // With r = 0.16 the slab at the back ends 3.4r, or 0.54 m, under the head's centre, which is
    // about 1.03 m above the ground.
    if (o.longHair) {
        // Straight black hair down to the waist, and two curtains over the face.
        b.Box(c + Vector3(0, -r * 1.6f, -r * 0.75f), {r * 2.0f, r * 3.6f, r * 0.4f}, kWhite, r * 0.2f);
        for (float side : {-1.0f, 1.0f})
            b.Box(c + Vector3(side * r * 0.55f, -r * 0.7f, r * 0.75f), {r * 0.62f, r * 2.3f, r * 0.2f}, kWhite,
                  r * 0.1f);
    } else if (!o.cap && role != PersonRole::Prisoner) {  // the fringe, swept to one side; a cropped head has none
        b.Sphere(c + Vector3(r * 0.12f, r * 0.6f, r * 0.5f), {r * 0.85f, r * 0.32f, r * 0.55f}, kWhite, 4, 10);
    }
    if (o.bun) b.Sphere(c + Vector3(0, r * 0.55f, -r * 1.0f), {0.075f, 0.075f, 0.075f}, kWhite, 5, 8);
    // The cap goes over the hair, whose fringe was left out above so that it would not stick out
    // under the peak. It is in the fixed slot: neither a drawn hair colour nor a drawn outfit
    // touches it.
    if (o.cap) {
        b.SetSlot(PersonSlot::Fixed);
        b.Cylinder(c + Vector3(0, r * 0.55f, 0), r * 1.06f, r * 0.55f, o.capColor, 14);
        b.Box(c + Vector3(0, r * 0.58f, r * 1.05f), {r * 1.4f, 0.025f, r * 0.6f}, Paint(Tone::Charcoal, -0.4f), 0.01f);
        b.Box(c + Vector3(0, r * 0.85f, r * 1.02f), {0.06f, 0.06f, 0.02f}, Paint(Tone::Gold), 0.01f);
    }
}

// Spans the stretch from the chest bone to the neck bone. For an adult, `neck` is 0.25, and the
// box runs from about −0.02 to 0.244, so it dips a little into the spine's mesh below.
void BuildChest(MeshBuilder& b, const Body& k, const Outfit& o) {
    const float g = k.girth;
    b.SetSlot(PersonSlot::Top);
    b.Box({0, k.neck * 0.45f, 0}, {0.4f * g, k.neck * 1.05f, 0.23f * g}, kWhite, 0.06f * g, 2);
    b.Sphere({0, k.neck * 0.9f, 0}, {0.2f * g, 0.06f * g, 0.12f * g}, kWhite, 4, 10);  // shoulders' round
    // What follows is worn over the top and keeps its own paint, whatever colour the top slot is
    // given.
    b.SetSlot(PersonSlot::Fixed);
    if (o.tie) {
        b.Box({0, k.neck * 0.62f, 0.12f * g}, {0.05f * g, k.neck * 0.6f, 0.02f}, Paint(Tone::AccentRed), 0.006f);
        // The backpack: a bevelled block with a flap, in a bright colour.
        b.Box({0, k.neck * 0.35f, -0.2f * g}, {0.3f * g, k.neck * 1.0f, 0.15f * g}, Paint(Tone::AccentBlue), 0.04f, 2);
        b.Box({0, k.neck * 0.7f, -0.28f * g}, {0.28f * g, k.neck * 0.35f, 0.03f}, Paint(Tone::AccentYellow), 0.01f);
    }
    if (o.badge) {
        b.Box({-0.1f * g, k.neck * 0.7f, 0.12f * g}, {0.06f, 0.07f, 0.02f}, Paint(Tone::Gold), 0.01f);
        for (float s : {-1.0f, 1.0f})
            b.Box({s * 0.16f * g, k.neck * 0.98f, 0}, {0.09f, 0.02f, 0.12f}, Paint(Tone::Gold, -0.2f), 0.005f);
    }
    // At girth 1 the five sticks stand at −0.14 to 0.14, and with their radius reach 0.168 to each
    // side; the tape, 0.36 wide, covers them with about 1 cm to spare.
    if (o.dynamite) {
        // Red sticks taped round the chest with a timer box and a tangle of wires.
        for (int i = -2; i <= 2; ++i)
            b.Cylinder({float(i) * 0.07f * g, k.neck * 0.05f, 0.125f * g}, 0.028f, k.neck * 0.75f,
                       Paint(Tone::AccentRed), 8);
        // Tape, timer and display lie at 0.165, 0.17 and 0.186 g: each comes further forward than
        // the one before, or it would be buried in it.
        b.Box({0, k.neck * 0.45f, 0.165f * g}, {0.36f * g, 0.03f, 0.02f}, Paint(Tone::SteelDark), 0.004f);
        b.Box({0, k.neck * 0.3f, 0.17f * g}, {0.1f, 0.07f, 0.03f}, Paint(Tone::Charcoal, -0.3f), 0.008f);
        b.Box({0, k.neck * 0.3f, 0.186f * g}, {0.07f, 0.03f, 0.005f}, Paint(Tone::ScreenGlow));
        for (float s : {-1.0f, 1.0f})
            b.Box({s * 0.1f * g, k.neck * 0.62f, 0.165f * g}, {0.012f, k.neck * 0.5f, 0.012f},
                  s < 0 ? Paint(Tone::AccentYellow) : Paint(Tone::AccentBlue));
    }
    if (o.chain) {
        const std::array ring{Vector2{0.1f * g, 0}, Vector2{0.115f * g, 0.012f}, Vector2{0.1f * g, 0.024f}};
        // The tilt lets the ring's front hang lower than its back, towards the pendant.
        b.PushTransform({0, k.neck * 0.92f, 0.02f}, {18, 0, 0}, {1.05f, 1, 1});
        b.Lathe(ring, Paint(Tone::Gold), 14);
        b.PopTransform();
        b.Sphere({0, k.neck * 0.58f, 0.125f * g}, {0.035f, 0.035f, 0.015f}, Paint(Tone::Gold), 4, 8);
    }
}

// Draws the pelvis and whatever hangs from it. Under a dress or a gown the pelvis takes the top's
// slot, so that it has the garment's colour and no trousers show at the waist. A gown wins when
// both flags are set.
void BuildHips(MeshBuilder& b, const Body& k, const Outfit& o) {
    const float g = k.girth;
    b.SetSlot(o.dress || o.gown ? PersonSlot::Top : PersonSlot::Bottom);
    b.Box({0, -0.02f, 0}, {0.34f * g, 0.2f * g, 0.22f * g}, kWhite, 0.06f * g);
    // The hem lies 2 cm below the floor when the person stands, for it is measured from the hip
    // bone: 0.86 m down from 0.84 m. No strip of shin or shoe can show.
    if (o.gown) {
        // The shroud-white gown falls in folds to the floor and hides the feet.
        const float down = k.hipHeight + 0.02f;
        const std::array skirt{Vector2{0.34f * g, -down}, Vector2{0.3f * g, -down * 0.7f},
                               Vector2{0.21f * g, -down * 0.2f}, Vector2{0.19f * g, 0.08f}};
        b.Lathe(skirt, kWhite, 9);
    } else if (o.dress) {
        // The house dress flares from the waist to mid-calf.
        const float down = k.upperLeg + k.lowerLeg * 0.55f;
        const std::array skirt{Vector2{0.27f * g, -down}, Vector2{0.25f * g, -down * 0.6f}, Vector2{0.19f * g, 0.02f},
                               Vector2{0.17f * g, 0.08f}};
        b.Lathe(skirt, kWhite, 14);
        b.SetSlot(PersonSlot::Fixed);
        for (int i = 0; i < (o.flowers ? 10 : 0); ++i) {  // printed flowers
            // Each flower is turned 2.39 radians, about 137 degrees, on from the last and set a
            // step lower, from 0.15 to 0.825 of the way down, so they scatter instead of standing
            // in columns.
            const float a = float(i) * 2.39f, y = -down * (0.15f + 0.075f * float(i));
            // Follows the flare of the skirt: at girth 1 the radius grows from 0.219 to about
            // 0.26, close enough to the cloth for the 3 cm balls to show through it.
            const float rr = 0.21f * g + 0.06f * (-y / down) * g;
            b.Sphere({std::cos(a) * rr, y, std::sin(a) * rr}, Vector3(0.03f), Paint(Tone::Lemon), 2, 5);
        }
    }
    if (o.belt) {
        b.SetSlot(PersonSlot::Fixed);
        // At girth 1 it is 1 cm wider and deeper than the pelvis box; at the same size it would
        // flicker against it or vanish inside.
        b.Box({0, 0.07f * g, 0}, {0.35f * g, 0.04f, 0.23f * g}, Paint(Tone::Charcoal, -0.3f), 0.01f);
        b.Box({0, 0.07f * g, 0.118f * g}, {0.05f, 0.035f, 0.01f}, Paint(Tone::Gold), 0.005f);
    }
}

// `ankle` is the height of the foot bone above the ground. The shoe is 0.07 high and centred at
// 0.035 − ankle, so its underside lies exactly on the floor. The darker sole is slightly larger
// all round and shows as a rim.
void BuildFoot(MeshBuilder& b, const Body& k, const Outfit& o, float ankle) {
    b.SetSlot(PersonSlot::Fixed);
    // A child's 0.72 is raised to 0.8, so that the shoes do not get too small for the figure.
    const float g = std::max(k.girth, 0.8f);
    b.Box({0, -ankle + 0.035f, 0.04f * g}, {0.11f * g, 0.07f, 0.25f * g}, o.shoes, 0.025f);
    b.Box({0, -ankle + 0.006f, 0.04f * g}, {0.115f * g, 0.012f, 0.255f * g}, Shade(o.shoes, -0.4f));
}

// A look slot per material; the fixed slot keeps its vertex colours.
std::vector<kv::MaterialRef> LookMaterials(const PersonLook& look) {
    // A slot number is an index into this list, so the order has to be that of PersonSlot. The
    // randomizers on customers pick their material by the same numbers.
    return {LitMaterial(), TintMaterial(look.skin), TintMaterial(look.hair), TintMaterial(look.top),
            TintMaterial(look.bottom)};
}

// The Head of role 3 in size 1 gets "Person/3/1/Head". The look is not part of the key, so a mesh
// must not take anything from a PersonLook: whoever came first would give his colours to the
// others.
std::string MeshKey(PersonRole role, BodySize size, const char* part) {
    return "Person/" + std::to_string(int(role)) + "/" + std::to_string(int(size)) + "/" + part;
}

// Eyelids: skin-coloured caps over the eyes that the blink closes, drawn only while closed.
void AddEyelids(GameObject* head, PersonRole role, BodySize size, const std::vector<kv::MaterialRef>& mats) {
    // Must be the same radius the head was built with, as the lids are placed from it.
    const float r = HeadRadius(size, role);
    auto* blink = head->AddComponent<Blink>();
    kv::MeshRef lidMesh = SharedMesh(MeshKey(role, size, "Eyelid"), [](MeshBuilder& b) {
        b.SetSlot(PersonSlot::Skin);
        // The ball hangs 0.035 under the lid's origin. Together with the 0.04 added to the lid's
        // height, its centre comes 5 mm above the eye's. It is a little larger than the white in
        // each direction, and its front reaches 0.028 past the eye's centre against 0.027 for the
        // pupil, so a closed lid hides both.
        b.Sphere({0, -0.035f, 0}, {0.038f, 0.045f, 0.024f}, Shade(kWhite, -0.08f), 4, 8);
    });
    for (float side : {-1.0f, 1.0f}) {
        GameObject* lid =
            AddMesh(head, side < 0 ? "Eyelid.L" : "Eyelid.R", lidMesh,
                    {side * r * 0.36f, r * 0.95f + r * 0.12f + 0.04f, 0.01f + r * 0.82f + 0.004f}, {0, 0, 0}, mats);
        auto* shown = lid->GetComponent<kv::MeshRenderer>();
        // Blink touches the lids only when its state changes, and it starts as open, so they have
        // to be hidden here.
        shown->SetEnabled(false);  // open until the first blink
        (side < 0 ? blink->leftLid : blink->rightLid) = shown;
    }
}

}  // namespace

// Begins with the ordinary customer's colours; a role replaces what differs. Where a case leaves
// the hair alone it stays black, and a role without a case would look like the customer.
PersonLook RoleLook(PersonRole role) {
    PersonLook l{Paint(Tone::Skin), Paint(Tone::HairBlack), Paint(Tone::AccentTeal), Paint(Tone::Denim)};
    switch (role) {
        case PersonRole::Customer:
            break;
        case PersonRole::Schoolkid:
            l.top = Paint(Tone::PlasterWhite);
            l.bottom = Paint(Tone::AccentRed, -0.1f);
            break;
        case PersonRole::Guard:
            l.top = Paint(Tone::Denim, -0.35f);
            l.bottom = Paint(Tone::Denim, -0.5f);
            break;
        case PersonRole::Mother:
            l.top = Paint(Tone::Lilac, -0.1f);
            l.bottom = Paint(Tone::Lilac, -0.1f);
            break;
        case PersonRole::RichMan:
            l.top = Paint(Tone::Brick);
            l.bottom = Paint(Tone::PlasterWhite, -0.1f);
            break;
        case PersonRole::Alien:
            // The alien's green is set on both skin and hair, though his head has no part in the
            // hair slot.
            l.skin = Paint(Tone::LeafGreen, 0.25f);
            l.hair = l.skin;
            l.top = Paint(Tone::Steel, 0.2f);
            l.bottom = Paint(Tone::Steel, 0.05f);
            break;
        case PersonRole::Electrician:
            l.top = Paint(Tone::AccentOrange);
            l.bottom = Paint(Tone::Denim, -0.2f);
            break;
        case PersonRole::Technician:
            l.top = Paint(Tone::AccentTeal);
            l.bottom = Paint(Tone::Charcoal, 0.1f);
            break;
        case PersonRole::Shaman:
            l.top = Paint(Tone::Charcoal, -0.2f);
            l.bottom = l.top;
            l.hair = Paint(Tone::PlasterWhite, -0.25f);  // grey with age
            break;
        case PersonRole::Kid:
            l.top = Paint(Tone::AccentOrange);
            l.bottom = Paint(Tone::AccentBlue, -0.2f);
            break;
        case PersonRole::Teacher:
            l.top = Paint(Tone::Soil, 0.25f);  // the khaki of the civil service
            l.bottom = l.top;
            break;
        case PersonRole::Bomber:
            l.skin = Paint(Tone::Charcoal, -0.35f);  // the mask and the gloves
            l.hair = Paint(Tone::Charcoal, -0.45f);
            l.top = Paint(Tone::Charcoal, -0.2f);
            l.bottom = Paint(Tone::SteelDark, -0.2f);
            break;
        case PersonRole::Ghost:
            l.skin = Paint(Tone::PlasterWhite, -0.12f);
            l.top = Paint(Tone::PlasterWhite, 0.05f);
            l.bottom = l.top;
            break;
        case PersonRole::ThiefSpirit:
            l.skin = Paint(Tone::Mint, -0.45f);
            l.hair = l.skin;
            l.top = l.skin;                        // bare-chested
            l.bottom = Paint(Tone::PlasterWhite);  // the loincloth
            break;
        case PersonRole::Police:  // the town police's brown: a lighter shirt over darker trousers
            l.top = Paint(Tone::TrunkBrown, 0.2f);
            l.bottom = Paint(Tone::WoodDark, -0.25f);
            break;
        case PersonRole::Prisoner:
            l.top = Paint(Tone::AccentOrange, 0.05f);
            l.bottom = Paint(Tone::AccentOrange, -0.2f);
            break;
        case PersonRole::Mayor:  // the civil service's khaki, a shade darker below
            l.top = Paint(Tone::Soil, 0.02f);
            l.bottom = Paint(Tone::Soil, -0.12f);
            break;
    }
    return l;
}

// Draws skin, hair and, for the two roles in everyday clothes, the top; the others keep the
// clothes that mark their role. An empty palette keeps the role's colour and takes no number from
// `random`, so filling one shifts the draws that come after it.
PersonLook RandomLook(PersonRole role, const LookPalettes& palettes, kv::Random& random) {
    PersonLook l = RoleLook(role);
    auto pick = [&](const std::vector<Color>& from, Color fallback) {
        // The upper bound is exclusive for whole numbers: with five colours the index runs from 0
        // to 4.
        return from.empty() ? fallback : from[static_cast<std::size_t>(random.Range(0, int(from.size())))];
    };
    l.skin = pick(palettes.skin, l.skin);
    l.hair = pick(palettes.hair, l.hair);
    if (role == PersonRole::Customer || role == PersonRole::Kid) l.top = pick(palettes.shirts, l.top);
    return l;
}

// Builds from the hips outwards, since each bone needs its parent: up the spine to the head, then
// an arm and a leg for each side. The root lies on the ground between the feet and comes back
// inactive, so the caller can add components before anything starts. Bone names are a contract:
// other code finds "Head" or "Hand.R" by name. The meshes hang under the bones as separate nodes,
// so turning a bone carries its mesh and its children along.
GameObject* BuildPerson(std::string name, PersonRole role, BodySize size, const PersonLook& look) {
    const Body& k = BodyOf(size);
    const Outfit o = OutfitOf(role);
    const auto mats = LookMaterials(look);
    // 0.08 for an adult and 0.064 for a child. The shin, the foot bone and the shoe all reckon
    // with it.
    const float ankle = 0.08f * (size == BodySize::Adult ? 1.0f : 0.8f);

    GameObject* root = GameObject::Create(std::move(name), nullptr, false);
    // Hangs one mesh on a bone under the key for this role and size. The hidden faces are dropped
    // after `build` has put in all the part's shapes, since it takes the later ones to cover the
    // earlier.
    auto part = [&](GameObject* bone, const char* key, const std::function<void(MeshBuilder&)>& build) {
        kv::MeshRef mesh = SharedMesh(MeshKey(role, size, key), [&](MeshBuilder& b) {
            build(b);
            b.DropHiddenFaces();
        });
        GameObject* m = AddMesh(bone, std::string(key) + "Mesh", mesh, {0, 0, 0}, {0, 0, 0}, mats);
        // A soft shadow under the hips and each foot seats a person on the ground.
        if (std::string_view(key) == "Hips" || std::string_view(key) == "Foot") CastBlobShadow(m);
    };

    GameObject* hips = AddNode(root, "Hips", {0, k.hipHeight, 0});
    part(hips, "Hips", [&](MeshBuilder& b) { BuildHips(b, k, o); });
    GameObject* spine = AddNode(hips, "Spine", {0, k.spine, 0});
    part(spine, "Spine", [&](MeshBuilder& b) {
        b.SetSlot(PersonSlot::Top);
        // At girth 1 the depth grows from 0.22 to 0.275 and the centre moves slightly forward, so
        // the belly stands out 3 cm further in front.
        const float belly = role == PersonRole::RichMan || role == PersonRole::Mayor ? 1.25f : 1.0f;
        // Taller than the distance between the bones: for an adult it reaches 0.259 up while the
        // chest bone is at 0.20, and the 6 cm of overlap cover the joint when the back bends.
        b.Box({0, k.chest * 0.62f, 0.01f * belly}, {0.35f * k.girth, k.chest * 1.35f, 0.22f * k.girth * belly}, kWhite,
              0.06f * k.girth);
    });
    GameObject* chest = AddNode(spine, "Chest", {0, k.chest, 0});
    part(chest, "Chest", [&](MeshBuilder& b) { BuildChest(b, k, o); });
    GameObject* neck = AddNode(chest, "Neck", {0, k.neck, 0});
    part(neck, "Neck", [&](MeshBuilder& b) {
        // Its ends are deep in the chest and the head whichever way it bends: no caps.
        b.SetSlot(PersonSlot::Skin);
        // A child's neck keeps 0.0425 instead of the 0.036 his girth would give, for it carries a
        // head nearly as large as an adult's.
        const float radius = 0.05f * std::max(k.girth, 0.85f);
        const std::array neckProfile{Vector2{radius, -0.02f}, Vector2{radius, k.head + 0.02f}};
        b.Lathe(neckProfile, kWhite, 8, false);
    });
    GameObject* head = AddNode(neck, "Head", {0, k.head, 0});
    part(head, "Head", [&](MeshBuilder& b) { BuildHead(b, size, o, role); });

    // The lids fit the round eyes of BuildHead; an alien's eyes have another shape and place, so
    // he never blinks.
    if (!o.alien) AddEyelids(head, role, size, mats);

    // Left is −x and right is +x, for the names as well as the offsets.
    for (float side : {-1.0f, 1.0f}) {
        const char* s = side < 0 ? ".L" : ".R";
        auto n = [&](const char* bone) { return std::string(bone) + s; };
        // The shoulder bone stands halfway out, and the upper arm a full `shoulderHalf` beyond it:
        // for an adult 0.07 + 0.14, which puts the arm 0.21 m from the middle.
        GameObject* shoulder = AddNode(chest, n("Shoulder"), {side * k.shoulderHalf * 0.5f, k.neck * 0.85f, 0});
        // The ball lies out to one side of its bone, so left and right are different meshes and
        // need keys of their own.
        part(shoulder, side < 0 ? "Shoulder.L" : "Shoulder.R", [&](MeshBuilder& b) {
            b.SetSlot(PersonSlot::Top);
            const float g = k.girth;
            b.Sphere({side * k.shoulderHalf * 0.85f, -0.015f, 0}, {0.08f * g, 0.07f * g, 0.085f * g}, kWhite, 5, 8);
        });
        GameObject* upper = AddNode(shoulder, n("UpperArm"), {side * k.shoulderHalf, 0, 0});
        // The whole arm is built in skin and the sleeve is slipped over it. An adult's short
        // sleeve ends at 0.14 of 0.28 m, with a radius of 0.072 around an arm of at most 0.06.
        // Without sleeves the bare arm is all there is.
        part(upper, "UpperArm", [&](MeshBuilder& b) {
            const float sleeve = o.longSleeves ? k.upperArm : k.upperArm * 0.5f;
            Limb(b, k.upperArm, 0.05f * k.girth + 0.01f, 0.045f * k.girth + 0.008f, PersonSlot::Skin);
            if (o.sleeveless) return;
            b.SetSlot(PersonSlot::Top);
            const std::array cuff{Vector2{0.062f * k.girth + 0.01f, -sleeve}, Vector2{0.066f * k.girth + 0.01f, 0.03f}};
            b.Lathe(cuff, kWhite, 10);
        });
        GameObject* lower = AddNode(upper, n("LowerArm"), {0, -k.upperArm, 0});
        part(lower, "LowerArm", [&](MeshBuilder& b) {
            Limb(b, k.lowerArm, 0.045f * k.girth + 0.008f, 0.036f * k.girth + 0.008f,
                 o.longSleeves ? PersonSlot::Top : PersonSlot::Skin);
            if (o.chain && side > 0) {
                b.SetSlot(PersonSlot::Fixed);
                b.Cylinder({0, -k.lowerArm + 0.02f, 0}, 0.05f, 0.035f, Paint(Tone::Gold), 10);
            }
        });
        GameObject* hand = AddNode(lower, n("Hand"), {0, -k.lowerArm, 0});
        part(hand, "Hand", [&](MeshBuilder& b) {
            const float g = std::max(k.girth, 0.8f);
            b.SetSlot(PersonSlot::Skin);
            b.Sphere({0, -0.055f * g, 0}, {0.045f * g, 0.062f * g, 0.03f * g}, kWhite, 5, 8);
            b.Sphere({side * -0.01f, -0.035f * g, 0.03f * g}, {0.018f * g, 0.03f * g, 0.018f * g}, kWhite, 3, 6);
        });

        // Set 4 cm below the hip bone; the foot's height further down takes this same 0.04 into
        // account, so the two must change together.
        GameObject* thigh = AddNode(hips, n("UpperLeg"), {side * k.hipHalf, -0.04f, 0});
        part(thigh, "UpperLeg", [&](MeshBuilder& b) {
            // Shorts are made like sleeves: a bare leg with a wider tube over its upper 55
            // percent, 0.209 m for an adult. Long trousers are the leg itself in the bottom's
            // slot.
            Limb(b, k.upperLeg, 0.085f * k.girth, 0.065f * k.girth, o.shorts ? PersonSlot::Skin : PersonSlot::Bottom);
            if (o.shorts) {
                b.SetSlot(PersonSlot::Bottom);
                const std::array leg{Vector2{0.09f * k.girth, -k.upperLeg * 0.55f}, Vector2{0.098f * k.girth, 0.02f}};
                b.Lathe(leg, kWhite, 10);
            }
        });
        GameObject* shin = AddNode(thigh, n("LowerLeg"), {0, -k.upperLeg, 0});
        part(shin, "LowerLeg", [&](MeshBuilder& b) {
            const bool bare = o.shorts || o.dress;
            // Stops short of the full bone length, because the foot bone sits higher than that. An
            // adult's shin is 0.38 − 0.04 = 0.34 m long and ends right at the foot bone.
            Limb(b, k.lowerLeg - ankle * 0.5f, 0.065f * k.girth, 0.048f * k.girth,
                 bare ? PersonSlot::Skin : PersonSlot::Bottom);
        });
        // What is left of the hip height once the thigh's offset, the thigh and the ankle are
        // taken off: 0.34 m for an adult, 0.186 m for a child. The foot bone so always stands
        // `ankle` above the ground, whatever the leg lengths, and the sole touches the floor.
        GameObject* foot = AddNode(shin, n("Foot"), {0, -(k.hipHeight - 0.04f - k.upperLeg - ankle), 0});
        part(foot, "Foot", [&](MeshBuilder& b) { BuildFoot(b, k, o, ankle); });
    }
    return root;
}

}  // namespace kav::content
