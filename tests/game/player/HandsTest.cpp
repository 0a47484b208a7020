/*
 * Drives the player's hands without any input: tests put items into the hotbar, switch slots,
 * throw and place, then read back layers, physics state, parents and visibility. The player's
 * heldObj and the inventory's record of the held item are separate, so a test that skips the
 * pick-up sets both itself. Some effects come later than the call, such as layers returning after
 * a physics step or an item rising into the hand, and Frames lets that time pass. The last test
 * stands apart and checks the camera's viewport for different screen shapes.
 */
#include "engine/core/Screen.hpp"
#include "engine/navigation/NavMeshObstacle.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/cafe/ComputerSetScript.hpp"
#include "game/items/EntityEnumFlag.hpp"
#include "game/items/PickablesScript.hpp"
#include "game/player/CameraCrop.hpp"
#include "game/player/HotbarButtonScript.hpp"
#include "game/player/InventoryScript.hpp"
#include "game/player/PlayerScript.hpp"

#include <gtest/gtest.h>

#include <array>

using namespace kv;
using namespace kav;

namespace {

// The shelf layer serves two ends: it is the original layer of an item's child, and it is the one
// layer the player's ray can hit.
constexpr int kPickables = 6, kNonCollision = 8, kShelf = 11;

// A player's view object with its hotbar of eight slot buttons and a held-item anchor.
class HandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt.layers().Define(kPickables, "Pickables");
        rt.layers().Define(kNonCollision, "NonCollision");
        // The view stays inactive until the anchor and all slot buttons are wired, so the
        // components wake with complete references.
        view = GameObject::Create("View", nullptr, false);
        inventory = view->AddComponent<InventoryScript>();
        player = view->AddComponent<PlayerScript>();
        player->heldItemParent = &GameObject::Create("Anchor", view)->transform();
        player->handMoveDur = 0.1f;
        // Items have their root on the pickables layer, so the ray ignores it, while a wall put on
        // the shelf layer blocks a throw.
        player->raycastLayers = LayerMask::Of(kShelf);
        for (int i = 0; i < InventoryScript::kSlotCount; ++i) {
            GameObject* slot = GameObject::Create("Slot", view);
            auto* b = slot->AddComponent<HotbarButtonScript>();
            GameObject* bg = GameObject::Create("BG", slot);
            bg->AddComponent<ui::RectTransform>();
            b->buttonBG = bg->AddComponent<ui::Image>();
            inventory->hotbarButtons[std::size_t(i)] = b;
        }
        view->SetActive(true);
    }
    // A carriable item with one child, made on the shelf layer.
    GameObject* Item(const char* tag) {
        GameObject* item = GameObject::Create("Item", nullptr, false);
        item->SetTag(tag);
        item->SetLayer(kPickables);
        GameObject::Create("Handle", item)->SetLayer(kShelf);
        item->AddComponent<BoxCollider>();
        item->AddComponent<Rigidbody>();
        // The layers are listed root first, then child, and are what a throw later restores.
        // Distinct values reveal a restore that gives the whole item one layer.
        item->AddComponent<PickablesScript>()->SetObjLayers({kPickables, kShelf});
        item->SetActive(true);
        return item;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(1.0f / 60);
    }
    int ShownButtons() const {
        int n = 0;
        // Each activeSelf result adds 0 or 1 to the count.
        for (auto& b : inventory->hotbarButtons) n += b->gameObject().activeSelf();
        return n;
    }

    Runtime rt{5};
    GameObject* view = nullptr;
    InventoryScript* inventory = nullptr;
    PlayerScript* player = nullptr;
};

