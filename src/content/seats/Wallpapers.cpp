/*
 * Paints the pictures a seat's monitor can show: switched off, waiting for the operator, and three
 * screens in use. Each painter fills a Picture of the same size from back to front, with y counted
 * down from the top, and Finish turns it into a sprite. Wallpapers paints the whole set on the
 * first call and then returns the same one for the rest of the Runtime.
 */
#include "content/seats/Wallpapers.hpp"

#include "content/kit/Palette.hpp"
#include "content/kit/Picture.hpp"
#include "engine/scene/Runtime.hpp"

#include <string>

namespace kav::content {

namespace {

constexpr int kW = 256, kH = 160;  // the 16:10 glass of the monitors

using kv::Color;

// Clamping keeps bilinear filtering from blending in colour from the opposite edge at the border
// of the screen.
kv::SpriteRef Finish(const Picture& p, const std::string& name) {
    return kv::MakeSprite(p.ToTexture("Wallpaper/" + name, kv::TextureFilter::Bilinear, kv::TextureWrap::Clamp), name);
}

// Covers the bottom 14 rows, from y = 146. Painters call it last, so that it lies over their
// content.
void TaskBar(Picture& p) {
    p.Rect(0, kH - 14, kW, 14, Color(0.08f, 0.1f, 0.16f, 0.92f));
    p.RoundedRect(3, kH - 12, 24, 10, 3, Paint(Tone::AccentTeal));
    for (int i = 0; i < 4; ++i) p.RoundedRect(34 + i * 16, kH - 12, 12, 10, 2, Color(1, 1, 1, 0.35f));
    p.Letter("21:07", kW - 40, kH - 14, 36, 14, 9, Color(1, 1, 1, 0.9f), false);
}

// The screen of a seat that is switched off: nearly black with a faint reflection.
kv::SpriteRef Off() {
    Picture p(kW, kH, Color(0.03f, 0.035f, 0.045f, 1));
    p.Gradient(0, 0, kW, kH, Color(0.08f, 0.09f, 0.11f, 1), Color(0.02f, 0.02f, 0.03f, 1));
    p.Line(kW * 0.55f, 0, kW * 0.3f, kH, 26, Color(1, 1, 1, 0.035f));
    p.Circle(kW - 10, kH - 8, 2.5f, Color(0.9f, 0.45f, 0.1f, 0.7f));  // the standby light
    return Finish(p, "off");
}

// The cafe's login screen: the customer waits for the operator to start his time.
kv::SpriteRef Waiting() {
    Picture p(kW, kH);
    p.Gradient(0, 0, kW, kH, Paint(Tone::AccentTeal), Shade(Paint(Tone::AccentBlue), -0.35f));
    p.Circle(kW * 0.2f, kH * 0.25f, 60, Color(1, 1, 1, 0.06f));
    p.Circle(kW * 0.85f, kH * 0.9f, 80, Color(1, 1, 1, 0.05f));
    p.RoundedRect(58, 30, 140, 100, 12, Color(1, 1, 1, 0.9f));
    p.Letter("KAVELORI", 62, 36, 132, 26, 20, Paint(Tone::AccentBlue));
    p.Letter("BILLING...", 62, 62, 132, 18, 13, Paint(Tone::Charcoal), false);
    p.RoundedRect(76, 88, 104, 14, 7, Color(0.85f, 0.88f, 0.92f, 1));
    // The filled part of the bar: 62 of 104, about 60 percent.
    p.RoundedRect(76, 88, 62, 14, 7, Paint(Tone::AccentOrange));
    p.Letter("LOGIN", 76, 104, 104, 20, 12, Paint(Tone::AccentTeal));
    return Finish(p, "waiting");
}

kv::SpriteRef Desktop() {
    Picture p(kW, kH);
    p.Gradient(0, 0, kW, kH, Paint(Tone::Sky), Paint(Tone::Mint));
    // The volcano on the horizon, as the town sees it.
    p.Ellipse(kW * 0.62f, kH * 0.95f, 130, 70, Paint(Tone::Volcano));
    p.Ellipse(kW * 0.62f, kH * 0.62f, 18, 10, Paint(Tone::VolcanoSnow));
    // Painted after the volcano, so that the field hides its foot.
    p.Rect(0, kH * 0.82f, kW, kH * 0.18f, Paint(Tone::PaddyGreen));
    const Tone icons[] = {Tone::AccentYellow, Tone::AccentRed, Tone::AccentBlue, Tone::AccentOrange};
    for (int i = 0; i < 4; ++i) {
        p.RoundedRect(10, 10 + i * 28, 20, 20, 4, Paint(icons[i]));
        p.Rect(8, 31 + i * 28, 24, 3, Color(1, 1, 1, 0.7f));
    }
    p.RoundedRect(120, 24, 110, 70, 5, Color(1, 1, 1, 0.95f));
    p.Rect(120, 24, 110, 10, Paint(Tone::AccentBlue));
    // Lines of text in the window, alternating between 70 and 92 wide.
    for (int i = 0; i < 4; ++i) p.Rect(128, 42 + i * 11, 70 + (i % 2) * 22, 5, Color(0.4f, 0.45f, 0.5f, 0.6f));
    TaskBar(p);
    return Finish(p, "desktop");
}

kv::SpriteRef Game() {
    Picture p(kW, kH);
    p.Gradient(0, 0, kW, kH, Shade(Paint(Tone::AccentBlue), -0.5f), Paint(Tone::Lilac));
    // Stars scattered by a fixed rule, so the picture comes out the same each time. The remainder
    // is taken before 11 is added, which keeps y between 11 and 80, above the bricks: star 4 lands
    // at (68, 11 + 92 % 70) = (68, 33).
    for (int i = 0; i < 14; ++i) p.Circle(float(17 * i % kW), float(11 + 23 * i % 70), 1.2f, Color(1, 1, 1, 0.8f));
    p.Rect(0, 118, kW, 42, Shade(Paint(Tone::LeafGreen), -0.3f));
    // Eight bricks, 30 wide on a step of 32, which leaves a joint of 2 between them.
    for (int x = 0; x < kW; x += 32) p.Rect(float(x), 112, 30, 8, Paint(Tone::Brick));
    // The hero jumping for a coin, and a foe.
    p.RoundedRect(70, 72, 18, 24, 4, Paint(Tone::AccentRed));
    p.Circle(79, 66, 8, Paint(Tone::Skin));
    p.Circle(120, 56, 7, Paint(Tone::AccentYellow));
    p.Circle(120, 56, 3, Shade(Paint(Tone::AccentYellow), -0.25f));
    p.Ellipse(190, 104, 16, 10, Paint(Tone::TrunkBrown));
    p.Circle(185, 100, 2.5f, Color(1, 1, 1, 1));
    p.Circle(195, 100, 2.5f, Color(1, 1, 1, 1));
    // Score and lives.
    p.Letter("SKOR 04210", 6, 4, 90, 16, 12, Color(1, 1, 1, 1), false);
    for (int i = 0; i < 3; ++i) p.Circle(kW - 14 - i * 14, 12, 5, Paint(Tone::AccentRed));
    return Finish(p, "game");
}

kv::SpriteRef Browser() {
    Picture p(kW, kH, Color(0.96f, 0.96f, 0.97f, 1));
    p.Rect(0, 0, kW, 22, Color(0.85f, 0.87f, 0.9f, 1));
    p.RoundedRect(8, 5, 56, 14, 4, Color(1, 1, 1, 1));
    p.RoundedRect(40, 26, kW - 80, 14, 7, Color(0.88f, 0.9f, 0.93f, 1));
    p.Letter("kavelori.id", 50, 26, 80, 14, 9, Color(0.35f, 0.4f, 0.45f, 1), false);
    // A video page: the player, its title and the list beside it.
    p.Rect(10, 48, 150, 84, Paint(Tone::Charcoal));
    p.Gradient(10, 48, 150, 84, Paint(Tone::AccentOrange), Paint(Tone::Terracotta));
    p.Circle(85, 90, 14, Color(1, 1, 1, 0.85f));
    // Three strokes outline the play triangle, with its corners inside the disc.
    p.Line(80, 82, 80, 98, 3, Paint(Tone::AccentRed));
    p.Line(80, 82, 93, 90, 3, Paint(Tone::AccentRed));
    p.Line(80, 98, 93, 90, 3, Paint(Tone::AccentRed));
    p.Rect(10, 136, 110, 6, Color(0.3f, 0.3f, 0.35f, 0.8f));
    // The last thumbnail ends at 48 + 3 * 26 + 20 = 146, right where the task bar begins, so a
    // fifth would be hidden behind it.
    for (int i = 0; i < 4; ++i) {
        p.Rect(168, 48 + i * 26, 34, 20, Paint(i % 2 ? Tone::AccentTeal : Tone::Lemon));
        p.Rect(206, 50 + i * 26, 40, 5, Color(0.3f, 0.3f, 0.35f, 0.7f));
        p.Rect(206, 59 + i * 26, 28, 4, Color(0.5f, 0.5f, 0.55f, 0.6f));
    }
    TaskBar(p);
    return Finish(p, "browser");
}

}  // namespace

const SeatWallpapers& Wallpapers() {
    struct Cache {
        SeatWallpapers w;
    };
    auto& c = kv::RT().Statics<Cache>();
    // The off picture stands for the whole set: while it is empty, all five are painted and stored
    // together. The values go in by position, so their order must follow the members of
    // SeatWallpapers. The caller gets a reference into the Runtime's own storage, not a copy.
    if (!c.w.off) c.w = {Off(), Waiting(), {Desktop(), Game(), Browser()}};
    return c.w;
}

}  // namespace kav::content
