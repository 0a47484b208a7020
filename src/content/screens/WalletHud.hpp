#pragma once
#include "content/screens/Widgets.hpp"

namespace kav {
class MoneyHUDDisplayScript;
}

namespace kav::content {

// A balance with its coin and an amount that its owner writes whole ("Lp1.234.567"), unit and
// all; returns the amount's text. The chip itself is the text's parent's parent.
kv::ui::Text* WalletChip(kv::GameObject* parent, theme::Balance balance, theme::Slot slot);

// The HUD's wallet in the screen's upper right corner: one chip per balance, stacked so that
// those showing close up. It starts hidden and pops up when the player looks at a price.
MoneyHUDDisplayScript* BuildWalletHud(kv::GameObject* hudCanvas);

}  // namespace kav::content
