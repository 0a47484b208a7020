/*
 * Paints the town's lettering and small pictures in code, pixel by pixel on a canvas, and hands
 * each back as a texture. Coordinates start at the top left with y growing downwards, and later
 * shapes cover earlier ones, so each painter works from the background up to the lettering. Shop
 * signs borrow the emblem drawing for both of their ends. Boards go one step further: their
 * painted texture is put on a material and a flat face that joins the scene under a given parent.
 */
#include "content/places/Signs.hpp"

#include "content/kit/KitNames.hpp"
#include "content/kit/Palette.hpp"
#include "content/kit/Picture.hpp"
#include "content/kit/Props.hpp"

#include <cctype>
#include <string>

namespace kav::content {

using kv::Color;

// Every measure is a fraction of r, so an emblem scales to any size, and its shapes stay on the
// disc of paper drawn first. Details that look cut out are really painted over in the paper
// colour, so they must follow the ink they open up. A value without a case leaves the plain disc.
void DrawEmblem(Picture& p, Emblem e, float cx, float cy, float r, Color ink, Color paper) {
    p.Circle(cx, cy, r, paper);
    p.Circle(cx, cy, r * 0.86f, Shade(paper, -0.06f));
    switch (e) {
        case Emblem::Cup:
            p.RoundedRect(cx - r * 0.45f, cy - r * 0.25f, r * 0.8f, r * 0.7f, r * 0.2f, ink);
            p.Ellipse(cx + r * 0.42f, cy + r * 0.05f, r * 0.2f, r * 0.22f, ink);
            p.Ellipse(cx + r * 0.42f, cy + r * 0.05f, r * 0.09f, r * 0.11f, paper);
            for (float dx : {-0.2f, 0.1f})
                p.Line(cx + dx * r, cy - r * 0.65f, cx + dx * r + r * 0.08f, cy - r * 0.35f, r * 0.08f, ink);
            break;
        case Emblem::Bowl:
            p.Ellipse(cx, cy + r * 0.05f, r * 0.62f, r * 0.45f, ink);
            // Paper hides the upper part of the ellipse and leaves a half-round bowl; the rim, the
            // food and the chopstick have to come after it or they would be wiped out too.
            p.Rect(cx - r * 0.7f, cy - r * 0.45f, r * 1.4f, r * 0.48f, paper);
            p.Rect(cx - r * 0.65f, cy - r * 0.02f, r * 1.3f, r * 0.08f, ink);
            for (float dx : {-0.3f, 0.0f, 0.3f}) p.Circle(cx + dx * r, cy - r * 0.12f, r * 0.14f, Shade(ink, 0.25f));
            p.Line(cx + r * 0.2f, cy - r * 0.65f, cx + r * 0.6f, cy - r * 0.1f, r * 0.06f, ink);
            break;
        case Emblem::Cross:
            p.RoundedRect(cx - r * 0.18f, cy - r * 0.6f, r * 0.36f, r * 1.2f, r * 0.06f, ink);
            p.RoundedRect(cx - r * 0.6f, cy - r * 0.18f, r * 1.2f, r * 0.36f, r * 0.06f, ink);
            break;
        case Emblem::Scissors:
            p.Line(cx - r * 0.45f, cy - r * 0.55f, cx + r * 0.3f, cy + r * 0.35f, r * 0.1f, ink);
            p.Line(cx + r * 0.45f, cy - r * 0.55f, cx - r * 0.3f, cy + r * 0.35f, r * 0.1f, ink);
            for (float sx : {-1.0f, 1.0f}) {
                p.Circle(cx + sx * r * 0.35f, cy + r * 0.45f, r * 0.2f, ink);
                // The hole goes in after the blades and the ring, otherwise the blade's end would
                // show through it.
                p.Circle(cx + sx * r * 0.35f, cy + r * 0.45f, r * 0.1f, paper);
            }
            break;
        case Emblem::PaintDrop:
            p.Circle(cx, cy + r * 0.15f, r * 0.45f, ink);
            p.Line(cx, cy - r * 0.65f, cx, cy, r * 0.3f, ink);
            p.Line(cx, cy - r * 0.7f, cx - r * 0.3f, cy - r * 0.1f, r * 0.12f, ink);
            p.Line(cx, cy - r * 0.7f, cx + r * 0.3f, cy - r * 0.1f, r * 0.12f, ink);
            p.Circle(cx - r * 0.15f, cy + r * 0.05f, r * 0.1f, Shade(ink, 0.4f));
            break;
        case Emblem::Bolt:
            // Three strokes, each starting where the last one ended, make the zigzag.
            p.Line(cx + r * 0.2f, cy - r * 0.65f, cx - r * 0.2f, cy + r * 0.05f, r * 0.2f, ink);
            p.Line(cx - r * 0.2f, cy + r * 0.05f, cx + r * 0.2f, cy - r * 0.05f, r * 0.2f, ink);
            p.Line(cx + r * 0.2f, cy - r * 0.05f, cx - r * 0.2f, cy + r * 0.65f, r * 0.2f, ink);
            break;
        case Emblem::Turtle:
            p.Ellipse(cx, cy + r * 0.05f, r * 0.5f, r * 0.36f, ink);
            p.Circle(cx + r * 0.55f, cy - r * 0.05f, r * 0.16f, ink);
            for (float sx : {-0.3f, 0.3f}) p.Circle(cx + sx * r, cy + r * 0.42f, r * 0.12f, ink);
            p.Line(cx - r * 0.3f, cy - r * 0.05f, cx + r * 0.3f, cy - r * 0.05f, r * 0.05f, paper);
            p.Line(cx, cy - r * 0.3f, cx, cy + r * 0.3f, r * 0.05f, paper);
            break;
    }
}

// The emblems are centred 34 pixels from either end (384 - 34 = 350) with a radius of 25, so they
// reach x 59 and 325 and leave the lettering its box from 64 to 320.
kv::TextureRef PaintShopSign(const ShopFront& shop) {
    Picture p(384, 64, shop.trim);
    p.RoundedRect(3, 3, 378, 58, 10, shop.sign);
    p.RoundedRect(9, 9, 366, 46, 7, Shade(shop.sign, -0.12f));
    // The gradient covers the upper half of the panel and ends in the panel's own shade, so no
    // seam shows halfway down.
    p.Gradient(9, 9, 366, 23, Shade(shop.sign, 0.1f), Shade(shop.sign, -0.12f));
    p.Stripes(60, 50, 264, 4, 8, shop.trim, Shade(shop.sign, -0.12f), true);
    const Color ink = Shade(shop.sign, -0.55f);
    DrawEmblem(p, shop.emblem, 34, 32, 25, ink, shop.trim);
    DrawEmblem(p, shop.emblem, 350, 32, 25, ink, shop.trim);
    std::string name = shop.name;
    // toupper needs a value that fits an unsigned char, and a plain char may be negative for bytes
    // above 127, hence the cast. Only the copy is changed; the texture's name below keeps the
    // shop's own spelling.
    for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    p.Letter(name, 64, 7, 256, 44, 38, Shade(shop.trim, 0.2f));
    return p.ToTexture("Sign/" + shop.name);
}

kv::TextureRef PaintCafeSign(std::string_view name) {
    const Color board = Paint(Tone::Charcoal, -0.2f), glow = Paint(Tone::AccentTeal, 0.2f);
    Picture p(512, 80, glow);
    p.RoundedRect(4, 4, 504, 72, 14, board);
    p.Gradient(8, 8, 496, 64, Shade(board, 0.12f), Shade(board, -0.2f));
    // One monitor at each end, mirrored about the middle (512 - 44 = 468): casing, screen, neck
    // and foot. They reach x 68 and 444, clear of the name's box from 84 to 428.
    for (float cx : {44.0f, 468.0f}) {
        p.RoundedRect(cx - 24, 18, 48, 34, 5, Paint(Tone::Steel));
        p.RoundedRect(cx - 20, 22, 40, 26, 3, Paint(Tone::ScreenGlow));
        p.Rect(cx - 4, 52, 8, 8, Paint(Tone::Steel));
        p.RoundedRect(cx - 14, 59, 28, 5, 2, Paint(Tone::Steel));
    }
    p.Stripes(90, 64, 332, 5, 10, Paint(Tone::AccentYellow), board, true);
    p.Letter(name, 84, 8, 344, 54, 48, Paint(Tone::AccentYellow, 0.3f));
    return p.ToTexture("Sign/Cafe");
}

kv::TextureRef PaintBoard(std::string_view text, Color board, Color ink, Arrow arrow) {
    Picture p(320, 64, Shade(board, -0.35f));
    p.RoundedRect(3, 3, 314, 58, 8, board);
    p.Gradient(6, 6, 308, 26, Shade(board, 0.08f), board);
    // An arrow takes 50 pixels from the text's width. Pointing left, the text runs from 64 to 306;
    // pointing right, from 14 to 256; with no arrow, from 14 to 306.
    const float textX = arrow == Arrow::Left ? 64.0f : 14.0f;
    p.Letter(text, textX, 6, arrow == Arrow::None ? 292.0f : 242.0f, 52, 40, ink);
    if (arrow != Arrow::None) {
        // The shaft and the head, at the end that points.
        const float tip = arrow == Arrow::Right ? 306.0f : 14.0f, back = arrow == Arrow::Right ? 268.0f : 52.0f;
        const float barb = arrow == Arrow::Right ? tip - 16 : tip + 16;
        p.Line(back, 32, tip, 32, 8, ink);
        p.Line(barb, 18, tip, 32, 8, ink);
        p.Line(barb, 46, tip, 32, 8, ink);
    }
    return p.ToTexture("Board/" + std::string(text));
}

// The position is the middle of the board's bottom edge, and at yaw 0 the lettered face looks
// towards -z. Width and height must not be zero, as the tiling divides by them.
GameObject* AddBoard(GameObject* parent, std::string_view text, Color board, Color ink, Vector3 position, float yaw,
                     float width, float height, Arrow arrow) {
    auto m = std::make_shared<kv::Material>();
    m->name = "Board/" + std::string(text);
    m->mainTexture = PaintBoard(text, board, ink, arrow);
    // Scales the face's coordinates, which run with its size, to one whole picture, and flips it
    // upright: at height 0.8 the factor is -1.25, so with the offset of 1 the top edge gets 1 and
    // the bottom edge 0.8 * -1.25 + 1 = 0.
    m->tiling = {1.0f / width, -1.0f / height};
    m->offset = {0, 1};
    MeshBuilder face;
    face.Grid({-width * 0.5f, height, 0}, {width, 0, 0}, {0, -height, 0}, 1, 1, Color::White());
    return AddMesh(parent, "Board", face, position, {0, yaw, 0}, {m});
}

kv::TextureRef PaintDesktop() {
    Picture p(160, 96);
    // Fills the whole canvas, so it has to precede the translucent circles, which tint what lies
    // beneath them.
    p.Gradient(0, 0, 160, 96, Paint(Tone::AccentBlue, 0.15f), Paint(Tone::AccentTeal, -0.2f));
    p.Circle(120, 34, 22, Color(1, 1, 1, 0.18f));
    p.Circle(132, 52, 30, Color(1, 1, 1, 0.1f));
    static constexpr Tone kIcons[]{Tone::AccentYellow, Tone::AccentRed, Tone::PlasterWhite, Tone::AccentOrange};
    // Icons with a label bar under each, 18 pixels apart; the last label ends at 23 + 54 + 2 = 79,
    // above the taskbar that starts at 86.
    for (int i = 0; i < 4; ++i) {
        p.RoundedRect(8, 8 + 18.0f * float(i), 13, 13, 3, Paint(kIcons[i]));
        p.Rect(10, 23 + 18.0f * float(i), 9, 2, Color(1, 1, 1, 0.7f));
    }
    p.Rect(0, 86, 160, 10, Paint(Tone::Charcoal, 0.1f));
    p.RoundedRect(2, 88, 14, 6, 2, Paint(Tone::AccentTeal));
    for (int i = 0; i < 3; ++i) p.RoundedRect(22 + 12.0f * float(i), 88, 9, 6, 2, Paint(Tone::Steel));
    return p.ToTexture("Desktop");
}

}  // namespace kav::content
