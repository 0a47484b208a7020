#pragma once
#include "engine/scene/Runtime.hpp"

namespace kv::ui {
class Canvas;
}

namespace kav::content {

enum class Language { English, Indonesian };

// A settings-like screen made only of the theme's widgets, to judge the theme by: a titled panel,
// sliders, switches, a text field, buttons in their states, the five balances, item icons drawn
// from the models and a small desktop of app tiles.
kv::ui::Canvas* BuildThemeDemo(Language language);

// Registers the scene "theme-demo" (a backdrop, a camera and the demo in English; its language
// switch rebuilds it in Indonesian). Needs the content registered, for the icons' models.
void RegisterThemeDemo(kv::Runtime& rt);

}  // namespace kav::content
