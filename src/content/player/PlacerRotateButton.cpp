/*
 * Passes to the player's placer, frame by frame, whether the key or the on-screen button is held,
 * and passes false when the component is disabled, because Update no longer runs then to report
 * the release.
 */
#include "content/player/PlacerRotateButton.hpp"

#include "engine/scene/Runtime.hpp"
#include "engine/ui/OnScreenControls.hpp"
#include "game/building/ObjectPlacer.hpp"
#include "game/player/PlayerScript.hpp"

namespace kav::content {

void PlacerRotateButton::Update() {
    const bool held = kv::RT().Service<kv::Input>().GetKey(key) || (button && button->held());
    Set(held);
}

// Hidden with the hands emptied, the ghost stops turning.
void PlacerRotateButton::OnDisable() { Set(false); }

void PlacerRotateButton::Set(bool held) {
    ObjectPlacer* placer = player ? player->objPlacerScript.get() : nullptr;
    if (!placer) return;
    if (positive)
        placer->SetIsRotPos(held);
    else
        placer->SetIsRotNeg(held);
}

}  // namespace kav::content
