#pragma once
#include "engine/core/Event.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/scene/Runtime.hpp"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace kv {

class AdCommercial;
class Ads;

enum class AdFormat { Interstitial, Rewarded, AppOpen };

// One loaded full-screen ad. It can be shown once; a destroyed ad cannot be shown. Its events are
// raised on the main thread.
class Ad : public std::enable_shared_from_this<Ad> {
public:
    Ad(Ads& ads, AdFormat format) : ads_(&ads), format_(format) {}

    AdFormat format() const { return format_; }
    bool CanShowAd() const { return !shown_ && !destroyed_; }
    // Puts the ad on screen. A rewarded ad calls onRewardEarned once the viewer has watched it
    // through, before it closes; an ad closed early earns nothing.
    void Show(std::function<void()> onRewardEarned = {});
    void Destroy() { destroyed_ = true; }

    Event<> onAdFullScreenContentClosed;
    Event<std::string> onAdFullScreenContentFailed;

private:
    Ads* ads_;
    AdFormat format_;
    bool shown_ = false;
    bool destroyed_ = false;
};
using AdRef = std::shared_ptr<Ad>;

// Ways the local network can be made to fail, as a real one fails: for tests.
struct AdFaults {
    bool consentUpdateFails = false;
    bool consentFormFails = false;
    bool consentRefused = false;  // the player said no: ads may not be requested
    bool loadFails = false;       // no ad to fill the request
    bool showFails = false;
};

// Full-screen ads and the player's consent to them. The local version needs no network: its ads
// are short spoof commercials, one of the templates the content lists in `commercials`, picked at
// random. Every callback and event reaches the game on the main thread, at the next update, as
// the work that a caller hands over with RunOnMainThread does.
class Ads : public RuntimeService {
public:
    explicit Ads(Runtime& rt) : rt_(rt) {}

    // An empty error means it went well.
    using Done = std::function<void(const std::string& error)>;
    void RequestConsentInfoUpdate(Done done);
    void LoadAndShowConsentFormIfRequired(Done done);
    bool CanRequestAds() const { return consentUpdated_ && !faults.consentRefused; }

    void Initialize(std::function<void()> done);
    bool initialized() const { return initialized_; }

    // Either the ad or an error reaches `loaded`.
    using Loaded = std::function<void(AdRef ad, const std::string& error)>;
    void Load(AdFormat format, const std::string& unitId, Loaded loaded);

    // Safe from any thread.
    void RunOnMainThread(std::function<void()> fn);

    std::vector<TemplateRef> commercials;
    AdFaults faults;
    // The commercial on screen now, if any.
    AdCommercial* showing() const;

    void OnUpdate() override;

private:
    friend class Ad;
    void Present(const AdRef& ad, std::function<void()> onRewardEarned);

    Runtime& rt_;
    bool consentUpdated_ = false;
    bool initialized_ = false;
    Ref<AdCommercial> showing_;
    std::mutex queueLock_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace kv
