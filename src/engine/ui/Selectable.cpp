/*
 * Pointer events set the hover and press flags, whether or not the control is interactable.
 * LateUpdate later turns those flags into a tint, so an event by itself draws nothing.
 */
#include "engine/ui/Selectable.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"

namespace kv::ui {

bool Selectable::IsInteractable() const { return interactable && groupsAbove_.Of(gameObject()).interactable; }

Graphic* Selectable::graphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return GetComponent<Graphic>();
}

void Selectable::OnPointerEnter(PointerEventData&) { hovered_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { hovered_ = false; }
void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button == 0) pressed_ = true;
}
void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button == 0) pressed_ = false;
}

void Selectable::LateUpdate() {
    Graphic* g = graphic();
    if (!g) return;
    // The first match wins: a disabled control shows as disabled even while hovered or pressed.
    if (!IsInteractable())
        g->SetTint(colors.disabled);
    else if (pressed_ || held_)
        g->SetTint(colors.pressed);
    else if (hovered_)
        g->SetTint(colors.highlighted);
    else
        g->SetTint(colors.normal);
}

void Selectable::OnDisable() {
    // Cleared so that a control disabled in mid-press does not come back still pressed.
    hovered_ = pressed_ = held_ = false;
    if (Graphic* g = graphic()) g->SetTint(colors.normal);
}

}  // namespace kv::ui
