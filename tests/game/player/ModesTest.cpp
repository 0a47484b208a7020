/*
 * Checks how the player's modes (tablet, desk camera, freeze, crouch, jump) limit one another, by
 * calling the real components and stepping the runtime. The fixture nests a camera root and a view
 * under the body and links the movement controller, the player rules and the tablet before the
 * body is switched on. Cases then change a mode and read the effect in speeds, flags and
 * positions. Crouching and jumping need frames to pass before their result shows, while the tablet
 * answers within the call.
 */
#include "engine/input/PlayerInput.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "game/cafe/TabletMenuScript.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/FirstPersonInputs.hpp"
#include "game/player/PlayerScript.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using namespace kv;
using namespace kav;

namespace {

// The player's body with its controller, the view with the rules, and a tablet whose panels
// open and close at once.
class ModesTest : public ::testing::Test {
protected:
    // The body starts inactive so that the references between controller, camera root, view and
    // tablet are set before SetActive and the first frame bring the components to life.
    void SetUp() override {
        body = GameObject::Create("Player", nullptr, false);
        auto* cc = body->AddComponent<CharacterController>();
        cc->height = 1.7f;  // the player rig's capsule
        cc->center = {0, 0.85f, 0};
        body->AddComponent<PlayerInput>();
        body->AddComponent<FirstPersonInputs>();
        controller = body->AddComponent<FirstPersonController>();
        GameObject* root = GameObject::Create("CameraRoot", body);
        root->transform().SetLocalPosition({0, 1.5f, 0});
        controller->CameraTargetParent = root;
        GameObject* view = GameObject::Create("View", root);
        controller->CameraTarget = view;
        player = view->AddComponent<PlayerScript>();
        player->PlayerPrefab = body;
        player->tabletMenu = GameObject::Create("Tablet", view)->AddComponent<TabletMenuScript>();
        body->SetActive(true);
        rt.Frame(1.0f / 60);
    }
    bool CharacterControllerOn() const { return body->GetComponent<CharacterController>()->enabled(); }
    // Toggles, so a second call asks the player to stand again; twelve frames, 0.2 s, give the
    // change time to finish.
    void Crouch() {
        controller->ToggleCrouch();
        for (int i = 0; i < 12; ++i) rt.Frame(1.0f / 60);
    }

    Runtime rt{12};
    GameObject* body = nullptr;
    FirstPersonController* controller = nullptr;
    PlayerScript* player = nullptr;
};

TEST_F(ModesTest, TheTabletOpensOnlyForAFreePlayerAndItsCloseAlwaysReleasesHim) {
    player->SetPlayerCanMove(false, false, false);
    player->ToggleTabletMenu(true);
    EXPECT_FALSE(player->isTabletOpen) << "frozen";
    player->SetPlayerCanMove(true, false, false);

    player->ChangeCameraKavelo(true, false);
    player->ToggleTabletMenu(true);
    EXPECT_FALSE(player->isTabletOpen) << "at the desk";
    player->ChangeCameraKavelo(false, false);

    player->ToggleTabletMenu(true);
    EXPECT_TRUE(player->isTabletOpen);
    EXPECT_TRUE(player->tabletMenu->gameObject().activeSelf());
    EXPECT_EQ(controller->MoveSpeed, 0);  // the tablet holds the player still
    EXPECT_FALSE(player->canSwitch);

    // Cleared by hand so that the last check can tell a release from a flag that was still set.
    player->readyToHit = false;
    player->SetPlayerCanMove(false, true, false);  // a cutscene freezes him meanwhile
    player->ToggleTabletMenu(false);
    EXPECT_FALSE(player->isTabletOpen);
    EXPECT_FALSE(player->tabletMenu->gameObject().activeSelf());
    // Full speed comes back although the cutscene's freeze was not lifted by a call of its own:
    // one close undoes both.
    EXPECT_EQ(controller->MoveSpeed, 4);
    EXPECT_TRUE(CharacterControllerOn());
    EXPECT_TRUE(player->canSwitch);
    EXPECT_TRUE(player->readyToHit);  // a release always readies the punch
}

TEST_F(ModesTest, StandingUpWaitsForRoomAboveButNotForVolumes) {
    // The slab is 0.1 thick and centred at -0.05, so its top lies at y = 0.
    GameObject* floor = GameObject::Create("Floor");
    floor->transform().SetPosition({0, -0.05f, 0});
    floor->AddComponent<BoxCollider>()->size = {10, 0.1f, 10};
    Crouch();
    ASSERT_TRUE(controller->IsCrouching());
    // Taken while crouched: the board's underside then hangs 0.35 - 0.05 = 0.3 above the lowered
    // camera root.
    const Vector3 head = controller->CameraTargetParent->transform().position();
    auto board = [&](bool volume) {
        GameObject* go = GameObject::Create("Board", nullptr, false);
        go->transform().SetPosition(head + Vector3{0, 0.35f, 0});
        auto* box = go->AddComponent<BoxCollider>();
        box->size = {2, 0.1f, 2};
        box->isTrigger = volume;
        go->SetActive(true);
        rt.Frame(1.0f / 60);
        return go;
    };
    GameObject* shelf = board(false);
    Crouch();
    EXPECT_TRUE(controller->IsCrouching()) << "under a shelf";
    // Gone before the volume takes the same place, or the solid shelf would still hold him down.
    rt.DestroyImmediate(shelf);

    board(true);  // a seat's parts volume is no ceiling
    Crouch();
    EXPECT_FALSE(controller->IsCrouching()) << "under a volume";
}

TEST_F(ModesTest, AJumpRisesToItsHeightAndAPressInTheAirIsDropped) {
    GameObject* floor = GameObject::Create("Floor");
    floor->transform().SetPosition({0, -0.05f, 0});
    floor->AddComponent<BoxCollider>()->size = {10, 0.1f, 10};
    controller->GroundLayers = LayerMask::All();
    auto* inputs = body->GetComponent<FirstPersonInputs>();
    // top is the caller's running maximum, so resetting it starts a new measurement.
    auto frames = [&](float seconds, float& top) {
        for (float s = 0; s < seconds; s += 1.0f / 60) {
            rt.Frame(1.0f / 60);
            top = std::max(top, body->transform().position().y);
        }
    };
    float top = -1;
    frames(0.5f, top);
    const float ground = body->transform().position().y;

    inputs->JumpInput(true);  // a tap
    top = ground;
    frames(1.0f / 60, top);
    inputs->JumpInput(false);
    frames(0.3f, top);
    inputs->JumpInput(true);  // pressed again on the way up, and held
    frames(1.0f / 60, top);
    // The button is still held here, so the flag was cleared by the game and not by a release.
    EXPECT_FALSE(inputs->jump) << "a press in the air is dropped";
    frames(1.2f, top);
    // The peak spans both presses; a second jump taken in the air would push it past 1.2.
    EXPECT_NEAR(top - ground, 1.2f, 0.08f);
    // Landed (the controller rests within its skin of the floor) and stays: no second jump.
    const float landed = body->transform().position().y;
    EXPECT_LT(landed - ground, 0.1f);
    frames(0.5f, top);
    EXPECT_FLOAT_EQ(body->transform().position().y, landed);
}

}  // namespace
