/*
 * Drives the ads manager, the ad service and the confirmation prompt through whole sessions on a
 * wall clock that the test controls. A request first passes the manager's counters, gap and
 * cooldown; a rewarded one also goes through the prompt, and the commercial on screen then reports
 * its closing back to the caller's callbacks. AdWorld holds one such game. Faults that concern
 * loading or consent have to be set before Start, because Start already runs the consent, the
 * initialisation and the first loads.
 */
#include "StoreFixtures.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Clocks.hpp"
#include "engine/services/AdCommercial.hpp"
#include "engine/services/Ads.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Text.hpp"
#include "game/player/FirstPersonInputs.hpp"
#include "game/store/RewardedAdConfirmPopup.hpp"
#include "game/store/SorvaniAdsManager.hpp"
#include "game/widgets/AnimationOpenClose.hpp"

#include <gtest/gtest.h>

#include <memory>

using namespace kv;
using namespace kav;
using kav::storetest::PromptTemplate;

namespace {

// A commercial of 5 s with nothing to look at.
TemplateRef SpotTemplate() {
    // The template builds a fresh, inactive object for each commercial, so one showing leaves
    // nothing behind for the next.
    return MakeTemplate("Spot", [] {
        GameObject* go = GameObject::Create("Spot", nullptr, false);
        go->AddComponent<AdCommercial>()->seconds = 5;
        return go;
    });
}

// One game with ads: the wall clock is the test's, and moves with the frames.
struct AdWorld {
    // Only prepares the runtime. The manager is created in Start, which leaves tests room to set
    // faults in between.
    AdWorld() {
        // A tick is 100 ns, hence 1e7 ticks a second. The lambda reads utcSeconds on each call, so
        // moving that field moves the clock.
        rt.clocks().utcTicks = [this] { return kUnixEpochTicks + std::int64_t(utcSeconds * 1e7); };
        rt.Service<Ads>().commercials = {SpotTemplate()};
        rt.resources().AddTemplate(std::string(RewardedAdConfirmPopup::RESOURCE_PATH), PromptTemplate());
    }
    SorvaniAdsManager& Start() {
        manager = SorvaniAdsManager::Instance();
        Wait(0.5f);  // consent, initialisation and the first loads
        return *manager;
    }
    // The clock moves before each frame, so the frame sees the new time. The small margin keeps
    // rounding from adding a step: 0.5 s is five frames, not six.
    void Wait(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f) {
            utcSeconds += 0.1;
            rt.Frame(0.1f);
        }
    }
    Ads& ads() { return rt.Service<Ads>(); }
    AdCommercial* spot() { return ads().showing(); }
    // Inactive objects are searched too, since a closed prompt is switched off but kept.
    RewardedAdConfirmPopup* prompt() const { return rt.FindObjectOfType<RewardedAdConfirmPopup>(true); }
    // Fails unless the prompt is open. Any name other than Watch presses the cancel button.
    void Press(const char* button) {
        RewardedAdConfirmPopup* p = prompt();
        ASSERT_TRUE(p && RewardedAdConfirmPopup::IsOpen());
        (std::string_view(button) == "Watch" ? p->watchButton : p->cancelButton)->Press();
    }
    // Closes the commercial on screen and lets its events arrive.
    void CloseSpot() {
        ASSERT_NE(spot(), nullptr);
        // The closing events reach the callbacks during the frames that follow, not inside Close,
        // hence the wait.
        spot()->Close();
        Wait(0.2f);
    }

    // Declared before utcSeconds, yet the clock lambda is installed in the constructor's body,
    // when both exist.
    Runtime rt{7};
    double utcSeconds = 1.7e9;  // long after the earliest date that stamps start from
    SorvaniAdsManager* manager = nullptr;
};

