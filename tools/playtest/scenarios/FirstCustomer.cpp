// A new player's first seat and first customer: from a new save and the main menu, buy the six
// cheapest parts at the desk, carry them from the depot, put the seat together, accept the
// customer's billing and be paid within five minutes of game time; then leave for the main menu,
// come back, and find the seat, the hotbar and the balances as they were.
#include "Customers.hpp"
#include "Desk.hpp"
#include "DeskClicks.hpp"
#include "Hands.hpp"
#include "Menus.hpp"
#include "Pause.hpp"
#include "Scenario.hpp"
#include "Seats.hpp"
#include "Walking.hpp"
#include "content/Content.hpp"
#include "content/places/Spots.hpp"
#include "content/screens/Guidebook.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/cafe/BillingPrefab.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/items/PickablesScript.hpp"
#include "game/player/InventoryScript.hpp"
#include "game/player/PlayerScript.hpp"
#include "game/save/SaveLoadDataManager.hpp"

#include <cstdio>

namespace kv::playtest {

namespace {

using kav::GameManager;
using kav::content::StarterPart;
using kav::content::StreetSpot;

constexpr float kFiveMinutes = 300;

GameManager& Hub() { return *GameManager::Instance(); }

// The part's card on its tab, by the name the player reads on it.
void Buy(Playtest& t, const StarterPart& part, const std::string& tab) {
    ClickNamed(t, "Tab" + tab);
    const std::string name =
        kav::TextFor({part.nameEn, part.nameId}, kav::SaveLoadDataManager::Instance()->GetLanguage());
    GameObject* buy = nullptr;
    t.Step("the shop shows " + name, 3, [&] {
        // A delivered desk's status card has a row named so too: look in the shop's window.
        GameObject* window = FindNamed(t.runtime(), "ShopWindow");
        GameObject* parts = window ? FindNamed(window->transform(), "Parts") : nullptr;
        if (!parts) return false;
        for (Transform* slot : parts->transform().children()) {
            Transform* card = slot->Find("Card") ? slot->Find("Card") : slot;
            std::vector<ui::Text*> texts;
            card->gameObject().GetComponentsInChildren(texts, false);
            for (ui::Text* text : texts)
                if (text->text() == name) buy = FindNamed(card->gameObject().transform(), "Buy");
        }
        return buy != nullptr;
    });
    const float before = Hub().Money();
    ClickInWorld(t, *buy);
    t.Step("buy " + name, 3, [&] { return Hub().Money() <= before - part.price + 0.5f; });
}

// From the operator's chair or the seats out into the street: round the counter's open north
// end when at the desk, then out by the door, which a straight line misses.
void WalkOut(Playtest& t) {
    const Vector3 door = StreetSpot("CafeDoor").position, desk = StreetSpot("OperatorDesk").position;
    const Vector3 here = ThePlayer(t).transform().position();
    if (here.z < door.z) return;
    if (math::HorizontalDistance(here, {desk.x + 1.2f, 0, desk.z + 0.2f}) < 1.2f) {
        WalkTo(t, "walk out from behind the counter", {desk.x + 1.3f, 0, desk.z + 1.7f}, 6, 0.3f);
        WalkTo(t, "walk round the counter", {desk.x - 0.6f, 0, desk.z + 1.9f}, 6, 0.3f);
    }
    WalkTo(t, "walk up to the door from inside", door + Vector3{0, 0, 1.5f}, 12, 0.3f);
    WalkTo(t, "walk out of the door", door - Vector3{0, 0, 0.9f}, 6, 0.3f);
}

// From the street in by the door.
void WalkIn(Playtest& t) {
    const Vector3 door = StreetSpot("CafeDoor").position;
    WalkTo(t, "walk up to the cafe's door", door - Vector3{0, 0, 0.9f}, 40, 0.3f);
    WalkTo(t, "walk in by the door", door + Vector3{0, 0, 1.5f}, 6, 0.3f);
}

GameObject* Delivered(Runtime& rt, const std::string& templatePath) {
    Transform* parent = Hub().KaveloItemParent.get();
    if (!parent) return nullptr;
    for (Transform* c : parent->children()) {
        auto* p = c->gameObject().GetComponent<kav::PickablesScript>();
        if (p && p->itemToPlace && "Items/" + p->itemToPlace->assetName == templatePath) return &c->gameObject();
    }
    (void)rt;
    return nullptr;
}

}  // namespace

void PlayFirstCustomer(Playtest& t) {
    Runtime& rt = t.runtime();
    if (!kav::content::RegisterContent(rt)) throw Playtest::Failed{"content", "the content did not load"};
    OpenMainMenu(t);
    CloseSaveNotice(t);
    PlayFromMenu(t, "Main");
    const double started = t.gameSeconds();
    const std::vector<StarterPart> parts = kav::content::StarterParts();
    if (parts.size() != 6) throw Playtest::Failed{"the parts", "the catalogue has no six seat parts"};
    const float startMoney = Hub().Money();
    std::printf("  a new player with Lp%.0f\n", double(startMoney));

    SitAtDesk(t);
    ClickNamed(t, "ShopApp");
    const char* tabs[]{"Meja", "Bangku", "Casing", "Monitor", "Keyboard", "Mouse"};
    for (std::size_t i = 0; i < parts.size(); ++i) Buy(t, parts[i], tabs[i]);
    StandUp(t);

    // Two parts a trip, from the depot to the first seat's place.
    const Vector3 depot = StreetSpot("Depot").position, seat = StreetSpot("FirstSeat").position;
    Ref<GameObject> table;
    for (std::size_t i = 0; i < parts.size(); i += 2) {
        WalkOut(t);
        WalkTo(t, "walk to the depot", depot, 40, 1.2f);
        for (std::size_t j = i; j < i + 2; ++j) {
            GameObject* item = nullptr;
            t.Step("find the " + parts[j].nameEn + " at the depot", 5,
                   [&] { return (item = Delivered(rt, parts[j].templatePath)) != nullptr; });
            SwitchSlot(t, "choose an empty hand", int(j - i));
            // The hands reach 3 m: step up to the part where it was set down.
            WalkTo(t, "walk up to the " + parts[j].nameEn, item->transform().position(), 8, 1.6f);
            PickUp(t, "pick up the " + parts[j].nameEn, *item);
        }
        WalkIn(t);
        WalkTo(t, "carry them to the seat", seat + Vector3(0, 0, -1.4f), 20, 0.4f);
        for (std::size_t j = i; j < i + 2; ++j) {
            SwitchSlot(t, "take the " + parts[j].nameEn, int(j - i));
            GameObject* held = TheHands(t).heldObj.get();
            if (j == 0) {
                TurnTo(t, "face the seat's place", 0);
                LookAtFloor(t, "look at the floor for the table", 35);
                table = held;
            } else if (j == 1) {
                TurnTo(t, "face the table", 0);
                LookAtFloor(t, "look at the floor before the table", 55);
            } else if (table) {
                LookAt(t, "look at the table top", *table);
            }
            Place(t, "place the " + parts[j].nameEn);
        }
    }
    t.Step("the seat is complete", 5, [&] { return WorkingSeats(rt) == 1; });
    t.SavePicture("first-seat");

    WaitForSeatedCustomer(t, "a customer sits down", kFiveMinutes);
    t.Step("the customer asks for a billing", 60, [&] { return SeatState(rt, 1) == kav::PCState::WaitBilling; });
    SitAtDesk(t);
    ClickNamed(t, "BillingApp");
    GameObject* accept = nullptr;
    t.Step("the billing row shows", 4, [&] {
        auto* row = rt.FindObjectOfType<kav::BillingPrefab>();
        kv::ui::Button* b = row ? row->Accept.get() : nullptr;
        accept = b ? &b->gameObject() : nullptr;
        return accept != nullptr;
    });
    t.SavePicture("billing-row");
    ClickInWorld(t, *accept);
    t.Step("the seat is in use", 3, [&] { return SeatState(rt, 1) == kav::PCState::InUse; });
    StandUp(t);
    const float beforePay = Hub().Money();
    t.Step("the customer pays", float(kFiveMinutes - (t.gameSeconds() - started)),
           [&] { return Hub().Money() > beforePay; });
    std::printf("  paid Lp%.0f, %.0f s of play after the start\n", double(Hub().Money() - beforePay),
                t.gameSeconds() - started);

    // Leave and come back: the seat, the hotbar and the balances are as they were.
    const float money = Hub().Money();
    const int sp = Hub().SpecialToken(), wp = Hub().WP(), gold = Hub().Gold();
    const int slots = TheHands(t).inventoryScript->MaxUsableSlots();
    OpenPauseMenu(t);
    LeaveToMainMenu(t);
    PlayFromMenu(t, "Main");
    t.Step("the seat is back", 5,
           [&] { return GameManager::HasInstance() && Hub().IsFinishLoading && WorkingSeats(rt) == 1; });
    if (Hub().Money() != money || Hub().SpecialToken() != sp || Hub().WP() != wp || Hub().Gold() != gold)
        throw Playtest::Failed{"the balances come back", "a balance changed across the reload"};
    if (TheHands(t).inventoryScript->MaxUsableSlots() != slots)
        throw Playtest::Failed{"the hotbar comes back", "the usable slots changed across the reload"};
    t.SavePicture("back-in-the-cafe");
}

}  // namespace kv::playtest
