#pragma once
#include "engine/scene/GameObject.hpp"

#include <string>

namespace kav {
class SettingsScript;
}

namespace kav::content {

// The settings panel over the whole of a screen canvas, its backdrop taking every click behind
// it; built inactive, with the script's switches, slider and buttons wired. `link` is the page
// its link button opens.
SettingsScript* BuildSettingsPanel(kv::GameObject* canvas, const std::string& link);

}  // namespace kav::content
