/*
 * Runs the local ads from request to closing. Consent, initialisation and loading put their work
 * in one queue, and OnUpdate runs it in posting order, so a caller is never answered inside its
 * own call. A loaded Ad passes through Show to Present, which builds a commercial and ties its
 * callbacks back to that same queue.
 */
#include "engine/services/Ads.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/services/AdCommercial.hpp"

namespace kv {

void Ad::Show(std::function<void()> onRewardEarned) {
    if (!CanShowAd()) {
        // `self` keeps the ad alive until the queued event is raised, even if the caller drops its
        // last reference first.
        ads_->RunOnMainThread([self = shared_from_this()] {
            self->onAdFullScreenContentFailed.Invoke("the ad was already shown or destroyed");
        });
        return;
    }
    // Set before Present, so an ad that fails to appear is spent as well and the game must load
    // another.
    shown_ = true;
    ads_->Present(shared_from_this(), std::move(onRewardEarned));
}

void Ads::RequestConsentInfoUpdate(Done done) {
    RunOnMainThread([this, done = std::move(done)] {
        // The fault flag is read when the queued work runs, not when the request is made.
        consentUpdated_ = !faults.consentUpdateFails;
        if (done) done(faults.consentUpdateFails ? "the consent service could not be reached" : "");
    });
}

void Ads::LoadAndShowConsentFormIfRequired(Done done) {
    // The local version asks nothing of the player: the form is never required.
    RunOnMainThread([this, done = std::move(done)] {
        if (done) done(faults.consentFormFails ? "the consent form could not be shown" : "");
    });
}

void Ads::Initialize(std::function<void()> done) {
    RunOnMainThread([this, done = std::move(done)] {
        initialized_ = true;
        if (done) done();
    });
}

void Ads::Load(AdFormat format, const std::string& unitId, Loaded loaded) {
    RunOnMainThread([this, format, unitId, loaded = std::move(loaded)] {
        if (!loaded) return;
        // Load may follow Initialize in the same frame, since the queue keeps their order and the
        // flag is set by the time this runs.
        if (!initialized_) return loaded(nullptr, "the ad service is not initialised");
        if (unitId.empty()) return loaded(nullptr, "no ad unit id");
        if (faults.loadFails) return loaded(nullptr, "no fill");
        loaded(std::make_shared<Ad>(*this, format), "");
    });
}

void Ads::RunOnMainThread(std::function<void()> fn) {
    std::lock_guard guard(queueLock_);
    queue_.push_back(std::move(fn));
}

void Ads::OnUpdate() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard guard(queueLock_);
        // Taking the whole batch and releasing the lock lets a callback call RunOnMainThread,
        // which takes the same non-recursive mutex. What it posts lands in the emptied queue.
        due.swap(queue_);
    }
    // What these post runs at the next update, as it would from a network's own thread.
    for (auto& fn : due) fn();
}

AdCommercial* Ads::showing() const { return showing_.get(); }

void Ads::Present(const AdRef& ad, std::function<void()> onRewardEarned) {
    auto fail = [this, ad](std::string why) {
        RunOnMainThread([ad, why = std::move(why)] { ad->onAdFullScreenContentFailed.Invoke(why); });
    };
    if (faults.showFails) return fail("the ad could not be shown");
    if (showing_) return fail("another ad is on screen");
    if (commercials.empty()) return fail("no commercial to show");
    // The index needs a Range that leaves out its upper bound: with three commercials it must give
    // 0, 1 or 2.
    const TemplateRef& pick = commercials[std::size_t(rt_.random().Range(0, int(commercials.size())))];
    GameObject* screen = pick->build();
    AdCommercial* spot = screen ? screen->GetComponent<AdCommercial>() : nullptr;
    if (!spot) {
        if (screen) rt_.DestroyImmediate(screen);
        return fail("the commercial '" + pick->name + "' has no AdCommercial");
    }
    spot->rewarded_ = ad->format() == AdFormat::Rewarded;
    if (spot->rewarded_ && onRewardEarned)
        spot->onWatched_ = [this, reward = std::move(onRewardEarned)] { RunOnMainThread(reward); };
    // The captured `ad` keeps the Ad alive while its commercial holds this callback, so the
    // closing event still has an object to be raised on.
    spot->onClosed_ = [this, ad] { RunOnMainThread([ad] { ad->onAdFullScreenContentClosed.Invoke(); }); };
    showing_ = spot;
    rt_.DontDestroyOnLoad(screen);
    // Activated last, so code that runs on waking finds the reward flag, the callbacks and
    // showing_ already set.
    screen->SetActive(true);
}

}  // namespace kv
