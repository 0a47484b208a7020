#pragma once
#include "engine/core/Event.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"

namespace kv::ui {

// Tints for a control's states, multiplied over its graphic's own colour.
struct ColorBlock {
    Color normal = Color::White();
    Color highlighted = Color(0.92f, 0.92f, 0.92f, 1);
    Color pressed = Color(0.75f, 0.75f, 0.75f, 1);
    Color disabled = Color(0.7f, 0.7f, 0.7f, 0.5f);
};

// A control the pointer can hover and press. It shows its state on its target graphic (or the
// graphic on its own object) and refuses input while it, or a canvas group above it, is not
// interactable.
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    bool IsInteractable() const;
    bool hovered() const { return hovered_; }
    bool pressed() const { return pressed_; }

    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void LateUpdate() override;
    void OnDisable() override;

protected:
    Graphic* graphic() const;
    bool held_ = false;  // pressed by a key binding

private:
    bool hovered_ = false;
    bool pressed_ = false;
    mutable CanvasGroupsAbove groupsAbove_;
};

}  // namespace kv::ui
