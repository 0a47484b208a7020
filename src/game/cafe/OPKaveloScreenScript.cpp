/*
 * Drives the operator screen: balances, clock, the open and closed buttons, and the rewards for
 * watching ads. Start subscribes to GameManager's events and writes each balance once by hand;
 * later changes arrive through the handlers. The clock is followed only while the screen is
 * enabled. Each reward method hands ShowRewarded a success callback, Fail for the other outcome
 * and a label, and the reward is given inside the success callback, not when the button is
 * pressed.
 */
#include "game/cafe/OPKaveloScreenScript.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/DayNightManager.hpp"
#include "game/core/TextFormat.hpp"
#include "game/core/UIUtilityManager.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/store/SorvaniAdsManager.hpp"

#include <fmt/format.h>

namespace kav {

const LanguageTexts OPKaveloScreenScript::TEXT_PICKUP{"TAKE YOUR ITEM AT \"Si Lambat\"",
                                                      "AMBIL BARANGMU DI \"Si Lambat\""};

namespace {

constexpr float kPopUpSec = 3;

// Null when there is no GameManager or it has no clock; callers test for it.
DayNightManager* Clock() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->dayNightManager.get() : nullptr;
}

void Play(std::string_view clip) { AudioManager::Instance()->PlayAudio(clip); }

void Fail() { Play("fart"); }

// Pays a balance bonus: its sound and a pop-up of what came in.
void Received(const std::string& line) {
    Play("receiveMoney");
    UIUtilityManager::Instance()->PopUpText(line, kPopUpSec);
}

void SetShown(const kv::Ref<kv::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

void OPKaveloScreenScript::Start() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    gm->OnMoneyChange.Add(this, &OPKaveloScreenScript::SetMoneyText);
    gm->OnSpecialPointChange.Add(this, &OPKaveloScreenScript::SetSpecialPointText);
    SetMoneyText(gm->Money());
    SetSpecialPointText(gm->SpecialToken());
    // Gold and WP are optional on this screen: without the text there is no subscription either.
    if (GoldText) {
        gm->OnGoldChange.Add(this, &OPKaveloScreenScript::SetGoldText);
        SetGoldText(gm->Gold());
    }
    if (WPText) {
        gm->OnWPChange.Add(this, &OPKaveloScreenScript::SetWPText);
        SetWPText(gm->WP());
    }
    CheckAdsButton();
    // Both handlers are in place before SetKaveloOpen below, so an event raised by that call
    // already repaints the buttons.
    gm->OnKaveloClose.Add(this, [this] { SetVisualKaveloOpen(false); });
    gm->OnKaveloOpen.Add(this, [this] { SetVisualKaveloOpen(true); });
    SetKaveloOpen(true);
    // The clock may have come after this screen was enabled.
    FollowClock(false);
    // Removing first leaves a single handler, whether or not OnEnable had already added one.
    FollowClock(true);
}

void OPKaveloScreenScript::OnEnable() { FollowClock(true); }
void OPKaveloScreenScript::OnDisable() { FollowClock(false); }

// Add and Remove must name the same object and method, or the handler would stay behind after the
// screen is disabled.
void OPKaveloScreenScript::FollowClock(bool on) {
    DayNightManager* clock = Clock();
    if (!clock) return;
    if (on)
        clock->timeChanged.Add(this, &OPKaveloScreenScript::UpdateTimeDisplay);
    else
        clock->timeChanged.Remove(this, &OPKaveloScreenScript::UpdateTimeDisplay);
}

void OPKaveloScreenScript::SetMoneyText(float value) {
    if (MoneyText) MoneyText->SetText("Lp" + TextFormat::CurrencyDigit(value));
}
void OPKaveloScreenScript::SetSpecialPointText(int value) {
    if (SpecialPointText) SpecialPointText->SetText("Sp" + std::to_string(value));
}
void OPKaveloScreenScript::SetGoldText(int value) {
    if (GoldText) GoldText->SetText(std::to_string(value));
}
void OPKaveloScreenScript::SetWPText(int value) {
    if (WPText) WPText->SetText(std::to_string(value));
}

// Both numbers are padded to two digits: hour 7 and minute 5 show as "07:05".
void OPKaveloScreenScript::UpdateTimeDisplay(int hour, int minute, float) {
    if (TimeText) TimeText->SetText(fmt::format("{:02}:{:02}", hour, minute));
}

// Changes the manager's state alone; the buttons follow through OnKaveloOpen and OnKaveloClose, so
// they also stay right when something else opens or closes the cafe.
void OPKaveloScreenScript::SetKaveloOpen(bool open) {
    if (GameManager* gm = GameManager::Instance()) gm->SetIsKaveloOpen(open);
}

void OPKaveloScreenScript::SetVisualKaveloOpen(bool open) {
    SetShown(_selectedOpen, open);
    SetShown(_selectedTutup, !open);
    // The state in force is drawn grey and the one that can be chosen white.
    const kv::Color current(0.5f, 0.5f, 0.5f, 1), other = kv::Color::White();
    if (_openBtn) _openBtn->color = open ? current : other;
    if (_tutupBtn) _tutupBtn->color = open ? other : current;
}

// One readiness answer is applied to all six buttons, and it holds for the moment of the call: the
// buttons do not change until this runs again.
void OPKaveloScreenScript::CheckAdsButton() {
    const bool ready = SorvaniAdsManager::Instance()->IsAdvertisementRewardedReady();
    for (const auto* button :
         {&_freeMoneyBtn, &_freeDekorBtn, &_midnightBtn, &_freeTokenBtn, &_freeGoldBtn, &_freeWpBtn})
        SetShown(*button, ready);
}

// The label text is built first and copied into the callback, which may run after this method has
// returned. The callback holds no pointer to the screen, so the money is paid even if the screen
// is gone by then.
void OPKaveloScreenScript::EarnMoney() {
    const std::string amount = "Lp" + TextFormat::CurrencyDigit(FREE_MONEY);
    SorvaniAdsManager::Instance()->ShowRewarded(
        [amount] {
            // The balance is read at payout, so money earned or spent during the ad is not
            // overwritten.
            if (GameManager* gm = GameManager::Instance()) gm->SetMoney(gm->Money() + FREE_MONEY);
            Received("+ " + amount);
        },
        Fail, {amount, amount});
}

void OPKaveloScreenScript::EarnToken() {
    const std::string amount = "Sp" + TextFormat::CurrencyDigit(float(FREE_TOKEN));
    SorvaniAdsManager::Instance()->ShowRewarded(
        [amount] {
            if (GameManager* gm = GameManager::Instance()) gm->SetSpecialToken(gm->SpecialToken() + FREE_TOKEN);
            // Comes after the balance change and does not depend on it.
            Received("+ " + amount);
        },
        Fail, {amount, amount});
}

void OPKaveloScreenScript::EarnGold() {
    const std::string amount = "Gold " + TextFormat::CurrencyDigit(float(FREE_GOLD));
    SorvaniAdsManager::Instance()->ShowRewarded(
        [amount] {
            if (GameManager* gm = GameManager::Instance()) gm->SetGold(gm->Gold() + FREE_GOLD);
            Received("+ " + amount);
        },
        Fail, {amount, amount});
}

void OPKaveloScreenScript::EarnWp() {
    const std::string amount = "Wp " + TextFormat::CurrencyDigit(float(FREE_WP));
    SorvaniAdsManager::Instance()->ShowRewarded(
        [amount] {
            if (GameManager* gm = GameManager::Instance()) gm->SetWP(gm->WP() + FREE_WP);
            Received("+ " + amount);
        },
        Fail, {amount, amount});
}

void OPKaveloScreenScript::EarnDekor() {
    // This reward needs the screen's prefab list, so the callback keeps a reference it can test
    // instead of a bare this.
    kv::Ref<OPKaveloScreenScript> self(this);
    SorvaniAdsManager::Instance()->ShowRewarded(
        [self] {
            OPKaveloScreenScript* screen = self.get();
            GameManager* gm = GameManager::Instance();
            // Without the screen, the manager or a prefab to choose from, the callback ends with
            // no item, sound or pop-up.
            if (!screen || !gm || screen->_dekorItemPrefabs.empty()) return;
            const int pick = kv::RT().random().Range(0, int(screen->_dekorItemPrefabs.size()));
            kv::GameObject* item =
                kv::Instantiate(screen->_dekorItemPrefabs[std::size_t(pick)], screen->_dekorSpawner.get());
            if (!item) return;
            // The item ends up under the manager's KaveloItemParent rather than staying with this
            // screen's spawner.
            item->transform().SetParent(gm->KaveloItemParent.get(), true);
            Play("CasinoMedium");
            UIUtilityManager::Instance()->PopUpText(
                TextFor(TEXT_PICKUP, SaveLoadDataManager::Instance()->GetLanguage()), kPopUpSec);
        },
        Fail, {"1 random decoration", "1 dekorasi acak"});
}

// Offers a jump to the other half of the day. The label is chosen from the clock as the ad is
// requested; with no clock it reads as day, and the callback then does nothing.
void OPKaveloScreenScript::SetTime() {
    DayNightManager* clock = Clock();
    const bool night = clock && clock->IsNight();
    LanguageTexts label = night ? LanguageTexts{"Skip to daytime", "Langsung jadi siang"}
                                : LanguageTexts{"Skip to night", "Langsung jadi malam"};
    SorvaniAdsManager::Instance()->ShowRewarded(
        [] {
            DayNightManager* c = Clock();
            if (!c) return;
            // Tested again because the clock may have moved during the ad: the jump goes by the
            // time of the reward, even if the label offered the opposite.
            if (c->IsNight()) {
                c->timeOfDay = 12;
                c->SetIsNight(false);
            } else {
                // The hour is a decimal fraction: 0.95 of an hour is 57 minutes, so this is 23:57.
                // The hour and the night flag are set together so that they agree.
                c->timeOfDay = 23.95f;
                c->SetIsNight(true);
            }
            Play("drama");
        },
        Fail, std::move(label));
}

// An interstitial carries no reward, so no callbacks or label are passed.
void OPKaveloScreenScript::TryShowAds() { SorvaniAdsManager::Instance()->ShowInterstitial(AdType::InterstitialKavelo); }

}  // namespace kav
