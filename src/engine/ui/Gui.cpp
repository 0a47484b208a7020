/*
 * Collects boxes and labels as they are called during a frame, then turns them into one batch in
 * OnLateUpdate and empties the list. The free functions forward to the runtime's GuiLayer, which
 * also keeps the pressed button and last frame's boxes between frames.
 */
#include "engine/ui/Gui.hpp"

#include "engine/input/Input.hpp"
#include "engine/ui/Fonts.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/TextLayout.hpp"

#include <functional>
#include <limits>

namespace kv::ui {

namespace Gui {
bool Button(Rect r, std::string_view label) { return RT().Service<GuiLayer>().Button(r, label); }
void Label(Rect r, std::string_view text, Color color, float size) {
    RT().Service<GuiLayer>().Label(r, text, color, size);
}
void Box(Rect r, Color color) { RT().Service<GuiLayer>().Box(r, color); }
}  // namespace Gui

bool GuiLayer::Button(Rect r, std::string_view label) {
    auto* in = rt_.FindService<Input>();
    std::hash<float> hf;
    // A button has no object, so its label and corner identify it from frame to frame. One that
    // moves or changes its label while pressed loses the press.
    std::uint64_t id = std::hash<std::string_view>{}(label) ^ (hf(r.x) * 31) ^ (hf(r.y) * 131);
    bool over = in && !in->cursorLocked && r.Contains(in->mousePosition());
    if (over && in->GetMouseButtonDown(0)) active_ = id;
    bool held = active_ == id && in && in->GetMouseButton(0);
    // Tested before active_ is cleared below, since the release frame needs both. Releasing
    // elsewhere clears the press without a click.
    bool clicked = active_ == id && over && in->GetMouseButtonUp(0);
    if (active_ == id && in && !in->GetMouseButton(0)) active_ = 0;
    Color bg = held   ? Color(0.25f, 0.25f, 0.3f, 0.95f)
               : over ? Color(0.3f, 0.32f, 0.4f, 0.9f)
                      : Color(0.18f, 0.19f, 0.24f, 0.85f);
    Box(r, bg);
    // Text takes 60% of the height up to 18: a 20-pixel button gets size 12.
    Label(r, label, Color::White(), std::min(18.0f, r.height * 0.6f));
    return clicked;
}

void GuiLayer::Label(Rect r, std::string_view text, Color color, float size) {
    items_.push_back({r, std::string(text), color, size, false});
}

void GuiLayer::Box(Rect r, Color color) { items_.push_back({r, {}, color, 0, true}); }

bool GuiLayer::Covers(Vector2 p) const {
    for (const Rect& r : lastFrame_)
        if (r.Contains(p)) return true;
    return false;
}

void GuiLayer::OnLateUpdate() {
    // Cleared before the empty check, so a frame without widgets covers nothing afterwards.
    lastFrame_.clear();
    if (items_.empty()) return;
    UiBatch batch;
    batch.sortOrder = std::numeric_limits<int>::max();
    UiMesh mesh(batch, UiMatrix{}, Rect{}, 1);
    SpriteRef panel = RoundedPanelSprite(6);
    Fonts& fonts = rt_.Service<Fonts>();
    for (const Item& it : items_) {
        if (it.box) {
            // Only boxes are kept for Covers. A button counts through its background; a bare label
            // does not.
            lastFrame_.push_back(it.rect);
            PopulateSliced(mesh, it.rect, *panel, it.color);
            continue;
        }
        TextStyle style;
        style.font = fonts.text();
        style.fallbacks = fonts.fallbacks();
        style.size = it.size;
        style.color = it.color;
        style.alignment = TextAnchor::MiddleCenter;
        style.richText = true;
        auto layout = LayoutText(it.text, style, {it.rect.width, it.rect.height}, 1);
        // Glyph quads are relative to the label's rect and are shifted to its corner. Colour
        // glyphs turn off the alpha-texture mode, which reads a page as coverage.
        for (const LaidGlyph& g : layout.glyphs)
            mesh.Quad({it.rect.x + g.quad.x, it.rect.y + g.quad.y, g.quad.width, g.quad.height}, g.uv, g.color, g.page,
                      !g.colorGlyph);
    }
    items_.clear();
    rt_.Service<DrawQueue>().ui.push_back(std::move(batch));
}

}  // namespace kv::ui
