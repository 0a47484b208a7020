#include "game/story/ChapterShared.hpp"

#include "game/cafe/GameManager.hpp"
#include "game/core/UIUtilityManager.hpp"
#include "game/player/PlayerInteractScript.hpp"
#include "game/player/PlayerScript.hpp"
#include "game/story/StoryReferenceManager.hpp"

namespace kav::story_detail {

void Fade(float toBlack, float back, std::function<void()> atBlack) {
    UIUtilityManager::Instance()->FadeTransition(std::move(atBlack), {}, toBlack, back, kv::Ease::InSine,
                                                 kv::Ease::InCubic);
}

void FreezePlayer(bool frozen) {
    GameManager* gm = GameManager::Instance();
    if (PlayerScript* p = gm ? gm->PlayerScript.get() : nullptr) p->SetPlayerCanMove(!frozen, true, false);
}

void ClearInteraction() {
    GameManager* gm = GameManager::Instance();
    if (PlayerInteractScript* interact = gm ? gm->playerInteractScript.get() : nullptr) interact->ClearTriggerEvent();
}

void ShowMobileControl(bool shown) {
    if (StoryReferenceManager* refs = StoryReferenceManager::Instance())
        ChapterScript::Show(refs->mobileControl.get(), shown);
}

void ShowSkipButton(bool shown) {
    if (StoryReferenceManager* refs = StoryReferenceManager::Instance())
        ChapterScript::Show(refs->mobileSkipButton.get(), shown);
}

}  // namespace kav::story_detail
