/*
 * Checks the geometry the UI system makes from images, texts and canvases. Some tests call Build
 * on one canvas and measure the batch; others run a frame and read the batches in the draw queue.
 * Measuring is done by area, by extent or by counting quads, at four vertices and six indices
 * each. Several tests change the tree or a component step by step and compare again, since
 * canvases keep work between builds and a stale result would show there. The changes add up within
 * a test, so the order of its steps matters.
 */
#include "UiFixture.hpp"

namespace kv::ui::test {
namespace {

using ImageTest = UiFixture;

// Area covered by a batch's triangles.
float Area(const UiBatch& b) {
    float a = 0;
    // Testing i + 2 rather than size - 2 keeps an empty batch from wrapping the unsigned count
    // round.
    for (std::size_t i = 0; i + 2 < b.indices.size(); i += 3) {
        Vector2 p = b.vertices[b.indices[i]].position, q = b.vertices[b.indices[i + 1]].position,
                r = b.vertices[b.indices[i + 2]].position;
        // Half the cross product of two edges. The absolute value makes the winding irrelevant,
        // and overlapping triangles are counted twice, so a fill that covers itself fails the area
        // check.
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return a;
}

// Bounds of all vertices, whether or not an index uses them. An empty batch gives a rectangle with
// a negative size, so check for content first.
Rect Extent(const UiBatch& b) {
    Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const auto& v : b.vertices) lo = glm::min(lo, v.position), hi = glm::max(hi, v.position);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Straight fills are checked by extent and area. Partial radial ones are checked by area alone,
// since their outline is no rectangle.
TEST_F(ImageTest, FillsCoverTheirShareFromTheirOrigin) {
    Canvas* canvas = MakeCanvas();
    Image* img = Panel(&canvas->gameObject(), "bar", {0, 0}, {0, 0}, {200, 100});
    // With its pivot and anchor at the lower left, the bar starts at (0, 0), and the extents below
    // can be read straight off its 200x100 size.
    img->rectTransform().pivot = {0, 0};
    img->type = ImageType::Filled;
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        Rect extent;  // empty width: not checked (radial)
    };
    // Origin 1 fills from the far side: a quarter of 200 is 50, so the horizontal bar starts at
    // 150, and the upper half of 100 starts at 50. A full radial fill must give the whole
    // rectangle.
    for (Case c :
         {Case{FillMethod::Horizontal, 0, 0.25f, {0, 0, 50, 100}},
          Case{FillMethod::Horizontal, 1, 0.25f, {150, 0, 50, 100}},
          Case{FillMethod::Vertical, 1, 0.5f, {0, 50, 200, 50}}, Case{FillMethod::Radial360, 0, 0.25f, {0, 0, 0, 0}},
          Case{FillMethod::Radial360, 2, 0.625f, {0, 0, 0, 0}},
          Case{FillMethod::Radial360, 0, 1.0f, {0, 0, 200, 100}}}) {
        SCOPED_TRACE(testing::Message() << int(c.method) << " origin " << c.origin << " amount " << c.amount);
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillAmount = c.amount;
        UiBatch b;
        rt.Service<UiSystem>().Build(*canvas, b);
        ASSERT_FALSE(b.indices.empty());
        // The exact comparison with 1 is fine, as the value is the literal from the table.
        if (c.method != FillMethod::Radial360 || c.amount == 1) {
            EXPECT_EQ(Extent(b), c.extent);
            EXPECT_NEAR(Area(b), c.extent.width * c.extent.height, 0.5f);
        } else {
            // On a square every eighth of a turn from an edge's middle covers an eighth of it.
            img->rectTransform().sizeDelta = {100, 100};
            UiBatch sq;
            rt.Service<UiSystem>().Build(*canvas, sq);
            // 0.25 of a turn must cover 2500 and 0.625 must cover 6250. On the 200x100 bar equal
            // angles do not cut equal areas, hence the square.
            EXPECT_NEAR(Area(sq), 10000 * c.amount, 1);
            // The same image serves the next case, which expects the bar's size again.
            img->rectTransform().sizeDelta = {200, 100};
        }
    }
    // An empty fill must leave no triangles at all, not ones of zero area.
    img->fillAmount = 0;
    UiBatch none;
    rt.Service<UiSystem>().Build(*canvas, none);
    EXPECT_TRUE(none.indices.empty());
}

TEST_F(ImageTest, BatchesCarryTheCanvasOrderGroupAlphaAndGlyphAtlas) {
    // Both sides are 1.5 times 1280x720, so one canvas unit is 1.5 pixels in the numbers below.
    SetScreen(1920, 1080);
    Canvas* back = MakeCanvas(5);
    Canvas* front = MakeCanvas(1);
    Image* panel = Panel(&back->gameObject(), "panel", {0.5f, 0.5f}, {0, 0}, {300, 200});
    panel->sprite = RoundedPanelSprite(12);
    panel->type = ImageType::Sliced;
    panel->color = Color(0.2f, 0.6f, 0.5f, 1);
    back->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* label =
        Box(&front->gameObject(), "label", {0.5f, 0.5f}, {0, 0}, {300, 60})->gameObject().AddComponent<Text>();
    label->SetText("KAVELORI");
    Frame();

    auto& ui = rt.Service<DrawQueue>().ui;
    ASSERT_EQ(ui.size(), 2u);
    // The queue is sorted by sort order, not by creation: the canvas made second has order 1 and
    // comes first.
    EXPECT_EQ(ui[0].sortOrder, 1);
    EXPECT_EQ(ui[1].sortOrder, 5);
    const UiBatch& text = ui[0];
    ASSERT_FALSE(text.commands.empty());
    EXPECT_TRUE(text.commands[0].alphaTexture);
    // Eight letters, one quad of six indices each, in a single command.
    EXPECT_EQ(text.commands[0].indexCount, 8u * 6u);
    label->shadowColor = Color(0, 0, 0, 0.6f);
    UiBatch shaded;
    rt.Service<UiSystem>().Build(*front, shaded);
    // Shadows come first so the letters are drawn over them: vertices 0 to 31 are shadow and 32 is
    // the first letter's. The two first corners lie 2.25 pixels apart.
    ASSERT_EQ(shaded.vertices.size(), 2u * 8u * 4u) << "a shadow under each letter";
    EXPECT_FLOAT_EQ(shaded.vertices[0].color.a, 0.6f);
    EXPECT_FLOAT_EQ(shaded.vertices[0].position.x - shaded.vertices[8 * 4].position.x, 1.5f * 1.5f);
    const UiBatch& sliced = ui[1];
    // Nine slices, one quad each: four corners, four edges and the middle.
    EXPECT_EQ(sliced.indices.size(), 9u * 6u);
    EXPECT_EQ(Extent(sliced), (Rect{960 - 225, 540 - 150, 450, 300})) << "pixels at 1.5x";
    // The panel's own alpha of 1 times the group's 0.5.
    EXPECT_FLOAT_EQ(sliced.vertices[0].color.a, 0.5f);
    // Corners keep the sprite's border in canvas units, scaled to pixels.
    EXPECT_FLOAT_EQ(sliced.vertices[2].position.x - sliced.vertices[0].position.x, 13 * 1.5f);
}

// A canvas keeps the shape of its tree between builds: each change below it must still show in
// the next one, in drawing order.
TEST_F(ImageTest, ACanvasDrawsEveryChangeToItsTree) {
    Canvas* a = MakeCanvas();
    Canvas* b = MakeCanvas();
    auto panel = [&](GameObject* parent, const char* name, Color c) {
        Image* img = Panel(parent, name, {0.5f, 0.5f}, {0, 0}, {40, 40});
        img->color = c;
        return img;
    };
    Image* red = panel(&a->gameObject(), "red", Color(1, 0, 0, 1));
    Image* green = panel(&a->gameObject(), "green", Color(0, 1, 0, 1));
    // The quads of a canvas, one letter each by colour.
    auto drawn = [&](Canvas* c) {
        // Built directly with no frame in between, so a change has to be noticed by the build
        // itself.
        UiBatch batch;
        rt.Service<UiSystem>().Build(*c, batch);
        std::string out;
        // Four vertices make one quad and share its colour, so the first of each four is enough.
        // Red with green reads as 'y'.
        for (std::size_t i = 0; i < batch.vertices.size(); i += 4) {
            const Color& k = batch.vertices[i].color;
            out += k.r > 0.5f ? (k.g > 0.5f ? 'y' : 'r') : k.g > 0.5f ? 'g' : 'b';
        }
        return out;
    };
    EXPECT_EQ(drawn(a), "rg");
    green->transform().SetSiblingIndex(0);
    EXPECT_EQ(drawn(a), "gr");
    // A child is drawn right after its parent, so blue follows red.
    Image* blue = panel(&red->gameObject(), "blue", Color(0, 0, 1, 1));
    EXPECT_EQ(drawn(a), "grb");
    // Switching red off takes its child blue along, and both return with it until blue is moved
    // away.
    red->gameObject().SetActive(false);
    EXPECT_EQ(drawn(a), "g");
    red->gameObject().SetActive(true);
    blue->transform().SetParent(&b->transform());
    EXPECT_EQ(drawn(a), "gr");
    EXPECT_EQ(drawn(b), "b");
    green->SetEnabled(false);
    EXPECT_EQ(drawn(a), "r");
    rt.Destroy(&red->gameObject());
    Frame();
    EXPECT_EQ(drawn(a), "");
    // The object enters the tree before it has an Image; adding the component afterwards must show
    // as well.
    Box(&a->gameObject(), "late", {0.5f, 0.5f}, {0, 0}, {40, 40})->gameObject().AddComponent<Image>()->color =
        Color(1, 1, 0, 1);
    // Green was disabled, not moved, so it comes back in its old place before the late one.
    green->SetEnabled(true);
    EXPECT_EQ(drawn(a), "gy");
}

// Whether a canvas sits inside another is kept between frames, and must follow every move.
TEST_F(ImageTest, ACanvasPutInsideAnotherDrawsAsPartOfItUntilTakenOutOrItsHolderIsGone) {
    Canvas* a = MakeCanvas();
    Canvas* b = MakeCanvas();
    Panel(&a->gameObject(), "a", {0.5f, 0.5f}, {0, 0}, {40, 40});
    Panel(&b->gameObject(), "b", {0.5f, 0.5f}, {0, 0}, {40, 40});
    // One number per batch, the quads in it: two batches of 1 mean two canvases drawn apart, a
    // single 2 means one drawn within the other.
    auto batches = [&] {
        Frame();
        std::vector<std::size_t> quads;
        for (const UiBatch& batch : rt.Service<DrawQueue>().ui) quads.push_back(batch.vertices.size() / 4);
        return quads;
    };
    EXPECT_EQ(batches(), (std::vector<std::size_t>{1, 1}));
    b->transform().SetParent(&a->transform());
    EXPECT_EQ(batches(), (std::vector<std::size_t>{2}));
    b->transform().SetParent(nullptr);
    EXPECT_EQ(batches(), (std::vector<std::size_t>{1, 1}));
    // Put in a second time, so that an answer kept from either earlier state would be caught.
    b->transform().SetParent(&a->transform());
    EXPECT_EQ(batches(), (std::vector<std::size_t>{2}));
    rt.Destroy(a);  // the canvas goes, its object stays
    Frame();
    // With no canvas above it any more, b draws its own quad again. The panel under a's object has
    // lost its canvas and is drawn nowhere.
    EXPECT_EQ(batches(), (std::vector<std::size_t>{1}));
}

// A canvas whose parts all stand as they did hands over last frame's geometry; any change to what
// it is made from must show in the very next frame, exactly as a fresh build makes it.
TEST_F(ImageTest, AFrameDrawsAsAFreshBuildAfterEveryChangeAndHandsOverASteadyCanvas) {
    Canvas* canvas = MakeCanvas();
    RectTransform* box = Box(&canvas->gameObject(), "box", {0.5f, 0.5f}, {0, 0}, {300, 200});
    auto* group = box->gameObject().AddComponent<CanvasGroup>();
    Image* panel = Panel(&box->gameObject(), "panel", {0.5f, 0.5f}, {0, 0}, {200, 100});
    // A copy of its own, because the border is changed below and the sprite from
    // RoundedPanelSprite should not change with it.
    auto sprite = std::make_shared<Sprite>(*RoundedPanelSprite(12));
    panel->sprite = sprite;
    panel->type = ImageType::Sliced;
    auto* label = Box(&box->gameObject(), "label", {0.5f, 0.5f}, {0, 40}, {200, 40})->gameObject().AddComponent<Text>();
    label->SetText("OPEN");
    // Compares without tolerance, since reused geometry should equal a fresh build exactly. The
    // sizes are compared first, so the loops can index both batches.
    auto same = [](const UiBatch& a, const UiBatch& b) {
        if (a.vertices.size() != b.vertices.size() || a.indices != b.indices || a.commands.size() != b.commands.size())
            return false;
        for (std::size_t i = 0; i < a.vertices.size(); ++i)
            if (a.vertices[i].position != b.vertices[i].position || a.vertices[i].uv != b.vertices[i].uv ||
                !(a.vertices[i].color == b.vertices[i].color))
                return false;
        for (std::size_t i = 0; i < a.commands.size(); ++i)
            if (a.commands[i].texture != b.commands[i].texture || !(a.commands[i].clip == b.commands[i].clip) ||
                a.commands[i].indexCount != b.commands[i].indexCount)
                return false;
        return true;
    };
    auto drawn = [&] {
        Frame();
        const auto& ui = rt.Service<DrawQueue>().ui;
        // Returns a copy, so the result outlives the next frame's queue. With nothing queued it is
        // an empty batch, which can be compared like the rest.
        return ui.empty() ? UiBatch{} : ui.front();
    };
    UiBatch before = drawn();
    ASSERT_FALSE(before.vertices.empty());
    EXPECT_TRUE(same(drawn(), before)) << "steady";

    // Each change stays in force for those after it. The border changes while the panel is still
    // sliced, the text changes while the label is still on, and the last entry brings the panel
    // back from under the box switched off before it.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"colour", [&] { panel->color = Color(1, 0, 0, 1); }},
        {"tint", [&] { panel->SetTint(Color(0.5f, 0.5f, 0.5f, 1)); }},
        {"size",
         [&] {
             panel->rectTransform().sizeDelta = {220, 100};
         }},
        {"parent moved",
         [&] {
             box->anchoredPosition = {10, 0};
         }},
        {"parent scaled",
         [&] {
             box->transform().SetLocalScale({1.2f, 1.2f, 1});
         }},
        {"turned",
         [&] {
             panel->transform().SetLocalEulerAngles({0, 0, 10});
         }},
        {"group alpha", [&] { group->alpha = 0.5f; }},
        {"sprite border",
         [&] {
             // Edited in place: the panel still holds the same pointer, so comparing pointers
             // would miss this.
             sprite->border = {4, 4, 4, 4};
         }},
        {"fill", [&] { panel->type = ImageType::Filled, panel->fillAmount = 0.5f; }},
        {"text", [&] { label->SetText("SHUT"); }},
        {"font size", [&] { label->fontSize = 30; }},
        {"shadow", [&] { label->shadowColor = Color(0, 0, 0, 0.5f); }},
        {"screen", [&] { SetScreen(1920, 1080); }},
        {"text off", [&] { label->SetEnabled(false); }},
        {"box off", [&] { box->gameObject().SetActive(false); }},
        {"moved out of the box", [&] { panel->transform().SetParent(&canvas->transform(), false); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        // The frame is drawn before the fresh build, so that build cannot be what refreshed it.
        const UiBatch now = drawn();
        UiBatch fresh;
        rt.Service<UiSystem>().Build(*canvas, fresh);
        // Guards the list itself: a change with no visible effect would make the checks below
        // prove nothing.
        EXPECT_FALSE(same(now, before)) << what << " changed nothing";
        EXPECT_TRUE(same(now, fresh)) << what;
        EXPECT_TRUE(same(drawn(), fresh)) << what << ", a frame later";
        before = now;
    }
}

TEST_F(ImageTest, AWorldCanvasCarriesItsUnitsIntoTheWorld) {
    GameObject* go = GameObject::Create("bubble", nullptr, false);
    auto* r = go->AddComponent<RectTransform>();
    r->sizeDelta = {200, 50};
    auto* c = go->AddComponent<Canvas>();
    c->renderMode = CanvasRenderMode::WorldSpace;
    go->transform().SetLocalPosition({3, 2, 1});
    go->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
    go->SetActive(true);
    Image* fill = Panel(go, "bg", {0, 0}, {0, 0}, {0, 0});
    fill->rectTransform().Stretch();
    UiBatch b;
    rt.Service<UiSystem>().Build(*c, b);
    EXPECT_TRUE(b.worldSpace);
    EXPECT_EQ(Extent(b), (Rect{0, 0, 200, 50}));
    // Vertices stay in canvas units and the matrix does the rest. With the pivot in the middle,
    // the corner (200, 50) is (100, 25) from it, which at 0.01 puts it 1 right of and 0.25 above
    // the object.
    Vector4 corner = b.worldMatrix * Vector4(200, 50, 0, 1);
    EXPECT_NEAR(corner.x, 3 + 1, 1e-4f) << "the pivot sits on the object";
    EXPECT_NEAR(corner.y, 2 + 0.25f, 1e-4f);
}

}  // namespace
}  // namespace kv::ui::test
