/*
 * Plays the shopping trips for decorating the cafe as a player would, by walking, looking,
 * pressing keys and clicking, and takes a picture tour of the same places. The buying functions
 * share one pattern: walk by fixed points, aim at the seller, press F, wait for a new child under
 * the cafe's item parent, then pick it up. Waits go through Playtest steps, and a missing object
 * or wrong result throws Playtest::Failed. Each trip starts where the last one left the player, so
 * their order matters to the routes.
 */
#include "Decorate.hpp"

#include "Hands.hpp"
#include "Walking.hpp"
#include "content/places/Daylight.hpp"
#include "content/places/Spots.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/services/AdCommercial.hpp"
#include "engine/services/Ads.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/cafe/PaintUIShop.hpp"
#include "game/player/PlayerScript.hpp"
#include "game/store/RewardedAdConfirmPopup.hpp"

#include <cstdio>
#include <initializer_list>

namespace kv::playtest {

namespace {

using kav::content::StreetSpot;

// Visits the points in order, each leg under the same step name. The printed positions tell which
// leg failed, and the rethrow passes the failure on unchanged.
void Route(Playtest& t, const std::string& step, std::initializer_list<Vector3> points) {
    for (const Vector3& p : points) {
        try {
            WalkTo(t, step, p, 25, 0.5f);
        } catch (const Playtest::Failed&) {
            const Vector3 at = ThePlayer(t).transform().position();
            std::printf("  stuck at (%.2f, %.2f) on the way to (%.2f, %.2f)\n", double(at.x), double(at.z), double(p.x),
                        double(p.z));
            throw;
        }
    }
}

// Throws rather than return null, so callers can use the result at once; the failure carries the
// path that was looked for.
GameObject& Find(Playtest& t, const std::string& path) {
    GameObject* go = t.runtime().Find(path);
    if (!go) throw Playtest::Failed{path, "it is not in the street"};
    return *go;
}

// With empty hands (the hotbar slot it will go into), looks at what sells it and presses F until
// something new lies among the cafe's items.
GameObject& Buy(Playtest& t, const std::string& step, GameObject& seller, int slot) {
    SwitchSlot(t, "empty hands for the " + step, slot);
    Transform& items = *kav::GameManager::Instance()->KaveloItemParent;
    // Counted before the key press, so that an item delivered at once is still noticed. The new
    // item is then taken to be the last child, which holds only while items are appended and
    // nothing else adds one meanwhile.
    const std::size_t before = items.children().size();
    LookAt(t, "look at the " + step, seller);
    t.player().Tap(Key::F);
    t.Step("buy the " + step, 3, [&] { return items.children().size() > before; });
    return items.children().back()->gameObject();
}

// Walks up to what was delivered and picks it up into an empty hand.
void Collect(Playtest& t, const std::string& what, GameObject& item, int slot) {
    t.Play(0.8f);  // it drops onto the ground first
    // The position is read after the wait, so the walk heads for where the item has dropped to and
    // not where it appeared.
    WalkTo(t, "walk up to the " + what, item.transform().position(), 10, 1.1f);
    SwitchSlot(t, "keep the hand empty for the " + what, slot);
    PickUp(t, "pick up the " + what, item);
}

// The paint shop's way in: up onto the pavement by the crossing, in past the meatball cart.
void IntoThePaintShop(Playtest& t, const std::string& step) {
    Route(t, step, {{-2.6f, 0, 4.6f}, {6.8f, 0, 4.8f}, {6.9f, 0, 7.2f}});
}

kav::PaintUIShop& CardOf(Playtest& t, const std::string& unlockID) {
    for (Transform* c : Find(t, "Street/PaintShop/GroupCards").transform().children())
        if (auto* card = c->gameObject().GetComponent<kav::PaintUIShop>()) {
            // Children without a card, and cards whose group has no unlockable, are passed over;
            // the first card with a matching ID is used.
            const auto& unlock = card->_paintShopGroup.ShopItemUnlockable;
            if (unlock && unlock->ItemID() == unlockID) return *card;
        }
    throw Playtest::Failed{"the card of " + unlockID, "the paint shop has none"};
}

// The middle of a control on a world canvas, in the world.
Vector3 WorldCentreOf(const GameObject& control) {
    const auto* box = control.GetComponent<ui::RectTransform>();
    const ui::Canvas* canvas = box ? box->canvas() : nullptr;
    if (!canvas) throw Playtest::Failed{control.name(), "it is on no canvas"};
    Vector2 sum{0, 0};
    for (Vector2 c : box->canvasCorners()) sum += c;
    // The mean of the four corners is the middle in canvas units: (0,0), (0,2), (4,2) and (4,0)
    // give (2,1). The final 1 makes it a point, so the canvas's own position counts as well as its
    // rotation and scale.
    return Vector3(canvas->worldMatrix() * Vector4(sum / 4.0f, 0, 1));
}

// Climbs from what was hit to its parents, so a label or icon inside the button counts as the
// button. A null hit gives false.
bool Under(const GameObject* hit, const GameObject& control) {
    while (hit && hit != &control) hit = hit->parentObject();
    return hit != nullptr;
}

}  // namespace

void BuyPaintGroup(Playtest& t, const std::string& unlockID) {
    IntoThePaintShop(t, "walk into the paint shop to its cards");
    kav::PaintUIShop& card = CardOf(t, unlockID);
    Transform* button = card.transform().Find("Buy");
    if (!button) throw Playtest::Failed{"the card's buy button", "the card has none"};
    auto& events = t.runtime().Service<ui::EventSystem>();
    LookAtPoint(t, "look at the buy button of " + unlockID, WorldCentreOf(button->gameObject()));
    // The click goes to whatever is under the crosshair, so it must wait until that is this button
    // and the cursor is locked.
    t.Step("the crosshair rests on the buy button", 1, [&] {
        return t.runtime().Service<Input>().cursorLocked && Under(events.CrosshairTarget(), button->gameObject());
    });
    t.SavePicture("paint-card-buy");
    kav::GameManager& gm = *kav::GameManager::Instance();
    const float money = gm.Money();
    t.player().Tap(Key::Mouse0);
    t.Step("a click buys the group " + unlockID, 2, [&] { return card._soldPanel->activeInHierarchy(); });
    t.Step("the group's racks show", 1, [&] { return card._paintShopGroup.PaintCanGroup->activeInHierarchy(); });
    // Checked only once the sold panel and racks show. The match is exact, 500 less a price of 120
    // must leave 380, so any other income or expense since money was read fails it too.
    if (gm.Money() != money - card._paintShopGroup.ShopItemUnlockable->Price())
        throw Playtest::Failed{"pay for the group", "the money taken is not its price"};
    t.Play(0.3f);
    t.SavePicture("paint-card-sold");
}

// There is no walk in here: the caller must already have brought the player to the paint shop's
// counter. The cursor goes from locked to free for the prompt and has to be locked again at the
// end.
void GetFreePaintCanByAd(Playtest& t) {
    Runtime& rt = t.runtime();
    Transform& items = *kav::GameManager::Instance()->KaveloItemParent;
    const std::size_t before = items.children().size();
    LookAt(t, "look at the free can on the counter", Find(t, "Street/PaintShop/RandomRack"));
    t.player().Tap(Key::F);
    t.Step("the prompt asks before the ad, the mouse free", 2,
           [&] { return kav::RewardedAdConfirmPopup::IsOpen() && !rt.Service<Input>().cursorLocked; });
    t.Play(0.5f);
    t.SavePicture("paint-ad-prompt");
    t.Click(Find(t, "RewardedAdConfirmPopup/Panel/Watch"));
    AdCommercial* spot = nullptr;
    // The wait also stores the commercial it finds, and the next step reads its length for the
    // time limit, with a second to spare. This relies on Step returning only once its condition
    // holds.
    t.Step("a commercial fills the screen", 2, [&] { return (spot = rt.Service<Ads>().showing()) != nullptr; });
    t.Step("the commercial runs through", spot->seconds + 1, [&] { return spot->watchedThrough(); });
    t.Click(Find(t, "Commercial/Stage/Close"));
    t.Step("a free can is delivered", 2, [&] { return items.children().size() > before; });
    t.Step("the look has the mouse again", 1, [&] { return rt.Service<Input>().cursorLocked; });
}

GameObject& BuyPaintCan(Playtest& t, const std::string& paintID) {
    // In, and round the counter's west end to the shelves of open paints.
    IntoThePaintShop(t, "walk into the paint shop");
    Route(t, "walk round the counter", {{6.9f, 0, 8.9f}, {8.2f, 0, 10.5f}});
    GameObject& can = Buy(t, "rack of " + paintID, Find(t, "Street/PaintShop/ShelvesWest/Open/Rack " + paintID), 0);
    // Goes back round the counter's end before heading for the door, the way in reversed, and only
    // then goes to the can.
    Route(t, "walk out of the paint shop", {{6.9f, 0, 8.9f}, {6.9f, 0, 7.2f}});
    Collect(t, "paint can", can, 0);
    return can;
}

GameObject& BuyDisc(Playtest& t, const std::string& discID) {
    const Vector3 east = StreetSpot("LaneEast").position, seller = StreetSpot("DiscSeller").position;
    Route(t, "walk up the east lane to the disc seller",
          {{east.x, 0, 4.6f}, {east.x, 0, 27.0f}, seller - Vector3{0.4f, 0, 0}});
    // Discs go into slot 1, while paint cans and posters use slot 0. A can and a disc can
    // therefore be carried together, but slot 0 must be empty again between a can and a poster.
    GameObject& disc = Buy(t, discID, Find(t, "Street/DiscSeller/Disc " + discID), 1);
    Collect(t, "disc", disc, 1);
    Route(t, "walk back down the east lane", {{east.x, 0, 27.0f}, {east.x, 0, 4.6f}});
    return disc;
}

GameObject& BuyPoster(Playtest& t, const std::string& pictureID) {
    const Vector3 stall = StreetSpot("HouseholdStall1").position;
    // Behind the power line's pole by the west end of the row.
    Route(t, "walk west to the household stalls",
          {{-6.0f, 0, 4.4f}, {-18.5f, 0, 5.4f}, {-21.5f, 0, 5.4f}, stall - Vector3{0, 0, 0.9f}});
    GameObject& poster =
        Buy(t, "poster " + pictureID, Find(t, "Street/PosterStands/HouseholdStall1 " + pictureID + "/Stand"), 0);
    Collect(t, "poster", poster, 0);
    return poster;
}

void WalkIntoTheCafe(Playtest& t, const std::string& step) {
    const Vector3 door = StreetSpot("CafeDoor").position, at = ThePlayer(t).transform().position();
    // West of -18 the player is still at the household stalls, so he first goes back round the
    // pole by the points BuyPoster came by, in reverse. From elsewhere he makes straight for the
    // door.
    if (at.x < -18) Route(t, step, {{-21.5f, 0, 5.4f}, {-18.5f, 0, 5.4f}});
    // One point before the door and one beyond it, on the same x, so that he goes through it
    // square on.
    Route(t, step, {door - Vector3{0, 0, 1.6f}, door + Vector3{0, 0, 1.8f}});
}

void TourDecorate(Playtest& t) {
    t.runtime().LoadScene("street");
    t.Play(0.2f);  // the cafe sets its clock from the save as it starts; the hour is set after that
    kav::content::SetTimeOfDay(kav::content::kNoon);
    t.Play(0.5f);
    // The group cards over the counter face the way in; the racks stand beyond it.
    Route(t, "walk into the paint shop for the tour", {{-2.6f, 0, 4.6f}, {6.8f, 0, 4.8f}, {6.9f, 0, 7.1f}});
    TurnTo(t, "face the cards", 30);
    t.SavePicture("paint-cards");
    Route(t, "walk round the counter", {{6.9f, 0, 8.9f}, {8.5f, 0, 10.0f}});
    // Back from the open paints, so that the whole shelving fills the picture.
    Vector3 shelves{0, 0, 0};
    const auto& racks = Find(t, "Street/PaintShop/ShelvesWest/Open").transform().children();
    // Adds up to the middle of the racks: four at x = 8, 9, 10 and 11 add 2, 2.25, 2.5 and 2.75,
    // which is 9.5.
    for (const Transform* r : racks) shelves += r->position() / float(racks.size());
    Vector3 back = ThePlayer(t).transform().position() - shelves;
    back.y = 0;
    // Keeps the player's present direction from the shelves and sets the distance to 2.3. With y
    // cleared only the ground distance counts, so he must not stand right below the middle, where
    // there is no direction to scale.
    WalkTo(t, "step back from the open paints", shelves + glm::normalize(back) * 2.3f, 4, 0.3f);
    LookAtPoint(t, "face the open paints", shelves);
    t.SavePicture("paint-racks");
    TurnTo(t, "face the paint groups", 90);
    t.SavePicture("paint-groups");
    // From the pavement west of the east lane the neighbours' front and side walls are all in view.
    const Vector3 east = StreetSpot("LaneEast").position, seller = StreetSpot("DiscSeller").position;
    Route(t, "walk out of the paint shop", {{6.9f, 0, 8.9f}, {6.9f, 0, 7.2f}, {east.x - 2, 0, 4.3f}});
    Vector3 walls{0, 0, 0};
    // The divisor is the number of walls listed; change them together, or the aim moves off their
    // middle.
    for (const char* id : {"QuestWall1", "QuestWall2", "QuestWall3", "QuestWall4"})
        walls += StreetSpot(id).position / 4.0f;
    LookAtPoint(t, "face the neighbours' walls", walls);
    t.SavePicture("quest-walls");
    Route(t, "walk to the disc seller", {{east.x, 0, 4.6f}, {east.x, 0, 27.0f}, seller - Vector3{0.6f, 0, 0}});
    TurnTo(t, "face the discs", 90);
    t.SavePicture("disc-seller");
    Route(t, "walk back down the east lane", {{east.x, 0, 27.0f}, {east.x, 0, 4.6f}});
    WalkIntoTheCafe(t, "walk into the cafe to the jukebox");
    Route(t, "walk up to the jukebox", {{-1.2f, 0, 11.0f}});
    TurnTo(t, "face the jukebox", -90);
    t.SavePicture("jukebox");
    Route(t, "walk out of the cafe", {{-2.6f, 0, 8.0f}, {-2.6f, 0, 4.9f}});
    const Vector3 stall = StreetSpot("HouseholdStall1").position;
    // Stops further back and to the west than BuyPoster does, since this visit only takes a
    // picture and buys nothing.
    Route(t, "walk to the poster stalls",
          {{-6.0f, 0, 4.4f}, {-18.5f, 0, 5.4f}, {-21.5f, 0, 5.4f}, stall - Vector3{1.5f, 0, 1.8f}});
    TurnTo(t, "face the poster stalls", 0);
    t.SavePicture("poster-stalls");
}

}  // namespace kv::playtest
