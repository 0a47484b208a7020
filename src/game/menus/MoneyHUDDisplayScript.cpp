/*
 * Keeps the four balance texts in step with the game manager and shows the group for one kind of
 * money. Start subscribes the text setters to the change events, so the texts stay current even
 * while their groups are hidden. Opening the display therefore only has to pick groups and play
 * the animation.
 */
#include "game/menus/MoneyHUDDisplayScript.hpp"

#include "engine/ui/Text.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/TextFormat.hpp"
#include "game/widgets/AnimationOpenClose.hpp"

namespace kav {

namespace {

void Write(const kv::Ref<kv::ui::Text>& text, const std::string& value) {
    if (kv::ui::Text* t = text.get()) t->SetText(value);
}

void Show(const kv::Ref<kv::GameObject>& go, bool shown) {
    if (kv::GameObject* g = go.get()) g->SetActive(shown);
}

}  // namespace

void MoneyHUDDisplayScript::Start() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    gm->OnMoneyChange.Add(this, &MoneyHUDDisplayScript::SetMoneyText);
    gm->OnSpecialPointChange.Add(this, &MoneyHUDDisplayScript::SetSpecialPointText);
    gm->OnGoldChange.Add(this, &MoneyHUDDisplayScript::SetGoldText);
    gm->OnWPChange.Add(this, &MoneyHUDDisplayScript::SetWpText);
    // The same setters fill the texts once by hand, so they are right before any balance has
    // changed.
    SetMoneyText(gm->Money());
    SetSpecialPointText(gm->SpecialToken());
    SetGoldText(gm->Gold());
    SetWpText(gm->WP());
}

void MoneyHUDDisplayScript::SetMoneyText(float value) { Write(moneyText, "Lp" + TextFormat::CurrencyDigit(value)); }

void MoneyHUDDisplayScript::SetSpecialPointText(int value) {
    Write(tokenText, "Sp" + TextFormat::CurrencyDigit(static_cast<float>(value)));
}

void MoneyHUDDisplayScript::SetGoldText(int value) {
    Write(goldText, TextFormat::CurrencyDigit(static_cast<float>(value)));
}

void MoneyHUDDisplayScript::SetWpText(int value) {
    Write(wpText, "Wp" + TextFormat::CurrencyDigit(static_cast<float>(value)));
}

void MoneyHUDDisplayScript::AnimOpen(MoneyType type, bool showWp) {
    SetDisplay(type);
    // This must follow SetDisplay, which switches the Wp group off for every other kind. With
    // Normal and showWp, the money and Wp groups end up on together.
    if (showWp) SetWPDisplay(true);
    if (AnimationOpenClose* a = anim.get()) a->AnimationOpen();
}

void MoneyHUDDisplayScript::SetDisplay(MoneyType type) {
    // Each group is set on every call, so the one shown before goes off. A kind that matches none
    // of the four hides them all.
    Show(moneyDisplay, type == MoneyType::Normal);
    Show(tokenDisplay, type == MoneyType::SpecialToken);
    Show(goldDisplay, type == MoneyType::Gold);
    Show(wpDisplay, type == MoneyType::WP);
}

void MoneyHUDDisplayScript::SetWPDisplay(bool show) { Show(wpDisplay, show); }

void MoneyHUDDisplayScript::AnimClose() {
    if (AnimationOpenClose* a = anim.get()) a->AnimationClose();
}

}  // namespace kav
