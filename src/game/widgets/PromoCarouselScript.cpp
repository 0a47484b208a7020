/*
 * Shows one panel of a rotation at a time and marks its selector button. Start fixes the rotation,
 * Update counts time and moves on, and a click reaches SelectBtn through the button's idx. All
 * three set currShowingIdx_ before they call SetDisplay, which rebuilds the picture from that
 * index alone.
 */
#include "game/widgets/PromoCarouselScript.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/Image.hpp"

#include <algorithm>

namespace kav {

namespace {
void SetActive(const kv::Ref<kv::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void PromoCarouselScript::Start() {
    for (auto& btn : selectorBtnList)
        if (btn) btn->gameObject().SetActive(false);
    for (auto& item : itemsList) SetActive(item.panel, false);

    // The shorter list sets the length, so an index into the rotation also fits the button list:
    // with 5 panels and 3 buttons the first 3 rotate and the last 2 stay hidden.
    const std::size_t count = std::min(itemsList.size(), selectorBtnList.size());
    currShowingList_.assign(itemsList.begin(), itemsList.begin() + std::ptrdiff_t(count));
    if (count > 1)
        for (std::size_t i = 0; i < count; ++i)
            if (selectorBtnList[i]) selectorBtnList[i]->gameObject().SetActive(true);
    currShowingIdx_ = 0;
    SetDisplay();
    showingTimer_ = 0;
}

void PromoCarouselScript::Update() {
    showingTimer_ += runtime().time().unscaledDeltaTime;
    const bool rotates = currShowingList_.size() > 1;
    if (rotates && selectorBtnList[std::size_t(currShowingIdx_)])
        selectorBtnList[std::size_t(currShowingIdx_)]->SetTimerBar(showingTimer_ / showingDur);
    if (showingTimer_ < showingDur) return;
    if (rotates) {
        currShowingIdx_ = (currShowingIdx_ + 1) % int(currShowingList_.size());
        SetDisplay();
    }
    // The overshoot is dropped, not carried over: a turn of 5 s that ends at 5.02 s starts the
    // next at 0.
    showingTimer_ = 0;
}

void PromoCarouselScript::SelectBtn(int idx) {
    if (idx < 0 || idx >= int(currShowingList_.size())) return;
    currShowingIdx_ = idx;
    SetDisplay();
    showingTimer_ = 0;
}

void PromoCarouselScript::SetDisplay() {
    for (auto& item : currShowingList_) SetActive(item.panel, false);
    // An empty rotation keeps index 0, which this test turns away.
    if (currShowingIdx_ < int(currShowingList_.size()))
        SetActive(currShowingList_[std::size_t(currShowingIdx_)].panel, true);
    for (auto& btn : selectorBtnList)
        if (btn) btn->SetVisual(false);
    if (currShowingIdx_ < int(selectorBtnList.size()))
        if (auto& btn = selectorBtnList[std::size_t(currShowingIdx_)]) btn->SetVisual(true);
}

void PromoCarouselSelectorBtn::OnClickBtn() {
    if (carouselScript) carouselScript->SelectBtn(idx);
}

void PromoCarouselSelectorBtn::SetVisual(bool isOn) {
    for (auto& go : activeOn) SetActive(go, isOn);
    for (auto& go : activeOff) SetActive(go, !isOn);
}

void PromoCarouselSelectorBtn::SetTimerBar(float fill) {
    if (timerBar) timerBar->fillAmount = fill;
}

}  // namespace kav
