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

float Balance(MoneyType type) {
    const GameManager* gm = GameManager::Instance();
    if (!gm) return 0;
    switch (type) {
        case MoneyType::Normal:
            return gm->Money();
        case MoneyType::SpecialToken:
            return float(gm->SpecialToken());
        case MoneyType::Gold:
            return float(gm->Gold());
        case MoneyType::WP:
            return float(gm->WP());
    }
    return 0;
}

void Spend(MoneyType type, float money, std::int64_t whole) {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    switch (type) {
        case MoneyType::Normal:
            gm->SetMoney(gm->Money() - money);
            break;
        case MoneyType::SpecialToken:
            gm->SetSpecialToken(std::int64_t{gm->SpecialToken()} - whole);
            break;
        case MoneyType::Gold:
            gm->SetGold(std::int64_t{gm->Gold()} - whole);
            break;
        case MoneyType::WP:
            gm->SetWP(std::int64_t{gm->WP()} - whole);
            break;
    }
}

}  // namespace kav::story_detail
