#include "game/player/PlayerScript.hpp"

// Placeholder bodies so that callers link; the owner of this class replaces them.
namespace kav {
void PlayerScript::SetPlayerCanMove(bool, bool, bool) {}
void PlayerScript::DisableFirstPersonMasukInteraction(bool, bool, bool) {}
void PlayerScript::DisableCursor(bool) {}
void PlayerScript::ResetCameraRotation() {}
void PlayerScript::ChangeCameraKavelo(bool, bool) {}
void PlayerScript::SetIsOnKaveloCamera(bool state) { _isOnKaveloCamera = state; }
void PlayerScript::ToggleTabletMenu(bool) {}
void PlayerScript::SetCrouchedHUD(bool) {}
void PlayerScript::SetEnableSwitchItem(bool) {}
void PlayerScript::Interact() {}
void PlayerScript::Punch() {}
void PlayerScript::HitEvent() {}
void PlayerScript::PunchSwingSound() {}
void PlayerScript::ReadyToHit() { readyToHit = true; }
void PlayerScript::StartSwitchItem(int) {}
void PlayerScript::ThrowHeldObj() {}
void PlayerScript::PlaceObject(kv::GameObject*, bool) {}
void PlayerScript::Awake() {}
void PlayerScript::Start() {}
void PlayerScript::Update() {}
}  // namespace kav
