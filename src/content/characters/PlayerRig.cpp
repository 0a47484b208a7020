/*
 * Builds the player as a tree of objects and hands it back switched off, so the caller decides
 * when its components start. Movement sits on the root, while the view runs down a chain: the
 * first-person controller holds the camera target, the virtual camera follows that target, and the
 * brain drives the real camera.
 */
#include "content/characters/PlayerRig.hpp"

#include "content/kit/GameLayers.hpp"
#include "engine/animation/CameraBrain.hpp"
#include "engine/animation/VirtualCamera.hpp"
#include "engine/audio/AudioListener.hpp"
#include "engine/input/PlayerInput.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "game/player/CameraCrop.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/FirstPersonInputs.hpp"

namespace kav::content {

using namespace kv;

namespace {
constexpr float kHeight = 1.7f;
constexpr float kEyeHeight = 1.55f;
}  // namespace

GameObject* BuildPlayer(const Vector3& position, float yawDegrees) {
    GameObject* player = GameObject::Create("Player", nullptr, false);
    player->SetTag("Player");
    player->SetLayer(layer::Player);
    player->transform().SetPositionAndRotation(position, math::Euler(0, yawDegrees, 0));

    auto* cc = player->AddComponent<CharacterController>();
    cc->height = kHeight;
    cc->radius = 0.3f;
    // Half the height, so the capsule runs from 0 to 1.7 m above the root and `position` is where
    // the feet stand.
    cc->center = {0, kHeight / 2, 0};
    cc->stepOffset = 0.3f;
    player->AddComponent<PlayerInput>();
    player->AddComponent<FirstPersonInputs>();
    auto* fpc = player->AddComponent<FirstPersonController>();
    // What counts as floor underfoot. The player's own layer is left out of the mask.
    fpc->GroundLayers = LayerMask::Of(Layers::kDefault) | LayerMask::Of(layer::Ground) |
                        LayerMask::Of(layer::Pickables) | LayerMask::Of(layer::Wall);

    GameObject* root = GameObject::Create("PlayerCameraRoot", player);
    // Eyes at 1.55 m, 0.15 m under the top of the capsule.
    root->transform().SetLocalPosition({0, kEyeHeight, 0});
    GameObject* target = GameObject::Create("CameraTarget", root);
    fpc->CameraTargetParent = Ref<GameObject>(root);
    fpc->CameraTarget = Ref<GameObject>(target);

    GameObject* follow = GameObject::Create("PlayerFollowCamera", player);
    auto* vcam = follow->AddComponent<VirtualCamera>();
    vcam->follow = Ref<Transform>(&target->transform());
    vcam->fieldOfView = 68;

    GameObject* camObj = GameObject::Create("MainCamera", player);
    auto* cam = camObj->AddComponent<Camera>();
    cam->isMain = true;
    // The same 68 degrees as the virtual camera above; change the two together.
    cam->fieldOfView = 68;
    cam->nearClip = 0.05f;
    auto* brain = camObj->AddComponent<CameraBrain>();
    brain->camera = Ref<Camera>(cam);
    brain->blendTime = 0;
    camObj->AddComponent<CameraCrop>();
    camObj->AddComponent<AudioListener>();
    return player;
}

}  // namespace kav::content
