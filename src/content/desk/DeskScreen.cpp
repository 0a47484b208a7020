/*
 * Builds the operator's desktop as a canvas in the world, scaled to the monitor's glass.
 * BuildDeskScreen first puts the canvas and the scripts on one root object, then adds the cafe's
 * name, the taskbar, and the nodes for icons and windows, and last calls one builder per app. The
 * apps find the scripts on that root, so it has to be set up before them. Texts and images made
 * here are stored in the scripts' fields, which is how balances, clock and open sign are kept up
 * to date.
 */
#include "content/desk/DeskScreen.hpp"

#include "content/desk/DeskUi.hpp"
#include "content/kit/Palette.hpp"
#include "content/kit/Picture.hpp"
#include "content/screens/MainMenuWords.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/cafe/KaveloNameScript.hpp"
#include "game/cafe/OPKaveloScreenScript.hpp"

namespace kav::content::desk {

using kv::GameObject;
using kv::ui::TextAnchor;
using theme::TextRole;

namespace {

// The layout's own units: positions and sizes below count in these, whatever the size of the
// glass.
constexpr float kWidth = 1280, kHeight = 720, kTaskbar = 72;

const LanguageTexts kOpen{"OPEN", "BUKA"};
const LanguageTexts kClosed{"CLOSED", "TUTUP"};

// Painted at a quarter of the canvas's width and height, in the same 16:9 shape, so it stretches
// evenly.
kv::SpriteRef Wallpaper() {
    Picture p(320, 180);
    p.Gradient(0, 0, 320, 180, Paint(Tone::AccentBlue, 0.1f), Paint(Tone::AccentTeal, -0.3f));
    p.Circle(250, 60, 70, kv::Color(1, 1, 1, 0.08f));
    p.Circle(280, 120, 90, kv::Color(1, 1, 1, 0.06f));
    p.Circle(40, 170, 60, kv::Color(1, 1, 1, 0.05f));
    // Six faint lines that spread towards the right: they start 6 apart and end 9 apart, the last
    // running from 180 up to 165.
    for (int i = 0; i < 6; ++i)
        p.Line(0, 150 + 6.0f * float(i), 320, 120 + 9.0f * float(i), 1.2f, kv::Color(1, 1, 1, 0.05f));
    return kv::MakeSprite(p.ToTexture("Desk/Wallpaper"), "Desk/Wallpaper");
}

// A balance on the taskbar: its coin glyph and the amount the screen writes.
kv::ui::Text* Balance(GameObject* bar, theme::Balance balance, float x, float width) {
    const theme::BalanceLook look = theme::LookOf(balance);
    GameObject* chip =
        Tile(bar, std::string("Balance") + std::string(look.unit), At(x, 12, width, 48), kv::Color(0, 0, 0, 0.28f), 24);
    GameObject* coin = Tile(chip, "Coin", At(4, 4, 40, 40), look.disc, 20);
    Glyph(coin, look.glyph, At(4, 4, 32, 32), look.ink);
    // Starts empty and is returned so that the caller can give it to the script. The width leaves
    // 50 for the coin and 10 at the right end: a chip of 250 has 190 for its number.
    kv::ui::Text* amount =
        theme::Label(chip, "Amount", "", At(50, 4, width - 60, 40), TextRole::Heading, TextAnchor::MiddleLeft);
    amount->color = kv::Color::White();
    amount->wrap = false;
    return amount;
}

// The open sign: two buttons, the current one greyed and underlined.
void OpenSwitch(GameObject* bar, OPKaveloScreenScript& screen) {
    kv::Ref<OPKaveloScreenScript> self(&screen);
    // Makes one half of the switch and returns its face and its underline, the two parts the
    // script needs to show which state is current.
    auto button = [&](const char* name, const LanguageTexts& label, float x, bool open) {
        kv::ui::Button* b = Pressable(
            bar, name, label, At(x, 12, 118, 48),
            [self, open] {
                if (OPKaveloScreenScript* s = self.get()) s->SetKaveloOpen(open);
            },
            open);
        GameObject* mark = Tile(&b->gameObject(), "Selected", At(14, 50, 90, 6), Paint(Tone::AccentYellow), 3);
        return std::pair{b->targetGraphic.get(), mark};
    };
    // The buttons start at 880 and 1008; the second ends at 1126, just before the clock at 1140.
    auto [openFace, openMark] = button("Open", kOpen, kWidth - 400, true);
    auto [closedFace, closedMark] = button("Closed", kClosed, kWidth - 272, false);
    // The cast gives null if the button's graphic is not an Image, so these two fields can be
    // empty.
    screen._openBtn = dynamic_cast<kv::ui::Image*>(openFace);
    screen._tutupBtn = dynamic_cast<kv::ui::Image*>(closedFace);
    // Neither underline is hidden here; the script receives both to show the right one.
    screen._selectedOpen = openMark;
    screen._selectedTutup = closedMark;
}

void Taskbar(GameObject* root, OPKaveloScreenScript& screen) {
    GameObject* bar =
        Tile(root, "Taskbar", {{0.5f, 0}, {0, 0}, {kWidth, kTaskbar}}, kv::Color(0.05f, 0.07f, 0.12f, 0.82f), 0);
    Glyph(bar, 0xE88A, At(14, 12, 48, 48), Paint(Tone::AccentYellow));
    // Each balance starts 8 after the one before it ends, for example 72 + 250 + 8 = 330, so
    // widening one means moving those to its right.
    screen.MoneyText = Balance(bar, theme::Balance::Money, 72, 250);
    screen.SpecialPointText = Balance(bar, theme::Balance::Special, 330, 130);
    screen.GoldText = Balance(bar, theme::Balance::Gold, 468, 120);
    screen.WPText = Balance(bar, theme::Balance::Wp, 596, 130);
    OpenSwitch(bar, screen);
    screen.TimeText =
        theme::Label(bar, "Clock", "09:00", At(kWidth - 140, 12, 124, 48), TextRole::Title, TextAnchor::MiddleCenter);
    screen.TimeText->color = kv::Color::White();
}

}  // namespace

// Places an icon by column and row, makes a click open the given window, and returns the icon's
// object so that callers can hand it to a script.
GameObject* DesktopIcon(DeskWindows& desk, GameObject* icons, const std::string& name, const LanguageTexts& label,
                        char32_t glyph, kv::Color tile, int column, int row, GameObject* window) {
    // Column 1, row 2 lands at x 16 + 132 = 148 and y 16 + 292 = 308.
    kv::ui::Button* b = theme::AppIconTile(icons, name, TextFor(label, Language::Indonesia), glyph, tile,
                                           At(16 + 132.0f * float(column), 16 + 146.0f * float(row), 120, 136));
    // The tile is built with the Indonesian caption; its text is then given both languages.
    if (kv::Transform* caption = b->transform().Find("Name"))
        Say(caption->gameObject().GetComponent<kv::ui::Text>(), label);
    kv::Ref<DeskWindows> owner(&desk);
    kv::Ref<GameObject> target(window);
    b->onClick.Add(&b->gameObject(), [owner, target] {
        if (DeskWindows* d = owner.get()) d->Open(target.get());
    });
    return &b->gameObject();
}

GameObject* BuildDeskScreen(GameObject* anchor, float glassWidth, DeskSystems& systems) {
    GameObject* go = GameObject::Create("DeskScreen", anchor, false);
    auto* rect = go->AddComponent<kv::ui::RectTransform>();
    rect->sizeDelta = {kWidth, kHeight};
    auto* canvas = go->AddComponent<kv::ui::Canvas>();
    canvas->renderMode = kv::ui::CanvasRenderMode::WorldSpace;
    canvas->worldPixelsPerUnit = 1.5f;
    // Shrinks 1280 units to the glass: at a width of 0.62 the scale is about 0.000484, and the 720
    // units of height become about 0.349.
    const float scale = glassWidth / kWidth;
    go->transform().SetLocalScale({scale, scale, scale});
    auto* wall = go->AddComponent<kv::ui::Image>();
    wall->sprite = Wallpaper();
    // These components must exist before the taskbar and the apps are built, which write to their
    // fields or look them up on this object.
    auto* screen = go->AddComponent<OPKaveloScreenScript>();
    auto* names = go->AddComponent<KaveloNameScript>();
    auto* desk = go->AddComponent<DeskWindows>();

    // The cafe's name stands large on the wallpaper, as typed.
    names->kaveloText =
        theme::Label(go, "CafeName", "Kavelori", At(330, 150, 900, 110), TextRole::Title, TextAnchor::MiddleCenter);
    // The name is drawn at 84 where it fits and may shrink down to 10 on its single line.
    names->kaveloText->maxSize = names->kaveloText->fontSize = 84;
    names->kaveloText->color = kv::Color(1, 1, 1, 0.9f);
    names->kaveloText->wrap = false;
    names->kaveloText->minSize = 10;
    names->kaveloText->shadowColor = kv::Color(0, 0, 0, 0.35f);
    names->kaveloText->shadowOffset = {0, -4};
    Taskbar(go, *screen);

    GameObject* icons = GameObject::Create("Icons", go);
    // The icons' area ends above the taskbar; the windows' area covers the whole canvas.
    icons->AddComponent<kv::ui::RectTransform>()->Stretch({0, kTaskbar}, {0, 0});
    // Must stay a direct child of the root: app builders reach the root, and the scripts on it, as
    // this node's parent.
    GameObject* windows = GameObject::Create("Windows", go);
    windows->AddComponent<kv::ui::RectTransform>()->Stretch();
    BuildBillingApp(*desk, windows, icons, systems);
    BuildShopApp(*desk, windows, icons, systems);
    BuildUpgradesApp(*desk, windows, icons, systems);
    BuildBonusApp(*desk, windows, icons, go);
    BuildNameApp(*desk, windows, icons, systems);
    BuildBlackMarketApp(*desk, windows, icons, systems);
    BuildStaffApp(*desk, windows, icons, systems);
    BuildInternetApp(*desk, windows, icons, systems);
    return go;
}

}  // namespace kav::content::desk
