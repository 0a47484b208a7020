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
    {"guard", 0xE32A},    {"baton", 0xE90E},   {"bolt", 0xEA0B},    {"toolbox", 0xE869},   {"kid", 0xEB41},
    {"sandal", 0xE566},   {"ghost", 0xEA46},   {"salt", 0xE3EA},    {"well", 0xE798},      {"thief", 0xE925},
    {"mayor", 0xE84F},    {"bowl", 0xE56C},    {"paint", 0xE243},   {"trash", 0xE872},     {"police", 0xEF56},
    {"market", 0xE8CC},   {"recycle", 0xE863}, {"talk", 0xE0B7},    {"pay", 0xE227},       {"camera", 0xE412},
    {"fight", 0xEA24},    {"mouse", 0xE323},   {"monitor", 0xE30C}, {"toilet", 0xE63D},    {"pc", 0xE30A},
    {"paintcan", 0xE23A}, {"spray", 0xE3AE},   {"weapon", 0xE3E7},  {"blueprint", 0xE873}, {"alien", 0xF06C},
    {"flower", 0xE545},   {"coffin", 0xEAAE},  {"skull", 0xE7F3},   {"gold", 0xE838},      {"sultan", 0xE263},
    {"school", 0xE80C},   {"invest", 0xE8E5},  {"broom", 0xF0FF},   {"portal", 0xEB3D},    {"footprint", 0xE91D},
    {"search", 0xE8B6},   {"bag", 0xE8F9},     {"writing", 0xE3C9}, {"bomb", 0xE80E},      {"trophy", 0xEA23},
    {"key", 0xE0DA},
});

constexpr int kSize = 128;

struct IconCache {
    std::map<std::string, kv::SpriteRef> sprites;
};

kv::SpriteRef Draw(const QuestIconLook& look, kv::Color coin) {
    Picture p(kSize, kSize);
    const float c = kSize * 0.5f;
    p.Circle(c + 2, c + 5, c - 8, kv::Color(0.1f, 0.06f, 0.08f, 0.35f));  // the coin's shadow
    p.Circle(c, c, c - 8, Shade(coin, -0.3f));                            // its rim
    p.RadialGradient(c - 10, c - 12, c - 4, Shade(coin, 0.25f), coin);    // a lit face
    const float luma = 0.3f * coin.r + 0.59f * coin.g + 0.11f * coin.b;
    const kv::Color ink = luma > 0.62f ? Shade(coin, -0.62f) : Paint(Tone::PlasterWhite, 0.3f);
    p.Letter(theme::IconGlyph(look.glyph), 20, 20, kSize - 40, kSize - 40, 72, ink);
    const std::string name = "quest-" + std::string(look.name);
    return kv::MakeSprite(p.ToTexture(name, kv::TextureFilter::Bilinear, kv::TextureWrap::Clamp), name);
}

}  // namespace

std::span<const QuestIconLook> QuestIconLooks() { return kLooks; }

const QuestIconLook* FindQuestIcon(std::string_view name) {
    for (const QuestIconLook& l : kLooks)
        if (l.name == name) return &l;
    return nullptr;
}

kv::SpriteRef QuestIconSprite(std::string_view name, kv::Color coin) {
    const QuestIconLook* look = FindQuestIcon(name);
    if (!look) return nullptr;
    const std::string key =
        std::string(name) + "@" + std::to_string(coin.r) + "," + std::to_string(coin.g) + "," + std::to_string(coin.b);
    kv::SpriteRef& sprite = kv::RT().Statics<IconCache>().sprites[key];
    if (!sprite) sprite = Draw(*look, coin);
    return sprite;
}

}  // namespace kav::content
