#pragma once
#include "engine/ui/Selectable.hpp"
#include "engine/ui/TextLayout.hpp"

#include <string>

namespace kv::ui {

class Text;

// One line of typed text. A click selects it; while selected it takes the frame's typed text,
// Backspace removes the last character, and Return or a click elsewhere ends the edit.
class InputField : public Selectable, public IPointerClickHandler, public ISelectHandler, public IDeselectHandler {
public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;  // shown while the text is empty
    int characterLimit = 0;    // code points; 0 is no limit
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    Event<const std::string&> onSelect;
    Event<const std::string&> onDeselect;
    Color caretColor = Color(0.15f, 0.15f, 0.2f, 1);

    const std::string& text() const { return text_; }
    void SetText(std::string t);  // raises onValueChanged when the text changes
    bool isFocused() const { return focused_; }
    void Select();    // focuses it as a click would
    void Deselect();  // ends the edit

    void OnPointerClick(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Apply();
    void KeepEndInView(Text& t);
    Ref<GameObject> caret_;
    std::string text_;
    bool focused_ = false;
    bool overflowing_ = false;
    TextAnchor leftAlignment_ = TextAnchor::MiddleLeft;
};

}  // namespace kv::ui
