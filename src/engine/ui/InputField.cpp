/*
 * Turns typed characters into stored text and keeps the label, placeholder and caret in step with
 * it. Update builds a candidate string and hands it to SetText, which trims, compares and stores
 * it, refreshes the view through Apply, then raises the event. Focus requests go to the event
 * system when there is one, and the On handlers flip focused_. LateUpdate runs after the text is
 * settled and places the caret from its layout.
 */
#include "engine/ui/InputField.hpp"

#include "engine/input/Input.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace kv::ui {

namespace {

// Counts the bytes that do not continue a UTF-8 sequence (10xxxxxx), so "é", stored as C3 A9,
// counts once.
std::size_t CodePoints(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Drops continuation bytes up to and including their lead byte, so a sequence is never left cut in
// half.
void PopCodePoint(std::string& s) {
    while (!s.empty()) {
        auto c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}

}  // namespace

void InputField::SetText(std::string t) {
    if (characterLimit > 0)
        while (CodePoints(t) > std::size_t(characterLimit)) PopCodePoint(t);
    // Compared after trimming: typing into a full field changes nothing and raises no event.
    if (t == text_) return;
    text_ = std::move(t);
    Apply();
    onValueChanged.Invoke(text_);
}

void InputField::Apply() {
    if (Text* t = textComponent.get()) {
        t->richText = false;
        t->SetText(text_);
    }
    if (Graphic* p = placeholder.get()) p->gameObject().SetActive(text_.empty() && !focused_);
}

// If this object is already the selected one, the event system is not asked again and focus is
// taken directly.
void InputField::Select() {
    if (auto* es = runtime().FindService<EventSystem>(); es && es->selected() != &gameObject())
        es->SetSelected(&gameObject());
    else
        OnSelect();
}

void InputField::Deselect() {
    auto* es = runtime().FindService<EventSystem>();
    if (es && es->selected() == &gameObject())
        es->SetSelected(nullptr);
    else
        OnDeselect();
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button == 0 && IsInteractable() && !focused_) Select();
}

void InputField::OnSelect() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    Apply();
    onSelect.Invoke(text_);
}

void InputField::OnDeselect() {
    // OnDisable comes here without focus too; the guard keeps the end events from firing then.
    if (!focused_) return;
    focused_ = false;
    Apply();
    onEndEdit.Invoke(text_);
    onDeselect.Invoke(text_);
}

void InputField::Awake() {
    GameObject* c = GameObject::Create("Caret", &gameObject(), false);
    auto* r = c->AddComponent<RectTransform>();
    // Anchored and pivoted at the lower left, the corner LateUpdate measures the caret's position
    // from.
    r->Place({0, 0}, {0, 0}, {2, 20});
    r->pivot = {0, 0};
    auto* img = c->AddComponent<Image>();
    img->raycastTarget = false;
    img->SetEnabled(false);
    c->SetActive(true);
    caret_ = c;
    Apply();
}

void InputField::Update() {
    if (!focused_) return;
    auto* in = runtime().FindService<Input>();
    if (!in) return;
    std::string next = text_;
    // Control bytes are dropped, while bytes from 0x80 up pass so that UTF-8 sequences arrive
    // whole.
    for (unsigned char ch : in->inputString())
        if (ch >= 0x20 && ch != 0x7F) next.push_back(char(ch));
    if (in->GetKeyDown(Key::Backspace)) PopCodePoint(next);
    SetText(std::move(next));
    // The text is stored first, so onEndEdit carries this frame's characters. Escape keeps the
    // edit as Return does.
    if (in->GetKeyDown(Key::Return) || in->GetKeyDown(Key::Escape)) Deselect();
}

void InputField::KeepEndInView(Text& t) {
    // A line longer than the field shows its end, where typing goes; the mask clips the rest.
    auto* cv = t.rectTransform().canvas();
    const TextLayoutResult& l = t.Layout(cv ? cv->glyphScale() : 1.0f);
    int row = int(t.alignment) / 3;
    // Saved only while the line fits; otherwise the right alignment set below would replace the
    // one to restore.
    if (!overflowing_) leftAlignment_ = t.alignment;
    overflowing_ = l.bounds.width > t.rectTransform().rect().width;
    // Same row, right column: value 3 becomes 5.
    t.alignment = overflowing_ ? TextAnchor(row * 3 + 2) : leftAlignment_;
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    GameObject* c = caret_.get();
    Text* t = textComponent.get();
    if (t) KeepEndInView(*t);
    if (!c) return;
    // Blinks on real time, so a paused game still shows where typing goes.
    bool on = focused_ && t && std::fmod(runtime().time().unscaledTime, 1.0) < 0.5;
    auto* img = c->GetComponent<Image>();
    if (img) img->SetEnabled(on);
    if (!on || !img) return;
    auto* r = c->GetComponent<RectTransform>();
    auto* cv = t->rectTransform().canvas();
    const TextLayoutResult& l = t->Layout(cv ? cv->glyphScale() : 1.0f);
    Rect tr = t->rectTransform().rect();
    // The caret lives in this field's frame; the text's rect is carried into it.
    UiMatrix toField = GetComponent<RectTransform>()->localToCanvas().Inverse() * t->rectTransform().localToCanvas();
    Rect own = GetComponent<RectTransform>()->rect();
    Vector2 p = toField.Apply({tr.x + l.caret.x, tr.y + l.caret.y});
    float h = l.caretHeight > 0 ? l.caretHeight : t->fontSize;
    // Subtracting the box's corner turns a pivot-based point into an offset from the lower left;
    // the caret then drops a quarter of its height.
    r->anchoredPosition = p - Vector2(own.x, own.y) + Vector2(0, -h * 0.25f);
    r->sizeDelta = {std::max(2.0f, t->fontSize * 0.08f), h};
    img->color = caretColor;
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    Deselect();
}

}  // namespace kv::ui