TEST(AdsTest, CountedInterstitialsShowOnTheCallAfterTheirLimitAndRestartTheCount) {
    AdWorld w;
    SorvaniAdsManager& m = w.Start();
    int closes = 0;
    // The limit here is three: calls 1 to 3 show nothing and run their callback immediately, so
    // the game goes on without a delay.
    for (int call = 1; call <= 3; ++call) m.ShowInterstitial(AdType::InterstitialBasketball, [&] { ++closes; });
    EXPECT_EQ(closes, 3);
    EXPECT_EQ(w.spot(), nullptr);

    m.ShowInterstitial(AdType::InterstitialBasketball, [&] { ++closes; });
    // For the call that shows an ad the callback is held back until the ad is closed.
    EXPECT_EQ(closes, 3);
    ASSERT_NE(w.spot(), nullptr);
    EXPECT_FALSE(w.spot()->rewarded());
    w.CloseSpot();
    EXPECT_EQ(closes, 4);

    // The count starts again; after the minute's gap the fourth call shows once more.
    w.Wait(61);
    w.Wait(0.5f);  // the next interstitial loads
    // Had the count not begun again from zero, one of these three would have shown an ad.
    for (int call = 1; call <= 3; ++call) m.ShowInterstitial(AdType::InterstitialBasketball);
    EXPECT_EQ(w.spot(), nullptr);
    m.ShowInterstitial(AdType::InterstitialBasketball);
    EXPECT_NE(w.spot(), nullptr);
}

TEST(AdsTest, ACountReachedWithinTheGapShowsNothingAndStartsAgain) {
    AdWorld w;
    SorvaniAdsManager& m = w.Start();
    // Stands in for an ad shown just now, which starts the minute's gap.
    m.MarkFullscreenAdShown();
    w.Wait(30);
    for (int call = 1; call <= 4; ++call) m.ShowInterstitial(AdType::InterstitialRecycle);
    for (int call = 5; call <= 8; ++call) m.ShowInterstitial(AdType::InterstitialRecycle);
    EXPECT_EQ(w.spot(), nullptr);  // the eighth would show, but the gap refused it
    // 30 s and 31 s make 61, just past the gap.
    w.Wait(31);
    // This type shows on its eighth call. The seven silent ones prove that the refused eighth call
    // had reset the count; otherwise the first of them would have shown an ad.
    for (int call = 1; call <= 7; ++call) m.ShowInterstitial(AdType::InterstitialRecycle);
    EXPECT_EQ(w.spot(), nullptr);
    m.ShowInterstitial(AdType::InterstitialRecycle);
    EXPECT_NE(w.spot(), nullptr);
}

TEST(AdsTest, GenericInterstitialsKeepTheirCooldownEvenWhenTheGapRefusedThem) {
    AdWorld w;
    SorvaniAdsManager& m = w.Start();
    m.MarkFullscreenAdShown();
    w.Wait(10);
    m.ShowInterstitial(AdType::Interstitial);  // refused by the gap, but the cooldown starts
    EXPECT_EQ(w.spot(), nullptr);
    // 100 s is well beyond the minute's gap, so this refusal can only come from the cooldown that
    // the refused call started.
    w.Wait(100);
    m.ShowInterstitial(AdType::Interstitial);
    EXPECT_EQ(w.spot(), nullptr);
    // 180 s after the first request the ad shows. The request in between came 80 s ago and was
    // refused, so a refusal by the cooldown does not start it anew.
    w.Wait(80);
    m.ShowInterstitial(AdType::Interstitial);
    ASSERT_NE(w.spot(), nullptr);
    w.CloseSpot();
    w.Wait(100);
    m.ShowInterstitial(AdType::Interstitial);  // 100 s after the last one
    EXPECT_EQ(w.spot(), nullptr);
}

