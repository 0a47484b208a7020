// A new player's first seat and first customer: from a new save and the main menu, buy the six
// cheapest parts at the desk, carry them from the depot, put the seat together, accept the
// customer's billing and be paid within five minutes of game time; then leave for the main menu,
// come back, and find the seat, the hotbar and the balances as they were.
#include "Customers.hpp"
#include "Desk.hpp"
#include "DeskClicks.hpp"
#include "Drift.hpp"
#include "Hands.hpp"
#include "Menus.hpp"
#include "Pause.hpp"
#include "Scenario.hpp"
#include "Seats.hpp"
#include "Trouble.hpp"
#include "Walking.hpp"
#include "content/Content.hpp"
#include "content/items/ItemCatalogue.hpp"
#include "content/places/Spots.hpp"
#include "content/screens/Guidebook.hpp"
#include "engine/ui/Text.hpp"
#include "game/cafe/BillingManager.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/DayNightManager.hpp"
#include "game/items/PickablesScript.hpp"
#include "game/npc/CustomerNPCScript.hpp"
#include "game/player/InventoryScript.hpp"
#include "game/player/PlayerScript.hpp"
#include "game/save/SaveLoadDataManager.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kv::playtest {

namespace {

using kav::GameManager;
using kav::content::StarterPart;
using kav::content::StreetSpot;

constexpr float kFiveMinutes = 300;

GameManager& Hub() { return *GameManager::Instance(); }

bool English() { return kav::SaveLoadDataManager::Instance()->GetLanguage() == kav::Language::English; }

// The words on the shop's tab button, as the player reads them.
std::string TabLabel(Playtest& t, const std::string& tab) {
    GameObject* button = FindNamed(t.runtime(), "Tab" + tab);
    const auto* text = button ? button->GetComponentInChildren<ui::Text>() : nullptr;
    if (!text) throw Playtest::Failed{"the shop's tabs", "there is no tab for " + tab};
    return text->text();
}

// One of the seat's parts, from the depot to the seat. Parts come in building order: the table,
// the chair, then what stands on the table.
struct Part {
    const StarterPart* info = nullptr;
    Ref<GameObject> item;
    int slot = -1;  // the hotbar slot that holds it
    bool placed = false;
};

const kav::ShopItemPC* ShopRecord(const StarterPart& part) {
    const auto* entry = kav::content::FindCatalogueItem(part.templatePath.substr(part.templatePath.find('/') + 1));
    return entry && entry->shop ? entry->shop.get() : nullptr;
}

// The delivered item sold as this part; each part is bought once.
GameObject* Delivered(const StarterPart& part) {
    for (Transform* c : Hub().KaveloItemParent->children()) {
        auto* p = c->gameObject().GetComponent<kav::PickablesScript>();
        if (p && p->itemToPlace && "Items/" + p->itemToPlace->assetName == part.templatePath) return &c->gameObject();
    }
    return nullptr;
}

std::vector<Part> BuyParts(Playtest& t, const std::vector<StarterPart>& starters) {
    SitAtDesk(t);
    OpenDeskApp(t, English() ? "Shop" : "Toko", "ShopWindow");
    const char* tabs[]{"Meja", "Bangku", "Casing", "Monitor", "Keyboard", "Mouse"};
    std::vector<Part> parts;
    for (std::size_t i = 0; i < starters.size(); ++i) {
        const StarterPart& s = starters[i];
        BuyFromShop(t, TabLabel(t, tabs[i]),
                    kav::TextFor({s.nameEn, s.nameId}, kav::SaveLoadDataManager::Instance()->GetLanguage()));
        parts.push_back({&s, Delivered(s)});
        if (!parts.back().item) throw Playtest::Failed{"buy the " + s.nameEn, "nothing was delivered"};
    }
    CloseDeskApp(t);
    StandUp(t);
    return parts;
}

// At the depot, fills the free hands: the table first, then the nearest part. Parts are dropped
// where they fall, some on others: the player takes whichever needed part lies on top. Something
// lying over the table while both hands are full is thrown aside.
void Fetch(Playtest& t, std::vector<Part>& parts, int hands) {
    kav::PlayerScript& ps = TheHands(t);
    auto waiting = [&](const Part& p) { return !p.placed && p.slot < 0; };
    auto partOf = [&](const GameObject& go) {
        auto it = std::ranges::find_if(parts, [&](const Part& p) { return p.item.get() == &go; });
        return it == parts.end() ? nullptr : &*it;
    };
    for (int held = 0, tries = 0; held < hands && std::ranges::any_of(parts, waiting) && tries < 8; ++tries) {
        const Vector3 me = ps.PlayerPrefab->transform().position();
        auto away = [&](const Part& p) { return math::HorizontalDistance(p.item->transform().position(), me); };
        Part* want = waiting(parts[0]) ? &parts[0] : nullptr;
        if (!want)
            for (Part& p : parts)
                if (waiting(p) && (!want || away(p) < away(*want))) want = &p;
        WalkTo(t, "walk up to the " + want->info->nameEn, want->item->transform().position(), 30, 1.0f);
        SwitchSlot(t, "choose an empty hand", held);
        GameObject& seen = LookTowards(t, "look for the " + want->info->nameEn, *want->item, [&](const GameObject& go) {
            const Part* p = partOf(go);
            return p && waiting(*p);
        });
        Part& got = *partOf(seen);
        PickUp(t, "pick up the " + got.info->nameEn, seen);
        got.slot = held++;
        if (held == hands && waiting(parts[0])) {
            Throw(t, "throw the " + got.info->nameEn + " off the table");
            got.slot = -1;
            --held;
            t.Play(1);
        }
    }
}

// The chair's place on the floor before the table, in the table's frame: its seat just clear of
// the table's front edge.
constexpr Vector3 kChairSpot{0, 0, -0.58f};

// Where the parts after the chair stand on the table's top, in the table's frame (its sitting
// side is -z): the PC at the right end, the screen at the back with the keyboard before it and
// the mouse to its right. The placer puts the middle of an item's box where the view points.
Vector3 OnTheTop(const Part& table, std::size_t part) {
    constexpr float kTop = 0.75f;
    const Vector3 spots[]{{0.45f, kTop, 0.05f}, {-0.12f, kTop, 0.12f}, {-0.12f, kTop, -0.22f}, {0.2f, kTop, -0.2f}};
    return table.item->transform().TransformPoint(spots[part - 2]);
}

// At the seat's place: the table on the floor ahead, clear of the wall behind it, the chair
// before it, the rest on the table's top.
void PlaceHeld(Playtest& t, std::vector<Part>& parts) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        Part& p = parts[i];
        if (p.slot < 0) continue;
        SwitchSlot(t, "take the " + p.info->nameEn, p.slot);
        if (i == 0) {
            LookAtPoint(t, "look at the floor for the table", StreetSpot("FirstSeat").position);
        } else if (i == 1) {
            LookAtPoint(t, "look at the floor before the table", parts[0].item->transform().TransformPoint(kChairSpot));
        } else {
            LookAtPoint(t, "look at the table's top for the " + p.info->nameEn, OnTheTop(parts[0], i));
        }
        Place(t, "place the " + p.info->nameEn);
        p.slot = -1;
        p.placed = true;
    }
}

