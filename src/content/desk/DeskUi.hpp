#pragma once
#include "content/screens/Widgets.hpp"
#include "engine/scene/Ref.hpp"
#include "game/core/Language.hpp"

#include <functional>
#include <vector>

namespace kav {
class LanguageText;
}

namespace kav::content::desk {

// A box from the parent's top left corner, as the desk's screens are drawn.
inline theme::Slot At(float x, float y, float w, float h) { return {{0, 1}, {x, -y}, {w, h}}; }

// A text in the theme that follows the player's language, for rules that set its two strings.
LanguageText* Words(kv::GameObject* parent, const std::string& name, theme::Slot slot, theme::TextRole role,
                    kv::ui::TextAnchor align = kv::ui::TextAnchor::MiddleLeft, kv::Color color = kv::Color::Clear());
// A theme text shown in both languages.
kv::ui::Text* Said(kv::GameObject* parent, const std::string& name, const LanguageTexts& words, theme::Slot slot,
                   theme::TextRole role, kv::ui::TextAnchor align = kv::ui::TextAnchor::MiddleLeft);
// A rounded coloured box that lets the pointer through.
kv::GameObject* Tile(kv::GameObject* parent, const std::string& name, theme::Slot slot, kv::Color color,
                     float radius = 12);
// A glyph of the icon font in a box.
kv::ui::Text* Glyph(kv::GameObject* parent, char32_t glyph, theme::Slot slot, kv::Color color);
// A themed button whose label follows the language, calling back when pressed.
kv::ui::Button* Pressable(kv::GameObject* parent, const std::string& name, const LanguageTexts& label, theme::Slot slot,
                          std::function<void()> onClick, bool primary = true);

// The desktop's windows: one shows at a time, over the icons.
class DeskWindows : public kv::Component {
public:
    struct Window {
        kv::Ref<kv::GameObject> root;
        std::function<void(bool)> onShown;  // told when the window opens and closes
    };
    std::vector<Window> windows;

    void Open(kv::GameObject* window);
    void CloseAll();
    bool IsOpen(const std::string& name) const;
};

// A window of the desktop: a panel with its title and a close button; returns its body.
kv::GameObject* AppWindow(DeskWindows& desk, kv::GameObject* parent, const std::string& name,
                          const LanguageTexts& title, std::function<void(bool)> onShown = {});

}  // namespace kav::content::desk