TEST_F(HandsTest, UsableSlotsStartAtTwoCapAtEightAndBoundTheWrap) {
    EXPECT_EQ(inventory->MaxUsableSlots(), 2);
    EXPECT_EQ(ShownButtons(), 2);
    // The argument is a zero-based slot index, so 2 asks for the third slot. With two usable slots
    // the request is dropped and the selection stays at 0.
    player->StartSwitchItem(2);  // key 3 before any unlock
    EXPECT_EQ(inventory->CurrSelectedItemIdx(), 0);

    struct Case {
        int usable, selected, next, prev;
    };
    // The wrap follows the usable count, not the eight existing buttons: with 5 slots, going back
    // from 0 gives 4. NextItem and PrevItem return an index without moving the selection, which is
    // why both can be asked from the same start, as with 5 slots at 4 giving 0 and 3.
    for (Case c : {Case{2, 0, 1, 1}, Case{2, 1, 0, 0}, Case{5, 4, 0, 3}, Case{5, 0, 1, 4}, Case{8, 7, 0, 6}}) {
        inventory->SetMaxUsableSlots(c.usable);
        inventory->SetCurrSelectedItemIdx(c.selected);
        EXPECT_EQ(inventory->NextItem(), c.next) << c.usable << " slots, at " << c.selected;
        EXPECT_EQ(inventory->PrevItem(), c.prev) << c.usable << " slots, at " << c.selected;
    }
    // One more than the number of buttons is cut down to 8 instead of being refused.
    inventory->SetMaxUsableSlots(9);
    EXPECT_EQ(inventory->MaxUsableSlots(), 8);
    EXPECT_EQ(ShownButtons(), 8);
}

TEST_F(HandsTest, SwitchingBetweenEmptySlotsOnlyMovesTheHighlight) {
    // Half alpha sets the inactive colour apart from the white of the selected slot.
    inventory->_colorHotBarInactive = {1, 1, 1, 0.5f};
    player->StartSwitchItem(1);
    EXPECT_EQ(inventory->CurrSelectedItemIdx(), 1);
    EXPECT_TRUE(player->canPickupThrowSwitch);  // no tween took the hand lock
    EXPECT_EQ(inventory->hotbarButtons[1]->buttonBG->color, Color::White());
    EXPECT_EQ(inventory->hotbarButtons[0]->buttonBG->color, inventory->_colorHotBarInactive);
}

TEST_F(HandsTest, ACarriedItemIsInertAndAThrowGivesItsLayersBackOneStepLater) {
    struct Case {
        const char* tag;
        int rootAfter, childAfter;
    };
    // An ordinary item gets its own two layers back, root and child apart, whereas the basketball
    // ends with both on the default layer despite the same stored list.
    for (Case c : {Case{"Pickable", kPickables, kShelf}, Case{"BasketBall", Layers::kDefault, Layers::kDefault}}) {
        GameObject* item = Item(c.tag);
        // These three steps stand in for a finished pick-up: the player's pointer, the inventory's
        // record and the place under the anchor.
        player->heldObj = item;
        inventory->AssignCurrentlyHeldItem(item);
        item->transform().SetParent(player->heldItemParent.get());
        EXPECT_EQ(item->layer(), kNonCollision);
        EXPECT_EQ(item->transform().GetChild(0)->gameObject().layer(), kNonCollision);
        EXPECT_TRUE(item->GetComponent<Rigidbody>()->isKinematic);

        player->ThrowHeldObj();
        EXPECT_EQ(player->heldObj, nullptr) << c.tag;
        EXPECT_EQ(item->transform().parent(), nullptr);  // no cafe here: the top level
        EXPECT_FALSE(item->GetComponent<Rigidbody>()->isKinematic);
        // Hand and parent are released at once, but the collision layer lags behind. Code that
        // looks at the layer straight after a throw still sees the carried one.
        EXPECT_EQ(item->layer(), kNonCollision);  // still, until the next physics step
        Frames(3);
        EXPECT_EQ(item->layer(), c.rootAfter) << c.tag;
        EXPECT_EQ(item->transform().GetChild(0)->gameObject().layer(), c.childAfter) << c.tag;
    }
}

TEST_F(HandsTest, ACarriedTableHidesItsSeatAndStopsBlockingWalkersUntilOneStepAfterItIsPlaced) {
    GameObject* table = Item("Table");
    auto* obstacle = table->AddComponent<NavMeshObstacle>();
    GameObject* seat = GameObject::Create("ComputerSet", table);
    seat->AddComponent<ComputerSetScript>();
    // The obstacle and seat were added to a table that is already active, so a frame passes before
    // it is picked up.
    Frames(1);
    player->heldObj = table;
    inventory->AssignCurrentlyHeldItem(table);
    EXPECT_FALSE(seat->activeSelf());
    EXPECT_FALSE(obstacle->enabled());

    // Placing restores the seat and the obstacle with the same delay as a throw's layers, so both
    // are checked after further frames.
    player->PlaceObject(table, false);
    EXPECT_FALSE(seat->activeSelf()) << "until the next physics step";
    Frames(3);
    EXPECT_TRUE(seat->activeSelf());
    EXPECT_TRUE(obstacle->enabled());
    EXPECT_FALSE(table->GetComponent<Rigidbody>()->isKinematic);
}

