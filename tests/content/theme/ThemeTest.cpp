/*
 * Tests the look and behaviour of the theme's screens on a real UI layout: fit and overlap at
 * three aspects and in two languages, button and switch states, rendered icons and the icon font.
 * The fixture brings up a headless GL context, the content and the renderer, and its Frame helper
 * drives one step at a chosen screen size with mouse input fed in between. Tests build the demo
 * screen, run a frame so that it is laid out, and then read positions, tints and texts from the
 * live objects. Positions read before that first frame can't be relied on.
 */
#include "content/Content.hpp"
#include "content/kit/IconRenderer.hpp"
#include "content/kit/MeshBuilder.hpp"
#include "content/kit/Props.hpp"
#include "content/screens/BalanceChip.hpp"
#include "content/screens/Switch.hpp"
#include "content/screens/ThemeDemo.hpp"
#include "content/screens/Widgets.hpp"
#include "engine/core/Screen.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/UiBatch.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Fonts.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kav::content {
namespace {

// The content in a Runtime with a headless renderer, as the game has it.
class ThemeTest : public ::testing::Test {
protected:
    // Skipping here also skips the test's body, so on a machine without GL none of these tests
    // run. The log sink is set before the content is registered, so errors during registration are
    // caught too.
    void SetUp() override {
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        std::string error;
        gl = kv::HeadlessGl::Create(64, 64, &error);
        if (!gl) GTEST_SKIP() << "no GL: " << error;
        rt.SetLogSink([this](kv::LogLevel level, std::string_view m) {
            if (level == kv::LogLevel::Error) errors.emplace_back(m);
        });
        ASSERT_TRUE(RegisterContent(rt));
        ASSERT_TRUE(rt.Service<kv::RenderSystem>().Initialize(&error)) << error;
    }

    // Runs one step at the given size. The size is set first so that the layout sees it, and feed
    // comes after BeginFrame so that its mouse and key changes belong to this step. No test here
    // calls Render, so the helper empties the draw queue itself.
    void Frame(int w, int h, const std::function<void(kv::Input&)>& feed = {}) {
        rt.Statics<kv::Screen>().width = w;
        rt.Statics<kv::Screen>().height = h;
        auto& input = rt.Service<kv::Input>();
        input.BeginFrame();
        rt.Service<kv::DrawQueue>().Clear();
        if (feed) feed(input);
        rt.Frame(1.0f / 60.0f);
    }

