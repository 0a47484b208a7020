/*
 * Paints posters, the wrapped cover of a special one, disc labels and floor patterns in code, each
 * on a fresh Picture that ends as a texture. For a poster, PaintPoster picks the canvas from the
 * shape, Motif sends the art's number to one painter, and the title band and gilt border go on
 * last. Painting runs from back to front, so the order of the calls decides what hides what. The
 * painters share no state; the scattered details come from generators seeded by canvas size or
 * pattern, which makes them repeat from one painting to the next.
 */
#include "content/items/DecorPictures.hpp"

#include "content/kit/Palette.hpp"
#include "content/kit/Picture.hpp"
#include "engine/core/Random.hpp"

#include <cmath>
#include <numbers>
#include <string>

namespace kav::content {

using kv::Color;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Replaces the colour's alpha instead of scaling it, so whatever alpha came in is lost.
Color Alpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

// Each motif paints the whole picture in its three colours; the title goes on after.
void Sunset(Picture& p, const PosterArt& s) {
    // Positions are fractions of the canvas, with y growing downwards, so one motif fits the
    // square, portrait and landscape sizes alike.
    const float w = float(p.width()), h = float(p.height());
    // The sky runs to 0.62 of the height though the sea starts at 0.6; the overlap leaves no bare
    // strip at the horizon.
    p.Gradient(0, 0, w, h * 0.62f, s.a, s.b);
    // The sun reaches down to 0.7 of the height, and the sea painted next cuts it off at 0.6,
    // which makes it look half set.
    p.Circle(w * 0.5f, h * 0.5f, h * 0.2f, Paint(Tone::AccentYellow, 0.1f));
    p.Gradient(0, h * 0.6f, w, h * 0.4f, s.c, Shade(s.c, -0.4f));
    // Glints narrow as they near the viewer, from 0.4 of the width to 0.16, and every second one
    // is shifted sideways. The last ends at 0.852 of the height, just above the title band at
    // 0.86.
    for (int i = 0; i < 5; ++i)
        p.Rect(w * (0.3f + 0.04f * float(i % 2)), h * (0.64f + 0.05f * float(i)), w * (0.4f - 0.06f * float(i)),
               h * 0.012f, Alpha(Paint(Tone::AccentYellow), 0.6f));
    p.Line(w * 0.12f, h, w * 0.2f, h * 0.45f, w * 0.025f, Paint(Tone::TrunkBrown, -0.3f));
    // Palm fronds fan from the top of the trunk, at angles from 0.9 pi to 2.1 pi. The sine is
    // subtracted because y grows downwards: the middle one, at 1.5 pi, hangs straight down, while
    // the two outer tips rise a little.
    for (int i = 0; i < 5; ++i) {
        const float a = kPi * (0.9f + 0.3f * float(i));
        p.Line(w * 0.2f, h * 0.45f, w * 0.2f + std::cos(a) * w * 0.16f, h * 0.45f - std::sin(a) * h * 0.1f, w * 0.02f,
               Paint(Tone::LeafGreen, -0.35f));
    }
}

void Volcano(Picture& p, const PosterArt& s) {
    const float w = float(p.width()), h = float(p.height());
    p.Gradient(0, 0, w, h * 0.7f, s.a, Shade(s.a, 0.35f));
    // The cone is a stack of 14 bands, each wider than the one above. They step by 0.4 / 14 =
    // 0.0286 of the height but are 0.03 tall, so no sky shows between them; the last ends at
    // 0.7014 and the water trims it at 0.7.
    for (int i = 0; i < 14; ++i) {
        const float t = float(i) / 14.0f;
        const float half = w * (0.08f + 0.3f * t);
        p.Rect(w * 0.5f - half, h * (0.3f + 0.4f * t), 2 * half, h * 0.03f, Shade(s.b, -0.1f * t));
    }
    p.Ellipse(w * 0.5f, h * 0.3f, w * 0.08f, h * 0.02f, Paint(Tone::VolcanoSnow));
    p.Circle(w * 0.56f, h * 0.2f, h * 0.05f, Alpha(Paint(Tone::PlasterWhite), 0.7f));
    p.Circle(w * 0.62f, h * 0.14f, h * 0.065f, Alpha(Paint(Tone::PlasterWhite), 0.6f));
    p.Rect(0, h * 0.7f, w, h * 0.3f, s.c);
    for (int i = 0; i < 6; ++i) p.Rect(0, h * (0.73f + 0.045f * float(i)), w, h * 0.008f, Shade(s.c, 0.25f));
}

void Hero(Picture& p, const PosterArt& s) {
    const float w = float(p.width()), h = float(p.height());
    p.Fill(Shade(s.a, -0.5f));
    // The glow fades to its own colour at zero alpha, so it melts into the dark ground without a
    // rim.
    p.RadialGradient(w * 0.5f, h * 0.4f, w * 0.6f, s.b, Alpha(s.b, 0));
    p.Circle(w * 0.5f, h * 0.32f, w * 0.22f, s.c);
    p.RoundedRect(w * 0.4f, h * 0.42f, w * 0.2f, h * 0.3f, w * 0.04f, Paint(Tone::Charcoal));
    // The head goes over the top of the body, and the headband over the head; swapping them would
    // hide the face or the band.
    p.Circle(w * 0.5f, h * 0.36f, w * 0.07f, Paint(Tone::Skin));
    p.Rect(w * 0.43f, h * 0.33f, w * 0.14f, h * 0.025f, Paint(Tone::AccentRed));  // the headband
    p.Line(w * 0.58f, h * 0.55f, w * 0.85f, h * 0.12f, w * 0.025f, Paint(Tone::Steel, 0.3f));
    // The short gold stroke crosses the lower end of the steel one, so it has to come after it.
    p.Line(w * 0.55f, h * 0.58f, w * 0.63f, h * 0.52f, w * 0.04f, Paint(Tone::Gold));
    p.Line(w * 0.44f, h * 0.72f, w * 0.38f, h * 0.84f, w * 0.05f, Paint(Tone::Charcoal));
    p.Line(w * 0.56f, h * 0.72f, w * 0.62f, h * 0.84f, w * 0.05f, Paint(Tone::Charcoal));
}

void Cat(Picture& p, const PosterArt& s) {
    const float w = float(p.width()), h = float(p.height());
    p.Stripes(0, 0, w, h, w * 0.08f, s.a, Shade(s.a, 0.12f), true);
    // Sized from the shorter side so the head stays round and fits: r is 54 on a 180 by 256 canvas
    // and 51 on 256 by 170.
    const float cx = w * 0.5f, cy = h * 0.5f, r = std::min(w, h) * 0.3f;
    // The ears start inside the head, about 0.89 r from its centre, and are painted first so that
    // the head covers their blunt lower ends.
    p.Line(cx - r * 0.8f, cy - r * 0.4f, cx - r * 0.55f, cy - r * 1.15f, r * 0.35f, s.b);
    p.Line(cx + r * 0.8f, cy - r * 0.4f, cx + r * 0.55f, cy - r * 1.15f, r * 0.35f, s.b);
    p.Circle(cx, cy, r, s.b);
    for (float side : {-1.0f, 1.0f}) {
        p.Ellipse(cx + side * r * 0.38f, cy - r * 0.1f, r * 0.16f, r * 0.22f, Paint(Tone::PlasterWhite));
        p.Ellipse(cx + side * r * 0.38f, cy - r * 0.08f, r * 0.08f, r * 0.17f, Paint(Tone::Charcoal));
        // Three whiskers a side leave one point and fan out, ending 0.05, 0.2 and 0.35 r below the
        // head's centre.
        for (int i = -1; i <= 1; ++i)
            p.Line(cx + side * r * 0.3f, cy + r * 0.3f, cx + side * r * 1.2f, cy + r * (0.2f + 0.15f * float(i)),
                   r * 0.03f, Paint(Tone::Charcoal));
    }
    p.Circle(cx, cy + r * 0.22f, r * 0.08f, s.c);
}

void Planet(Picture& p, const PosterArt& s) {
    const float w = float(p.width()), h = float(p.height());
    p.Gradient(0, 0, w, h, Shade(s.a, -0.6f), Shade(s.a, -0.3f));
    // The seed depends on the canvas size alone, so posters of one shape share the same stars
    // whatever their colours.
    kv::Random stars(static_cast<std::uint64_t>(w * 31 + h));
    for (int i = 0; i < 40; ++i)
        p.Circle(stars.Range(0.0f, w), stars.Range(0.0f, h), stars.Range(0.6f, 1.8f), Paint(Tone::PlasterWhite));
    const float cx = w * 0.55f, cy = h * 0.48f, r = std::min(w, h) * 0.24f;
    // The ring is painted in two goes: the wide ellipse here, whose middle the planet then covers,
    // and a thin one after the planet that passes in front of it.
    p.Ellipse(cx, cy, r * 1.9f, r * 0.45f, Alpha(s.c, 0.85f));
    p.Circle(cx, cy, r, s.b);
    p.Ellipse(cx - r * 0.2f, cy - r * 0.3f, r * 0.6f, r * 0.25f, Alpha(Shade(s.b, 0.3f), 0.7f));
    p.Ellipse(cx, cy + r * 0.05f, r * 1.9f, r * 0.12f, Alpha(s.c, 0.6f));
}

void RaceCar(Picture& p, const PosterArt& s) {
    const float w = float(p.width()), h = float(p.height());
    p.Gradient(0, 0, w, h * 0.6f, s.a, Shade(s.a, 0.3f));
    p.Rect(0, h * 0.6f, w, h * 0.4f, Paint(Tone::Asphalt));
    // The dashes start at 0.05, 0.31, 0.57 and 0.83 of the width, and the last ends at 0.97, still
    // on the canvas.
    for (int i = 0; i < 4; ++i)
        p.Rect(w * (0.05f + 0.26f * float(i)), h * 0.8f, w * 0.14f, h * 0.025f, Paint(Tone::RoadPaint));
    // The speed lines stop at a quarter of the width, just where the car's body begins.
    for (int i = 0; i < 4; ++i)
        p.Line(0, h * (0.5f + 0.04f * float(i)), w * 0.25f, h * (0.5f + 0.04f * float(i)), h * 0.01f,
               Alpha(Paint(Tone::PlasterWhite), 0.7f));
    p.RoundedRect(w * 0.25f, h * 0.45f, w * 0.55f, h * 0.14f, h * 0.05f, s.b);
    p.RoundedRect(w * 0.4f, h * 0.38f, w * 0.25f, h * 0.1f, h * 0.04f, Shade(s.b, -0.2f));
    p.Rect(w * 0.43f, h * 0.4f, w * 0.19f, h * 0.05f, Paint(Tone::Sky, 0.2f));
    p.Rect(w * 0.5f, h * 0.47f, w * 0.06f, h * 0.1f, s.c);
    // The wheels are centred on the road's upper edge and come after the body, whose underside at
    // 0.59 of the height they overlap.
    for (float x : {0.35f, 0.7f}) {
        p.Circle(w * x, h * 0.6f, h * 0.07f, Paint(Tone::Charcoal, -0.2f));
        p.Circle(w * x, h * 0.6f, h * 0.03f, Paint(Tone::Steel));
    }
}

void Football(Picture& p, const PosterArt& s) {
    const float w = float(p.width()), h = float(p.height());
    p.Stripes(0, 0, w, h, w * 0.12f, s.a, Shade(s.a, -0.12f), false);
    // The two added pixels keep the line visible on small canvases: at 170 high the fraction alone
    // gives about one pixel.
    p.Rect(w * 0.05f, h * 0.05f, w * 0.9f, h * 0.006f + 2, Paint(Tone::PlasterWhite));
    p.Circle(w * 0.5f, h * 0.5f, std::min(w, h) * 0.2f, Alpha(Paint(Tone::PlasterWhite), 0.0f));
    const float cx = w * 0.5f, cy = h * 0.48f, r = std::min(w, h) * 0.25f;
    // A slightly larger dark disc under the white one leaves a thin outline round the ball.
    p.Circle(cx, cy, r * 1.05f, Paint(Tone::Charcoal));
    p.Circle(cx, cy, r, Paint(Tone::PlasterWhite));
    p.Circle(cx, cy, r * 0.3f, Paint(Tone::Charcoal));
    // Five seams, 72 degrees apart, run from the middle patch to the rim. The first angle is -pi /
    // 2, which points up because y grows downwards.
    for (int i = 0; i < 5; ++i) {
        const float a = -kPi / 2 + 2 * kPi * float(i) / 5;
        p.Line(cx + std::cos(a) * r * 0.3f, cy + std::sin(a) * r * 0.3f, cx + std::cos(a) * r, cy + std::sin(a) * r,
               r * 0.06f, Paint(Tone::Charcoal));
        p.Circle(cx + std::cos(a) * r * 0.95f, cy + std::sin(a) * r * 0.95f, r * 0.2f, Paint(Tone::Charcoal));
    }
    p.Circle(cx, cy, r * 1.05f, Alpha(s.b, 0.0f));
    p.Ellipse(cx, h * 0.86f, r * 1.1f, r * 0.12f, Alpha(Paint(Tone::Charcoal), 0.4f));
    p.Rect(0, h * 0.9f, w, h * 0.1f, s.c);
}

void Flower(Picture& p, const PosterArt& s) {
    const float w = float(p.width()), h = float(p.height());
    p.Fill(s.a);
    // The glow ends in the fill's own colour, so no edge shows where it stops.
    p.RadialGradient(w * 0.5f, h * 0.45f, std::max(w, h) * 0.7f, Shade(s.a, 0.3f), s.a);
    p.Line(w * 0.5f, h * 0.5f, w * 0.48f, h, w * 0.03f, Paint(Tone::LeafGreen, -0.2f));
    p.Ellipse(w * 0.38f, h * 0.75f, w * 0.1f, h * 0.035f, Paint(Tone::LeafGreen));
    const float cx = w * 0.5f, cy = h * 0.42f, r = std::min(w, h) * 0.2f;
    // Neighbouring petals sit about 0.77 r apart and each has a radius of 0.55 r, so they overlap
    // into a closed ring. An even count keeps the two shades alternating where the ring closes.
    // The petals begin 0.45 r from the middle, so the centre disc of 0.6 r covers their inner
    // ends.
    for (int i = 0; i < 8; ++i) {
        const float a = 2 * kPi * float(i) / 8;
        p.Circle(cx + std::cos(a) * r, cy + std::sin(a) * r, r * 0.55f, i % 2 ? s.b : Shade(s.b, 0.15f));
    }
    p.Circle(cx, cy, r * 0.6f, s.c);
}

// Built up from the back: shoulders, hair, skin, features, then the fringe over the forehead. Only
// the three colours of the art are read, which lets Idol call it with an art of its own making.
void Face(Picture& p, const PosterArt& s) {
    const float w = float(p.width()), h = float(p.height());
    // Idol passes a first colour of zero alpha so that its own background and hearts stay visible;
    // Shade and Gradient have to carry that alpha through for this to work.
    p.Gradient(0, 0, w, h, s.a, Shade(s.a, -0.3f));
    const float cx = w * 0.5f, cy = h * 0.42f, r = w * 0.26f;
    p.Ellipse(cx, h * 0.95f, w * 0.42f, h * 0.25f, s.c);       // shoulders
    p.Ellipse(cx, cy - r * 0.15f, r * 1.15f, r * 1.25f, s.b);  // hair
    p.Ellipse(cx, cy, r * 0.85f, r * 1.05f, Paint(Tone::Skin));
    for (float side : {-1.0f, 1.0f}) {
        p.Ellipse(cx + side * r * 0.33f, cy - r * 0.05f, r * 0.13f, r * 0.09f, Paint(Tone::PlasterWhite));
        p.Circle(cx + side * r * 0.33f, cy - r * 0.05f, r * 0.06f, Paint(Tone::HairBlack));
    }
    p.Line(cx - r * 0.25f, cy + r * 0.45f, cx + r * 0.25f, cy + r * 0.45f, r * 0.07f, Paint(Tone::AccentRed, -0.2f));
    p.Ellipse(cx, cy - r * 0.75f, r * 0.85f, r * 0.35f, s.b);  // the fringe
}

void Skyline(Picture& p, const PosterArt& s) {
    const float w = float(p.width()), h = float(p.height());
    p.Gradient(0, 0, w, h, Shade(s.a, -0.5f), s.a);
    p.Circle(w * 0.78f, h * 0.18f, h * 0.07f, Paint(Tone::VolcanoSnow));
    kv::Random town(static_cast<std::uint64_t>(w + h * 7));
    // Each building takes 0.09 of a 0.1 wide column, leaving a sliver of sky between them. A
    // larger top means a lower building. All the draws come from one stream, so adding or removing
    // one changes every building after it.
    for (float x = 0; x < w; x += w * 0.1f) {
        const float top = h * town.Range(0.35f, 0.7f);
        p.Rect(x, top, w * 0.09f, h - top, Shade(s.b, town.Range(-0.2f, 0.1f)));
        // One column of windows per building; a draw of zero leaves that window dark.
        for (float y = top + h * 0.04f; y < h * 0.95f; y += h * 0.06f)
            if (town.Range(0, 3) != 0) p.Rect(x + w * 0.02f, y, w * 0.02f, h * 0.025f, s.c);
    }
}

// The hidden paintings: dark, strange and a little frightening.
void Eye(Picture& p, const PosterArt& s) {
    const float w = float(p.width()), h = float(p.height());
    p.Fill(Shade(s.a, -0.65f));
    // The fill shows again at the rim because the glow ends at zero alpha.
    p.RadialGradient(w * 0.5f, h * 0.5f, std::max(w, h) * 0.55f, s.a, Alpha(s.a, 0));
    const float cx = w * 0.5f, cy = h * 0.5f, r = std::min(w, h) * 0.3f;
    p.Ellipse(cx, cy, r * 1.3f, r * 0.75f, Paint(Tone::PlasterWhite, -0.1f));
    p.Circle(cx, cy, r * 0.55f, s.b);
    p.Circle(cx, cy, r * 0.25f, Paint(Tone::HairBlack));
    p.Circle(cx - r * 0.15f, cy - r * 0.15f, r * 0.08f, Paint(Tone::PlasterWhite));
    // Twelve rays start on an ellipse of 1.5 r by 1.0 r, clear of the eye white at 1.3 r by 0.75
    // r. On a canvas 180 wide r is 54, so the sideways tips lie 129.6 from the centre, past the
    // edge at 90, and Picture has to clip them.
    for (int i = 0; i < 12; ++i) {
        const float a = 2 * kPi * float(i) / 12;
        p.Line(cx + std::cos(a) * r * 1.5f, cy + std::sin(a) * r * 1.0f, cx + std::cos(a) * r * 2.4f,
               cy + std::sin(a) * r * 1.8f, r * 0.04f, Alpha(s.c, 0.8f));
    }
}

void Ghost(Picture& p, const PosterArt& s) {
    const float w = float(p.width()), h = float(p.height());
    p.Gradient(0, 0, w, h, Shade(s.a, -0.7f), Shade(s.a, -0.4f));
    p.Circle(w * 0.25f, h * 0.18f, std::min(w, h) * 0.08f, Alpha(s.c, 0.9f));
    // The posts come before the figure, whose partly transparent body then lets them show through.
    for (int i = 0; i < 7; ++i)
        p.Rect(w * (0.05f + 0.14f * float(i)), h * 0.75f, w * 0.04f, h * 0.25f, Paint(Tone::HairBlack));
    const float cx = w * 0.55f;
    p.Ellipse(cx, h * 0.62f, w * 0.2f, h * 0.3f, Alpha(Paint(Tone::PlasterWhite), 0.85f));
    p.Circle(cx, h * 0.35f, w * 0.13f, Alpha(Paint(Tone::PlasterWhite), 0.9f));
    // The hair covers most of the head, so the pale face has to be painted again over it, with the
    // eyes last.
    p.Ellipse(cx, h * 0.4f, w * 0.17f, h * 0.22f, Alpha(Paint(Tone::HairBlack), 0.9f));  // long hair
    p.Ellipse(cx, h * 0.36f, w * 0.07f, h * 0.08f, Paint(Tone::PlasterWhite, -0.15f));
    for (float side : {-1.0f, 1.0f}) p.Circle(cx + side * w * 0.025f, h * 0.35f, w * 0.012f, s.b);
}

void Moon(Picture& p, const PosterArt& s) {
    const float w = float(p.width()), h = float(p.height());
    p.Fill(Shade(s.a, -0.6f));
    const float cx = w * 0.5f, cy = h * 0.45f, r = std::min(w, h) * 0.32f;
    // The halo reaches 1.6 r and the moon then covers the inner r, so only the outer part is seen.
    p.RadialGradient(cx, cy, r * 1.6f, Alpha(s.c, 0.6f), Alpha(s.c, 0));
    p.Circle(cx, cy, r, Paint(Tone::VolcanoSnow));
    p.Circle(cx - r * 0.4f, cy - r * 0.3f, r * 0.12f, Shade(Paint(Tone::VolcanoSnow), -0.15f));
    p.Circle(cx + r * 0.35f, cy + r * 0.35f, r * 0.18f, Shade(Paint(Tone::VolcanoSnow), -0.12f));
    for (float side : {-1.0f, 1.0f}) p.Ellipse(cx + side * r * 0.3f, cy, r * 0.1f, r * 0.04f, s.b);
    p.Line(cx - r * 0.3f, cy + r * 0.35f, cx + r * 0.3f, cy + r * 0.35f, r * 0.05f, s.b);
    p.Rect(0, h * 0.85f, w, h * 0.15f, Paint(Tone::HairBlack));
}

void Portal(Picture& p, const PosterArt& s) {
    const float w = float(p.width()), h = float(p.height());
    p.Fill(Shade(s.a, -0.6f));
    const float cx = w * 0.5f, cy = h * 0.5f, r = std::min(w, h) * 0.45f;
    // A spiral of 120 dots: over three turns the distance from the centre grows evenly and the
    // dots swell from 2 to nearly 8 pixels. On a square canvas r is 115.2, so dot 60 has t = 0.5
    // and a = 3 pi and lands 57.6 to the left of the centre with a radius of 5.
    for (int i = 0; i < 120; ++i) {
        const float t = float(i) / 120.0f, a = t * 6 * kPi;
        const float rr = r * t;
        p.Circle(cx + std::cos(a) * rr, cy + std::sin(a) * rr, 2 + 6 * t, i % 2 ? s.b : s.c);
    }
    p.Circle(cx, cy, r * 0.08f, Paint(Tone::PlasterWhite));
}

// The cafe's anime idol: pink, with hearts and her name.
void Idol(Picture& p, const PosterArt& s) {
    const float w = float(p.width()), h = float(p.height());
    p.Gradient(0, 0, w, h, s.a, Shade(s.a, 0.3f));
    // Each heart is two discs over two strokes that meet 13 pixels below its middle. Its size is
    // in pixels, so it doesn't scale with the canvas; the remainder by 3 staggers the hearts over
    // three heights.
    for (int i = 0; i < 6; ++i) {
        const float x = w * (0.1f + 0.16f * float(i)), y = h * (0.15f + 0.1f * float(i % 3));
        p.Circle(x - 5, y, 6, s.c);
        p.Circle(x + 5, y, 6, s.c);
        p.Line(x - 10, y + 2, x, y + 13, 5, s.c);
        p.Line(x + 10, y + 2, x, y + 13, 5, s.c);
    }
    // The art is filled by position, so it must follow the field order of PosterArt. The
    // background becomes transparent, the hair takes the second colour and the shoulders turn
    // white; the face hides the hearts it overlaps.
    Face(p, PosterArt{s.id, s.shape, 0, Alpha(s.a, 0), s.b, Paint(Tone::PlasterWhite), {}, false});
}

void Motif(Picture& p, const PosterArt& s) {
    // These numbers tie the art's data to the painters, so renumbering a case changes the picture
    // of existing posters.
    switch (s.motif) {
        case 0:
            Sunset(p, s);
            break;
        case 1:
            Volcano(p, s);
            break;
        case 2:
            Hero(p, s);
            break;
        case 3:
            Cat(p, s);
            break;
        case 4:
            Planet(p, s);
            break;
        case 5:
            RaceCar(p, s);
            break;
        case 6:
            Football(p, s);
            break;
        case 7:
            Flower(p, s);
            break;
        case 8:
            Face(p, s);
            break;
        case 9:
            Skyline(p, s);
            break;
        case 10:
            Eye(p, s);
            break;
        case 11:
            Ghost(p, s);
            break;
        case 12:
            Moon(p, s);
            break;
        case 13:
            Portal(p, s);
            break;
        // Any number outside 0 to 13, negative ones included, ends up here.
        default:
            Idol(p, s);
            break;
    }
}

}  // namespace

