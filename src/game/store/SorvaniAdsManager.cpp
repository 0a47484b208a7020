/*
 * Carries each kind of ad through one cycle: load, show, report to the caller, load the next.
 * Start settles consent, InitializeMobileAds begins the three loads, and OnAdLoaded ties an ad's
 * closing or failing to the next load. The caller's callbacks wait in the currentAction fields
 * while the prompt or ad is up, and are taken out before they run. The three kinds share the stamp
 * lastFullscreenAdUtc_, so a rewarded ad also holds back interstitials and app-open ads, though
 * rewarded ads themselves never check it.
 */
#include "game/store/SorvaniAdsManager.hpp"

#include "game/core/AudioManager.hpp"
#include "game/core/UIUtilityManager.hpp"
#include "game/store/RewardedAdConfirmPopup.hpp"

#include <algorithm>

namespace kav {

using kv::AdFormat;

const LanguageTexts SorvaniAdsManager::TEXT_ADS_FAIL{
    "Sorry, something wrong when showing the ads. Make sure your internet is on",
    "Maaf, ada kesalahan saat memunculkan ads. Pastikan internetmu nyala"};

namespace {

constexpr std::string_view kConsentPrefix = "[Consent] ";
constexpr double kTicksPerSecond = 1e7;

kv::Ads& Service() { return kv::RT().Service<kv::Ads>(); }

void PauseMusic() {
    if (AudioManager::HasInstance()) AudioManager::Instance()->PauseBGM();
}
void ResumeMusic() {
    if (AudioManager::HasInstance()) AudioManager::Instance()->ResumeBGM();
}

}  // namespace

// The wrapped lambdas capture a bare this, so the Ref is tested before each call. The return type
// is deduced, which is why this definition has to stand above its first use.
template <class F>
auto SorvaniAdsManager::WhileAlive(F f) {
    return [self = kv::Ref<SorvaniAdsManager>(this), f = std::move(f)](auto&&... args) {
        if (self) f(std::forward<decltype(args)>(args)...);
    };
}

// Start-up: consent first, then the service once, then one ad of each kind.

void SorvaniAdsManager::Start() {
    Service().RequestConsentInfoUpdate(WhileAlive([this](const std::string& error) {
        if (!error.empty()) {
            kv::Log::Warning("{}update consent gagal: {}", kConsentPrefix, error);
            InitializeMobileAds();
            return;
        }
        Service().LoadAndShowConsentFormIfRequired(WhileAlive([this](const std::string& formError) {
            // A form error is only logged; CanRequestAds alone then decides whether ads are
            // loaded.
            if (!formError.empty()) kv::Log::Warning("{}form consent gagal tampil: {}", kConsentPrefix, formError);
            if (Service().CanRequestAds())
                InitializeMobileAds();
            else
                kv::Log::Warning("{}pemain tidak memberi consent, iklan tidak dimuat.", kConsentPrefix);
        }));
    }));
}

void SorvaniAdsManager::InitializeMobileAds() {
    if (isInitialized_) return;
    // Set before the service replies, so that a second call made meanwhile does not initialize
    // again.
    isInitialized_ = true;
    Service().Initialize(WhileAlive([this] {
        LoadInterstitialAd();
        LoadRewardedAd();
        LoadAppOpenAd();
    }));
}

// Loading: one scheme for the three kinds.

void SorvaniAdsManager::LoadAd(AdFormat kind) {
    // The slot is emptied before the request, so the readiness checks answer false until the new
    // ad arrives.
    if (kv::AdRef& old = AdOf(kind)) {
        old->Destroy();
        old.reset();
    }
    Service().Load(kind, UnitIdOf(kind), WhileAlive([this, kind](kv::AdRef ad, const std::string&) {
                       if (!ad) {
                           // The count before the increment is passed on: the first failure is
                           // attempt 0 and waits 30 seconds, the second is attempt 1 and waits 60.
                           const int attempt = RetriesOf(kind)++;
                           StartRoutine(ScheduleLoadRetry(attempt, kind));
                           return;
                       }
                       OnAdLoaded(kind, std::move(ad));
                   }));
}

kv::Routine SorvaniAdsManager::ScheduleLoadRetry(int attempt, AdFormat kind) {
    // Attempts past the table keep its last delay: attempt 5 is clamped to index 3 and waits 300
    // seconds. Retries go on until a load succeeds.
    const auto i = std::size_t(std::clamp(attempt, 0, int(LOAD_RETRY_DELAYS_SEC.size()) - 1));
    co_await kv::WaitForSecondsRealtime(LOAD_RETRY_DELAYS_SEC[i]);
    LoadAd(kind);
}

void SorvaniAdsManager::OnAdLoaded(AdFormat kind, kv::AdRef ad) {
    // A success restarts the delays, so the next failure of this kind waits 30 seconds again.
    RetriesOf(kind) = 0;
    AdOf(kind) = ad;
    switch (kind) {
        case AdFormat::Interstitial: {
            // Closing and failing end alike: the caller goes on either way, and its callback runs
            // before the next load is requested.
            auto done = [this] {
                InterstitialCompleteMethod();
                LoadInterstitialAd();
            };
            ad->onAdFullScreenContentClosed.Add(this, done);
            ad->onAdFullScreenContentFailed.Add(this, [done](const std::string&) { done(); });
            break;
        }
        case AdFormat::Rewarded:
            ad->onAdFullScreenContentClosed.Add(this, [this] {
                // Closing alone earns nothing: the flag is true only if the service reported the
                // reward first. A failed showing passes false whatever the flag says.
                RewardedCompleteMethod(rewardGranted_);
                LoadRewardedAd();
            });
            ad->onAdFullScreenContentFailed.Add(this, [this](const std::string&) {
                RewardedCompleteMethod(false);
                LoadRewardedAd();
            });
            break;
        case AdFormat::AppOpen:
            // Four hours are 14400 seconds, or 144,000,000,000 ticks from the moment of loading.
            appOpenExpireTime_ = Now() + std::int64_t(APP_OPEN_LIFETIME_SEC * kTicksPerSecond);
            ad->onAdFullScreenContentClosed.Add(this, [this] {
                MarkFullscreenAdShown();
                LoadAppOpenAd();
            });
            ad->onAdFullScreenContentFailed.Add(this, [this](const std::string&) { LoadAppOpenAd(); });
            break;
    }
}

// Interstitials.

bool SorvaniAdsManager::CountReached(int& counter, int limit) {
    const int before = counter;
    // With a limit of 3 the counter goes 0, 1, 2, 3 over three refused calls; the fourth call
    // finds 3, returns true and sets it back to 0.
    counter = before >= limit ? 0 : before + 1;
    return before >= limit;
}

bool SorvaniAdsManager::ShouldShowInterstitialGeneric() {
    // The stamp starts at 0, so with a present-day clock the first request is due at once.
    if (SecondsSince(lastGenericInterstitialUtc_) < GENERIC_INTERSTITIAL_COOLDOWN_SEC) return false;
    lastGenericInterstitialUtc_ = Now();
    return true;
}

bool SorvaniAdsManager::ShouldShowInterstitialBasket() {
    return CountReached(currentInterstitialBasketIndex_, MAXIMUM_INTERSTITIAL_BASKET_COUNT);
}
bool SorvaniAdsManager::ShouldShowInterstitialRecycle() {
    return CountReached(currentInterstitialRecycleIndex_, MAXIMUM_INTERSTITIAL_RECYCLE_COUNT);
}
bool SorvaniAdsManager::ShouldShowInterstitialKavelo() {
    return CountReached(currentKaveloIndex_, MAXIMUM_KAVELO_COUNT);
}

void SorvaniAdsManager::ShowInterstitial(AdType adType, Callback onClose) {
    // A second request during a showing is answered at once. Storing its callback would overwrite
    // the one the visible ad still has to run.
    if (isShowingInterstitial_) {
        if (onClose) onClose();
        return;
    }
    currentActionDone_ = std::move(onClose);
    // Without a ready ad the type checks are skipped, so neither the counters nor the generic
    // stamp move.
    if (IsAdvertisementInterstitialReady()) {
        // The counters move, and the generic stamp is taken, even when the gap then refuses.
        bool due = false;
        switch (adType) {
            case AdType::Interstitial:
                due = ShouldShowInterstitialGeneric();
                break;
            case AdType::InterstitialBasketball:
                due = ShouldShowInterstitialBasket();
                break;
            case AdType::InterstitialRecycle:
                due = ShouldShowInterstitialRecycle();
                break;
            case AdType::InterstitialKavelo:
                due = ShouldShowInterstitialKavelo();
                break;
            case AdType::Rewarded:
                break;
        }
        if (due && SecondsSinceLastFullscreenAd() >= MIN_GAP_INTERSTITIAL_SEC) {
            // The flag and the callback must be in place before Show, because the close or failure
            // handler resets the one and runs the other.
            isShowingInterstitial_ = true;
            MarkFullscreenAdShown();
            PauseMusic();
            interstitialAd_->Show();
            return;
        }
    }
    // Moved out and the field cleared before the call, so that the callback may itself ask for
    // another interstitial without its new callback being wiped afterwards.
    Callback done = std::move(currentActionDone_);
    currentActionDone_ = nullptr;
    if (done) done();
}

void SorvaniAdsManager::InterstitialCompleteMethod() {
    isShowingInterstitial_ = false;
    // Stamped again at the end, so the gap to the next ad is measured from closing, not from
    // showing.
    MarkFullscreenAdShown();
    ResumeMusic();
    Callback done = std::move(currentActionDone_);
    currentActionDone_ = nullptr;
    if (done) done();
}

// Rewarded ads.

bool SorvaniAdsManager::IsAdvertisementRewardedReady() const { return rewardedAd_ && rewardedAd_->CanShowAd(); }
bool SorvaniAdsManager::IsAdvertisementInterstitialReady() const {
    return interstitialAd_ && interstitialAd_->CanShowAd();
}

void SorvaniAdsManager::ShowRewarded(Callback actionSuccess, Callback actionFail, LanguageTexts reward) {
    // Going on would replace the callbacks of the request that the open prompt still serves.
    if (RewardedAdConfirmPopup::IsOpen()) return;
    currentActionSuccess_ = std::move(actionSuccess);
    // Adds the apology to the caller's own failure callback. actionFail is copied, not moved,
    // because the cancel branch below needs it without the apology.
    currentActionFail_ = [actionFail] {
        if (actionFail) actionFail();
        if (UIUtilityManager* ui = UIUtilityManager::Instance()) ui->PopUpTextLanguage(TEXT_ADS_FAIL, 3);
    };
    if (!IsAdvertisementRewardedReady()) {
        RewardedCompleteMethod(false);
        return;
    }
    RewardedAdConfirmPopup::Show(reward, WhileAlive([this] { WatchRewarded(); }), WhileAlive([this, actionFail] {
                                     // Saying no is not a failure: no apology.
                                     currentActionSuccess_ = nullptr;
                                     currentActionFail_ = nullptr;
                                     if (actionFail) actionFail();
                                 }));
}

void SorvaniAdsManager::WatchRewarded() {
    // Checked again because the ad may have become unavailable while the prompt was waiting for an
    // answer.
    if (!IsAdvertisementRewardedReady()) {
        RewardedCompleteMethod(false);
        return;
    }
    MarkFullscreenAdShown();
    PauseMusic();
    // Clears the result of the previous ad; otherwise closing this one early would still count as
    // earned.
    rewardGranted_ = false;
    rewardedAd_->Show(WhileAlive([this] { rewardGranted_ = true; }));
}

void SorvaniAdsManager::RewardedCompleteMethod(bool completed) {
    MarkFullscreenAdShown();
    ResumeMusic();
    // Both are emptied whatever the result, so the unused one cannot run later, and the one that
    // runs may start a new request.
    Callback success = std::move(currentActionSuccess_), fail = std::move(currentActionFail_);
    currentActionSuccess_ = nullptr;
    currentActionFail_ = nullptr;
    if (completed) {
        if (success) success();
    } else if (fail) {
        fail();
    }
}

// App-open ads, on coming back to the game.

bool SorvaniAdsManager::IsAppOpenAdAvailable() const {
    return appOpenAd_ && appOpenAd_->CanShowAd() && Now() < appOpenExpireTime_;
}

void SorvaniAdsManager::OnApplicationPause(bool paused) {
    if (paused) {
        pausedAtUtc_ = Now();
        return;
    }
    // An expired ad is replaced even when the checks below end this return early. LoadAd empties
    // the slot first, so the old ad cannot be shown.
    if (Service().initialized() && appOpenAd_ && Now() >= appOpenExpireTime_) LoadAppOpenAd();
    // Back after 20 seconds shows nothing. Back after 45 seconds shows an ad if the last
    // fullscreen ad was 300 seconds ago, but not if it was 100 seconds ago.
    if (SecondsSince(pausedAtUtc_) < APP_OPEN_MIN_BACKGROUND_SEC) return;
    if (SecondsSinceLastFullscreenAd() < APP_OPEN_COOLDOWN_SEC || !IsAppOpenAdAvailable()) return;
    MarkFullscreenAdShown();
    appOpenAd_->Show();
}

// Time and bookkeeping.

double SorvaniAdsManager::SecondsSinceLastFullscreenAd() const { return SecondsSince(lastFullscreenAdUtc_); }

void SorvaniAdsManager::MarkFullscreenAdShown() { lastFullscreenAdUtc_ = Now(); }

std::int64_t SorvaniAdsManager::Now() const { return runtime().clocks().utcTicks(); }

double SorvaniAdsManager::SecondsSince(std::int64_t utcTicks) const {
    // The ticks are subtracted as integers and only the difference becomes a double, which keeps
    // short spans exact despite the large stamps.
    return double(Now() - utcTicks) / kTicksPerSecond;
}

// In this and the next two selectors app-open is the fallback, so a new kind needs its own branch
// in all three or it would share the app-open ad, retry count and unit.
kv::AdRef& SorvaniAdsManager::AdOf(AdFormat kind) {
    return kind == AdFormat::Interstitial ? interstitialAd_ : kind == AdFormat::Rewarded ? rewardedAd_ : appOpenAd_;
}

int& SorvaniAdsManager::RetriesOf(AdFormat kind) {
    return kind == AdFormat::Interstitial ? interstitialRetry_
           : kind == AdFormat::Rewarded   ? rewardedRetry_
                                          : appOpenRetry_;
}

const std::string& SorvaniAdsManager::UnitIdOf(AdFormat kind) const {
    return kind == AdFormat::Interstitial ? InterstitialAdUnitId
           : kind == AdFormat::Rewarded   ? RewardedAdUnitId
                                          : AppOpenAdUnitId;
}

}  // namespace kav
