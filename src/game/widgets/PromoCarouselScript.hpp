#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

#include <vector>

namespace kv {
class GameObject;
}
namespace kv::ui {
class Image;
}

namespace kav {

class PromoCarouselSelectorBtn;

struct PromoCarouselItemContainer {
    kv::Ref<kv::GameObject> panel;
};

// Panels that take turns on screen, one every showingDur seconds of real time (so also while the
// game is paused), with a selector button per panel that shows which is up and jumps to its own.
// As many panels rotate as there are both panels and buttons; a single one shows no button.
class PromoCarouselScript final : public kv::Component {
public:
    std::vector<PromoCarouselItemContainer> itemsList;
    std::vector<kv::Ref<PromoCarouselSelectorBtn>> selectorBtnList;
    float showingDur = 5;

    // Shows the panel at idx (of those in rotation) and restarts its time.
    void SelectBtn(int idx);

    int currShowingIdx() const { return currShowingIdx_; }
    float showingTimer() const { return showingTimer_; }
    const std::vector<PromoCarouselItemContainer>& currShowingList() const { return currShowingList_; }

    void Start() override;
    void Update() override;

private:
    void SetDisplay();

    std::vector<PromoCarouselItemContainer> currShowingList_;
    int currShowingIdx_ = 0;
    float showingTimer_ = 0;
};

// One selector of a carousel: objects shown while its panel is up (activeOn) or not (activeOff),
// and a bar that fills as the panel's time runs.
class PromoCarouselSelectorBtn final : public kv::Component {
public:
    int idx = 0;
    std::vector<kv::Ref<kv::GameObject>> activeOn;
    std::vector<kv::Ref<kv::GameObject>> activeOff;
    kv::Ref<kv::ui::Image> timerBar;
    kv::Ref<PromoCarouselScript> carouselScript;

    // For the button's click: brings its own panel up.
    void OnClickBtn();
    void SetVisual(bool isOn);
    void SetTimerBar(float fill);
};

}  // namespace kav
