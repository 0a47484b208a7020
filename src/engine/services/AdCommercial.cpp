#include "engine/services/AdCommercial.hpp"

#include "engine/input/Input.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

#include <cmath>

namespace kv {

void AdCommercial::Awake() {
    left_ = seconds;
    // The pointer must be free to reach the close button, whoever captured it for looking.
    runtime().Service<Input>().HoldCursorFree(this, true);
    if (ui::Button* b = closeButton.get()) b->onClick.Add(this, [this] { Close(); });
    Refresh();
}

void AdCommercial::Update() {
    if (closed_ || watched_) return;
    // Real time: a spot runs its length whatever the game's time scale.
    left_ = std::max(0.0f, left_ - runtime().time().unscaledDeltaTime);
    if (left_ <= 0) {
        watched_ = true;
        if (onWatched_) onWatched_();
    }
    Refresh();
}

void AdCommercial::Close() {
    if (closed_) return;
    closed_ = true;
    if (onClosed_) onClosed_();
    Destroy(&gameObject());
}

void AdCommercial::OnDestroy() {
    runtime().Service<Input>().HoldCursorFree(this, false);
    // Taken away by other means (a scene change, the end of the run): it still counts as closed.
    if (closed_) return;
    closed_ = true;
    if (onClosed_) onClosed_();
}

void AdCommercial::Refresh() {
    if (ui::Text* t = countdownText.get()) t->SetText(watched_ ? std::string() : std::to_string(int(std::ceil(left_))));
    if (ui::Image* ring = countdownRing.get()) ring->fillAmount = seconds > 0 ? left_ / seconds : 0;
    if (GameObject* mark = watchedMark.get()) mark->SetActive(watched_);
    if (GameObject* hint = rewardedHint.get()) hint->SetActive(rewarded_ && !watched_);
}

}  // namespace kv
