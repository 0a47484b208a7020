#pragma once
#include "content/screens/Theme.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"

#include <string>

namespace kav::content::theme {

class Switch;
class BalanceChip;

// Where a widget sits in its parent: a point of the parent's box (0..1 each, also the widget's
// pivot), an offset from it and a size, in reference canvas units.
struct Slot {
    kv::Vector2 anchor{0.5f, 0.5f};
    kv::Vector2 position{0, 0};
    kv::Vector2 size{200, 56};
};

enum class TextRole { Title, Heading, Body, Small };

// Every builder makes its object inactive, sets it up and switches it on, and returns the part a
// screen talks to. Texts shrink to fit their box, so that a longer translation never spills.

// A rounded panel with a soft shadow and a light rim; children added to it draw on its face.
kv::GameObject* Panel(kv::GameObject* parent, const std::string& name, Slot slot);
// The same panel filling its parent, inset by a margin.
kv::GameObject* StretchedPanel(kv::GameObject* parent, const std::string& name, float inset);
// A title strip across the top of a panel, in the display face; returns its text.
kv::ui::Text* TitleBar(kv::GameObject* panel, const std::string& title, float height = 64);
kv::ui::Text* Label(kv::GameObject* parent, const std::string& name, const std::string& text, Slot slot,
                    TextRole role = TextRole::Body, kv::ui::TextAnchor align = kv::ui::TextAnchor::MiddleLeft);

// Buttons show hover, pressed and disabled states; a binding prints its key on a cap inside the
// button's left end, and presses the button too.
kv::ui::Button* PrimaryButton(kv::GameObject* parent, const std::string& name, const std::string& label, Slot slot,
                              kv::Key binding = kv::Key::None);
kv::ui::Button* SecondaryButton(kv::GameObject* parent, const std::string& name, const std::string& label, Slot slot,
                                kv::Key binding = kv::Key::None);
// A round button with one glyph of the icon font.
kv::ui::Button* IconButton(kv::GameObject* parent, const std::string& name, char32_t glyph, Slot slot);
// A desktop app: an icon tile (a glyph, or a sprite when given) with its name below.
kv::ui::Button* AppIconTile(kv::GameObject* parent, const std::string& name, const std::string& label, char32_t glyph,
                            kv::Color tile, Slot slot, kv::SpriteRef picture = nullptr);

kv::ui::Slider* Slider(kv::GameObject* parent, const std::string& name, Slot slot, float minValue, float maxValue,
                       float value);
Switch* Toggle(kv::GameObject* parent, const std::string& name, Slot slot, bool on);
kv::ui::InputField* TextField(kv::GameObject* parent, const std::string& name, const std::string& placeholder,
                              Slot slot);
BalanceChip* Chip(kv::GameObject* parent, Balance balance, long long amount, Slot slot);
// A vertical list that scrolls inside its slot; add rows to the returned content, which grows to them.
kv::GameObject* ScrollList(kv::GameObject* parent, const std::string& name, Slot slot, float spacing = 8);
// An image showing a sprite (an item's icon) at its own aspect.
kv::GameObject* Picture(kv::GameObject* parent, const std::string& name, kv::SpriteRef sprite, Slot slot);

}  // namespace kav::content::theme
