/*
 * Sets up the player and switches it between walking, frozen, interaction view, desk camera and
 * tablet. Awake gathers the components and records the walking speeds and the hands' rest height,
 * which the mode changes later restore, so it has to run before them. Each frame Update refreshes
 * or closes the look prompt and then handles input. The larger modes are built from smaller ones:
 * the desk camera uses the interaction view and the switch lock, the tablet uses the freeze, the
 * cursor and the switch lock. Closing the tablet finishes in a callback, which gives back movement
 * and then the hands.
 */
#include "game/player/PlayerScript.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/VirtualCamera.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/ui/Image.hpp"
#include "game/building/ObjectPlacer.hpp"
#include "game/cafe/TabletMenuScript.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/LanguageText.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/FirstPersonInputs.hpp"
#include "game/player/InventoryScript.hpp"
#include "game/player/PlayerInteractScript.hpp"
#include "game/widgets/AnimationOpenClose.hpp"

namespace kav {

using kv::GameObject;

namespace {
// Lets the content leave out any of these HUD objects: an unset or destroyed one is skipped.
void Show(const kv::Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void PlayerScript::Awake() {
    punchKey = kv::Key::None;
    if (PlayerPrefab) {
        _playerController = PlayerPrefab->GetComponent<FirstPersonController>();
        _charController = PlayerPrefab->GetComponent<kv::CharacterController>();
        _playerInput = PlayerPrefab->GetComponent<FirstPersonInputs>();
        _playerInteractScript = PlayerPrefab->GetComponent<PlayerInteractScript>();
    }
    if (_charController) _charController->detectCollisions = false;
    if (_playerController) {
        // SetPlayerCanMove writes zeros into the controller to freeze the player, so the normal
        // values are kept here to be put back.
        _playerMoveSpeed = _playerController->MoveSpeed;
        _playerSprintSpeed = _playerController->SprintSpeed;
        _playerJumpHeight = _playerController->JumpHeight;
    }
    _canPlayerMove = true;
    inventoryScript = GetComponent<InventoryScript>();
    objPlacerScript = GetComponent<ObjectPlacer>();
    // Stays off until an item reaches the hand and SetPlacer enables it.
    if (objPlacerScript) objPlacerScript->SetEnabled(false);
    if (itemNameText) itemNameAnim = itemNameText->GetComponent<AnimationOpenClose>();
    // Taken before any hand move, since this is the height the hands return to when empty.
    if (kv::Transform* hands = Hands()) _initialHandsYPosition = hands->localPosition().y;
    Show(holdingObjectControlHint, false);
    Show(mainInteractButton, true);
    Show(holdingObjButtons, false);
    Show(controlLagiBukaTablet, false);
    // Looked up once, so the look code compares layer numbers each frame instead of names.
    _pickablesLayer = kv::RT().layers().NameToLayer("Pickables");
    _interactableNPCLayer = kv::RT().layers().NameToLayer("InteractableNPC");
}

void PlayerScript::Start() {
    mainCam = kv::Camera::main();
    readyToHit = true;
    // Goes through the normal mode switch so that camera, cursor, crosshair, hotbar and controls
    // start out agreeing with the flag. The hands are not animated.
    ChangeCameraKavelo(_isOnKaveloCamera, false);
    Show(crouchedIconPC, false);
    if (tabletMenu) tabletMenu->gameObject().SetActive(false);
    isTabletOpen = false;
    _IsInTabletAnim = false;
}

// In an interaction view (the desk's screen, a cutscene's camera) the prompt would sit over what
// the player works with, so it closes until the view is left.
void PlayerScript::Update() {
    if (IsDisableFirstPerson)
        ClearItemName();
    else
        UpdateLook();
    // Input comes after the look, so it acts on what this frame's look found.
    if (CanInput) HandleInput();
}

kv::Transform* PlayerScript::Hands() const { return handsAnim ? &handsAnim->transform() : nullptr; }

// Freezes by zeroing walk, sprint and jump, and thaws with the values saved in Awake. The
// character controller itself is switched only on request.
void PlayerScript::SetPlayerCanMove(bool isEnable, bool alsoSetCharController, bool alsoSetCanOpenCloseTablet) {
    _canPlayerMove = isEnable;
    if (_playerController) {
        // The crouch speed stays: a crouched player who is frozen still creeps.
        _playerController->MoveSpeed = isEnable ? _playerMoveSpeed : 0;
        _playerController->SprintSpeed = isEnable ? _playerSprintSpeed : 0;
        _playerController->JumpHeight = isEnable ? _playerJumpHeight : 0;
    }
    if (isEnable) {
        readyToHit = true;
        _IsInTabletAnim = false;
    } else {
        // When freezing, true makes ToggleTabletMenu refuse calls while the flag stands, and false
        // clears the flag. Thawing clears it in any case.
        _IsInTabletAnim = alsoSetCanOpenCloseTablet;
    }
    if (alsoSetCharController && _charController) _charController->SetEnabled(isEnable);
}

// True leaves first person and false returns to it. The flag also makes Update close the prompt
// instead of casting the look ray.
void PlayerScript::DisableFirstPersonMasukInteraction(bool state, bool setCursor, bool setControlInteract) {
    IsDisableFirstPerson = state;
    if (PlayerFollowCamera) PlayerFollowCamera->SetEnabled(!state);
    if (_playerController) _playerController->SetEnabled(!state);
    if (setCursor) DisableCursor(state);
    if (crosshair) crosshair->gameObject().SetActive(!state);
    Show(mainControl, !state);
    if (setControlInteract) Show(controlLagiInteract, state);
}

// True frees the cursor for menus and false locks it to the view. The pending look input is zeroed
// so the view does not keep turning from the last movement.
void PlayerScript::DisableCursor(bool state) {
    if (!_playerInput) return;
    _playerInput->cursorLocked = !state;
    _playerInput->cursorInputForLook = !state;
    _playerInput->look = {0, 0};
    _playerInput->ApplyCursor();
}

void PlayerScript::ResetCameraRotation() {
    if (_playerInput) _playerInput->look = {0, 0};
}

void PlayerScript::SetIsOnKaveloCamera(bool state) {
    _isOnKaveloCamera = state;
    // Fires on each call with true, even if the desk camera was already on.
    if (state) OnOpenKaveloScreen.Invoke();
}

void PlayerScript::ChangeCameraKavelo(bool state, bool isAnimateHand) {
    SetIsOnKaveloCamera(state);
    if (KaveloCamera) KaveloCamera->SetEnabled(state);
    if (isAnimateHand) {
        // A held item hangs on the anchor, so that is what moves out of view; with empty hands the
        // hands themselves go down.
        if (heldObj)
            MoveAnchor(state ? heldItemMoveY : 0);
        else
            MoveHands(state ? handDownY : _initialHandsYPosition);
    }
    DisableFirstPersonMasukInteraction(state, true, true);
    SetEnableSwitchItem(!state);
}

void PlayerScript::ToggleTabletMenu(bool isActive) {
    // Only opening needs a player who can move. Opening freezes the player, so the same test on
    // closing would keep the tablet open for good.
    if (_isOnKaveloCamera || (isActive && !_canPlayerMove) || _IsInTabletAnim || !tabletMenu) return;
    isTabletOpen = isActive;
    _IsInTabletAnim = true;
    AudioManager* audio = AudioManager::HasInstance() ? AudioManager::Instance() : nullptr;
    if (isActive) {
        if (audio) audio->PlayAudio("tabletOpen");
        tabletMenu->gameObject().SetActive(true);
        // The menu calls back later, so a Ref is captured: if the player is gone by then, nothing
        // is touched.
        tabletMenu->OpenMenu([self = kv::Ref<PlayerScript>(this)] {
            if (self) self->_IsInTabletAnim = false;
        });
        Show(mainControl, false);
        Show(controlLagiBukaTablet, true);
        SetEnableSwitchItem(false);
        SetPlayerCanMove(false, false, false);
        if (heldObj)
            MoveAnchor(heldItemMoveY);
        else
            MoveHands(handDownY);
    } else {
        if (audio) audio->PlayAudio("tabletClose");
        // Controls, hotbar and movement return only when the menu reports that it has closed,
        // while the cursor is locked again at once below.
        tabletMenu->CloseMenu([self = kv::Ref<PlayerScript>(this)] {
            if (!self) return;
            self->_IsInTabletAnim = false;
            Show(self->mainControl, true);
            Show(self->controlLagiBukaTablet, false);
            self->SetEnableSwitchItem(true);
            self->SetPlayerCanMove(true, true, false);
            // Runs once the item or the hands are back up. It opens the hand lock whatever its
            // state was and, with an item in hand, toggles the placer on.
            auto raised = [self] {
                if (!self) return;
                self->canPickupThrowSwitch = true;
                if (self->heldObj && self->objPlacerScript) self->objPlacerScript->Toggle(true);
            };
            if (self->heldObj)
                self->MoveAnchor(0, raised);
            else
                self->MoveHands(self->_initialHandsYPosition, raised);
        });
    }
    DisableCursor(isActive);
}

void PlayerScript::SetCrouchedHUD(bool isCrouching) {
    if (crouchButtonIcon) crouchButtonIcon->color = isCrouching ? crouchButtonActiveColor : kv::Color::White();
}

// The hotbar and the permission to switch change together, so slots are not offered while
// StartSwitchItem refuses them. Throwing does not look at canSwitch.
void PlayerScript::SetEnableSwitchItem(bool isEnabled) {
    if (inventoryScript) inventoryScript->SetActiveHotbar(isEnabled);
    canSwitch = isEnabled;
}

}  // namespace kav