TEST(AdsTest, WithNoAdLoadedCountersStandStillAndFailedLoadsRetryLater) {
    AdWorld w;
    // Set before Start, so that the very first load already fails.
    w.ads().faults.loadFails = true;
    SorvaniAdsManager& m = w.Start();
    int closes = 0;
    // Callbacks still run at once when there is nothing to show; a caller waiting for one is not
    // left hanging.
    for (int call = 1; call <= 5; ++call) m.ShowInterstitial(AdType::InterstitialKavelo, [&] { ++closes; });
    EXPECT_EQ(closes, 5);

    // Failed loads wait 30, 60 and 120 s: after three failures the next try is at 210 s.
    w.Wait(100);
    // Tries fall at about 0, 30 and 90 s, and the next at 210. Lifting the fault at 100 s does not
    // bring it forward: at 209.5 s nothing is ready, at 211.5 s it is.
    w.ads().faults.loadFails = false;
    w.Wait(109);
    EXPECT_FALSE(m.IsAdvertisementRewardedReady());
    w.Wait(2);
    EXPECT_TRUE(m.IsAdvertisementRewardedReady());
    // The limit for this type is 15. Had the five calls without an ad been counted, the eleventh
    // of these would have shown one.
    for (int call = 1; call <= 15; ++call) m.ShowInterstitial(AdType::InterstitialKavelo);
    EXPECT_EQ(w.spot(), nullptr);
    m.ShowInterstitial(AdType::InterstitialKavelo);
    EXPECT_NE(w.spot(), nullptr);
}

TEST(AdsTest, RewardedAdsPayOnlyWhenWatchedThrough) {
    enum class Do { WatchThrough, CloseEarly, Cancel, ShowFails, NoAd };
    struct Case {
        Do what;
        bool success;
        bool stamped;  // the full-screen time was taken
    };
    // Just a full viewing pays. Backing out at the prompt leaves the full-screen time alone,
    // whereas a failed show and a missing ad both take it.
    for (const Case& c :
         {Case{Do::WatchThrough, true, true}, Case{Do::CloseEarly, false, true}, Case{Do::Cancel, false, false},
          Case{Do::ShowFails, false, true}, Case{Do::NoAd, false, true}}) {
        SCOPED_TRACE(int(c.what));
        AdWorld w;
        w.ads().faults.loadFails = c.what == Do::NoAd;
        w.ads().faults.showFails = c.what == Do::ShowFails;
        SorvaniAdsManager& m = w.Start();
        // Puts the last full-screen time minutes back, so that a value under 10 s below can only
        // come from this request.
        w.Wait(300);  // long past any full-screen ad
        int successes = 0, failures = 0;
        m.ShowRewarded([&] { ++successes; }, [&] { ++failures; }, {"Lp9.000.000"});
        // Without a loaded ad no prompt appears; the failure callback runs within the request
        // itself.
        if (c.what != Do::NoAd) {
            ASSERT_TRUE(RewardedAdConfirmPopup::IsOpen());
            w.Press(c.what == Do::Cancel ? "Cancel" : "Watch");
            w.Wait(0.2f);
        }
        if (c.what == Do::WatchThrough) {
            w.Wait(5);
            ASSERT_NE(w.spot(), nullptr);
            EXPECT_TRUE(w.spot()->watchedThrough());
            EXPECT_EQ(successes, 0);  // paid on closing, not before
        }
        // Closing early happens about 0.2 s into a commercial of 5 s, so it has not been watched
        // through.
        if (c.what == Do::WatchThrough || c.what == Do::CloseEarly) w.CloseSpot();
        // Exactly one of the two callbacks runs, and once: their sum is 1 in all five cases.
        EXPECT_EQ(successes, c.success ? 1 : 0);
        EXPECT_EQ(failures, c.success ? 0 : 1);
        EXPECT_EQ(m.SecondsSinceLastFullscreenAd() < 10, c.stamped);
        EXPECT_FALSE(RewardedAdConfirmPopup::IsOpen());
    }
}

