#pragma once
#include "engine/scene/Component.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/TextLayout.hpp"

#include <vector>

namespace kv::ui {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Places its active children each frame, before they are drawn. With fitWidth or fitHeight the
// group sizes itself to its children, as scroll contents do.
class LayoutGroup : public Component {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool fitWidth = false;
    bool fitHeight = false;

    virtual void Arrange() = 0;
    RectTransform& rectTransform() const;
    void Awake() override { rectTransform(); }

protected:
    std::vector<RectTransform*> Children() const;
    // Sizes the group to a content size when asked.
    void Fit(Vector2 content);
};

// Cells of one size in rows from the upper left; a fixed column count, or as many as fit.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    int columns = 0;  // 0: as many as fit the width
    void Arrange() override;
};

// Children stacked top to bottom at their own heights, stretched to the width when asked.
class VerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = true;
    void Arrange() override;
};

// Children in a row from the left at their own widths, stretched to the height when asked.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlHeight = true;
    void Arrange() override;
};

}  // namespace kv::ui
