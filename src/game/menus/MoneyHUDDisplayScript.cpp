#include "game/menus/MoneyHUDDisplayScript.hpp"

// Placeholder bodies so that callers link; the owner of this class replaces them.
namespace kav {
void MoneyHUDDisplayScript::SetMoneyText(float) {}
void MoneyHUDDisplayScript::SetSpecialPointText(int) {}
void MoneyHUDDisplayScript::SetGoldText(int) {}
void MoneyHUDDisplayScript::SetWpText(int) {}
void MoneyHUDDisplayScript::AnimOpen(MoneyType, bool) {}
void MoneyHUDDisplayScript::SetDisplay(MoneyType) {}
void MoneyHUDDisplayScript::SetWPDisplay(bool) {}
void MoneyHUDDisplayScript::AnimClose() {}
}  // namespace kav