TEST(AdsTest, ARewardedRequestWhileThePromptIsOpenIsIgnored) {
    AdWorld w;
    SorvaniAdsManager& m = w.Start();
    int first = 0, second = 0;
    m.ShowRewarded({}, [&] { ++first; });
    // Both callbacks raise the same counter, so the final 0 shows that a dropped request hears
    // nothing at all, not even a failure.
    m.ShowRewarded([&] { ++second; }, [&] { ++second; });
    w.Press("Cancel");
    w.Wait(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST(AdsTest, AppOpenAdsShowOnlyAfterLongEnoughAwayAndWhileFresh) {
    AdWorld w;
    SorvaniAdsManager& m = w.Start();
    w.Wait(300);
    // The clock jumps without a frame, as it does for a suspended app. Time away is therefore
    // measured on the wall clock, not by counting frames.
    auto awayFor = [&](double seconds) {
        w.rt.SetApplicationPaused(true);
        w.utcSeconds += seconds;
        w.rt.SetApplicationPaused(false);
    };
    // 20 s is too short an absence; the 300 s after it is long enough.
    awayFor(20);
    EXPECT_EQ(w.spot(), nullptr);
    awayFor(300);
    ASSERT_NE(w.spot(), nullptr);
    w.CloseSpot();

    w.Wait(0.5f);
    EXPECT_TRUE(m.IsAppOpenAdAvailable());
    awayFor(5 * 3600);  // the loaded ad has expired: none shows, a new one loads
    EXPECT_EQ(w.spot(), nullptr);
    EXPECT_FALSE(m.IsAppOpenAdAvailable());
    // Loading the replacement takes a few frames, so availability comes back a moment after the
    // return.
    w.Wait(0.5f);
    EXPECT_TRUE(m.IsAppOpenAdAvailable());
}

TEST(AdsTest, RefusedConsentLoadsNothingAndFailsRewardedRequests) {
    AdWorld w;
    w.ads().faults.consentRefused = true;
    SorvaniAdsManager& m = w.Start();
    EXPECT_FALSE(w.ads().initialized());
    int failures = 0;
    // The failure arrives inside the call: with no consent there is nothing to wait for and no
    // prompt to answer.
    m.ShowRewarded({}, [&] { ++failures; });
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(RewardedAdConfirmPopup::IsOpen());
}

TEST(AdsTest, ThePromptOpensAgainWithNewTextsAndMissingItCountsAsCancel) {
    AdWorld w;
    int watched = 0, cancelled = 0;
    // Shown without an ads manager; the prompt stands on its own.
    RewardedAdConfirmPopup::Show(
        {"Lp9.000.000"}, [&] { ++watched; }, [&] { ++cancelled; });
    RewardedAdConfirmPopup* p = w.prompt();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->gameObject().name(), "RewardedAdConfirmPopup");
    EXPECT_EQ(p->titleText->text(), "Watch an ad?");
    EXPECT_EQ(p->bodyText->text(), "Watch a short video ad to get:\n<color=#FFE14D>Lp9.000.000</color>");
    w.Press("Watch");
    EXPECT_EQ(watched, 1);
    // Answering switches the prompt off instead of destroying it, which is why the next request
    // finds the same object.
    EXPECT_FALSE(p->gameObject().activeSelf());

    // No callback is given for cancelling. That cancelled stays 0 after the press shows two
    // things: an empty callback is allowed, and the one from the first showing has been dropped.
    RewardedAdConfirmPopup::ShowCustom({"Update ready", "Update siap"}, {"Restart now?", "Restart sekarang?"},
                                       {"Restart"}, {"Later", "Nanti"}, [&] { ++watched; }, {});
    EXPECT_EQ(w.prompt(), p);
    EXPECT_EQ(p->titleText->text(), "Update ready");
    EXPECT_EQ(p->watchLabel->text(), "Restart");
    w.Press("Cancel");
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(cancelled, 0);

    // Index 1 is the Indonesian text. The reward was given in one language and serves for both.
    // With no reward the sentence speaks of a bonus instead.
    const LanguageTexts body = RewardedAdConfirmPopup::BodyFor({"5 Gold"});
    EXPECT_EQ(body[1], "Tonton iklan singkat untuk dapat:\n<color=#FFE14D>5 Gold</color>");
    EXPECT_EQ(RewardedAdConfirmPopup::BodyFor({})[1], "Tonton iklan singkat untuk dapat bonus.");

    // This second game has no prompt template registered. Show reports one error there and runs
    // the cancel callback, so the caller still gets an answer.
    Runtime bare{2};
    RewardedAdConfirmPopup::Show(
        {}, [&] { ++watched; }, [&] { ++cancelled; });
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(bare.errorCount(), 1);
}

// A player looking around in first person gets the pointer for the prompt's buttons, whoever
// asked for it, and the look takes it back once the prompt is answered.
TEST(AdsTest, ThePromptFreesTheCursorFromTheLookUntilItIsAnswered) {
    AdWorld w;
    // The look of this component holds the cursor locked, frame after frame, which is what the
    // prompt has to overrule for as long as it is up.
    GameObject::Create("Player")->AddComponent<FirstPersonInputs>();
    Input& in = w.rt.Service<Input>();
    w.Wait(0.2f);
    ASSERT_TRUE(in.cursorLocked);
    RewardedAdConfirmPopup::Show({}, {}, {});
    // Checked before any frame has run, so the release happens in Show itself.
    EXPECT_FALSE(in.cursorLocked) << "at once";
    w.Wait(0.3f);
    EXPECT_FALSE(in.cursorLocked) << "and while it is up";
    w.Press("Cancel");
    w.Wait(0.2f);
    EXPECT_TRUE(in.cursorLocked);
}

TEST(AdsTest, APromptOpenedAgainWhileClosingStaysOpen) {
    AdWorld w;
    // Registered under the same path, this takes the place of the plain prompt from AdWorld. It is
    // the same prompt with a fade added, so that closing takes time.
    w.rt.resources().AddTemplate(
        std::string(RewardedAdConfirmPopup::RESOURCE_PATH), MakeTemplate("Faded", [] {
            GameObject* go = PromptTemplate()->build();
            go->AddComponent<ui::CanvasGroup>();
            auto* fade = go->AddComponent<AnimationOpenClose>();
            fade->targetGameObject = go;
            // Opening fades alpha to 1, closing to 0, each in 0.3 s and independent of the time
            // scale.
            for (auto [preset, to] : {std::pair{&fade->AnimOpen, 1.0f}, {&fade->AnimClose, 0.0f}}) {
                preset->AnimationTypeEnum = AnimationType::Alpha;
                preset->ValueToUsedEnum = ValueUsed::Custom;
                preset->ValueTo = {to, 0, 0};
                preset->Duration = 0.3f;
                preset->IgnoreTimeScale = true;
            }
            go->GetComponent<RewardedAdConfirmPopup>()->anims = {fade};
            return go;
        }));
    RewardedAdConfirmPopup::Show({}, {}, {});
    GameObject& prompt = w.prompt()->gameObject();
    w.Press("Cancel");
    // 0.1 s into a fade of 0.3 s, so the second Show arrives in the middle of the closing.
    w.Wait(0.1f);
    EXPECT_TRUE(prompt.activeSelf());  // still fading out
    RewardedAdConfirmPopup::Show({}, {}, {});
    // Long enough for both fades to end. If the first closing were still pending, its end would
    // switch the prompt off within this second.
    w.Wait(1);
    EXPECT_TRUE(prompt.activeSelf());
    EXPECT_NEAR(prompt.GetComponent<ui::CanvasGroup>()->alpha, 1, 1e-4f);
    // Reopening must not wear out the closing either: a later cancel still fades the prompt out
    // and switches it off.
    w.Press("Cancel");
    w.Wait(1);
    EXPECT_FALSE(prompt.activeSelf());
}

}  // namespace
