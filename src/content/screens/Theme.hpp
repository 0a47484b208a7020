#pragma once
#include "engine/core/Math.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/Font.hpp"

#include <string_view>

namespace kv::ui {
class Canvas;
}

namespace kav::content::theme {

// The UI's colours, all taken from the town's palette so that screens and the world agree.
struct Colors {
    kv::Color backdrop;     // behind a modal screen
    kv::Color panel;        // panel face
    kv::Color panelBorder;  // the light rim around it
    kv::Color shadow;       // the soft shadow under panels and buttons
    kv::Color titleBar;     // a panel's title strip
    kv::Color title;        // title lettering
    kv::Color text;         // body text on a panel
    kv::Color textMuted;    // hints and placeholders
    kv::Color primary;      // the button that does the thing
    kv::Color primaryText;
    kv::Color secondary;  // the other buttons
    kv::Color secondaryText;
    kv::Color track;  // slider and switch tracks, field wells
    kv::Color fill;   // slider fill, a switch that is on
    kv::Color knob;
    kv::Color keyCap;  // the key binding printed on a button
    kv::Color keyCapText;
};
const Colors& UiColors();

// Sizes on the 1280 x 720 reference canvas.
inline constexpr float kPanelRadius = 18;
inline constexpr float kButtonRadius = 14;
inline constexpr float kBorder = 2;
inline constexpr float kTitleSize = 38;
inline constexpr float kHeadingSize = 26;
inline constexpr float kTextSize = 22;
inline constexpr float kSmallSize = 17;

// The display face for titles and the plain face for text, bold for buttons.
kv::ui::FontRef DisplayFont();
kv::ui::FontRef TextFont();
kv::ui::FontRef BoldFont();

// A glyph of the installed icon font as UTF-8, for a Text.
std::string IconGlyph(char32_t codepoint);
namespace glyphs {
inline constexpr char32_t kWallet = 0xE850;
inline constexpr char32_t kStars = 0xE8D0;
inline constexpr char32_t kStar = 0xE838;
inline constexpr char32_t kFlame = 0xE80E;
inline constexpr char32_t kKey = 0xE0DA;
inline constexpr char32_t kSettings = 0xE8B8;
inline constexpr char32_t kClose = 0xE5CD;
inline constexpr char32_t kVolume = 0xE050;
inline constexpr char32_t kLanguage = 0xE894;
inline constexpr char32_t kComputer = 0xE30A;
inline constexpr char32_t kCart = 0xE8CC;
inline constexpr char32_t kChat = 0xE0B7;
inline constexpr char32_t kMail = 0xE0BE;
inline constexpr char32_t kMap = 0xE55B;
inline constexpr char32_t kPerson = 0xE7FD;
inline constexpr char32_t kBuild = 0xE869;
inline constexpr char32_t kCheck = 0xE5CA;
}  // namespace glyphs

// The five balances a player holds, each with its own icon.
enum class Balance { Money, Special, Gold, Wp, GachaKeys };
struct BalanceLook {
    std::string_view unit;  // as prices print it: "Lp", "Sp"...
    char32_t glyph;
    kv::Color disc;  // the coin the glyph sits on
    kv::Color ink;   // the glyph's colour
};
BalanceLook LookOf(Balance b);

// Made once per Runtime, beside the UI's own rounded panels: a rounded rect blurred at its edges,
// nine-sliced, for the soft shadow under panels and buttons.
kv::SpriteRef SoftShadowSprite();

// Keeps a screen canvas's 1280 x 720 layout whole at any aspect: it follows the width on screens
// narrower than the reference and the height on wider ones, so that the canvas is never smaller
// than the reference in either direction and the extra room goes to the margins.
class FitReference : public kv::Component {
public:
    void Awake() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit();
};

// A screen canvas in the theme, with its layout kept whole at any aspect.
kv::ui::Canvas* MakeScreenCanvas(const std::string& name, int sortingOrder = 0);

}  // namespace kav::content::theme