kv::TextureRef PaintPoster(const PosterArt& art) {
    // The canvas follows the proportions of the quad it is shown on, so the picture isn't
    // stretched: 180 / 256 is close to 0.42 / 0.6, and 256 / 170 to 0.72 / 0.48. Any shape but
    // portrait and landscape gets 256 by 256.
    const int w = art.shape == PictureShape::Portrait ? 180 : 256;
    const int h = art.shape == PictureShape::Landscape ? 170 : 256;
    Picture p(w, h, Paint(Tone::PlasterWhite));
    Motif(p, art);
    const float fw = float(w), fh = float(h);
    // An untitled poster keeps its motif clear to the bottom. The band is see-through, so the
    // motif still shows behind the letters.
    if (!art.title.empty()) {
        p.Rect(0, fh * 0.86f, fw, fh * 0.14f, Alpha(Paint(Tone::HairBlack), 0.55f));
        p.Letter(art.title, fw * 0.04f, fh * 0.865f, fw * 0.92f, fh * 0.13f, fh * 0.11f,
                 Paint(Tone::AccentYellow, 0.2f));
    }
    // The border comes after the title so that it runs unbroken over the band. Its thickness is
    // 0.035 of the width, about 9 pixels at 256, on all four sides, and the title's box starts
    // just inside it at 0.04.
    if (art.rare) {
        const float t = fw * 0.035f;
        const Color gilt = Paint(Tone::Gold, 0.15f);
        p.Rect(0, 0, fw, t, gilt);
        p.Rect(0, fh - t, fw, t, gilt);
        p.Rect(0, 0, t, fh, gilt);
        p.Rect(fw - t, 0, t, fh, gilt);
        for (float x : {0.12f, 0.88f}) p.Circle(fw * x, fh * 0.1f, t * 0.9f, Paint(Tone::AccentYellow, 0.4f));
    }
    // Clamping keeps filtering at one edge from mixing in colour from the opposite edge.
    return p.ToTexture("Poster/" + std::string(art.id), kv::TextureFilter::Trilinear, kv::TextureWrap::Clamp);
}