    // Declared before the runtime, and so destroyed after it: the GL context is still there while
    // the renderer goes away.
    std::unique_ptr<kv::HeadlessGl> gl;
    kv::Runtime rt{5};
    std::vector<std::string> errors;
};

struct Box {
    float x0, y0, x1, y1;
    // Slack forgives rounding: with 0.5, a box starting at -0.4 still counts as inside a screen
    // that starts at 0.
    bool Inside(const Box& o, float slack) const {
        return x0 >= o.x0 - slack && y0 >= o.y0 - slack && x1 <= o.x1 + slack && y1 <= o.y1 + slack;
    }
    // The comparisons are strict, so boxes that merely share an edge don't overlap: 0 to 10 and 10
    // to 20 fail on 10 < 10.
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// Takes two diagonal corners as the minimum and maximum, which holds for a rect that is neither
// rotated nor mirrored.
Box CanvasBox(const kv::ui::RectTransform& r) {
    const auto c = r.canvasCorners();
    return {c[0].x, c[0].y, c[2].x, c[2].y};
}

TEST_F(ThemeTest, DemoFitsEveryAspectInBothLanguages) {
    const struct { int w, h; } screens[]{{1280, 720}, {960, 720}, {1680, 720}};
    for (Language lang : {Language::English, Language::Indonesian})
        for (const auto& s : screens) {
            SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h) + (lang == Language::English ? " en" : " id"));
            kv::ui::Canvas* canvas = BuildThemeDemo(lang);
            Frame(s.w, s.h);
            const kv::Vector2 size = canvas->rectTransform().sizeDelta;
            // Sizes are in canvas units, not pixels. The canvas must offer at least 1280 by 720 of
            // them on every screen, so at 960 by 720 a unit can be at most 960 / 1280 = 0.75 pixel
            // wide.
            EXPECT_GE(size.x, 1280 - 0.5f);
            EXPECT_GE(size.y, 720 - 0.5f);
            const Box screen{0, 0, size.x, size.y};
            const float scale = canvas->glyphScale();
            struct Ink {
                std::string text;
                Box box;
            };
            std::vector<Ink> inks;
            int texts = 0;
            // The walk visits the canvas's graphics. A return inside the lambda ends the work on
            // one graphic, not the walk.
            rt.Service<kv::ui::UiSystem>().Walk(*canvas, [&](kv::ui::Graphic& g, const kv::ui::UiWalkState& st) {
                const Box box = CanvasBox(g.rectTransform());
                EXPECT_TRUE(box.Inside(screen, 0.5f)) << g.gameObject().name();
                auto* t = dynamic_cast<kv::ui::Text*>(&g);
                if (!t || t->text().empty()) return;
                ++texts;
                // Laid out at the canvas's own glyph scale, so the measured text is the text as
                // this screen size would show it.
                const kv::ui::TextLayoutResult& laid = t->Layout(scale);
                EXPECT_TRUE(laid.fits) << t->text();
                const kv::Rect b = laid.bounds;
                // The layout's bounds are relative to the text's box, so they are moved by the
                // box's origin before being compared with other texts.
                const Box ink{box.x0 + b.x, box.y0 + b.y, box.x0 + b.x + b.width, box.y0 + b.y + b.height};
                EXPECT_TRUE(ink.Inside(box, 1.0f)) << t->text();
                // Lines scrolled out of a list are clipped, not overlapping anything.
                if (!st.clipped ||
                    Box{st.clip.x, st.clip.y, st.clip.x + st.clip.width, st.clip.y + st.clip.height}.Overlaps(ink))
                    inks.push_back({t->text(), ink});
            });
            // Guards against passing on an empty screen, where none of the checks in the walk
            // would run.
            EXPECT_GT(texts, 30);
            // Starting j at i + 1 compares each pair once and never a text with itself.
            for (std::size_t i = 0; i < inks.size(); ++i)
                for (std::size_t j = i + 1; j < inks.size(); ++j)
                    EXPECT_FALSE(inks[i].box.Overlaps(inks[j].box)) << inks[i].text << " / " << inks[j].text;
            // The next round builds a new canvas, so this one has to go at once.
            rt.DestroyImmediate(&canvas->gameObject());
        }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Searches by object name, which stays the same whatever language the label is in. Returns the
// first match, or null when there is none.
kv::ui::Button* FindButton(kv::ui::Canvas& canvas, const std::string& name) {
    std::vector<kv::ui::Button*> buttons;
    canvas.gameObject().GetComponentsInChildren<kv::ui::Button>(buttons);
    for (kv::ui::Button* b : buttons)
        if (b->gameObject().name() == name) return b;
    return nullptr;
}

TEST_F(ThemeTest, ButtonsShowHoverPressedAndDisabled) {
    rt.Service<kv::ui::EventSystem>();
    kv::ui::Canvas* canvas = BuildThemeDemo(Language::English);
    // Lays the screen out before the button's corners are read.
    Frame(960, 720);
    kv::ui::Button* save = FindButton(*canvas, "Save");
    kv::ui::Button* reset = FindButton(*canvas, "Reset");
    ASSERT_TRUE(save && reset);
    const auto corners = save->GetComponent<kv::ui::RectTransform>()->GetWorldCorners();
    const kv::Vector2 middle = (corners[0] + corners[2]) * 0.5f;
    kv::ui::Graphic* face = save->targetGraphic.get();
    ASSERT_NE(face, nullptr);
    // The sum runs from 0 for black to 3 for white and ignores alpha, so the margins of 0.1 below
    // are small steps on that scale.
    auto brightness = [](kv::Color c) { return c.r + c.g + c.b; };

    // Taken before the pointer is moved onto the button, as the value the other two states are
    // compared with.
    const float normal = brightness(face->tint());
    Frame(960, 720, [&](kv::Input& in) { in.MoveMouse(middle, {0, 0}); });
    const float hovered = brightness(face->tint());
    Frame(960, 720, [&](kv::Input& in) {
        in.MoveMouse(middle, {0, 0});
        in.SetKey(kv::Key::Mouse0, true);
    });
    const float pressed = brightness(face->tint());
    EXPECT_GT(hovered, normal + 0.1f);
    EXPECT_LT(pressed, normal - 0.1f);
    // The y axis points up here, so a negative offset means the face has moved down.
    EXPECT_LT(face->rectTransform().anchoredPosition.y, 0) << "the face sinks while pressed";

    // The disabled look is checked in two ways: a duller face than the primary button at rest, and
    // a group alpha that fades the label along with it.
    EXPECT_LT(brightness(reset->targetGraphic->tint()), normal);
    auto* group = reset->GetComponent<kv::ui::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_LT(group->alpha, 0.75f);
}

TEST_F(ThemeTest, SwitchFlipsOnClickAndReportsIt) {
    rt.Service<kv::ui::EventSystem>();
    kv::ui::Canvas* canvas = BuildThemeDemo(Language::English);
    Frame(1680, 720);
    auto* sw = canvas->gameObject().GetComponentInChildren<theme::Switch>();
    ASSERT_NE(sw, nullptr);
    std::vector<bool> seen;
    sw->onValueChanged.Add([&](bool on) { seen.push_back(on); });
    const bool was = sw->isOn();
    const auto corners = sw->GetComponent<kv::ui::RectTransform>()->GetWorldCorners();
    const kv::Vector2 middle = (corners[0] + corners[2]) * 0.5f;
    // A click takes two frames, one with the key down and one with it up, both with the pointer on
    // the switch.
    for (bool down : {true, false})
        Frame(1680, 720, [&](kv::Input& in) {
            in.MoveMouse(middle, {0, 0});
            in.SetKey(kv::Key::Mouse0, down);
        });
    EXPECT_EQ(sw->isOn(), !was);
    sw->SetOn(!was);  // no change, no report
    // Exactly one report is expected: the click's. Had SetOn reported the unchanged value, the
    // list would hold two entries.
    EXPECT_EQ(seen, std::vector<bool>{!was});

    // The language switch builds the screen again in the other language.
    std::vector<theme::Switch*> switches;
    canvas->gameObject().GetComponentsInChildren<theme::Switch>(switches);
    // The language switch is picked by position below, so a switch added to the demo or moved in
    // it must be followed here.
    ASSERT_EQ(switches.size(), 2u);
    switches[1]->SetOn(true);
    Frame(1680, 720);
    // The canvas is looked up afresh, since the pointer from before belongs to the screen that was
    // replaced.
    auto* rebuilt = rt.FindObjectOfType<kv::ui::Canvas>();
    ASSERT_NE(rebuilt, nullptr);
    std::vector<kv::ui::Text*> texts;
    rebuilt->gameObject().GetComponentsInChildren<kv::ui::Text>(texts);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](auto* t) { return t->text() == "Pengaturan"; }));

    // The dot parts the thousands, so 1250000 reads 1.250.000.
    theme::BalanceChip* chip = theme::Chip(&rebuilt->gameObject(), theme::Balance::Money, 1250000, {});
    EXPECT_EQ(chip->amountText->text(), "1.250.000") << "a chip writes its amount as every amount is written";
}

