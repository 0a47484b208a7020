/*
 * Builds a seat's floating status card and the two table-number signs as world-space canvases, and
 * stores their objects in the ComputerSetScript. The card gets both a PC and a console layout,
 * whichever kind the seat is; `console` just picks the one that shows first. Layout makes a title
 * and a row of icons, and Icon gives each part a missing and a present look to switch between. The
 * seat's fields are filled by position, so the order of the part lists is part of the contract.
 */
#include "content/seats/StatusCard.hpp"

#include "content/kit/Palette.hpp"
#include "content/screens/MainMenuWords.hpp"
#include "content/screens/Widgets.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Fonts.hpp"
#include "engine/ui/Image.hpp"
#include "game/cafe/ComputerSetScript.hpp"

#include <string>

namespace kav::content {

namespace {

using kv::Color;
using kv::GameObject;
using kv::Vector2;
using kv::ui::Image;
using kv::ui::RectTransform;
using kv::ui::TextAnchor;
namespace th = theme;

// The card is 376 by 144 units, so at this scale it measures about 0.90 by 0.35 metres in its
// parent's space.
constexpr float kCardScale = 0.0024f;  // metres per canvas unit
constexpr float kIconW = 64, kIconH = 92, kIconGap = 8;

GameObject* Box(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 at, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<RectTransform>()->Place(anchor, at, size);
    return go;
}

Image* Rounded(GameObject* go, float radius, Color c) {
    auto* img = go->AddComponent<Image>();
    img->sprite = kv::ui::RoundedPanelSprite(int(radius));
    img->type = kv::ui::ImageType::Sliced;
    img->color = c;
    img->raycastTarget = false;
    return img;
}

// Draws one character of the icon font, centred in a square box as large as the font size.
kv::ui::Text* Glyph(GameObject* parent, const std::string& name, char32_t glyph, Vector2 at, float size, Color c) {
    GameObject* go = Box(parent, name, {0.5f, 0.5f}, at, {size, size});
    auto* t = go->AddComponent<kv::ui::Text>();
    t->font = kv::RT().Service<kv::ui::Fonts>().Get(kv::ui::Fonts::kIcons);
    t->fontSize = t->maxSize = size;
    t->wrap = false;
    t->alignment = TextAnchor::MiddleCenter;
    t->color = c;
    t->raycastTarget = false;
    t->SetText(th::IconGlyph(glyph));
    return t;
}

// A small round badge at the tile's upper right: a tick or a cross.
void Badge(GameObject* tile, char32_t glyph, Color disc) {
    // Pinned by its own upper right corner and pushed out by 6 units, so it overhangs the tile.
    // The tile sits 2 units inside the icon's box, which leaves an overhang of 4, within the gap
    // of 8 between icons.
    GameObject* b = Box(tile, "Badge", {1, 1}, {6, 6}, {24, 24});
    auto* img = b->AddComponent<Image>();
    img->sprite = kv::ui::CircleSprite();
    img->color = disc;
    img->raycastTarget = false;
    Glyph(b, "Mark", glyph, {0, 0}, 18, Color::White());
}

// The name goes into object names and the words are what the player reads: the console's "Monitor"
// part makes a "MonitorIcon" labelled TV.
struct PartKind {
    const char* name;
    char32_t glyph;
    LanguageTexts words;
};

// Child 0 is the missing look and child 1 the present one, as the seat switches them.
GameObject* Icon(GameObject* row, const PartKind& kind, float x) {
    GameObject* icon = Box(row, std::string(kind.name) + "Icon", {0, 0.5f}, {x, 0}, {kIconW, kIconH});
    // The order false, true is what makes the missing look child 0. The label is added after the
    // loop, so that it comes third and doesn't shift the two looks.
    for (bool present : {false, true}) {
        GameObject* look = Box(icon, present ? "Present" : "Missing", {0.5f, 1}, {0, 0}, {kIconW, kIconW});
        GameObject* tile = Box(look, "Tile", {0.5f, 0.5f}, {0, 0}, {kIconW - 4, kIconW - 4});
        Rounded(tile, 12, present ? Paint(Tone::LeafGreen, 0.05f) : Paint(Tone::Charcoal, 0.35f));
        Glyph(tile, "Glyph", kind.glyph, {0, 0}, 40, present ? Color::White() : Paint(Tone::PlasterWhite, -0.35f));
        if (present)
            Badge(tile, th::glyphs::kCheck, Paint(Tone::LeafGreen, -0.25f));
        else
            Badge(tile, th::glyphs::kClose, Paint(Tone::AccentRed));
        // Each icon starts as missing.
        look->SetActive(!present);
    }
    // The label may be 72 wide, the icon plus one gap, so neighbouring labels meet without
    // overlapping. Below the 64 high look and above the 24 high label, 4 of the 92 units stay
    // free.
    auto* label = th::Label(icon, "Name", kind.words.front(), {{0.5f, 0}, {0, 0}, {kIconW + kIconGap, 24}},
                            th::TextRole::Small, TextAnchor::MiddleCenter);
    label->color = th::UiColors().text;
    Say(label, kind.words);
    return icon;
}

// One layout of the card: its title and a row of icons; returns the icons in kind order.
std::vector<GameObject*> Layout(GameObject* card, const char* name, const LanguageTexts& title,
                                const std::vector<PartKind>& kinds, float width) {
    GameObject* layout = GameObject::Create(name, card);
    layout->AddComponent<RectTransform>()->Stretch();
    auto* heading = th::Label(layout, "Title", title.front(), {{0.5f, 1}, {0, -6}, {width - 24, 30}},
                              th::TextRole::Heading, TextAnchor::MiddleCenter);
    heading->color = th::UiColors().text;
    Say(heading, title);
    // The card's height of 144 adds up from the top as 6 of margin, 30 of title, 6 of gap, this
    // row's 92 and 10 below it. A taller title or icon needs more than the 52 that BuildStatusCard
    // adds to the icon height.
    GameObject* row = Box(layout, "Parts", {0.5f, 0}, {0, 10}, {width - 24, kIconH});
    std::vector<GameObject*> icons;
    float x = 0;
    for (const PartKind& k : kinds) {
        icons.push_back(Icon(row, k, x));
        x += kIconW + kIconGap;
    }
    return icons;
}

}  // namespace

void BuildStatusCard(ComputerSetScript& seat, GameObject* parent, kv::Vector3 at, bool console) {
    const std::vector<PartKind> pc{{"Chair", 0xEFED, {"Chair", "Kursi"}},
                                   {"Monitor", 0xE30C, {"Monitor", "Monitor"}},
                                   {"Keyboard", 0xE312, {"Keyboard", "Keyboard"}},
                                   {"Tower", 0xE875, {"PC", "CPU"}},
                                   {"Mouse", 0xE323, {"Mouse", "Mouse"}}};
    const std::vector<PartKind> consoleKinds{{"Chair", 0xEFED, {"Chair", "Kursi"}},
                                             {"Monitor", 0xE333, {"TV", "TV"}},
                                             {"Controller", 0xEA28, {"Controller", "Stik"}},
                                             {"Machine", 0xE338, {"Console", "Konsol"}}};
    // Room for five icons: 5 * 72 + 16 = 376. Less the 24 taken off in Layout, the row is 352
    // wide, just what five icons and four gaps need (320 + 32). The console layout uses the same
    // width for its four, and a sixth part would need a wider card.
    const float width = 5 * (kIconW + kIconGap) + 16;

    // Kept off until the end, so that the card doesn't wake half built or before the seat's fields
    // are set.
    GameObject* card = GameObject::Create("StatusCard", parent, false);
    card->transform().SetLocalPosition(at);
    card->transform().SetLocalScale(kv::Vector3(kCardScale));
    auto* canvas = card->AddComponent<kv::ui::Canvas>();
    canvas->renderMode = kv::ui::CanvasRenderMode::WorldSpace;
    canvas->worldPixelsPerUnit = 2;
    auto* rect = card->AddComponent<RectTransform>();
    rect->sizeDelta = {width, kIconH + 52};
    // Siblings draw in the order they are made: the rim, 3 units larger on each side, then the
    // face over it, then the layouts on top.
    Rounded(Box(card, "Rim", {0.5f, 0.5f}, {0, 0}, rect->sizeDelta + Vector2(6, 6)), 20, th::UiColors().panelBorder);
    Rounded(Box(card, "Face", {0.5f, 0.5f}, {0, 0}, rect->sizeDelta), 18, th::UiColors().panel);

    const auto pcIcons = Layout(card, "PCParts", {"Build a PC seat", "Rakit meja PC"}, pc, width);
    const auto consoleIcons =
        Layout(card, "ConsoleParts", {"Build a console seat", "Rakit meja konsol"}, consoleKinds, width);
    seat.canvas = card;
    // These names must match the ones given to Layout above, as the result of Find is used without
    // a check.
    seat.canvasPC = &card->transform().Find("PCParts")->gameObject();
    seat.canvasConsole = &card->transform().Find("ConsoleParts")->gameObject();
    seat.canvasPC->SetActive(!console);
    seat.canvasConsole->SetActive(console);
    // The indexes follow the part lists at the top of this function; reordering a list means
    // reordering these lines too.
    seat.chairImg = pcIcons[0];
    seat.monitorImg = pcIcons[1];
    seat.keyboardImg = pcIcons[2];
    seat.towerImg = pcIcons[3];
    seat.mouseImg = pcIcons[4];
    seat.consoleChairImg = consoleIcons[0];
    seat.consoleMonitorImg = consoleIcons[1];
    seat.consoleControllerImg = consoleIcons[2];
    seat.consoleMachineImg = consoleIcons[3];
    card->SetActive(true);
}

// For a table from (-0.6, 0, -0.3) to (0.6, 0.75, 0.3) the tent stands around (-0.48, 0.80,
// -0.22). A face is 64 * 0.0016 = 0.10 metres high, so its centre 0.05 above the top puts its foot
// on the table. Tilted by 14 degrees, its upper edge moves about 0.012, the same as the offset in
// z, so the two faces meet at the ridge. Changing the scale, tilt or offset alone opens the tent
// or sinks it.
void BuildTableNumberSigns(ComputerSetScript& seat, GameObject* table, kv::Vector3 min, kv::Vector3 max) {
    // A tent card standing on the top at the chair's side, its two faces leaning together, one
    // read from the chair (local -z) and one from behind the table.
    const float x = min.x + 0.12f, y = max.y + 0.05f, z = min.z + 0.08f;
    const struct {
        const char* name;
        kv::Vector3 at;
        float yaw;
    } signs[]{{"NumberFront", {x, y, z - 0.012f}, 0}, {"NumberBack", {x, y, z + 0.012f}, 180}};
    for (const auto& s : signs) {
        GameObject* sign = GameObject::Create(s.name, table, false);
        sign->transform().SetLocalPosition(s.at);
        sign->transform().SetLocalEulerAngles({14, s.yaw, 0});
        sign->transform().SetLocalScale(kv::Vector3(0.0016f));
        auto* canvas = sign->AddComponent<kv::ui::Canvas>();
        canvas->renderMode = kv::ui::CanvasRenderMode::WorldSpace;
        canvas->worldPixelsPerUnit = 2;
        sign->AddComponent<RectTransform>()->sizeDelta = {80, 64};
        Rounded(Box(sign, "Rim", {0.5f, 0.5f}, {0, 0}, {80, 64}), 12, Paint(Tone::Charcoal));
        Rounded(Box(sign, "Plate", {0.5f, 0.5f}, {0, 0}, {72, 56}), 9, Paint(Tone::AccentYellow));
        auto* number = th::Label(sign, "Number", "1", {{0.5f, 0.5f}, {0, 0}, {68, 54}}, th::TextRole::Title,
                                 TextAnchor::MiddleCenter);
        number->color = Paint(Tone::Charcoal);
        number->font = th::DisplayFont();
        // The two lists run in step, front sign first, so one index gives a canvas and its text.
        // Each call appends another pair, so call this once for a seat.
        seat.tableNumCanvas.emplace_back(sign);
        seat.tableNumText.emplace_back(number);  // the sign stays off until the seat has a number
    }
}

}  // namespace kav::content
