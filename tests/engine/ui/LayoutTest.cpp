/*
 * Checks where anchors, offsets, scale, rotation and layout groups put rectangles, in screen
 * pixels with y going up. A test builds a small tree under a canvas, runs a frame where the layout
 * or scale needs one, and compares corners with sums worked out by hand. Corners are numbered from
 * the lower left: 0, then 1 upper left and 2 upper right. One test also counts how often a layout
 * arranges, to hold steady frames and changed ones to the same number.
 */
#include "UiFixture.hpp"
#include "engine/ui/Layout.hpp"

namespace kv::ui::test {
namespace {

using LayoutTest = UiFixture;

struct Aspect {
    int w, h;
};

// Edges count as inside, with a hundredth of a pixel to spare for rounding in the scale.
bool Inside(const std::array<Vector2, 4>& c, Rect r) {
    for (Vector2 p : c)
        if (p.x < r.x - 0.01f || p.y < r.y - 0.01f || p.x > r.x + r.width + 0.01f || p.y > r.y + r.height + 0.01f)
            return false;
    return true;
}

TEST_F(LayoutTest, AnchorsKeepTheHudOnScreenFromFourThreeToUltraWide) {
    for (Aspect a : {Aspect{1024, 768}, Aspect{1280, 720}, Aspect{1920, 1080}, Aspect{2560, 1080}}) {
        SCOPED_TRACE(testing::Message() << a.w << "x" << a.h);
        SetScreen(a.w, a.h);
        Canvas* canvas = MakeCanvas();
        GameObject* root = &canvas->gameObject();
        RectTransform* left = Box(root, "wallet", {0, 1}, {20, -20}, {420, 80});
        RectTransform* right = Box(root, "clock", {1, 1}, {-20, -20}, {420, 80});
        RectTransform* full = Box(root, "fader", {0, 0}, {0, 0}, {0, 0});
        full->Stretch({10, 10}, {10, 10});
        Frame();

        // The canvas scale is the geometric mean of the width and height ratios to 1280x720. For
        // 2560x1080 that is sqrt(2 * 1.5), about 1.73.
        float s = std::sqrt(float(a.w) / 1280.0f * float(a.h) / 720.0f);
        EXPECT_NEAR(canvas->scaleFactor(), s, 1e-4f);
        Rect screen{0, 0, float(a.w), float(a.h)};
        auto l = left->GetWorldCorners(), r = right->GetWorldCorners(), f = full->GetWorldCorners();
        EXPECT_TRUE(Inside(l, screen));
        EXPECT_TRUE(Inside(r, screen));
        // Tightest at 1024x768, where the scale is about 0.92: the left box ends near x 406 and
        // the right one starts near 618.
        EXPECT_LT(l[2].x, r[0].x) << "the two top corners overlap";
        EXPECT_NEAR(l[1].x, 20 * s, 1e-3f);
        EXPECT_NEAR(l[1].y, a.h - 20 * s, 1e-3f);
        EXPECT_NEAR(r[2].x, a.w - 20 * s, 1e-3f);
        EXPECT_NEAR(f[0].x, 10 * s, 1e-3f);
        EXPECT_NEAR(f[2].y, a.h - 10 * s, 1e-3f);
        // The next size builds a canvas of its own, so this one must be gone first.
        Destroy(root);
        Frame();
    }
}

TEST_F(LayoutTest, OffsetsScaleAndRotationCarryDownTheTree) {
    Canvas* canvas = MakeCanvas();
    RectTransform* parent = Box(&canvas->gameObject(), "panel", {0.5f, 0.5f}, {0, 0}, {400, 200});
    RectTransform* child = Box(&parent->gameObject(), "child", {0, 0}, {0, 0}, {0, 0});
    child->anchorMax = {1, 1};
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});
    // The offsets cut into the parent on each side: 400 - 10 - 30 = 360 and 200 - 20 - 40 = 140.
    EXPECT_EQ(child->rect().width, 360);
    EXPECT_EQ(child->rect().height, 140);
    EXPECT_EQ(child->offsetMin(), Vector2(10, 20));

    parent->transform().SetLocalScale({0.5f, 0.5f, 1});
    auto c = child->canvasCorners();
    // The panel's lower left is at (540, 310); scaled about its centre by half.
    EXPECT_NEAR(c[0].x, 640 - 100 + 5, 1e-3f);
    EXPECT_NEAR(c[0].y, 360 - 50 + 10, 1e-3f);

    // The scale is put back so that the turn is checked alone.
    parent->transform().SetLocalScale({1, 1, 1});
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    auto rc = parent->canvasCorners();
    EXPECT_NEAR(rc[0].x, 640 + 100, 1e-3f);  // lower left swings to the right
    EXPECT_NEAR(rc[0].y, 360 - 200, 1e-3f);
    // Turned by 90 degrees, the 400x200 panel is 200 wide and 400 high: 190 up is now inside, 190
    // across is not.
    EXPECT_TRUE(parent->ContainsScreenPoint({640 + 90, 360 + 190}));
    EXPECT_FALSE(parent->ContainsScreenPoint({640 + 190, 360}));
}