kv::TextureRef PaintSpecialCover() {
    Picture p(180, 256, Paint(Tone::Wood, 0.25f));
    p.Stripes(0, 0, 180, 256, 9, Paint(Tone::Wood, 0.25f), Paint(Tone::Wood, 0.18f), true);
    // Both ribbons are 24 wide and cross at (90, 128), the middle of the canvas; the knot and the
    // box of the question mark are centred there too, so they have to move together.
    p.Rect(78, 0, 24, 256, Paint(Tone::AccentRed, -0.1f));
    p.Rect(0, 116, 180, 24, Paint(Tone::AccentRed, -0.1f));
    p.Circle(90, 128, 30, Paint(Tone::AccentRed, 0.05f));
    p.Letter("?", 60, 98, 60, 60, 56, Paint(Tone::AccentYellow, 0.3f));
    p.Letter("JANGAN DIBUKA", 10, 200, 160, 30, 22, Paint(Tone::Charcoal));
    return p.ToTexture("Poster/specialCover", kv::TextureFilter::Trilinear, kv::TextureWrap::Clamp);
}

kv::TextureRef PaintDiscLabel(Color a, Color b, std::string_view title) {
    Picture p(128, 128, a);
    p.RadialGradient(64, 64, 64, Shade(a, 0.3f), a);
    // Discs of radius 56, 46, 36 and 26 lie on top of each other, each tinting those below, which
    // reads as rings.
    for (int i = 0; i < 4; ++i) p.Circle(64, 64, 56.0f - 10.0f * float(i), Alpha(i % 2 ? a : b, 0.35f));
    p.Letter(title, 8, 20, 112, 30, 24, b);
    // Goes on last to keep the middle plain. Its top is at 64 - 14 = 50, exactly where the title's
    // box ends.
    p.Circle(64, 64, 14, Paint(Tone::PlasterWhite));
    // The name is made from the title alone, so discs need different titles to have different
    // texture names.
    return p.ToTexture("Disc/" + std::string(title), kv::TextureFilter::Trilinear, kv::TextureWrap::Clamp);
}

