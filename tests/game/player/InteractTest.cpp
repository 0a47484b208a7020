/*
 * Moves a player's trigger sphere in and out of box-shaped booths and checks which interactable is
 * current, what Interact runs and when it is refused. Physics reports the overlaps to the sensor's
 * script, which passes them to PlayerInteractScript on the body. A booth's Execute writes its name
 * and the player's entered state to a shared log, so the tests can compare both the number and the
 * order of the calls.
 */
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "game/player/ITriggerEvent.hpp"
#include "game/player/PlayerInteractColliderScript.hpp"
#include "game/player/PlayerInteractScript.hpp"
#include "game/player/PlayerScript.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace kv;
using namespace kav;

namespace {

// An interactable that writes down each Execute, with whether the player had entered it then.
struct Booth final : Component, ITriggerEvent {
    bool toggle = false;
    std::string en = "Booth", id = "Bilik";
    // The log and the player are borrowed from the fixture and used unchecked in Execute, so both
    // must be set before the booth can be used.
    std::vector<std::string>* log = nullptr;
    PlayerInteractScript* player = nullptr;

    bool IsInteractionToggleEnter() const override { return toggle; }
    const std::string& InteractionNameEn() const override { return en; }
    const std::string& InteractionNameId() const override { return id; }
    Color InteractionNameTextColor() const override { return Color::White(); }
    // The entered state is read during the call, which makes the order visible: Interact changes
    // it before Execute, so entering logs "+in" and leaving logs "+out".
    void Execute() override { log->push_back(gameObject().name() + (player->HasEntered() ? "+in" : "+out")); }
};

// The player walks its trigger collider through booths as the physics reports it.
class InteractTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* body = GameObject::Create("Player");
        interact = body->AddComponent<PlayerInteractScript>();
        // The sensor is a child of the body, so moving the body carries the trigger sphere along.
        GameObject* sensor = GameObject::Create("InteractTrigger", body);
        auto* c = sensor->AddComponent<SphereCollider>();
        c->radius = 0.3f;
        c->isTrigger = true;
        sensor->AddComponent<Rigidbody>()->isKinematic = true;  // so that it meets fixed volumes
        sensor->AddComponent<PlayerInteractColliderScript>()->playerInteractScript = interact;
        player = &body->transform();
        // The start lies far outside the booths, which the tests place near the origin, so a booth
        // is not entered before the first walk.
        player->SetPosition({0, 0, -10});
    }
    Booth* AddBooth(const std::string& name, Vector3 at, bool toggle) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        auto* c = go->AddComponent<BoxCollider>();
        // Booths reach 1 to each side of their centre, and the sphere adds 0.3 to the distance at
        // which they are touched.
        c->size = {2, 2, 2};
        c->isTrigger = true;
        auto* b = go->AddComponent<Booth>();
        b->toggle = toggle;
        b->log = &log;
        b->player = interact;
        return b;
    }
    void WalkTo(Vector3 p) {
        player->SetPosition(p);
        // The move itself is a jump and touches nothing on the way. The frames of one fixed step
        // each let the physics notice the new overlaps and report them.
        for (int i = 0; i < 3; ++i) rt.Frame(rt.time().fixedDeltaTime);
    }
    ITriggerEvent* Current() const { return interact->CurrentTriggerEvent(); }

    Runtime rt{4};
    PlayerInteractScript* interact = nullptr;
    Transform* player = nullptr;
    std::vector<std::string> log;
};

TEST_F(InteractTest, TheLastEnteredIsCurrentAndLeavingEitherClearsIt) {
    Booth* a = AddBooth("A", {0, 0, 0}, false);
    // A covers x from -1 to 1 and B from 0.5 to 2.5. The sphere at 0 ends at 0.3 and meets A
    // alone, at 0.8 it meets both, and at 1.5 it starts at 1.2, clear of A.
    Booth* b = AddBooth("B", {1.5f, 0, 0}, false);
    WalkTo({0, 0, 0});
    EXPECT_EQ(Current(), a);
    WalkTo({0.8f, 0, 0});  // inside both, B entered last
    EXPECT_EQ(Current(), b);
    WalkTo({1.5f, 0, 0});  // out of A only
    // Leaving A clears the current interactable although B was current and the player still stands
    // in it.
    EXPECT_EQ(Current(), nullptr);
    interact->Interact();
    EXPECT_TRUE(log.empty());
    // B becomes current again only through a new entry, so the player first goes out of both
    // booths and then jumps straight back into B.
    WalkTo({-10, 0, 0});
    WalkTo({1.5f, 0, 0});
    interact->Interact();
    EXPECT_EQ(log, (std::vector<std::string>{"B+out"}));
}

