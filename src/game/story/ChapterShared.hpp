#pragma once
#include "game/cafe/MoneyType.hpp"
#include "game/story/ChapterScript.hpp"

#include <cstdint>

#include <functional>

// The player and screen steps that the chapter script's files share; not for the chapters.
namespace kav::story_detail {

// Through black: atBlack runs when the screen is covered.
void Fade(float toBlack, float back, std::function<void()> atBlack);
void FreezePlayer(bool frozen);
void ClearInteraction();
void ShowMobileControl(bool shown);
void ShowSkipButton(bool shown);

// The player's balance of one currency, and a payment out of it: money is taken as it is, the
// whole-number wallets take `whole`, rounded as the caller's price is.
float Balance(MoneyType type);
void Spend(MoneyType type, float money, std::int64_t whole);

}  // namespace kav::story_detail
