/*
 * Fits an existing player object with interaction, item handling, hands and HUD, then links the
 * results to the game manager. AddPlayerParts takes the view object from the controller's
 * CameraTarget, adds components to it and to child nodes, and joins them to one another by
 * pointer. The player must already carry a FirstPersonController whose CameraTarget is set. The
 * HUD canvas is kept in scene.hud, which the police and story set-up also draw on, so this has to
 * run before them if they are to find it.
 */
#include "content/cafe/CafeScene.hpp"
#include "content/kit/GameLayers.hpp"
#include "content/kit/Props.hpp"
#include "content/player/Hands.hpp"
#include "content/player/PlayerHud.hpp"
#include "content/screens/Theme.hpp"
#include "engine/animation/VirtualCamera.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/menus/MoneyHUDDisplayScript.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/FirstPersonInputs.hpp"
#include "game/player/InventoryScript.hpp"
#include "game/player/PlayerInteractColliderScript.hpp"
#include "game/player/PlayerInteractScript.hpp"
#include "game/player/PlayerScript.hpp"

namespace kav::content {

using kv::GameObject;
using kv::LayerMask;

namespace {

// A sphere about the player's middle tells which interactable volumes the player stands in; its
// kinematic body lets it meet volumes that have none.
PlayerInteractScript* AddInteraction(GameObject* player) {
    auto* interact = player->AddComponent<PlayerInteractScript>();
    GameObject* sensor = AddNode(player, "InteractTrigger", {0, 0.9f, 0});
    sensor->SetLayer(layer::Player);
    auto* sphere = sensor->AddComponent<kv::SphereCollider>();
    // With its centre 0.9 above the player's origin, this radius covers heights from 0.45 to 1.35
    // and reaches 0.45 to each side.
    sphere->radius = 0.45f;
    sphere->isTrigger = true;
    auto* body = sensor->AddComponent<kv::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    sensor->AddComponent<PlayerInteractColliderScript>()->playerInteractScript = interact;
    return interact;
}

// Returns the canvas already held in scene.hud if there is one, so a second call adds no second
// HUD.
kv::GameObject* HudCanvas(CafeScene& scene) {
    if (scene.hud) return scene.hud;
    GameObject* go = GameObject::Create("HUD", scene.root);
    go->AddComponent<kv::ui::RectTransform>();
    go->AddComponent<kv::ui::Canvas>()->sortingOrder = 100;
    go->AddComponent<theme::FitReference>();
    scene.hud = go;
    return go;
}

}  // namespace

void AddPlayerParts(CafeScene& scene) {
    GameObject* player = scene.player;
    auto* controller = player->GetComponent<FirstPersonController>();
    auto* inputs = player->GetComponent<FirstPersonInputs>();
    GameObject* view = controller->CameraTarget.get();
    PlayerInteractScript* interact = AddInteraction(player);

    // The view object carries the player's rules: its forward is the look, its yaw the facing.
    auto* inventory = view->AddComponent<InventoryScript>();
    auto* ps = view->AddComponent<PlayerScript>();
    ps->PlayerPrefab = player;
    // The sensor's layer::Player is left out of this mask, so a ray cast with it passes through
    // the InteractTrigger sphere around the player.
    ps->raycastLayers = LayerMask::Of(kv::Layers::kDefault) | LayerMask::Of(layer::Pickables) |
                        LayerMask::Of(layer::InteractableNPC) | LayerMask::Of(layer::Ground) |
                        LayerMask::Of(layer::Wall) | LayerMask::Of(layer::Ceiling);
    ps->raycastDist = 3;
    ps->pickupObjAnimDur = 0.25f;
    ps->throwForce = 5;
    ps->heldItemMoveY = -0.6f;
    ps->handMoveDur = 0.18f;
    ps->interactKey = kv::Key::F;
    ps->throwKey = kv::Key::Q;
    // Decorations and tables, and the five parts of a seat, which the seat tells apart by tag.
    ps->pickableTags = {"Pickable", "Table", "Chair", "Monitor", "Keyboard", "Tower", "Mouse"};
    ps->heldItemParent = &AddNode(view, "HeldItemParent")->transform();
    ps->handsAnim = BuildHands(view);
    ps->hitEffect = PunchHitEffect();
    ps->hitEffectOnePunch = BuildOnePunchEffect(view);
    // Hangs from the player and not from the view, so tilting the view does not move the point: it
    // stays 0.6 up and 1.2 along the player's z axis.
    ps->questRewardItemSpawnPoint = &AddNode(player, "QuestRewardSpawnPoint", {0, 0.6f, 1.2f})->transform();
    if (kv::Transform* follow = player->transform().Find("PlayerFollowCamera"))
        ps->PlayerFollowCamera = follow->GetComponent<kv::VirtualCamera>();

    const bool touch = kv::RT().Service<kv::Input>().touchMode();
    GameObject* hud = HudCanvas(scene);
    GameObject* sticks = BuildPlayerHud(hud, {ps, inventory, controller, inputs, interact}, touch);
    // The money display is looked up among the HUD's children, so this has to follow
    // BuildPlayerHud.
    ps->moneyDisplay = hud->GetComponentInChildren<MoneyHUDDisplayScript>(true);

    // Without a game manager the player is still built and only these links are left out. AddStory
    // reads gm->PlayerScript to find the mobile control, so the link must be made before it runs.
    if (GameManager* gm = scene.gameManager) {
        gm->mobileUICanvas = sticks;
        gm->PlayerScript = ps;
        gm->playerInteractScript = interact;
        gm->playerFirstPersonController = controller;
    }
}

}  // namespace kav::content
