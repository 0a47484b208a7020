/*
 * Finds a quest icon by name in a fixed table, paints it as a coin with a glyph, and keeps the
 * finished sprite in a cache that belongs to the Runtime. QuestIconSprite ties the steps together:
 * an unknown name ends there with null, a known key returns its cached sprite, and otherwise Draw
 * paints a new one.
 */
#include "content/quests/QuestIcons.hpp"

#include "content/kit/Palette.hpp"
#include "content/kit/Picture.hpp"
#include "content/screens/Theme.hpp"
#include "engine/scene/Runtime.hpp"

#include <array>
#include <map>
#include <string>

namespace kav::content {

namespace {

constexpr auto kLooks = std::to_array<QuestIconLook>({
    {"guard", 0x1F6E1},     {"baton", 0x1F3CF},   {"bolt", 0x26A1},     {"toolbox", 0x1F9F0},   {"kid", 0x1F9D2},
    {"sandal", 0x1FA74},    {"ghost", 0x1F47B},   {"salt", 0x1F9C2},    {"well", 0x1FA99},      {"thief", 0x1F476},
    {"mayor", 0x1F3DB},     {"bowl", 0x1F35C},    {"paint", 0x1F3A8},   {"trash", 0x1F5D1},     {"police", 0x1F46E},
    {"market", 0x1F4E6},    {"recycle", 0x267B},  {"talk", 0x1F4AC},    {"pay", 0x1F4B8},       {"camera", 0x1F4F7},
    {"fight", 0x1F94A},     {"mouse", 0x1F5B1},   {"monitor", 0x1F5A5}, {"toilet", 0x1F6BD},    {"pc", 0x1F4BB},
    {"paintcan", 0x1FAA3},  {"spray", 0x1F58C},   {"weapon", 0x1F52B},  {"blueprint", 0x1F4DC}, {"alien", 0x1F47D},
    {"flower", 0x1F33B},    {"coffin", 0x26B0},   {"grave", 0x1FAA6},   {"skull", 0x1F480},     {"gold", 0x1F451},
    {"sultan", 0x1F4B0},    {"school", 0x1F3EB},  {"invest", 0x1F4C8},  {"broom", 0x1F9F9},     {"portal", 0x1F300},
    {"footprint", 0x1F463}, {"bigfoot", 0x1F98D}, {"search", 0x1F50D},  {"bag", 0x1F45C},       {"writing", 0x270D},
    {"bomb", 0x1F4A3},      {"trophy", 0x1F3C6},  {"ring", 0x1F48D},    {"detective", 0x1F575},
});

constexpr int kSize = 128;

struct IconCache {
    std::map<std::string, kv::SpriteRef> sprites;
};

kv::SpriteRef Draw(const QuestIconLook& look, kv::Color coin) {
    Picture p(kSize, kSize);
    const float c = kSize * 0.5f;
    // With a size of 128 the centre is 64 and the radius 56. The shadow is painted first so that
    // the coin covers most of it; shifted down by 5, it ends at 125, still inside the picture.
    p.Circle(c + 2, c + 5, c - 8, kv::Color(0.1f, 0.06f, 0.08f, 0.35f));  // the coin's shadow
    p.Circle(c, c, c - 8, Shade(coin, -0.3f));                            // its rim
    p.RadialGradient(c - 10, c - 12, c - 4, Shade(coin, 0.25f), coin);    // a lit face
    // Weighted brightness picks the ink so that the glyph stands out: pure yellow gives 0.89 and
    // gets a dark shade of itself, pure red gives 0.3 and gets a pale one.
    const float luma = 0.3f * coin.r + 0.59f * coin.g + 0.11f * coin.b;
    const kv::Color ink = luma > 0.62f ? Shade(coin, -0.62f) : Paint(Tone::PlasterWhite, 0.3f);
    p.Letter(theme::IconGlyph(look.glyph), 20, 20, kSize - 40, kSize - 40, 72, ink);
    const std::string name = "quest-" + std::string(look.name);
    return kv::MakeSprite(p.ToTexture(name, kv::TextureFilter::Bilinear, kv::TextureWrap::Clamp), name);
}

}  // namespace

std::span<const QuestIconLook> QuestIconLooks() { return kLooks; }

const QuestIconLook* FindQuestIcon(std::string_view name) {
    // The match is exact, case included. The pointer leads into the constant table, so it stays
    // valid for the whole run.
    for (const QuestIconLook& l : kLooks)
        if (l.name == name) return &l;
    return nullptr;
}

kv::SpriteRef QuestIconSprite(std::string_view name, kv::Color coin) {
    const QuestIconLook* look = FindQuestIcon(name);
    if (!look) return nullptr;
    const std::string key =
        std::string(name) + "@" + std::to_string(coin.r) + "," + std::to_string(coin.g) + "," + std::to_string(coin.b);
    // A new key makes an empty entry here, which the next line fills through the reference.
    kv::SpriteRef& sprite = kv::RT().Statics<IconCache>().sprites[key];
    if (!sprite) sprite = Draw(*look, coin);
    return sprite;
}

}  // namespace kav::content
