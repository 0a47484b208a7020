// The ads on the tour: a stand of the playtester's own offers a bonus for watching an ad, as the
// game's ad buttons do; the player asks, watches the commercial through, and closes it.
#include "Menus.hpp"
#include "Scenario.hpp"
#include "content/Content.hpp"
#include "content/kit/Palette.hpp"
#include "content/screens/Theme.hpp"
#include "content/screens/Widgets.hpp"
#include "engine/render/Camera.hpp"
#include "engine/services/AdCommercial.hpp"
#include "engine/services/Ads.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/UIUtilityManager.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/store/RewardedAdConfirmPopup.hpp"
#include "game/store/SorvaniAdsManager.hpp"

#include <string>

namespace kv::playtest {

namespace {

struct Bonus {
    int paid = 0;
    int refused = 0;
};

// The stand's button, in the player's language.
std::string AskLabel() {
    // Worked out afresh at each call. The stand labels its button with it and the tour finds the
    // button by it, so the language must not change between the two.
    return kav::TextFor({"Watch an ad: Lp9.000.000", "Tonton iklan: Lp9.000.000"},
                        kav::SaveLoadDataManager::Instance()->GetLanguage());
}

void BuildAdStand(Runtime& rt) {
    using namespace kav::content::theme;
    rt.Service<ui::EventSystem>();
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->clear = CameraClear::SolidColor;
    camera->backgroundColor = kav::content::Paint(kav::content::Tone::Sky, -0.05f);
    camera->isMain = true;
    // The managers a game has running by the time an ad button can be pressed.
    kav::SaveLoadDataManager::Instance();
    kav::SorvaniAdsManager::Instance();

    ui::Canvas* canvas = MakeScreenCanvas("AdStand");
    GameObject* panel = Panel(&canvas->gameObject(), "Stand", {{0, 1}, {24, -24}, {320, 150}});
    TitleBar(panel, "Bonus");
    ui::Button* ask = PrimaryButton(panel, "WatchForBonus", AskLabel(), {{0.5f, 0}, {0, 18}, {280, 56}});
    // The click itself changes no count; it hands over one callback for each outcome. Both look
    // the counters up through the runtime when they run, so the tour can tell a paid bonus from a
    // refused one.
    ask->onClick.Add(ask, [&rt] {
        kav::SorvaniAdsManager::Instance()->ShowRewarded([&rt] { ++rt.Statics<Bonus>().paid; },
                                                         [&rt] { ++rt.Statics<Bonus>().refused; }, {"Lp9.000.000"});
    });
}

}  // namespace

void TourAds(Playtest& t) {
    Runtime& rt = t.runtime();
    // Ends the picture names, so that runs in the two languages keep separate files. Every
    // language but English gets "-id".
    const std::string lang =
        kav::SaveLoadDataManager::Instance()->GetLanguage() == kav::Language::English ? "-en" : "-id";
    // The steps below compare exact totals, so counts left from an earlier tour in the same
    // runtime would fail them.
    rt.Statics<Bonus>() = {};
    rt.RegisterScene("PlaytestAdStand", BuildAdStand);
    rt.LoadScene("PlaytestAdStand");
    auto* ads = kav::SorvaniAdsManager::Instance();
    t.Step("a rewarded ad is ready", 5, [&] { return ads->IsAdvertisementRewardedReady(); });
    ClickButton(t, AskLabel());  // once the screen it came from has faded
    t.Step("the confirm prompt asks before the ad", 2, [] { return kav::RewardedAdConfirmPopup::IsOpen(); });
    t.Play(0.5f);
    t.SavePicture("ad-confirm-prompt" + lang);
    t.Click(*rt.Find("RewardedAdConfirmPopup/Panel/Watch"));
    AdCommercial* spot = nullptr;
    // The condition stores the commercial as it finds it. A step that runs out of time throws, so
    // spot is not null on the lines after this.
    t.Step("a commercial fills the screen", 2, [&] { return (spot = rt.Service<Ads>().showing()) != nullptr; });
    t.Play(1.5f);
    t.SavePicture("ad-commercial" + lang);
    // The limit follows the length of the commercial: one of 15 seconds gets 16, of which it needs
    // less, as 1.5 seconds have already played.
    t.Step("the commercial runs through", spot->seconds + 1, [&] { return spot->watchedThrough(); });
    t.SavePicture("ad-commercial-watched" + lang);
    t.Click(*rt.Find("Commercial/Stage/Close"));
    // A reference, not a copy, so the conditions below see the counts change as the callbacks run.
    const Bonus& bonus = rt.Statics<Bonus>();
    // Checking both counts also catches a close that pays and refuses at once.
    t.Step("closing it pays the bonus", 2, [&] { return bonus.paid == 1 && bonus.refused == 0; });

    // Again, but closed before it runs through: no bonus, and the pop-up line says so.
    t.Step("another rewarded ad is ready", 10, [&] { return ads->IsAdvertisementRewardedReady(); });
    ClickButton(t, AskLabel());
    t.Step("the confirm prompt asks again", 2, [] { return kav::RewardedAdConfirmPopup::IsOpen(); });
    t.Click(*rt.Find("RewardedAdConfirmPopup/Panel/Watch"));
    t.Step("the second commercial fills the screen", 2, [&] { return rt.Service<Ads>().showing() != nullptr; });
    // Closed as soon as it shows, with no play in between, so this one can't have been watched
    // through.
    t.Click(*rt.Find("Commercial/Stage/Close"));
    const kav::UIUtilityManager* ui = kav::UIUtilityManager::Instance();
    t.Step("closing it early pays nothing and pops up an apology", 3, [&] {
        // The first ad's bonus still stands, so paid must stay at 1 while refused goes from 0 to
        // 1. Waiting for nearly full alpha means the picture taken next shows the line faded in.
        return bonus.paid == 1 && bonus.refused == 1 && !ui->popUpText->text().empty() &&
               ui->popUpTextCG->alpha > 0.99f;
    });
    t.SavePicture("ad-closed-early-popup" + lang);
    t.Step("the pop-up line clears", 5, [&] { return ui->popUpText->text().empty(); });
}

// TourAds relies on the content being registered and doesn't do it itself, so a scenario that
// includes the tour has to register it first.
void PlayAds(Playtest& t) {
    if (!kav::content::RegisterContent(t.runtime())) throw Playtest::Failed{"content", "the content did not load"};
    TourAds(t);
}

}  // namespace kv::playtest
