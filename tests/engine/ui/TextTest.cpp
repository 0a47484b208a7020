/*
 * Checks how text becomes placed glyphs: wrapping, shrink to fit, alignment, colour tags, fallback
 * faces, relayout after a change and lettering onto an image. Most cases build a TextStyle from
 * the runtime's Fonts service, pass it to LayoutText and inspect the returned glyphs, bounds and
 * size. Others go through a Text component on a canvas, where frames and the draw queue come into
 * play. The failure cases point the face paths at files that do not exist, then compare the
 * returned error with the lines caught by the fixture's log sink.
 */
#include "UiFixture.hpp"
#include "engine/ui/Fonts.hpp"
#include "engine/ui/TextImage.hpp"

namespace kv::ui::test {
namespace {

class TextTest : public UiFixture {
protected:
    // The faces come from this test's own runtime, fallbacks included, so a layout made with this
    // style can reach the icon and emoji faces. Callers change the returned copy freely.
    TextStyle Style(float size = 24) {
        Fonts& f = rt.Service<Fonts>();
        TextStyle s;
        s.font = f.text();
        s.fallbacks = f.fallbacks();
        s.size = size;
        return s;
    }
    // Each side has half a unit of slack for rounding and glyph edges. With no glyphs the loop
    // never runs and the result is true, so a caller must check separately that something was laid
    // out.
    static bool Within(const TextLayoutResult& l, Vector2 area) {
        for (const auto& g : l.glyphs)
            if (g.quad.x < -0.5f || g.quad.y < -0.5f || g.quad.x + g.quad.width > area.x + 0.5f ||
                g.quad.y + g.quad.height > area.y + 0.5f)
                return false;
        return true;
    }
};

TEST_F(TextTest, WrappingAndShrinkToFitStayInsideTheRect) {
    const std::string line = "THE CAFE OPENS AT EIGHT. BRING YOUR OWN HEADPHONES, PLEASE!";
    struct Case {
        const char* name;
        Vector2 area;
        bool bestFit;
        float scale;
    };
    // The dense screen case changes the scale and nothing else. Its glyphs are still measured
    // against the unscaled 180 by 60 area, so quads must come back in layout units, not in device
    // pixels.
    for (Case c : {Case{"wrap", {260, 200}, false, 1}, Case{"fit", {180, 60}, true, 1},
                   Case{"fit, dense screen", {180, 60}, true, 1.5f}, Case{"fit, one line", {900, 40}, true, 1}}) {
        SCOPED_TRACE(c.name);
        TextStyle s = Style();
        s.bestFit = c.bestFit;
        s.minSize = 8;
        s.maxSize = 36;
        auto l = LayoutText(line, s, c.area, c.scale);
        EXPECT_TRUE(l.fits);
        EXPECT_TRUE(Within(l, c.area));
        EXPECT_FALSE(l.glyphs.empty());
        if (c.bestFit) {
            EXPECT_LE(l.size, 36);
            // One size larger would not have fitted.
            if (l.size < 36) {
                // Best fit goes off so that the next size up is used exactly as given. If the
                // search settled on 17, laying out at 18 must overflow. At 36 the search stopped
                // at maxSize, which says nothing about whether 37 would fit, hence the guard.
                s.bestFit = false;
                s.size = l.size + 1;
                EXPECT_FALSE(LayoutText(line, s, c.area, c.scale).fits);
            }
        } else {
            // Without best fit the size stays at 24, so the sentence can fit a width of 260 by
            // breaking into lines and in no other way.
            EXPECT_GT(l.lineCount, 1);
        }
    }
}

TEST_F(TextTest, AlignmentPlacesTheBlock) {
    TextStyle s = Style(20);
    s.alignment = TextAnchor::LowerRight;
    auto l = LayoutText("Lp1.234.567", s, {400, 100});
    // LowerRight puts the right edge at x = 400 and the bottom at y = 0, so layout coordinates
    // grow upwards from the lower left corner of the area.
    EXPECT_NEAR(l.bounds.x + l.bounds.width, 400, 1);
    EXPECT_NEAR(l.bounds.y, 0, 1);
    s.alignment = TextAnchor::MiddleCenter;
    l = LayoutText("Lp1.234.567", s, {400, 100});
    // The centre of the block must land on the centre of the area: 400 / 2 = 200 across and 100 /
    // 2 = 50 up.
    EXPECT_NEAR(l.bounds.x + l.bounds.width * 0.5f, 200, 1);
    EXPECT_NEAR(l.bounds.y + l.bounds.height * 0.5f, 50, 1);

    // A label's preferred size is its text unwrapped, for layouts that size to content.
    Canvas* canvas = MakeCanvas();
    // The box is 10 by 10, far smaller than the text, so a preferred size that wrapped to the box
    // would differ from the one-line bounds measured above.
    auto* t = Box(&canvas->gameObject(), "label", {0.5f, 0.5f}, {0, 0}, {10, 10})->gameObject().AddComponent<Text>();
    t->fontSize = 20;
    t->SetText("Lp1.234.567");
    EXPECT_NEAR(t->preferredSize().x, l.bounds.width, 0.5f);
    EXPECT_NEAR(t->preferredSize().y, l.bounds.height, 0.5f);
}

TEST_F(TextTest, ColourTagsColourTheirRunOrShowAsWritten) {
    TextStyle s = Style();
    s.color = Color::White();
    const std::string tagged = "A<color=#FF0000>B</color>C";
    auto on = LayoutText(tagged, s, {500, 50});
    // An assertion that stops the test, because the lines below index the glyphs. The tags
    // themselves must yield no glyphs, leaving A, B and C.
    ASSERT_EQ(on.glyphs.size(), 3u);
    EXPECT_EQ(on.glyphs[0].color, Color::White());
    EXPECT_EQ(on.glyphs[1].color, Color(1, 0, 0, 1));
    EXPECT_EQ(on.glyphs[2].color, Color::White());

    s.richText = false;
    auto off = LayoutText(tagged, s, {500, 50});
    // With rich text off each character gets a glyph, and the string is plain ASCII, so bytes and
    // glyphs agree: 1 + 15 + 1 + 8 + 1 = 26.
    EXPECT_EQ(off.glyphs.size(), tagged.size());
    // A broken tag is text, even with tags on.
    s.richText = true;
    // The three-digit colour does not count as a tag, so its 12 characters and the x are all laid
    // out, 13 in total.
    EXPECT_EQ(LayoutText("<color=#F00>x", s, {500, 50}).glyphs.size(), 13u);
}

TEST_F(TextTest, IconsAndEmojiComeFromTheFallbackFaces) {
    TextStyle s = Style();
    // Eight bytes of UTF-8 hold three code points of one, three and four bytes, so a layout that
    // walked bytes would give too many glyphs.
    auto l = LayoutText("a\xEE\xA2\x8A\xF0\x9F\x98\x80", s, {500, 60});  // a, the home icon, a grinning face
    ASSERT_EQ(l.glyphs.size(), 3u);
    EXPECT_FALSE(l.glyphs[0].colorGlyph);
    EXPECT_FALSE(l.glyphs[1].colorGlyph);
    EXPECT_NE(l.glyphs[0].page, l.glyphs[1].page) << "the icon is drawn from the icon face's atlas";
    EXPECT_TRUE(l.glyphs[2].colorGlyph);
    // The emoji's bitmap strike is scaled to the text size, not drawn at its own.
    EXPECT_GT(l.glyphs[2].quad.height, 24 * 0.8f);
    // At size 24 the accepted heights run from 19.2 to 38.4, wide enough for the face's own
    // proportions yet narrow enough to catch an unscaled bitmap.
    EXPECT_LT(l.glyphs[2].quad.height, 24 * 1.6f);
}

TEST_F(TextTest, AMissingFontFileIsAClearErrorNotACrash) {
    std::string error;
    EXPECT_EQ(Font::Load("/nonexistent/Kavelori-Missing.ttf", &error), nullptr);
    EXPECT_NE(error.find("/nonexistent/Kavelori-Missing.ttf"), std::string::npos);
    EXPECT_NE(error.find("no such file"), std::string::npos);
    // The failed load also went to the log, once. The count of 2 further down builds on this one.
    ASSERT_EQ(errors.size(), 1u);

    // A text whose face is missing draws nothing and logs the role once.
    rt.Service<Fonts>().paths[Fonts::kText] = "/nonexistent/plain.ttf";
    Canvas* canvas = MakeCanvas();
    auto* t = Box(&canvas->gameObject(), "label", {0.5f, 0.5f}, {0, 0}, {200, 50})->gameObject().AddComponent<Text>();
    t->SetText("HELLO");
    // Two frames show that the error is not repeated: logging on each frame would bring the count
    // to 3. Each frame clears the draw queue first, so the queue checked below holds what the last
    // one drew.
    Frame();
    Frame();
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_TRUE(rt.Service<DrawQueue>().ui.empty());
}

// The game loads every face before it opens, so a missing file stops it with one line that says
// what to do rather than leaving blank text in play.
TEST_F(TextTest, LoadingEveryFaceNamesTheMissingFileAndTheRemedy) {
    Fonts& fonts = rt.Service<Fonts>();
    // Kept so that the same Fonts object can be repaired and loaded again below.
    const std::string display = fonts.paths[Fonts::kDisplay];
    fonts.paths[Fonts::kDisplay] = "/nonexistent/renamed-display.otf";
    std::string error;
    EXPECT_FALSE(fonts.LoadAll(&error));
    EXPECT_NE(error.find("/nonexistent/renamed-display.otf"), std::string::npos) << error;
    EXPECT_NE(error.find("packages.txt"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_TRUE(errors.empty()) << "the caller prints the line, once";

    // A failed load must not stick: once the path is right again, the same service loads every
    // face.
    fonts.paths[Fonts::kDisplay] = display;
    EXPECT_TRUE(fonts.LoadAll(&error)) << error;
    EXPECT_NE(fonts.display(), nullptr);
    EXPECT_TRUE(errors.empty());
}

// A text keeps its layout between frames: whatever moves its letters must lay it out again.
TEST_F(TextTest, ATextLaysItselfOutAgainWhenWhatPlacesItsLettersChanges) {
    Canvas* canvas = MakeCanvas();
    RectTransform* box = Box(&canvas->gameObject(), "label", {0.5f, 0.5f}, {0, 0}, {400, 200});
    auto* label = box->gameObject().AddComponent<Text>();
    label->SetText("WIFI");
    // The lambda returns the glyphs by value, so the saved first layout is a copy that a later
    // relayout cannot alter.
    auto glyphs = [&] { return label->Layout(1).glyphs; };
    // Compares place and atlas position exactly, with no tolerance, since an unchanged text should
    // give identical numbers. The uv is needed for a change of letters whose quads happen to
    // match.
    auto same = [](const std::vector<LaidGlyph>& x, const std::vector<LaidGlyph>& y) {
        if (x.size() != y.size()) return false;
        for (std::size_t i = 0; i < x.size(); ++i)
            if (!(x[i].quad == y[i].quad) || !(x[i].uv == y[i].uv)) return false;
        return true;
    };
    const auto first = glyphs();
    ASSERT_EQ(first.size(), 4u);
    EXPECT_TRUE(same(glyphs(), first)) << "nothing changed";
    struct Case {
        const char* name;
        std::function<void()> change, undo;
    };
    // Each case undoes its change and must get the first layout back, so the cases do not affect
    // one another. The undo values therefore have to match how the label started: size 24, upper
    // left, 400 by 200.
    for (const Case& c :
         {Case{"text of the same length", [&] { label->SetText("KOPI"); }, [&] { label->SetText("WIFI"); }},
          Case{"font size", [&] { label->fontSize = 30; }, [&] { label->fontSize = 24; }},
          Case{"alignment", [&] { label->alignment = TextAnchor::MiddleCenter; },
               [&] { label->alignment = TextAnchor::UpperLeft; }},
          Case{"box",
               [&] {
                   box->sizeDelta = {400, 100};
               },
               [&] {
                   box->sizeDelta = {400, 200};
               }}}) {
        SCOPED_TRACE(c.name);
        c.change();
        EXPECT_FALSE(same(glyphs(), first));
        c.undo();
        EXPECT_TRUE(same(glyphs(), first));
    }
}

TEST_F(TextTest, TextIsLetteredOntoAnImage) {
    kv::Image poster;
    poster.width = 200;
    poster.height = 100;
    // All bytes start at zero and the next loop sets each fourth one, the alpha, to 255. The
    // poster is then opaque black, so any strong red found later comes from the letters.
    poster.rgba.assign(200 * 100 * 4, 0);
    for (std::size_t i = 3; i < poster.rgba.size(); i += 4) poster.rgba[i] = 255;
    TextStyle s = Style(28);
    s.font = rt.Service<Fonts>().display();
    s.color = Color(1, 0.8f, 0, 1);
    s.alignment = TextAnchor::MiddleCenter;
    // The area is measured from the bottom, so y from 50 to 100 is the upper half of the picture.
    // Pixel rows count from the top, which makes that rows 0 to 49 in the loop below.
    ASSERT_TRUE(DrawText(poster, "DISKON!", s, {0, 50, 200, 50}));
    int lit = 0, litBelow = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (poster.at(x, y)[0] > 128) (y < 50 ? lit : litBelow)++;
    EXPECT_GT(lit, 200) << "letters in the upper half (rows from the top)";
    EXPECT_EQ(litBelow, 0) << "nothing outside the area";
    // A default style carries no font, and drawing with it reports failure through the return
    // value.
    EXPECT_FALSE(DrawText(poster, "x", TextStyle{}, {0, 0, 10, 10}));
}

}  // namespace
}  // namespace kv::ui::test
