/*
 * Holds the look that the screens share: colours, fonts, icon glyphs, the style of each balance,
 * the soft shadow sprite and the set-up of a screen canvas. Colours are made once for the process,
 * while fonts and the shadow come from the current Runtime, so those calls need one to exist.
 * FitReference runs on waking and on every update, which keeps a canvas right when the window is
 * resized.
 */
#include "content/screens/Theme.hpp"

#include "content/kit/Palette.hpp"
#include "engine/core/Screen.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Fonts.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <cmath>

namespace kav::content::theme {

namespace {

Colors MakeColors() {
    Colors c;
    c.backdrop = kv::Color(0.08f, 0.09f, 0.14f, 0.55f);
    c.panel = Paint(Tone::Cream, 0.35f);
    c.panelBorder = kv::Color(1, 1, 1, 0.9f);
    c.shadow = kv::Color(0.12f, 0.08f, 0.1f, 0.38f);
    c.titleBar = Paint(Tone::Terracotta);
    c.title = Paint(Tone::PlasterWhite, 0.2f);
    c.text = Paint(Tone::Charcoal, 0.05f);
    c.textMuted = Paint(Tone::SteelDark, 0.1f);
    c.primary = Paint(Tone::AccentTeal);
    c.primaryText = Paint(Tone::PlasterWhite, 0.3f);
    c.secondary = Paint(Tone::Apricot, 0.1f);
    c.secondaryText = Paint(Tone::Charcoal);
    c.track = Paint(Tone::Cream, -0.12f);
    c.fill = Paint(Tone::AccentOrange);
    c.knob = Paint(Tone::PlasterWhite, 0.8f);
    c.keyCap = Paint(Tone::Charcoal, 0.05f);
    c.keyCapText = Paint(Tone::Lemon, 0.2f);
    return c;
}

// Sprites the theme makes for itself, one set per Runtime.
struct ThemeSprites {
    kv::SpriteRef shadow;
};

}  // namespace

const Colors& UiColors() {
    static const Colors colors = MakeColors();  // constant once made
    return colors;
}

kv::ui::FontRef DisplayFont() { return kv::RT().Service<kv::ui::Fonts>().display(); }
kv::ui::FontRef TextFont() { return kv::RT().Service<kv::ui::Fonts>().text(); }
kv::ui::FontRef BoldFont() { return kv::RT().Service<kv::ui::Fonts>().Get(kv::ui::Fonts::kBold); }

// Encodes one code point as UTF-8 in one to four bytes, by range. The icons in glyphs take three:
// 0xE5CA becomes EE 97 8A.
std::string IconGlyph(char32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += char(cp);
    } else if (cp < 0x800) {
        s += char(0xC0 | (cp >> 6));
        s += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += char(0xE0 | (cp >> 12));
        s += char(0x80 | ((cp >> 6) & 0x3F));
        s += char(0x80 | (cp & 0x3F));
    } else {
        s += char(0xF0 | (cp >> 18));
        s += char(0x80 | ((cp >> 12) & 0x3F));
        s += char(0x80 | ((cp >> 6) & 0x3F));
        s += char(0x80 | (cp & 0x3F));
    }
    return s;
}

BalanceLook LookOf(Balance b) {
    switch (b) {
        case Balance::Money:
            return {"Lp", glyphs::kWallet, Paint(Tone::AccentTeal), Paint(Tone::PlasterWhite, 0.3f)};
        case Balance::Special:
            return {"Sp", glyphs::kStars, Paint(Tone::Lilac, -0.25f), Paint(Tone::Lemon, 0.2f)};
        case Balance::Gold:
            return {"Gold", glyphs::kStar, Paint(Tone::Gold), Paint(Tone::Gold, -0.45f)};
        case Balance::Wp:
            return {"Wp", glyphs::kFlame, Paint(Tone::AccentOrange), Paint(Tone::PlasterWhite, 0.3f)};
        case Balance::GachaKeys:
            return {"Keys", glyphs::kKey, Paint(Tone::AccentBlue), Paint(Tone::AccentYellow, 0.1f)};
    }
    // Reached only by a value outside the five enumerators. The switch has no default, so a
    // compiler can warn when a new balance lacks its case.
    return {"", 0, kv::Color::White(), kv::Color::White()};
}

kv::SpriteRef SoftShadowSprite() {
    auto& cache = kv::RT().Statics<ThemeSprites>().shadow;
    // The reference points into the Runtime's own storage, so the assignment at the end is what
    // fills the cache for later calls.
    if (cache) return cache;
    // A rounded square whose edge fades over `soft` pixels; the slices keep the fade whatever the size.
    constexpr int kSize = 64, kSoft = 14, kRadius = 12;
    kv::Image img(kSize, kSize);
    const float half = kSize * 0.5f, inner = half - kSoft - kRadius;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            float dx = std::max(std::abs(float(x) + 0.5f - half) - inner, 0.0f);
            float dy = std::max(std::abs(float(y) + 0.5f - half) - inner, 0.0f);
            float d = std::sqrt(dx * dx + dy * dy) - kRadius;  // < 0 inside the rounded rect
            // Coverage is one half on the rounded edge, where d is 0, and reaches 0 at 14 pixels
            // outside it. In the middle d is about -12, which gives 0.93, smoothed to 0.985.
            float a = kv::math::Clamp01(0.5f - d / float(2 * kSoft));
            a = a * a * (3 - 2 * a);
            std::uint8_t* px = img.at(x, y);
            // The pixels are white and only alpha varies, so the Image's colour decides the
            // shadow's tint.
            px[0] = px[1] = px[2] = 255;
            px[3] = static_cast<std::uint8_t>(a * 255.0f);
        }
    auto tex = std::make_shared<kv::Texture>(std::move(img), kv::TextureFilter::Bilinear, kv::TextureWrap::Clamp);
    constexpr float b = kSize / 2 - 1;
    cache = kv::MakeSprite(tex, "soft-shadow", {b, b, b, b});
    return cache;
}

void FitReference::Fit() {
    auto* canvas = GetComponent<kv::ui::Canvas>();
    const kv::Screen& screen = runtime().Statics<kv::Screen>();
    if (!canvas || screen.width <= 0 || screen.height <= 0) return;
    const kv::Vector2 ref = canvas->referenceResolution;
    // Compares the aspects by cross-multiplying: 1024 x 768 gives 737280 < 983040, so the width is
    // matched; 1920 x 1080 gives equal products and matches the height.
    const bool narrower = float(screen.width) * ref.y < float(screen.height) * ref.x;
    canvas->matchWidthOrHeight = narrower ? 0.0f : 1.0f;
}

kv::ui::Canvas* MakeScreenCanvas(const std::string& name, int sortingOrder) {
    // Created inactive and activated last, so that the Canvas is already there when FitReference
    // wakes and looks for it.
    kv::GameObject* go = kv::GameObject::Create(name, nullptr, false);
    go->AddComponent<kv::ui::RectTransform>();
    auto* canvas = go->AddComponent<kv::ui::Canvas>();
    canvas->sortingOrder = sortingOrder;
    go->AddComponent<FitReference>();
    go->SetActive(true);
    return canvas;
}

}  // namespace kav::content::theme
