/*
 * Computes the boxes of a group's children from their sizes, the padding and the alignment. Each
 * Arrange follows one order: gather the active children, measure the content, let Fit resize the
 * group, read the group's rect again, then write the children's boxes. Reading the rect before Fit
 * would align the children in the old size. Offsets are counted downwards from the top edge and
 * negated where they are stored, since y grows upwards.
 */
#include "engine/ui/Layout.hpp"

#include "engine/scene/GameObject.hpp"

namespace kv::ui {

namespace {
// Splits the anchor into column and row shares of the spare space: value 5 is column 2, row 1,
// giving {1, 0.5}, the right edge at half height.
Vector2 AlignOf(TextAnchor a) { return {float(int(a) % 3) * 0.5f, float(int(a) / 3) * 0.5f}; }
}  // namespace

RectTransform& LayoutGroup::rectTransform() const {
    auto* r = GetComponent<RectTransform>();
    return r ? *r : *gameObject().AddComponent<RectTransform>();
}

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> out;
    for (Transform* t : transform().children())
        if (t->gameObject().activeSelf())
            if (auto* r = t->GetComponent<RectTransform>()) out.push_back(r);
    return out;
}

// A rect's size is its anchor span plus sizeDelta, so the difference is the span alone. With a
// span of 300 and content of 500, sizeDelta becomes 200.
void LayoutGroup::Fit(Vector2 content) {
    RectTransform& r = rectTransform();
    if (fitWidth) r.sizeDelta.x = content.x - (r.rect().width - r.sizeDelta.x);
    if (fitHeight) r.sizeDelta.y = content.y - (r.rect().height - r.sizeDelta.y);
}

void GridLayoutGroup::Arrange() {
    auto kids = Children();
    Rect area = rectTransform().rect();
    float inner = area.width - padding.left - padding.right;
    // A row has one gap fewer than cells, so one spacing is added before dividing: 320 wide with
    // cells of 100 and gaps of 10 gives 330 / 110 = 3. The lower bounds prevent a zero divisor and
    // a zero column count.
    int cols = columns > 0 ? columns
                           : std::max(1, int(std::floor((inner + spacing.x) / std::max(cellSize.x + spacing.x, 1.0f))));
    // With fewer children than columns, only the used columns count, so alignment moves the
    // visible cells and not empty ones.
    int used = std::min<int>(cols, int(kids.size()));
    // Rounds up: 7 children in 3 columns take 3 rows.
    int rows = kids.empty() ? 0 : (int(kids.size()) + cols - 1) / cols;
    Vector2 grid{used * cellSize.x + std::max(used - 1, 0) * spacing.x,
                 rows * cellSize.y + std::max(rows - 1, 0) * spacing.y};
    Fit({grid.x + padding.left + padding.right, grid.y + padding.top + padding.bottom});
    area = rectTransform().rect();
    Vector2 k = AlignOf(childAlignment);
    float x0 = padding.left + (area.width - padding.left - padding.right - grid.x) * k.x;
    float y0 = padding.top + (area.height - padding.top - padding.bottom - grid.y) * k.y;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        int c = int(i) % cols, r = int(i) / cols;
        kids[i]->Place({0, 1}, {0, 0}, cellSize);
        // Place also sets the pivot to the anchor, so it is centred afterwards; the position below
        // is therefore the cell's centre.
        kids[i]->pivot = {0.5f, 0.5f};
        kids[i]->anchoredPosition = {x0 + c * (cellSize.x + spacing.x) + cellSize.x * 0.5f,
                                     -(y0 + r * (cellSize.y + spacing.y) + cellSize.y * 0.5f)};
    }
}

void VerticalLayoutGroup::Arrange() {
    auto kids = Children();
    float total = padding.top + padding.bottom;
    for (std::size_t i = 0; i < kids.size(); ++i) total += kids[i]->sizeDelta.y + (i > 0 ? spacing : 0);
    float widest = 0;
    for (auto* c : kids) widest = std::max(widest, c->sizeDelta.x);
    Fit({widest + padding.left + padding.right, total});
    Rect area = rectTransform().rect();
    Vector2 k = AlignOf(childAlignment);
    float y = padding.top + (area.height - total) * k.y;
    float inner = area.width - padding.left - padding.right;
    for (auto* c : kids) {
        float h = c->sizeDelta.y;
        if (childControlWidth) {
            c->anchorMin = {0, 1};
            c->anchorMax = {1, 1};
            c->pivot = {0.5f, 0.5f};
            // Anchored to both sides, the child's sizeDelta is negative to leave room for the
            // padding. Left 10 and right 30 make it 40 narrower, with its centre moved 10 to the
            // left.
            c->sizeDelta = {-(padding.left + padding.right), h};
            c->anchoredPosition = {(padding.left - padding.right) * 0.5f, -(y + h * 0.5f)};
        } else {
            float w = c->sizeDelta.x;
            c->Place({0, 1}, {0, 0}, {w, h});
            c->pivot = {0.5f, 0.5f};
            c->anchoredPosition = {padding.left + (inner - w) * k.x + w * 0.5f, -(y + h * 0.5f)};
        }
        y += h + spacing;
    }
}

void HorizontalLayoutGroup::Arrange() {
    auto kids = Children();
    float total = padding.left + padding.right;
    for (std::size_t i = 0; i < kids.size(); ++i) total += kids[i]->sizeDelta.x + (i > 0 ? spacing : 0);
    float tallest = 0;
    for (auto* c : kids) tallest = std::max(tallest, c->sizeDelta.y);
    Fit({total, tallest + padding.top + padding.bottom});
    Rect area = rectTransform().rect();
    Vector2 k = AlignOf(childAlignment);
    float x = padding.left + (area.width - total) * k.x;
    float inner = area.height - padding.top - padding.bottom;
    for (auto* c : kids) {
        float w = c->sizeDelta.x;
        if (childControlHeight) {
            c->anchorMin = {0, 0};
            c->anchorMax = {0, 1};
            c->pivot = {0.5f, 0.5f};
            c->sizeDelta = {w, -(padding.top + padding.bottom)};
            // Here y is measured upwards from the group's middle, so a larger top padding pushes
            // the child down.
            c->anchoredPosition = {x + w * 0.5f, (padding.bottom - padding.top) * 0.5f};
        } else {
            float h = c->sizeDelta.y;
            c->Place({0, 1}, {0, 0}, {w, h});
            c->pivot = {0.5f, 0.5f};
            // With a fixed height, the alignment's row shares out the space left between the
            // paddings.
            c->anchoredPosition = {x + w * 0.5f, -(padding.top + (inner - h) * k.y + h * 0.5f)};
        }
        x += w + spacing;
    }
}

}  // namespace kv::ui
