/*
 * Opens and closes a group of panels together with the object that holds them; on closing, the
 * first panel's animation decides when everything is switched off.
 */
#include "game/widgets/OpenClosePopUp.hpp"

#include "engine/scene/GameObject.hpp"
#include "game/widgets/AnimationOpenClose.hpp"

namespace kav {

void OpenClosePopUp::OpenMenu() {
    gameObject().SetActive(true);
    for (auto& panel : anims)
        if (panel) {
            panel->gameObject().SetActive(true);
            panel->AnimationOpen();
        }
}

void OpenClosePopUp::CloseMenu() {
    kv::Ref<OpenClosePopUp> self(this);
    auto hide = [self] {
        OpenClosePopUp* popUp = self.get();
        if (!popUp) return;
        popUp->gameObject().SetActive(false);
        for (auto& panel : popUp->anims)
            if (panel) panel->gameObject().SetActive(false);
    };
    AnimationOpenClose* first = anims.empty() ? nullptr : anims.front().get();
    if (!first) {
        // With no first panel no done callback would come, so hiding happens at once.
        hide();
        return;
    }
    first->AnimationClose({}, {}, hide);
    // A repeat of the first panel is skipped: closing it again would kill its tween and the hide
    // callback with it.
    for (std::size_t i = 1; i < anims.size(); ++i)
        if (anims[i] && anims[i].get() != first) anims[i]->AnimationClose();
}

}  // namespace kav
