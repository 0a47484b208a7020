#pragma once
#include "game/story/ChapterScript.hpp"

#include <functional>

// The player and screen steps that the chapter script's files share; not for the chapters.
namespace kav::story_detail {

// Through black: atBlack runs when the screen is covered.
void Fade(float toBlack, float back, std::function<void()> atBlack);
void FreezePlayer(bool frozen);
void ClearInteraction();
void ShowMobileControl(bool shown);
void ShowSkipButton(bool shown);

}  // namespace kav::story_detail