TEST_F(ThemeTest, RedBoxIconIsRedInTheMiddleAndClearAtTheCorners) {
    MeshBuilder b;
    b.Box({0, 0.5f, 0}, {1, 1, 1}, kv::Color(0.85f, 0.1f, 0.08f));
    kv::GameObject* box = kv::GameObject::Create("RedBox");
    AddMesh(box, "Mesh", b);
    auto& icons = rt.Service<IconRenderer>();
    kv::SpriteRef icon = icons.IconOf(*box, "red-box");
    ASSERT_NE(icon, nullptr);
    const kv::Image& img = icon->texture->image();
    ASSERT_EQ(img.width, icons.size);
    ASSERT_EQ(img.height, icons.size);
    const std::uint8_t* mid = img.at(img.width / 2, img.height / 2);
    EXPECT_EQ(mid[3], 255);
    // Shading changes the exact colour, so the test asks for a clearly red pixel and not for the
    // box's own value: 0.85 would be about 217 unshaded, and green and blue must stay under half
    // of red.
    EXPECT_GT(mid[0], 120);
    EXPECT_LT(mid[1], mid[0] / 2);
    EXPECT_LT(mid[2], mid[0] / 2);
    for (auto [x, y] : {std::pair{0, 0}, {img.width - 1, 0}, {0, img.height - 1}, {img.width - 1, img.height - 1}})
        EXPECT_EQ(img.at(x, y)[3], 0) << x << "," << y;

    // The same name is served from the cache; a template draws once too, and leaves nothing behind.
    EXPECT_EQ(icons.IconOf(*box, "red-box"), icon);
    // Counted after the box was made, so the comparison below shows whether drawing a template
    // left objects in the runtime.
    const int objects = rt.objectCount();
    kv::SpriteRef chair = icons.IconOf("Items/Chair");
    ASSERT_NE(chair, nullptr);
    EXPECT_EQ(icons.IconOf("Items/Chair"), chair);
    // Four requests, two drawings: one for the red box and one for the chair, with the repeats
    // served from the cache.
    EXPECT_EQ(icons.drawCount(), 2);
    EXPECT_EQ(rt.objectCount(), objects);
    // An unknown template gives null and, as the last check shows, logs no error.
    EXPECT_EQ(icons.IconOf("Items/NoSuchThing"), nullptr);
    EXPECT_TRUE(errors.empty());
}

TEST_F(ThemeTest, IconFontHasEveryGlyphTheThemeNames) {
    kv::ui::FontRef icons = rt.Service<kv::ui::Fonts>().Get(kv::ui::Fonts::kIcons);
    ASSERT_NE(icons, nullptr);
    using namespace theme::glyphs;
    // A code point missing from the font is named in hex by the failure message, so it can be
    // looked up directly.
    for (char32_t g : {kWallet, kStars, kStar, kFlame, kKey, kSettings, kClose, kVolume, kLanguage, kComputer, kCart,
                       kChat, kMail, kMap, kPerson, kBuild, kCheck})
        EXPECT_TRUE(icons->HasGlyph(g)) << std::hex << std::uint32_t(g);
}

}  // namespace
}  // namespace kav::content