// A layout may read what it wrote before (a fitted width), so its canvas handing over last frame's
// geometry must arrange it as often as a fresh build does.
struct CountedLayout : VerticalLayoutGroup {
    int arranged = 0;
    void Arrange() override {
        ++arranged;
        VerticalLayoutGroup::Arrange();
    }
};

TEST_F(LayoutTest, ALayoutArrangesAsOftenInASteadyFrameAndItsCanvasShowsEachChildsChange) {
    Canvas* canvas = MakeCanvas();
    RectTransform* list = Box(&canvas->gameObject(), "list", {0.5f, 0.5f}, {0, 0}, {200, 300});
    auto* layout = list->gameObject().AddComponent<CountedLayout>();
    layout->childControlWidth = false;
    layout->childAlignment = TextAnchor::UpperCenter;
    Image* first = Panel(&list->gameObject(), "first", {0.5f, 0.5f}, {0, 0}, {100, 40});
    Panel(&list->gameObject(), "second", {0.5f, 0.5f}, {0, 0}, {100, 40});
    std::vector<int> arrangedPerFrame;
    // The lowest corner drawn, in pixels.
    auto bottom = [&] {
        const int arranged = layout->arranged;
        Frame();
        // Counts the arrangements this frame alone caused, by the difference from before it.
        arrangedPerFrame.push_back(layout->arranged - arranged);
        float y = 1e9f;
        for (const UiBatch& b : rt.Service<DrawQueue>().ui)
            for (const UiVertex& v : b.vertices) y = std::min(y, v.position.y);
        return y;
    };
    const float before = bottom();
    EXPECT_FLOAT_EQ(bottom(), before);
    first->rectTransform().sizeDelta.y = 80;
    // Rows hang from the top of the list, so 40 more on the first pushes the last one down by 40.
    // The third row's height adds another 40 below. The repeated checks are the steady frames.
    EXPECT_FLOAT_EQ(bottom(), before - 40);
    EXPECT_FLOAT_EQ(bottom(), before - 40);
    Panel(&list->gameObject(), "third", {0.5f, 0.5f}, {0, 0}, {100, 40});
    EXPECT_FLOAT_EQ(bottom(), before - 80);
    EXPECT_FLOAT_EQ(bottom(), before - 80);
    // Each frame must match the first one's count, whether or not something had changed.
    EXPECT_EQ(arrangedPerFrame, std::vector<int>(arrangedPerFrame.size(), arrangedPerFrame.front()));
}

TEST_F(LayoutTest, GroupsPlaceTheirActiveChildren) {
    Canvas* canvas = MakeCanvas();
    RectTransform* gridBox = Box(&canvas->gameObject(), "grid", {0, 1}, {0, 0}, {400, 400});
    gridBox->pivot = {0, 1};
    auto* grid = gridBox->gameObject().AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 5};
    grid->columns = 3;
    grid->padding = {8, 0, 4, 0};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Box(&gridBox->gameObject(), "cell", {0, 0}, {0, 0}, {1, 1}));
    // An inactive child takes no cell, so the active ones are 0, 2, 3 and 4, and three columns
    // leave index 4 for the second row.
    cells[1]->gameObject().SetActive(false);
    Frame();
    // The fourth active cell (index 4) opens the second row.
    auto c = cells[4]->canvasCorners();
    EXPECT_NEAR(c[1].x, 8, 1e-3f);
    // From the top of the screen: 4 of padding, one row of 50 and 5 of spacing.
    EXPECT_NEAR(c[1].y, 720 - 4 - 50 - 5, 1e-3f);
    EXPECT_EQ(cells[4]->rect().width, 100);

    RectTransform* listBox = Box(&canvas->gameObject(), "list", {0.5f, 1}, {0, 0}, {300, 10});
    listBox->pivot = {0.5f, 1};
    auto* list = listBox->gameObject().AddComponent<VerticalLayoutGroup>();
    list->spacing = 6;
    list->fitHeight = true;
    for (float h : {40.0f, 60.0f}) Box(&listBox->gameObject(), "row", {0, 0}, {0, 0}, {10, h});
    Frame();
    // The list's own height of 10 gives way to its content: 40 + 6 + 60.
    EXPECT_EQ(listBox->rect().height, 106);
    auto row = listBox->transform().GetChild(1)->GetComponent<RectTransform>()->canvasCorners();
    // The second row starts below the first one's 40 and the spacing of 6. Its width becomes the
    // list's 300 instead of its own 10.
    EXPECT_NEAR(row[1].y, 720 - 46, 1e-3f);
    EXPECT_NEAR(row[2].x - row[1].x, 300, 1e-3f);
}

}  // namespace
}  // namespace kv::ui::test
