/*
 * Plays the open or close animations of a panel's parts together, passing over empty references.
 */
#include "game/menus/MenuPanels.hpp"

namespace kav {

void OpenAll(const PanelAnims& anims) {
    for (const auto& a : anims)
        if (AnimationOpenClose* anim = a.get()) anim->AnimationOpen();
}

void CloseAll(const PanelAnims& anims, TweenCallback firstClosed) {
    for (std::size_t i = 0; i < anims.size(); ++i) {
        AnimationOpenClose* anim = anims[i].get();
        if (!anim) continue;
        // Only index 0 receives the callback, which is moved out once; an empty first reference
        // means it is not run.
        if (i == 0)
            anim->AnimationClose({}, {}, std::move(firstClosed));
        else
            anim->AnimationClose();
    }
}

}  // namespace kav
