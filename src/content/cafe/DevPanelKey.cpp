/*
 * Flips the panel on a key press and hands the player's control over or back to match.
 */
#include "content/cafe/DevPanelKey.hpp"

#include "engine/scene/GameObject.hpp"
#include "game/player/PlayerScript.hpp"

namespace kav::content {

void DevPanelKey::Update() {
    kv::GameObject* shown = panel.get();
    ::kav::PlayerScript* p = player.get();
    if (!shown || !p || !runtime().Service<kv::Input>().GetKeyDown(key)) return;
    // Checked only when opening, since closing must work while the player's view is disabled.
    if (!open_ && (p->IsDisableFirstPerson || p->isTabletOpen || !p->CanInput)) return;
    open_ = !open_;
    shown->SetActive(open_);
    p->DisableFirstPersonMasukInteraction(open_, true, false);
    p->SetEnableSwitchItem(!open_);
}

}  // namespace kav::content