// Where the player stands to set the seat up, facing its table, and how it steps away from there:
// turned round first, so as not to walk into the chair and knock a seated customer off it.
Vector3 BeforeTheSeat() { return StreetSpot("FirstSeat").position + Vector3(0, 0, -1.4f); }

void LeaveTheSeat(Playtest& t) {
    TurnTo(t, "turn away from the seat", 180);
    WalkTo(t, "step back from the seat", BeforeTheSeat() + Vector3(0, 0, -1.0f), 5, 0.3f);
}

void BuildSeat(Playtest& t, std::vector<Part>& parts) {
    const std::vector<Vector3> way = DeskRoute();  // from outside the door to the operator's chair
    WalkTo(t, "walk back past the counter", way[kBehindCounter], 10, 0.3f);
    WalkTo(t, "walk round the counter", way[kPastCounter], 10, 0.3f);
    const int hands = TheHands(t).inventoryScript->MaxUsableSlots();
    for (int trip = 0; std::ranges::any_of(parts, [](const Part& p) { return !p.placed; }); ++trip) {
        if (trip == 6) throw Playtest::Failed{"carry the parts", "six trips did not bring them all"};
        if (trip > 0) LeaveTheSeat(t);
        WalkTo(t, "walk to the cafe's door", way[kInsideDoor], 20, 0.3f);
        WalkTo(t, "walk out of the cafe", way[kOutsideDoor], 10, 0.3f);
        Fetch(t, parts, hands);
        WalkTo(t, "carry them to the cafe's door", way[kOutsideDoor], 30, 0.3f);
        WalkTo(t, "carry them in", way[kInsideDoor], 10, 0.3f);
        WalkTo(t, "carry them to the seat", BeforeTheSeat(), 20, 0.2f);
        PlaceHeld(t, parts);
    }
    t.Step("the seat is complete", 5, [&] { return WorkingSeats(t.runtime()) == 1; });
    t.SavePicture("first-seat");
    LeaveTheSeat(t);
}