TEST_F(InteractTest, AToggleIsEnteredLeftAndLeftAgainByWalkingOut) {
    AddBooth("Desk", {0, 0, 0}, true);
    WalkTo({0, 0, 0});
    interact->Interact();  // enter
    interact->Interact();  // leave
    interact->Interact();  // enter again
    EXPECT_TRUE(interact->HasEntered());
    WalkTo({0, 0, -10});  // walking out leaves it once more, then forgets it
    // The last entry reads "+in" although it is a leave: walking out runs Execute while the player
    // still counts as entered, and the state is cleared afterwards.
    EXPECT_EQ(log, (std::vector<std::string>{"Desk+in", "Desk+out", "Desk+in", "Desk+in"}));
    EXPECT_FALSE(interact->HasEntered());
    EXPECT_EQ(Current(), nullptr);

    log.clear();
    WalkTo({0, 0, 0});
    WalkTo({0, 0, -10});  // never entered: walking out runs nothing
    EXPECT_TRUE(log.empty());
}

TEST_F(InteractTest, ClearingForgetsTheInteractableAndItsEntry) {
    AddBooth("Desk", {0, 0, 0}, true);
    WalkTo({0, 0, 0});
    interact->Interact();
    // Clearing drops the entry without running Execute, so the log keeps its single line even
    // after the walk out.
    interact->ClearTriggerEvent();
    EXPECT_FALSE(interact->HasEntered());
    EXPECT_EQ(Current(), nullptr);
    WalkTo({0, 0, -10});  // nothing current: no leave action
    EXPECT_EQ(log, (std::vector<std::string>{"Desk+in"}));
}

TEST_F(InteractTest, PunchIsRefusedWhileAToggleIsEnteredOrTheHandsAreFull) {
    GameObject* view = GameObject::Create("View", &interact->gameObject(), false);
    auto* ps = view->AddComponent<PlayerScript>();
    ps->PlayerPrefab = &interact->gameObject();
    view->SetActive(true);
    AddBooth("Desk", {0, 0, 0}, true);
    WalkTo({0, 0, 0});

    interact->Interact();
    ps->Punch();
    // A punch that goes through sets readyToHit to false, so a value that is still true means it
    // was refused.
    EXPECT_TRUE(ps->readyToHit);
    // This second call leaves the desk, so that the full hands are the sole reason for the next
    // refusal.
    interact->Interact();

    ps->heldObj = GameObject::Create("Mug");
    ps->Punch();
    EXPECT_TRUE(ps->readyToHit);
    // The hands are emptied again, and with both obstacles gone the same call now succeeds.
    ps->heldObj.reset();

    ps->Punch();
    EXPECT_FALSE(ps->readyToHit);  // the clip's ready event gives it back
    ps->Punch();
    ps->ReadyToHit();
    EXPECT_TRUE(ps->readyToHit);
}

TEST_F(InteractTest, WithAnItemInHandInteractUsesTheInteractableUnlessTheHandsOrTabletAreBusy) {
    GameObject* view = GameObject::Create("View", &interact->gameObject(), false);
    auto* ps = view->AddComponent<PlayerScript>();
    ps->PlayerPrefab = &interact->gameObject();
    view->SetActive(true);
    ps->heldObj = GameObject::Create("Mug");
    AddBooth("Seller", {0, 0, 0}, false);
    WalkTo({0, 0, 0});

    struct Case {
        const char* busy;
        std::function<void()> make, undo;
    };
    // Each entry pairs a way of being busy with its undo, so a refusal rests on one cause at a
    // time and the state is ready for the next case.
    const Case refused[] = {
        {"a pick-up or switch", [&] { ps->canPickupThrowSwitch = false; }, [&] { ps->canPickupThrowSwitch = true; }},
        {"the tablet open", [&] { ps->isTabletOpen = true; }, [&] { ps->isTabletOpen = false; }},
        {"the tablet's lock", [&] { ps->SetPlayerCanMove(false, false, true); },
         [&] { ps->SetPlayerCanMove(true, false, false); }},
    };
    for (const Case& c : refused) {
        c.make();
        ps->Interact();
        EXPECT_TRUE(log.empty()) << c.busy;
        c.undo();
    }
    // The mug is still held here, so a full hand alone does not block the use. The exact one-line
    // log also confirms that the undo steps gave control back.
    ps->Interact();  // the seller is used, not the placer
    EXPECT_EQ(log, (std::vector<std::string>{"Seller+out"}));
}

}  // namespace
