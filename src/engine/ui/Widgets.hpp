#pragma once
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"

#include <string>

namespace kv::ui {

// The one look every screen shares: rounded panels, a display face for titles, a plain face for
// text, and the colours of controls. Content may adjust it (RT().Statics<Theme>()) before building.
struct Theme {
    Color panel = Color::Hex(0xFFF4E0);
    Color panelText = Color::Hex(0x3A3A48);
    Color accent = Color::Hex(0xD9603B);
    Color button = Color::Hex(0x4FA3E0);
    Color buttonText = Color::White();
    Color track = Color::Hex(0xCFC8BC);
    Color fill = Color::Hex(0x2E9E5B);
    Color field = Color::White();
    Color placeholder = Color::Hex(0x9A968E);
    int panelRadius = 24;
    int controlRadius = 14;
    float titleSize = 44;
    float textSize = 24;
};

// Builders of the composite controls, each a child of `parent`, centred on it at `position`;
// callers re-anchor them as their layout needs. Built switched on.
Image* MakePanel(GameObject* parent, const std::string& name, Vector2 position, Vector2 size);
Text* MakeLabel(GameObject* parent, const std::string& name, const std::string& text, Vector2 position, Vector2 size,
                bool title = false);
Button* MakeButton(GameObject* parent, const std::string& name, const std::string& label, Vector2 position,
                   Vector2 size);
// A track with a fill and a round handle.
Slider* MakeSlider(GameObject* parent, const std::string& name, Vector2 position, Vector2 size);
InputField* MakeInputField(GameObject* parent, const std::string& name, const std::string& placeholder,
                           Vector2 position, Vector2 size);
// A clipped viewport whose content is a vertical list that grows with its rows.
ScrollRect* MakeScrollList(GameObject* parent, const std::string& name, Vector2 position, Vector2 size,
                           float spacing = 8);

}  // namespace kv::ui
