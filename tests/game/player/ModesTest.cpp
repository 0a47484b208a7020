#include "engine/input/PlayerInput.hpp"
#include "engine/physics/CharacterController.hpp"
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
        body->AddComponent<CharacterController>();
        body->AddComponent<PlayerInput>();
        body->AddComponent<FirstPersonInputs>();
        controller = body->AddComponent<FirstPersonController>();
        GameObject* view = GameObject::Create("View", body);
        player = view->AddComponent<PlayerScript>();
        player->PlayerPrefab = body;
        player->tabletMenu = GameObject::Create("Tablet", view)->AddComponent<TabletMenuScript>();
        body->SetActive(true);
        rt.Frame(1.0f / 60);
    }
    bool CharacterControllerOn() const { return body->GetComponent<CharacterController>()->enabled(); }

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

}  // namespace