kv::TextureRef PaintFloor(FloorPattern pattern, Color a, Color b) {
    Picture p(128, 128, a);
    // Seeded by the pattern alone: recolouring a floor keeps its layout, and each pattern has its
    // own seed.
    kv::Random grain(static_cast<std::uint64_t>(pattern) * 977 + 13);
    switch (pattern) {
        case FloorPattern::Planks:
            // Four planks of 31 pixels plus a seam of 1 fill the 128 exactly, so rows keep their
            // spacing when the picture repeats. The end joints fall at x = 0, 53, 106 and 31,
            // which keeps them from lining up.
            for (int i = 0; i < 4; ++i) {
                p.Rect(0, float(i) * 32, 128, 31, Shade(a, grain.Range(-0.08f, 0.08f)));
                p.Rect(0, float(i) * 32 + 31, 128, 1, b);
                p.Rect(float((i * 53) % 128), float(i) * 32, 2, 31, b);
                for (int k = 0; k < 3; ++k)
                    p.Line(0, float(i) * 32 + 8 + 8 * float(k), 128, float(i) * 32 + 9 + 8 * float(k), 0.8f,
                           Alpha(b, 0.25f));
            }
            break;
        case FloorPattern::Checker:
            // Two squares each way is the smallest piece that still alternates across the edges
            // when repeated.
            for (int j = 0; j < 2; ++j)
                for (int i = 0; i < 2; ++i) p.Rect(float(i) * 64, float(j) * 64, 64, 64, (i + j) % 2 ? b : a);
            break;
        case FloorPattern::Terrazzo:
            for (int i = 0; i < 90; ++i)
                p.Circle(grain.Range(0.0f, 128.0f), grain.Range(0.0f, 128.0f), grain.Range(1.0f, 3.5f),
                         i % 3 ? b : Shade(b, 0.3f));
            break;
        case FloorPattern::Grass:
            for (int i = 0; i < 220; ++i) {
                const float x = grain.Range(0.0f, 128.0f), y = grain.Range(0.0f, 128.0f);
                // The tip's y is subtracted from the root's, so the blades grow upwards, 4 to 9
                // pixels tall.
                p.Line(x, y, x + grain.Range(-2.0f, 2.0f), y - grain.Range(4.0f, 9.0f), 1.2f,
                       Shade(i % 2 ? a : b, grain.Range(-0.1f, 0.1f)));
            }
            break;
        case FloorPattern::Pebbles:
            // The darker fill is what shows between the pebbles, so it has to come before them.
            p.Fill(Shade(a, -0.25f));
            for (int i = 0; i < 60; ++i)
                p.Ellipse(grain.Range(0.0f, 128.0f), grain.Range(0.0f, 128.0f), grain.Range(5.0f, 10.0f),
                          grain.Range(4.0f, 8.0f), Shade(i % 2 ? a : b, grain.Range(-0.1f, 0.1f)));
            break;
        case FloorPattern::Sand:
            for (int i = 0; i < 400; ++i)
                p.Circle(grain.Range(0.0f, 128.0f), grain.Range(0.0f, 128.0f), 0.8f, Alpha(b, 0.6f));
            for (int k = 0; k < 4; ++k)
                p.Line(0, 20.0f + 30 * float(k), 128, 28.0f + 30 * float(k), 1.5f, Alpha(Shade(a, -0.15f), 0.6f));
            break;
        case FloorPattern::Moss:
            // The blotches are slightly transparent, so where they overlap their shades blend into
            // softer patches.
            for (int i = 0; i < 70; ++i)
                p.Circle(grain.Range(0.0f, 128.0f), grain.Range(0.0f, 128.0f), grain.Range(3.0f, 9.0f),
                         Alpha(Shade(i % 2 ? a : b, grain.Range(-0.12f, 0.12f)), 0.8f));
            break;
    }
    // The name carries the pattern's number but not its colours. Filter and wrap are left at the
    // defaults of ToTexture, unlike the clamped posters and labels.
    return p.ToTexture("Floor/" + std::to_string(static_cast<int>(pattern)));
}

}  // namespace kav::content
