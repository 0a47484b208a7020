/*
 * Builds a sample screen that shows the theme's widgets at work: a bar of balances over a panel
 * with settings on the left, and icons, desktop tiles and a list of tips on the right. The scene
 * function sets up a camera and calls BuildThemeDemo, which makes the canvas and passes the panel
 * to one function for each column. Words are picked when a widget is built, so the language switch
 * destroys the whole screen and builds another. The values shown are constants, and nothing is
 * saved.
 */
#include "content/screens/ThemeDemo.hpp"

#include "content/kit/IconRenderer.hpp"
#include "content/kit/Palette.hpp"
#include "content/screens/BalanceChip.hpp"
#include "content/screens/Switch.hpp"
#include "content/screens/Widgets.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"

namespace kav::content {

using namespace theme;
using kv::GameObject;

namespace {

// A pair of texts called like a function with the language; anything other than English gets the
// second text.
struct Words {
    const char* en;
    const char* id;
    const char* operator()(Language l) const { return l == Language::English ? en : id; }
};

constexpr Words kTitle{"Settings", "Pengaturan"};
constexpr Words kRows[]{{"Music volume", "Volume musik"},
                        {"Sound effects", "Efek suara"},
                        {"Mouse sensitivity", "Sensitivitas mouse"},
                        {"Show hints", "Tampilkan petunjuk"},
                        {"Bahasa Indonesia", "Bahasa Indonesia"},
                        {"Cafe name", "Nama warnet"}};
constexpr Words kPlaceholder{"Type a name for your cafe", "Ketik nama warnetmu"};
constexpr Words kShelf{"On the shelf", "Di rak"};
constexpr Words kDesktop{"Operator desktop", "Desktop operator"};
constexpr Words kApps[]{{"Billing", "Billing"}, {"Shop", "Toko"}, {"Chat", "Obrolan"}, {"Map", "Peta"}};
constexpr Words kTips[]{{"Seats pay by the hour: keep them clean.", "Kursi bayar per jam, jaga tetap bersih."},
                        {"A thief runs when the guard looks.", "Maling kabur kalau satpam melihat."},
                        {"Night brings ghosts and better tips.", "Malam hari ada hantu, tapi tip lebih besar."},
                        {"Fix a broken PC before it smokes.", "Perbaiki PC rusak sebelum berasap."}};
constexpr Words kBack{"Back", "Kembali"};
constexpr Words kReset{"Reset all", "Atur ulang"};
constexpr Words kSave{"Save and play", "Simpan dan main"};

constexpr const char* kIconModels[]{"Items/Chair", "Items/Monitor", "Items/Tower", "Items/NoodleCup",
                                    "Characters/Schoolkid"};

// From the panel's upper left corner: x right, y down.
Slot At(float x, float y, float w, float h) { return {{0, 1}, {x, -y}, {w, h}}; }

void BalanceBar(GameObject* root) {
    // Across the top at any width, as the HUD has it.
    GameObject* bar = Panel(root, "BalanceBar", {});
    // The empty slot given to Panel is replaced here. With the anchors on both upper corners, a
    // width of -32 means 32 less than the parent, so a 1280 canvas gives a bar 1248 wide with 16
    // free on each side.
    auto* r = bar->GetComponent<kv::ui::RectTransform>();
    r->anchorMin = {0, 1};
    r->anchorMax = {1, 1};
    r->pivot = {0.5f, 1};
    r->sizeDelta = {-32, 64};
    r->anchoredPosition = {0, -14};
    const struct {
        Balance b;
        long long amount;
    } balances[]{{Balance::Money, 1250000},
                 {Balance::Special, 42},
                 {Balance::Gold, 7},
                 {Balance::Wp, 3480},
                 {Balance::GachaKeys, 3}};
    float x = 14;
    for (const auto& e : balances) {
        Chip(bar, e.b, e.amount, {{0, 0.5f}, {x, 0}, {e.b == Balance::Money ? 230.0f : 176.0f, 44}});
        // Steps by the width just used plus a gap of 12, so this choice of width must match the
        // one in the slot above. The chips start at 14, 256, 444, 632 and 820.
        x += (e.b == Balance::Money ? 230.0f : 176.0f) + 12;
    }
    IconButton(bar, "Menu", glyphs::kSettings, {{1, 0.5f}, {-12, 0}, {46, 46}});
}

void SettingsColumn(GameObject* screen, GameObject* panel, Language lang) {
    // One labelled row; the control goes beside the label at the row's top.
    auto row = [&](int i) {
        const float y = 92 + 62 * float(i);
        Label(panel, "RowLabel", kRows[i](lang), At(36, y, 220, 48), TextRole::Body);
        return y;
    };
    const float volumes[]{0.55f, 0.75f, 0.6f};
    for (int i = 0; i < 3; ++i) Slider(panel, "Slider", At(270, row(i) + 4, 240, 40), 0, 1, volumes[i]);
    Toggle(panel, "Hints", At(270, row(3) + 6, 72, 36), true);
    // The starting state goes in before the listener is added, so setting it up can't trigger a
    // rebuild.
    Switch* language = Toggle(panel, "Language", At(270, row(4) + 6, 72, 36), lang == Language::Indonesian);
    // The listener keeps a Ref and not a bare pointer, since the screen may be gone by the time it
    // runs. The switch is itself part of the screen being destroyed, so the code after that uses
    // only the bool argument. The new screen starts from the constants again, so slider positions
    // and a typed name are lost.
    language->onValueChanged.Add(language, [screen = kv::Ref<GameObject>(screen)](bool indonesian) {
        if (GameObject* old = screen.get()) kv::Destroy(old);
        BuildThemeDemo(indonesian ? Language::Indonesian : Language::English);
    });
    TextField(panel, "CafeName", kPlaceholder(lang), At(270, row(5) + 2, 240, 44));
}

void ShowcaseColumn(GameObject* panel, Language lang) {
    constexpr float x = 548, w = 456;
    Label(panel, "Shelf", kShelf(lang), At(x, 84, w, 30), TextRole::Heading);
    auto& icons = kv::RT().Service<IconRenderer>();
    float ix = x;
    for (const char* model : kIconModels) {
        GameObject* tile = Panel(panel, "IconTile", At(ix, 120, 82, 82));
        // A model without an icon leaves its tile empty, and the row keeps its spacing.
        if (kv::SpriteRef icon = icons.IconOf(model)) Picture(tile, "Icon", icon, {{0.5f, 0.5f}, {0, 0}, {74, 74}});
        ix += 82 + 12.5f;
    }
    Label(panel, "Desktop", kDesktop(lang), At(x, 216, w, 30), TextRole::Heading);
    // The wallpaper stays inactive until its image has a sprite, type and colour.
    GameObject* desk = GameObject::Create("Wallpaper", panel, false);
    desk->AddComponent<kv::ui::RectTransform>()->Place({0, 1}, {x, -250}, {w, 124});
    auto* wall = desk->AddComponent<kv::ui::Image>();
    wall->sprite = kv::ui::RoundedPanelSprite(12);
    wall->type = kv::ui::ImageType::Sliced;
    wall->color = Paint(Tone::AccentBlue, -0.25f);
    desk->SetActive(true);
    const struct {
        char32_t glyph;
        Tone tone;
    } apps[]{{glyphs::kComputer, Tone::AccentTeal},
             {glyphs::kCart, Tone::AccentOrange},
             {glyphs::kChat, Tone::Lilac},
             {glyphs::kMap, Tone::LeafGreen}};
    // The tiles start at 12, 122, 232 and 342, each 102 wide, so the last ends at 444 and leaves
    // 12 free in the 456-wide desktop. The count has to match both apps and kApps.
    for (int i = 0; i < 4; ++i)
        AppIconTile(desk, "App", kApps[i](lang), apps[i].glyph, Paint(apps[i].tone),
                    {{0, 0.5f}, {12 + float(i) * 110, 0}, {102, 112}});
    GameObject* list = ScrollList(panel, "Tips", At(x, 388, w, 112), 4);
    for (const Words& tip : kTips) {
        kv::ui::Text* t = Label(list, "Tip", tip(lang), {{0, 1}, {0, 0}, {w - 20, 28}}, TextRole::Small);
        // Replaces the colour that the small text role gives, so the tips read as body text.
        t->color = UiColors().text;
    }
}

}  // namespace

kv::ui::Canvas* BuildThemeDemo(Language lang) {
    kv::ui::Canvas* canvas = MakeScreenCanvas("ThemeDemo");
    GameObject* root = &canvas->gameObject();
    BalanceBar(root);
    // The panel is centred in the room below the bar, however tall the screen is.
    GameObject* body = GameObject::Create("Body", root);
    // The bar ends 14 + 64 = 78 below the top, so the 90 kept free there clears it by 12. On a
    // 720-high canvas 610 remain, just enough for the 600-high panel.
    body->AddComponent<kv::ui::RectTransform>()->Stretch({0, 20}, {0, 90});
    GameObject* panel = Panel(body, "Settings", {{0.5f, 0.5f}, {0, 0}, {1040, 600}});
    TitleBar(panel, kTitle(lang));
    IconButton(panel, "Close", glyphs::kClose, At(1040 - 60, 12, 42, 42));
    SettingsColumn(root, panel, lang);
    ShowcaseColumn(panel, lang);
    SecondaryButton(panel, "Back", kBack(lang), At(36, 520, 220, 56), kv::Key::Escape);
    // Switched off on purpose of display: it puts a disabled button beside the working ones.
    SecondaryButton(panel, "Reset", kReset(lang), At(276, 520, 220, 56))->interactable = false;
    PrimaryButton(panel, "Save", kSave(lang), At(1040 - 36 - 300, 520, 300, 56), kv::Key::Return);
    return canvas;
}

void RegisterThemeDemo(kv::Runtime& rt) {
    rt.RegisterScene("theme-demo", [](kv::Runtime& r) {
        r.Service<kv::ui::EventSystem>();
        // The camera is set up while inactive and switched on once its fields are filled, before
        // the screen is built.
        GameObject* camGo = GameObject::Create("Camera", nullptr, false);
        auto* cam = camGo->AddComponent<kv::Camera>();
        cam->isMain = true;
        cam->clear = kv::CameraClear::SolidColor;
        cam->backgroundColor = Paint(Tone::Sky, -0.05f);
        camGo->SetActive(true);
        BuildThemeDemo(Language::English);
    });
}

}  // namespace kav::content