// What the billing rules say a customer owes for this seat, reckoned from the parts' shop records
// and the PC billing table, as he is and at the hour when he pays.
struct Bill {
    float money = 0;
    int wp = 0;
};
struct Payer {
    bool sultan = false, angry = false, night = false;
};

Bill Owed(const std::vector<Part>& parts, float duration, const Payer& payer) {
    float bonus = 0, wp = 0;
    for (const Part& p : parts) {
        const kav::ShopItemPC* record = ShopRecord(*p.info);
        if (!record) throw Playtest::Failed{"the bill", "no shop record for the " + p.info->nameEn};
        bonus += record->Bonus();
        wp += record->WP();
    }
    const auto& table = kav::BillingManager::Instance()->Billings();
    const auto row = std::ranges::find_if(table, [&](const kav::Billing& b) { return b.BillingDuration == duration; });
    if (row == table.end()) throw Playtest::Failed{"the bill", fmt::format("no billing row for {} s", duration)};
    const GameManager& gm = Hub();
    float price = row->BillingPrice + row->BillingBonusMultiplier * bonus;
    if (payer.sultan) price *= gm.sultanPayMultiplier;
    if (payer.night) price *= gm.NightBillingMultiplier();
    if (payer.angry) price = price * gm.angryCustomerPayReductionPercent / 100;
    return {price, math::RoundToInt(std::min(wp, 20.0f))};
}

