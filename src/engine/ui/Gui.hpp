#pragma once
#include "engine/render/UiBatch.hpp"
#include "engine/scene/Runtime.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kv::ui {

// Immediate-mode widgets for developer overlays: call them each frame from an update; they draw
// above every canvas. Rects are screen pixels, origin bottom-left.
namespace Gui {
// True on the frame the primary button is released over the button it was pressed on.
bool Button(Rect r, std::string_view label);
void Label(Rect r, std::string_view text, Color color = Color::White(), float size = 18);
void Box(Rect r, Color color = Color(0.1f, 0.1f, 0.12f, 0.8f));
}  // namespace Gui

class GuiLayer : public RuntimeService {
public:
    explicit GuiLayer(Runtime& rt) : rt_(rt) {}

    bool Button(Rect r, std::string_view label);
    void Label(Rect r, std::string_view text, Color color, float size);
    void Box(Rect r, Color color);
    // Whether a point lies on a widget drawn last frame.
    bool Covers(Vector2 screenPixels) const;
    // Hands this frame's widgets to the renderer, above everything.
    void OnLateUpdate() override;

private:
    struct Item {
        Rect rect;
        std::string text;
        Color color;
        float size;
        bool box;
    };
    Runtime& rt_;
    std::vector<Item> items_;
    std::vector<Rect> lastFrame_;
    std::uint64_t active_ = 0;  // the button held down
};

}  // namespace kv::ui
