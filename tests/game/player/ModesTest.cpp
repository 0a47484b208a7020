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

using namespace kv;
using namespace kav;

namespace {

// The player's body with its controller, the view with the rules, and a tablet whose panels
// open and close at once.
class ModesTest : public ::testing::Test {
protected:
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

    player->readyToHit = false;
    player->SetPlayerCanMove(false, true, false);  // a cutscene freezes him meanwhile
    player->ToggleTabletMenu(false);
    EXPECT_FALSE(player->isTabletOpen);
    EXPECT_FALSE(player->tabletMenu->gameObject().activeSelf());
    EXPECT_EQ(controller->MoveSpeed, 4);
    EXPECT_TRUE(CharacterControllerOn());
    EXPECT_TRUE(player->canSwitch);
    EXPECT_TRUE(player->readyToHit);  // a release always readies the punch
}

TEST_F(ModesTest, StandingUpWaitsForRoomAboveButNotForVolumes) {
    GameObject* floor = GameObject::Create("Floor");
    floor->transform().SetPosition({0, -0.05f, 0});
    floor->AddComponent<BoxCollider>()->size = {10, 0.1f, 10};
    Crouch();
    ASSERT_TRUE(controller->IsCrouching());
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
    rt.DestroyImmediate(shelf);

    board(true);  // a seat's parts volume is no ceiling
    Crouch();
    EXPECT_FALSE(controller->IsCrouching()) << "under a volume";
}

}  // namespace
