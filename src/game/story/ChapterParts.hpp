#pragma once
#include "game/story/ChapterScript.hpp"

#include <functional>

// What the chapter script's parts share inside the story folder: the player and screen steps.
namespace kav::story_detail {

// Through black: atBlack runs when the screen is covered.
void Fade(float toBlack, float back, std::function<void()> atBlack);
void FreezePlayer(bool frozen);
void ClearInteraction();
void ShowMobileControl(bool shown);
void ShowSkipButton(bool shown);

}  // namespace kav::story_detail
