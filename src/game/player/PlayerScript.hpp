#pragma once
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Layers.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/scene/Routine.hpp"

#include <functional>
#include <string>
#include <vector>

namespace kv {
class Animator;
class Camera;
class CharacterController;
class GameObject;
class Transform;
class VirtualCamera;
namespace ui {
class Graphic;
}  // namespace ui
}  // namespace kv

namespace kav {

class AnimationOpenClose;
class FirstPersonController;
class FirstPersonInputs;
class GenericBuyableItemInteractables;
class InventoryScript;
class LanguageText;
class MoneyHUDDisplayScript;
class ObjectPlacer;
class PlayerInteractScript;
class TabletMenuScript;

// The player's view object: the look ray with its prompt, interact and punch, the hands and the
// held item, and the player's modes (frozen, interaction view, desk camera, tablet). Its forward
// is the view: the look, interact, punch and throw rays start here.
class PlayerScript final : public kv::Component {
public:
    // Keys, distances, durations and the throw's force are the player rig's: the content sets them.
    kv::LayerMask raycastLayers;
    kv::RaycastHit hit;
    kv::RaycastHit throwRayHit;
    kv::Ref<kv::Camera> mainCam;
    kv::Key interactKey = kv::Key::None;
    float raycastDist = 0;
    float pickupObjAnimDur = 0;
    kv::Ref<ObjectPlacer> objPlacerScript;
    kv::Ref<kv::GameObject> heldObj;
    std::vector<std::string> pickableTags;
    kv::Ref<kv::Transform> heldItemParent;
    float heldItemMoveY = 0;
    bool canSwitch = true;
    kv::Key throwKey = kv::Key::None;
    float throwForce = 0;
    float disableThrowRaycastDist = 1;
    float disableThrowMaxXLookAngle = 60;
    bool canPickupThrowSwitch = true;  // the hand lock
    kv::Ref<kv::ui::Graphic> crosshair;
    kv::Ref<LanguageText> itemNameText;
    kv::Ref<AnimationOpenClose> itemNameAnim;
    kv::Ref<kv::GameObject> previouslyLookedAtObject;
    kv::Ref<kv::Component> previousInteractionTrigger;
    kv::Ref<kv::GameObject> previouslyLookedAtBuyable;
    kv::Ref<kv::Component> previousInteractionTriggerBuyable;
    kv::Ref<MoneyHUDDisplayScript> moneyDisplay;
    kv::Ref<kv::GameObject> holdingObjectControlHint;
    kv::Ref<kv::GameObject> mainInteractButton;
    kv::Ref<kv::GameObject> holdingObjButtons;
    kv::Ref<kv::GameObject> mainControl;
    kv::Ref<kv::GameObject> controlLagiInteract;
    kv::Ref<kv::GameObject> crouchedIconPC;
    kv::Ref<kv::ui::Graphic> crouchButtonIcon;
    kv::Color crouchButtonActiveColor;
    kv::Key punchKey = kv::Key::Mouse0;  // none from creation on: the on-screen button punches
    kv::Ref<kv::Animator> handsAnim;
    float handMoveDur = 0;
    float handDownY = -0.25f;
    bool readyToHit = true;
    kv::TemplateRef hitEffect;
    kv::Ref<kv::GameObject> hitEffectOnePunch;
    kv::Ref<kv::GameObject> PlayerPrefab;
    kv::Ref<InventoryScript> inventoryScript;
    bool CanInput = true;  // false skips all per-frame input
    kv::Ref<kv::VirtualCamera> PlayerFollowCamera;
    kv::Ref<kv::VirtualCamera> KaveloCamera;
    bool IsDisableFirstPerson = false;
    kv::Event<> OnOpenKaveloScreen;
    kv::Ref<kv::Transform> questRewardItemSpawnPoint;
    kv::Ref<TabletMenuScript> tabletMenu;
    bool isTabletOpen = false;
    kv::Ref<kv::GameObject> controlLagiBukaTablet;

    PlayerInteractScript* playerInteractScript() const { return _playerInteractScript.get(); }
    bool IsInTabletAnim() const { return _IsInTabletAnim; }

    // Modes.
    void SetPlayerCanMove(bool isEnable, bool alsoSetCharController, bool alsoSetCanOpenCloseTablet);
    void DisableFirstPersonMasukInteraction(bool state, bool setCursor, bool setControlInteract);
    void DisableCursor(bool state);
    void ResetCameraRotation();
    void ChangeCameraKavelo(bool state, bool isAnimateHand);
    bool IsOnKaveloCamera() const { return _isOnKaveloCamera; }
    void SetIsOnKaveloCamera(bool state);
    void ToggleTabletMenu(bool isActive);
    void SetCrouchedHUD(bool isCrouching);
    void SetEnableSwitchItem(bool isEnabled);

    // Interaction and punch.
    void Interact();
    void Punch();
    // The punch clip's events: the swing sound, the blow, and ready for the next punch.
    void HitEvent();
    void PunchSwingSound();
    void ReadyToHit();

    // Hands.
    void StartSwitchItem(int idx);
    void ThrowHeldObj();
    // The hand side of a placement, once the placer has put the held object at the ghost's pose.
    void PlaceObject(kv::GameObject* placedObj, bool isKinematicAfterPlace);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // Look prompt (PlayerLook.cpp).
    void UpdateLook();
    void ShowInteractionTriggerName();
    void ShowStandPrompt(GenericBuyableItemInteractables& stand);  // a stand's name, and its price's kind
    void ClearItemName();
    void ShowPrompt(const std::string& en, const std::string& id, kv::Color color);
    // 1 for a live object, -1 for one destroyed since, 0 for none; any non-zero counts as set, so
    // a priced thing destroyed while looked at still closes the money display.
    template <class T>
    static int CheckReference(const kv::Ref<T>& ref) {
        return ref ? 1 : ref.assigned() ? -1 : 0;
    }
    void SetCrosshair(kv::Color c);
    bool CastLookRay();
    void HandleInput();
    // Hands (PlayerHands.cpp).
    kv::Routine Pickup();
    void SwitchItem(kv::GameObject* newHeldObj);
    void ShowHoldingButtons(bool holding);
    void MoveHands(float y, std::function<void()> onArrive = {});
    void MoveAnchor(float y, std::function<void()> onArrive = {});
    void ReleaseHandLock();
    kv::Transform* Hands() const;

    kv::Ref<FirstPersonController> _playerController;
    kv::Ref<kv::CharacterController> _charController;
    float _playerMoveSpeed = 0, _playerSprintSpeed = 0, _playerJumpHeight = 0;
    bool _canPlayerMove = true;
    kv::Ref<FirstPersonInputs> _playerInput;
    kv::Ref<PlayerInteractScript> _playerInteractScript;
    float _initialHandsYPosition = 0;
    bool _isOnKaveloCamera = false;
    bool _IsInTabletAnim = false;
    int _pickablesLayer = -1, _interactableNPCLayer = -1;
};

}  // namespace kav
