/*
 * Fires a button's onClick from a pointer click or from a bound key, and keeps a small key cap
 * child in step with that binding. Both routes end in Press, which checks that the button is
 * interactable and active before it invokes the event. Update runs the key route each frame: it
 * refreshes the cap, lets go of a key no longer down, then turns a new key press away while a text
 * field is focused or other UI is in the way. The cap is built once, relabelled when the binding
 * changes and destroyed when it is no longer wanted.
 */
#include "engine/ui/Button.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace kv::ui {

namespace {
bool IsMouseKey(Key k) { return k == Key::Mouse0 || k == Key::Mouse1 || k == Key::Mouse2; }

// Something drawn over the middle of a screen button that is neither a part of it nor what it
// sits on: a pop-up or a loader in front of it.
bool Covered(const GameObject& button, const EventSystem& es) {
    auto* box = button.GetComponent<RectTransform>();
    Canvas* canvas = box ? box->canvas() : nullptr;
    // A button with no canvas or on a world canvas never counts as covered, so its key works
    // whatever lies over it.
    if (!canvas || canvas->renderMode != CanvasRenderMode::ScreenOverlay) return false;
    const auto corners = box->GetWorldCorners();
    const GameObject* hit = es.Raycast((corners[0] + corners[2]) * 0.5f);
    if (!hit) return false;
    // A hit on the button's own label or icon climbs to the button and does not cover it.
    for (const GameObject* g = hit; g; g = g->parentObject())
        if (g == &button) return false;
    // A hit on the panel behind means the button itself took no ray, so that is not a cover
    // either; a sibling or an unrelated panel is.
    for (const GameObject* g = button.parentObject(); g; g = g->parentObject())
        if (g == hit) return false;
    return true;
}
}  // namespace

void Button::Press() {
    if (IsInteractable() && isActiveAndEnabled()) onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button == 0) Press();
}

void Button::Awake() { RefreshKeyCap(); }

void Button::Update() {
    // This comes before the early return for no binding, so clearing the binding still removes the
    // cap.
    if (binding != capShows_ || showKeyCap != capShown_) RefreshKeyCap();
    if (binding == Key::None) return;
    auto* in = runtime().FindService<Input>();
    if (!in) return;
    // Testing that the key is down, as well as its release, keeps held_ from sticking when the
    // release is missed. It stands before the interactable check so a button disabled in mid-press
    // still lets go.
    if (in->GetKeyUp(binding) || !in->GetKey(binding)) held_ = false;
    if (!in->GetKeyDown(binding) || !IsInteractable()) return;
    auto* es = runtime().FindService<EventSystem>();
    if (es && es->typing()) return;
    // A click on some other control is not this button's binding, and a key presses only a
    // button the player can see: not one behind a pop-up.
    if (IsMouseKey(binding) && es && es->IsPointerOverUI()) return;
    if (!IsMouseKey(binding) && es && Covered(gameObject(), *es)) return;
    held_ = true;
    Press();
}

void Button::RefreshKeyCap() {
    // Recorded even when no cap is wanted; otherwise Update would see a difference and come back
    // here every frame.
    capShows_ = binding;
    capShown_ = showKeyCap;
    bool want = binding != Key::None && showKeyCap;
    if (!want) {
        if (GameObject* cap = keyCap_.get()) Destroy(cap);
        keyCap_ = nullptr;
        return;
    }
    GameObject* cap = keyCap_.get();
    if (!cap) {
        cap = GameObject::Create("KeyCap", &gameObject(), false);
        auto* r = cap->AddComponent<RectTransform>();
        r->Place({1, 1}, {-4, -4}, {30, 22});
        r->pivot = {0.5f, 0.5f};
        auto* bg = cap->AddComponent<Image>();
        bg->sprite = RoundedPanelSprite(6);
        bg->type = ImageType::Sliced;
        bg->color = Color(0.12f, 0.12f, 0.16f, 0.9f);
        bg->raycastTarget = false;
        GameObject* label = GameObject::Create("Label", cap, false);
        label->AddComponent<RectTransform>()->Stretch({3, 1}, {3, 1});
        auto* t = label->AddComponent<Text>();
        t->alignment = TextAnchor::MiddleCenter;
        t->bestFit = true;
        t->minSize = 8;
        t->maxSize = 14;
        t->wrap = false;
        t->raycastTarget = false;
        // Both objects are switched on only after their components are set up, the label before
        // its parent.
        label->SetActive(true);
        cap->SetActive(true);
        keyCap_ = cap;
    }
    std::string name = KeyName(binding);
    auto* r = cap->GetComponent<RectTransform>();
    // The width follows the name's length: one character gives 18, raised to the minimum of 22,
    // and five give 58.
    r->sizeDelta.x = std::max(22.0f, 10.0f * float(name.size()) + 8.0f);
    if (Text* t = cap->GetComponentInChildren<Text>(true)) t->SetText(name);
}

}  // namespace kv::ui
