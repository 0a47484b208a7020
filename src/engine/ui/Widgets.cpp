/*
 * Builds ready-made controls as small trees of objects. Each builder starts from an inactive child
 * of the given parent, adds its graphics and inner objects, wires their references into the
 * control component and switches the root on last, so nothing goes live half filled. Colours,
 * radii and sizes are copied from the shared theme while building, so a later change to the theme
 * does not reach controls that already exist.
 */
#include "engine/ui/Widgets.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/Fonts.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/RectMask.hpp"

namespace kv::ui {

namespace {

const Theme& theme() { return RT().Statics<Theme>(); }

// An inactive child with a box: builders fill it, then switch it on.
GameObject* Child(GameObject* parent, const std::string& name, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent, false);
    go->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, position, size);
    return go;
}

// The image is sliced so that one small sprite serves boxes of different sizes: the corners keep
// their radius and the middle stretches.
Image* Rounded(GameObject* go, Color c, int radius) {
    auto* img = go->AddComponent<Image>();
    img->sprite = RoundedPanelSprite(radius);
    img->type = ImageType::Sliced;
    img->color = c;
    return img;
}

Text* Label(GameObject* go, const std::string& text, Color c, float size, TextAnchor align) {
    auto* t = go->AddComponent<Text>();
    t->color = c;
    t->fontSize = size;
    // Text may shrink to fit its box but never grows past the asked size. A size of 24 gives the
    // range 10 to 24; a size of 8 gives 8 to 8, because the min keeps the lower bound from passing
    // the upper one.
    t->bestFit = true;
    t->maxSize = size;
    t->minSize = std::min(size, 10.0f);
    t->alignment = align;
    // Labels let the pointer through, so a press on a button's caption reaches the button below
    // it.
    t->raycastTarget = false;
    t->SetText(text);
    return t;
}

}  // namespace

Image* MakePanel(GameObject* parent, const std::string& name, Vector2 position, Vector2 size) {
    GameObject* go = Child(parent, name, position, size);
    Image* img = Rounded(go, theme().panel, theme().panelRadius);
    go->SetActive(true);
    return img;
}

Text* MakeLabel(GameObject* parent, const std::string& name, const std::string& text, Vector2 position, Vector2 size,
                bool title) {
    GameObject* go = Child(parent, name, position, size);
    const Theme& th = theme();
    Text* t = Label(go, text, title ? th.accent : th.panelText, title ? th.titleSize : th.textSize,
                    title ? TextAnchor::MiddleCenter : TextAnchor::MiddleLeft);
    // Other labels keep the font a new Text starts with.
    if (title) t->font = RT().Service<Fonts>().display();
    go->SetActive(true);
    return t;
}

Button* MakeButton(GameObject* parent, const std::string& name, const std::string& label, Vector2 position,
                   Vector2 size) {
    GameObject* go = Child(parent, name, position, size);
    const Theme& th = theme();
    Rounded(go, th.button, th.controlRadius);
    GameObject* text = GameObject::Create("Label", go, false);
    text->AddComponent<RectTransform>()->Stretch({10, 4}, {10, 4});
    // The caption is a separate child because the button's own object already carries the
    // background graphic.
    Label(text, label, th.buttonText, th.textSize, TextAnchor::MiddleCenter)->font =
        RT().Service<Fonts>().Get(Fonts::kBold);
    text->SetActive(true);
    auto* b = go->AddComponent<Button>();
    go->SetActive(true);
    return b;
}

Slider* MakeSlider(GameObject* parent, const std::string& name, Vector2 position, Vector2 size) {
    GameObject* go = Child(parent, name, position, size);
    const Theme& th = theme();
    // Half the height gives fully round ends: a track 20 high gets radius 10. A height of 1 would
    // truncate to 0, so the radius is held at 1 or more.
    int radius = std::max(1, int(size.y * 0.5f));
    Rounded(go, th.track, radius);
    GameObject* fill = GameObject::Create("Fill", go, false);
    auto* fillRect = fill->AddComponent<RectTransform>();
    fillRect->Stretch();
    // Neither the fill nor the knob takes the pointer, which leaves the track's image on the
    // slider's own object to receive it.
    Rounded(fill, th.fill, radius)->raycastTarget = false;
    GameObject* area = GameObject::Create("HandleArea", go, false);
    area->AddComponent<RectTransform>()->Stretch();
    GameObject* handle = GameObject::Create("Handle", area, false);
    auto* handleRect = handle->AddComponent<RectTransform>();
    // The handle is pinned to the area's left edge and stretched over its height, so the vertical
    // sizeDelta is added to that height. With a track 20 high the width is 32 and the height 20 +
    // 12 = 32, a square that overhangs the track evenly.
    handleRect->anchorMin = {0, 0};
    handleRect->anchorMax = {0, 1};
    handleRect->sizeDelta = {size.y * 1.6f, size.y * 0.6f};
    auto* knob = handle->AddComponent<Image>();
    knob->sprite = CircleSprite(32);
    knob->preserveAspect = true;
    knob->raycastTarget = false;
    auto* s = go->AddComponent<Slider>();
    s->fillRect = fillRect;
    s->handleRect = handleRect;
    // The inner objects are switched on while the root is still off; the root's own switch then
    // brings up the whole control at once.
    for (GameObject* g : {fill, handle, area}) g->SetActive(true);
    go->SetActive(true);
    return s;
}

InputField* MakeInputField(GameObject* parent, const std::string& name, const std::string& placeholder,
                           Vector2 position, Vector2 size) {
    GameObject* go = Child(parent, name, position, size);
    const Theme& th = theme();
    Rounded(go, th.field, th.controlRadius);
    auto inner = [&](const char* n, const std::string& text, Color c) {
        GameObject* t = GameObject::Create(n, go, false);
        t->AddComponent<RectTransform>()->Stretch({14, 6}, {14, 6});
        Text* label = Label(t, text, c, th.textSize, TextAnchor::MiddleLeft);
        // Undoes the fitting that Label turns on: typed text keeps its size and stays on one line
        // however long it gets, and the mask on the field cuts off what runs over.
        label->bestFit = false;
        label->wrap = false;
        t->SetActive(true);
        return label;
    };
    go->AddComponent<RectMask>();
    auto* field = go->AddComponent<InputField>();
    field->placeholder = inner("Placeholder", placeholder, th.placeholder);
    field->textComponent = inner("Text", "", th.panelText);
    go->SetActive(true);
    return field;
}

ScrollRect* MakeScrollList(GameObject* parent, const std::string& name, Vector2 position, Vector2 size, float spacing) {
    GameObject* go = Child(parent, name, position, size);
    auto* hitArea = go->AddComponent<Image>();  // catches the wheel and drags between rows
    hitArea->color = Color::Clear();
    go->AddComponent<RectMask>();
    GameObject* content = GameObject::Create("Content", go, false);
    auto* contentRect = content->AddComponent<RectTransform>();
    // The content spans the viewport's width and hangs from its top edge. With the pivot at the
    // top as well, the height added by fitHeight extends downwards and the first row stays in
    // place.
    contentRect->anchorMin = {0, 1};
    contentRect->anchorMax = {1, 1};
    contentRect->pivot = {0.5f, 1};
    contentRect->sizeDelta = {0, 0};
    auto* list = content->AddComponent<VerticalLayoutGroup>();
    list->spacing = spacing;
    list->fitHeight = true;
    auto* scroll = go->AddComponent<ScrollRect>();
    scroll->content = contentRect;
    content->SetActive(true);
    go->SetActive(true);
    return scroll;
}

}  // namespace kv::ui