// Accepts the customer's billing at the desk and waits for the money. A customer who runs off at
// the end is run after and punched, which makes him pay.
void BillFirstCustomer(Playtest& t, const std::vector<Part>& parts, double started) {
    Runtime& rt = t.runtime();
    kav::CustomerNPCScript& customer = WaitForSeatedCustomer(t, "a customer sits down", kFiveMinutes);
    Ref<kav::CustomerNPCScript> guest = &customer;
    const kav::ComputerSetScript* seat = SeatNumbered(rt, 1);
    if (!seat) throw Playtest::Failed{"a customer sits down", "the seat no longer works"};
    const SeatDrift drift(*seat);
    t.Step("the customer asks for a billing", 60, [&] { return SeatState(rt, 1) == kav::PCState::WaitBilling; });
    SitAtDesk(t);
    OpenDeskApp(t, "Billing", "BillingWindow");
    t.SavePicture("billing-row");
    AcceptBillingRow(t);
    t.Step("the seat is in use", 3, [&] { return SeatState(rt, 1) == kav::PCState::InUse; });
    const float duration = SeatNumbered(rt, 1)->billingDuration;
    // The one who plays is the seat's own customer, whoever came in first.
    guest = SeatNumbered(rt, 1)->customer.get();
    CloseDeskApp(t);
    StandUp(t);
    const std::vector<Vector3> way = DeskRoute();
    WalkTo(t, "walk back past the counter", way[kBehindCounter], 10, 0.3f);
    WalkTo(t, "walk round the counter", way[kPastCounter], 10, 0.3f);

    const float money = Hub().Money();
    const int wp = Hub().WP();
    Payer payer;
    auto paid = [&] {
        if (guest) payer = {guest->isSultan, guest->IsAngry(), false};
        payer.night = Hub().dayNightManager && Hub().dayNightManager->IsNight();
        return Hub().Money() > money;
    };
    const float left = float(kFiveMinutes - (t.gameSeconds() - started));
    t.Step("the customer pays or runs off", left,
           [&] { return paid() || (guest && guest->gameObject().CompareTag("CustomerKabur")); });
    drift.Report("while the customer played");
    if (Hub().Money() == money) {
        std::printf("  the customer runs off\n");
        if (guest->transform().position().z < StreetSpot("CafeDoor").position.z)
            WalkTo(t, "run to the cafe's door", way[kInsideDoor], 10, 0.4f);
        RunAndPunch(t, "run after the customer and punch him", guest->gameObject(), 30, paid);
    }
    const Bill owed = Owed(parts, duration, payer);
    const float gain = Hub().Money() - money;
    std::printf("  paid Lp%.0f and Wp%d for %.0f s of play, %.0f s after the start\n", double(gain), Hub().WP() - wp,
                double(duration), t.gameSeconds() - started);
    if (std::fabs(gain - owed.money) > 0.5f || Hub().WP() - wp != owed.wp)
        throw Playtest::Failed{"the customer pays", fmt::format("paid Lp{:.0f} and Wp{}, owed Lp{:.0f} and Wp{}", gain,
                                                                Hub().WP() - wp, owed.money, owed.wp)};
    if (t.gameSeconds() - started > kFiveMinutes)
        throw Playtest::Failed{"the customer pays", "the first payment came after five minutes of play"};
}

}  // namespace

void PlayFirstCustomer(Playtest& t) {
    Runtime& rt = t.runtime();
    if (!kav::content::RegisterContent(rt)) throw Playtest::Failed{"content", "the content did not load"};
    OpenMainMenu(t);
    CloseSaveNotice(t);
    PlayFromMenu(t, "Main");
    // The first customer's road alone: the cafe's troubles have a play-through of their own.
    CalmTheCafe(Hub());
    const double started = t.gameSeconds();
    const std::vector<StarterPart> starters = kav::content::StarterParts();
    if (starters.size() != 6) throw Playtest::Failed{"the parts", "the catalogue has no six seat parts"};
    std::printf("  a new player with Lp%.0f\n", double(Hub().Money()));

    std::vector<Part> parts = BuyParts(t, starters);
    BuildSeat(t, parts);
    BillFirstCustomer(t, parts, started);

    // Leave and come back: the seat, the hotbar and the balances are as they were.
    const float money = Hub().Money();
    const int sp = Hub().SpecialToken(), wp = Hub().WP(), gold = Hub().Gold();
    const int slots = TheHands(t).inventoryScript->MaxUsableSlots();
    OpenPauseMenu(t);
    LeaveToMainMenu(t);
    PlayFromMenu(t, English() ? "Play" : "Main");
    t.Step("the seat is back", 5,
           [&] { return GameManager::HasInstance() && Hub().IsFinishLoading && WorkingSeats(rt) == 1; });
    if (Hub().Money() != money || Hub().SpecialToken() != sp || Hub().WP() != wp || Hub().Gold() != gold)
        throw Playtest::Failed{"the balances come back", "a balance changed across the reload"};
    if (TheHands(t).inventoryScript->MaxUsableSlots() != slots)
        throw Playtest::Failed{"the hotbar comes back", "the usable slots changed across the reload"};
    t.SavePicture("back-in-the-cafe");
}

}  // namespace kv::playtest
