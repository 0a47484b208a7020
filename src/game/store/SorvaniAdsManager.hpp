#pragma once
#include "engine/services/Ads.hpp"
#include "game/core/Language.hpp"
#include "game/core/Singleton.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kav {

enum class AdType {
    Rewarded = 0,
    Interstitial = 1,
    InterstitialBasketball = 2,
    InterstitialRecycle = 3,
    InterstitialKavelo = 4
};

// Runs the game's ads: asks for consent, keeps one interstitial, one rewarded and one app-open ad
// loaded (retrying failed loads after growing real-time delays), decides by type, counters and
// wall-clock gaps whether an interstitial shows, puts rewarded ads behind the confirm prompt and
// reports success only when the reward was earned, and shows an app-open ad on returning to the
// game. Callers pay their own rewards.
class SorvaniAdsManager final : public Singleton<SorvaniAdsManager> {
public:
    static constexpr std::string_view kTypeName = "SorvaniAdsManager";
    using Callback = std::function<void()>;

    static constexpr std::array<float, 4> LOAD_RETRY_DELAYS_SEC{30, 60, 120, 300};
    static constexpr double MIN_GAP_INTERSTITIAL_SEC = 60;
    static constexpr double GENERIC_INTERSTITIAL_COOLDOWN_SEC = 180;
    static constexpr int MAXIMUM_INTERSTITIAL_BASKET_COUNT = 3;
    static constexpr int MAXIMUM_INTERSTITIAL_RECYCLE_COUNT = 7;
    static constexpr int MAXIMUM_KAVELO_COUNT = 15;
    static constexpr double APP_OPEN_MIN_BACKGROUND_SEC = 30;
    static constexpr double APP_OPEN_COOLDOWN_SEC = 240;
    static constexpr double APP_OPEN_LIFETIME_SEC = 4 * 3600;
    static const LanguageTexts TEXT_ADS_FAIL;

    // The ad service's unit identifiers: settings of the template.
    std::string InterstitialAdUnitId = "kavelori-interstitial";
    std::string RewardedAdUnitId = "kavelori-rewarded";
    std::string AppOpenAdUnitId = "kavelori-app-open";

    // Shows an interstitial when the rules allow; onClose runs once, at once when nothing shows,
    // else when the ad closes or fails.
    void ShowInterstitial(AdType adType, Callback onClose = {});
    // Asks in the confirm prompt, then plays a rewarded ad. Exactly one of the two callbacks runs,
    // except while the prompt is already open, when nothing happens. `reward` is the bilingual
    // reward text shown in the prompt (one entry serves both languages; empty shows a bonus).
    void ShowRewarded(Callback actionSuccess, Callback actionFail, LanguageTexts reward = {});
    // Callers show or hide their ad buttons by it.
    bool IsAdvertisementRewardedReady() const;
    bool IsAdvertisementInterstitialReady() const;

    // Answers whether a generic interstitial is due and, when it is, stamps it as taken.
    bool ShouldShowInterstitialGeneric();
    // Count one more request of their kind; true, with the count restarted, when it is due.
    bool ShouldShowInterstitialBasket();
    bool ShouldShowInterstitialRecycle();
    bool ShouldShowInterstitialKavelo();
    double SecondsSinceLastFullscreenAd() const;
    void MarkFullscreenAdShown();
    bool IsAppOpenAdAvailable() const;

    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void InitializeMobileAds();
    void LoadInterstitialAd() { LoadAd(kv::AdFormat::Interstitial); }
    void LoadRewardedAd() { LoadAd(kv::AdFormat::Rewarded); }
    void LoadAppOpenAd() { LoadAd(kv::AdFormat::AppOpen); }
    // The one scheme of the three loads.
    void LoadAd(kv::AdFormat kind);
    void OnAdLoaded(kv::AdFormat kind, kv::AdRef ad);
    kv::Routine ScheduleLoadRetry(int attempt, kv::AdFormat kind);
    void InterstitialCompleteMethod();
    void RewardedCompleteMethod(bool completed);
    void WatchRewarded();
    // Counts a call of a counted interstitial: true on the call after `limit` skipped ones.
    static bool CountReached(int& counter, int limit);

    kv::AdRef& AdOf(kv::AdFormat kind);
    int& RetriesOf(kv::AdFormat kind);
    const std::string& UnitIdOf(kv::AdFormat kind) const;
    std::int64_t Now() const;
    double SecondsSince(std::int64_t utcTicks) const;
    // Wraps a service reply so that it is dropped once this manager is gone.
    template <class F>
    auto WhileAlive(F f);

    kv::AdRef interstitialAd_, rewardedAd_, appOpenAd_;
    std::int64_t appOpenExpireTime_ = 0;
    bool rewardGranted_ = false;
    bool isShowingInterstitial_ = false;
    Callback currentActionSuccess_, currentActionFail_, currentActionDone_;
    bool isInitialized_ = false;
    int interstitialRetry_ = 0, rewardedRetry_ = 0, appOpenRetry_ = 0;
    std::int64_t lastFullscreenAdUtc_ = 0;  // UTC ticks; 0 is the earliest date
    std::int64_t pausedAtUtc_ = 0;
    std::int64_t lastGenericInterstitialUtc_ = 0;
    int currentKaveloIndex_ = 0, currentInterstitialBasketIndex_ = 0, currentInterstitialRecycleIndex_ = 0;
};

}  // namespace kav