TEST_F(HandsTest, ALoadedHotbarStartsWithSlotOnesItemInHandAndKeepsTheRestHidden) {
    GameObject* later = Item("Pickable");
    // The braces set all slots to null, which stands for an empty slot when loading.
    std::array<GameObject*, InventoryScript::kSlotCount> loaded{};
    loaded[1] = later;
    inventory->LoadKaveloObjectsInHand(loaded);
    // Slot one is empty, so nothing is in hand, but the item in slot two is already hidden,
    // parented to the anchor and moved to the carried layer.
    EXPECT_EQ(player->heldObj, nullptr);
    EXPECT_EQ(inventory->CurrSelectedItemIdx(), 0);
    EXPECT_FALSE(later->activeSelf());
    EXPECT_EQ(later->transform().parent(), player->heldItemParent.get());
    EXPECT_EQ(later->layer(), kNonCollision);

    GameObject* first = Item("Pickable");
    loaded[0] = first;
    // The second load passes the item of slot two again along with the new one, and the last
    // switch below shows that it is still usable.
    inventory->LoadKaveloObjectsInHand(loaded);
    EXPECT_FALSE(player->canPickupThrowSwitch);  // raised by the usual switch
    // Thirty frames are half a second, well beyond the hand movement of 0.1 seconds, so the switch
    // has ended and released the hand lock.
    Frames(30);
    EXPECT_EQ(player->heldObj, first);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_TRUE(player->canPickupThrowSwitch);

    player->StartSwitchItem(1);
    Frames(30);
    EXPECT_EQ(player->heldObj, later);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(later->activeSelf());
}

TEST_F(HandsTest, AThrowIsRefusedLookingSteeplyDownOrIntoSomethingClose) {
    GameObject* item = Item("Pickable");
    player->heldObj = item;
    inventory->AssignCurrentlyHeldItem(item);
    // A positive pitch looks down; at 70 degrees the throw is refused and the item stays in hand.
    view->transform().SetLocalEulerAngles({70, 0, 0});
    player->ThrowHeldObj();
    EXPECT_EQ(player->heldObj, item);

    view->transform().SetLocalEulerAngles({-30, 0, 0});  // up is fine
    GameObject* wall = GameObject::Create("Wall");
    wall->SetLayer(kShelf);
    wall->transform().SetPosition({0, 0, 0.8f});
    // The wall is 0.1 thick and centred at 0.8, so its near face is 0.75 from the view; moved to
    // 3, the face is 2.95 away and the throw goes through.
    wall->AddComponent<BoxCollider>()->size = {2, 2, 0.1f};
    view->transform().SetLocalEulerAngles({0, 0, 0});
    Frames(1);
    player->ThrowHeldObj();
    EXPECT_EQ(player->heldObj, item);
    wall->transform().SetPosition({0, 0, 3});
    Frames(1);
    player->ThrowHeldObj();
    EXPECT_EQ(player->heldObj, nullptr);
}

TEST(CameraCropTest, TallerScreensAreLetterboxedAndWiderOnesLeftAlone) {
    struct Case {
        int w, h;
        Rect viewport;
    };
    // The picture is held to 16:9 by height. At 1024 wide that is 576 lines, 0.75 of 768, and the
    // remaining quarter is split into bars of 0.125 above and below. A 2560x1080 screen is wider
    // than that and keeps the full viewport.
    for (Case c :
         {Case{1024, 768, {0, 0.125f, 1, 0.75f}}, Case{2560, 1080, {0, 0, 1, 1}}, Case{1920, 1080, {0, 0, 1, 1}}}) {
        Runtime rt{6};
        // The screen size is set before the camera object is activated, so the crop works from
        // this case's numbers.
        rt.Statics<Screen>().width = c.w;
        rt.Statics<Screen>().height = c.h;
        GameObject* go = GameObject::Create("Camera", nullptr, false);
        go->AddComponent<Camera>();
        go->AddComponent<CameraCrop>();
        go->SetActive(true);
        rt.Frame(1.0f / 60);
        Rect v = go->GetComponent<Camera>()->viewport;
        EXPECT_NEAR(v.y, c.viewport.y, 1e-5f) << c.w << "x" << c.h;
        EXPECT_NEAR(v.height, c.viewport.height, 1e-5f) << c.w << "x" << c.h;
        EXPECT_EQ(v.width, 1);
    }
}

}  // namespace
