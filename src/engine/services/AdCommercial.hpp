#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

#include <functional>

namespace kv {

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

// Runs the screen of a local commercial, which the content lays out: counts the spot down in real
// time, and closes when its close button is pressed, which the viewer may do at any time. A
// rewarded spot earns its reward only when the countdown ends first.
class AdCommercial : public Component {
public:
    float seconds = 6;
    Ref<ui::Button> closeButton;
    Ref<ui::Text> countdownText;   // the whole seconds left, empty once over
    Ref<ui::Image> countdownRing;  // a radial fill that empties with the time
    Ref<GameObject> watchedMark;   // shown once the spot has run through
    Ref<GameObject> rewardedHint;  // shown on a rewarded spot until then

    bool rewarded() const { return rewarded_; }
    float secondsLeft() const { return left_; }
    bool watchedThrough() const { return watched_; }
    // Ends the spot as the close button does.
    void Close();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    friend class Ads;
    void Refresh();

    bool rewarded_ = false;
    bool watched_ = false;
    bool closed_ = false;
    float left_ = 0;
    std::function<void()> onWatched_;  // set by Ads before the screen wakes
    std::function<void()> onClosed_;
};

}  // namespace kv
