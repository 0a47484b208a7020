#pragma once
#include "content/screens/Widgets.hpp"

namespace kav {
class CloudLoginSystem;
}

namespace kav::content {

// The main menu's sign-in corner in the given slot of parent: the sign-in button and the
// signed-in mark, with the cloud save's three pop-ups on a canvas of their own above the menu.
// Its words follow the player's language.
CloudLoginSystem* BuildSignInCorner(kv::GameObject* parent, theme::Slot slot);

}  // namespace kav::content
