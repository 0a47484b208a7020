/*
 * Plays the operator's desk with the walking, pointing and clicking a player has, and checks each
 * result in the game's state. A button is looked up by the words it shows, its middle is projected
 * to a screen pixel, and a raycast at that pixel must reach the button before it is clicked.
 * Opening an app, buying goods and accepting a billing all build on that chain. The app functions
 * expect the view to be at the monitor already, and the shop and billing ones expect their window
 * to be open; AcceptTheNextBilling shows the whole order.
 */
#include "Desk.hpp"

#include "DeskClicks.hpp"
#include "Walking.hpp"
#include "content/places/Spots.hpp"

#include "engine/render/Camera.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Text.hpp"
#include "game/cafe/BillingManager.hpp"
#include "game/cafe/GameManager.hpp"

#include <fmt/format.h>
#include <cmath>

namespace kv::playtest {

namespace {

// The whole text must equal the label, letter case included; a label that is only part of a longer
// text does not match.
bool Reads(const GameObject& go, std::string_view label) {
    std::vector<ui::Text*> texts;
    go.GetComponentsInChildren(texts, false);
    for (const ui::Text* text : texts)
        if (text->text() == label) return true;
    return false;
}

// Where the middle of a UI object shows on screen, through its canvas; false when it is behind
// the camera or off screen.
bool SeenAt(Runtime& rt, const GameObject& go, Vector2& pixel) {
    auto* box = go.GetComponent<ui::RectTransform>();
    ui::Canvas* canvas = box ? box->canvas() : nullptr;
    if (!canvas || !go.activeInHierarchy()) return false;
    auto corners = box->canvasCorners();
    // Corners 0 and 2 are opposite each other, so their mean is the middle wherever the pivot
    // sits. Corners (100, 40) and (300, 120) give (200, 80), which an overlay canvas with scale
    // factor 1.5 shows at pixel (300, 120).
    const Vector2 middle = (corners[0] + corners[2]) * 0.5f;
    if (canvas->renderMode == ui::CanvasRenderMode::ScreenOverlay) {
        pixel = middle * canvas->scaleFactor();
    } else {
        // A canvas with its own camera is projected through that one; the main camera only stands
        // in when none is set.
        Camera* cam = canvas->worldCamera ? canvas->worldCamera.get() : Camera::main();
        if (!cam) return false;
        const Vector3 world(canvas->worldMatrix() * Vector4(middle.x, middle.y, 0, 1));
        const Vector3 screen = cam->WorldToScreenPoint(world);
        // A point behind the camera still yields an x and y that could fall inside the screen, so
        // depth has to be ruled out first.
        if (screen.z <= 0) return false;
        pixel = {screen.x, screen.y};
    }
    const Screen& s = rt.Statics<Screen>();
    // The far edges are excluded: on a screen 1920 wide, x = 1919.5 counts as seen and x = 1920
    // does not.
    return pixel.x >= 0 && pixel.y >= 0 && pixel.x < float(s.width) && pixel.y < float(s.height);
}

// Casts at the object's middle and climbs from whatever was hit towards the root. A hit on a
// button's caption therefore counts as the button, while a hit on a window over it climbs past
// without meeting it. Only the middle is tested, so a covered edge goes unnoticed.
bool Uncovered(Runtime& rt, const GameObject& go) {
    Vector2 at;
    if (!SeenAt(rt, go, at)) return false;
    const GameObject* hit = rt.Service<ui::EventSystem>().Raycast(at);
    while (hit && hit != &go) hit = hit->parentObject();
    return hit != nullptr;
}

// Null stands both for a window that does not exist and for one that is closed, so callers can use
// it as the test for "open".
GameObject* Window(Runtime& rt, std::string_view name) {
    GameObject* screen = rt.Find("Street/OperatorDesk/Monitor/Screen/DeskScreen/Windows");
    kv::Transform* w = screen ? screen->transform().Find(name) : nullptr;
    return w && w->gameObject().activeInHierarchy() ? &w->gameObject() : nullptr;
}

// Waits for a button with these words under `under` to show uncovered, then clicks it.
void ClickWords(Playtest& t, std::string_view label, const GameObject* under = nullptr) {
    GameObject* button = nullptr;
    // The search runs anew on each poll, so a button that appears late or is still covered gets
    // its chance within the 4 seconds. The click below relies on the step having found one.
    t.Step("the button '" + std::string(label) + "' shows", 4, [&] {
        button = FindScreenButton(t.runtime(), label, under);
        return button && Uncovered(t.runtime(), *button);
    });
    ClickSeen(t, *button);
    t.Play(0.15f);
}

}  // namespace

// Returns the first interactable match and does not ask whether it is covered or on screen;
// ClickWords and ClickSeen add that. Pass `under` when the same words may stand on several
// buttons, since without it every root object is searched.
GameObject* FindScreenButton(Runtime& rt, std::string_view label, const GameObject* under) {
    std::vector<ui::Button*> buttons;
    if (under) {
        under->GetComponentsInChildren(buttons, false);
    } else {
        for (GameObject* root : rt.AllRootObjects()) root->GetComponentsInChildren(buttons, false);
    }
    for (ui::Button* b : buttons)
        if (b->IsInteractable() && Reads(b->gameObject(), label)) return &b->gameObject();
    return nullptr;
}

void ClickSeen(Playtest& t, const GameObject& go) {
    Vector2 at;
    // Off screen and covered are told apart so that the failure says which of the two it was.
    if (!SeenAt(t.runtime(), go, at)) throw Playtest::Failed{"click " + go.name(), "it is not on screen"};
    if (!Uncovered(t.runtime(), go)) throw Playtest::Failed{"click " + go.name(), "something lies on top of it"};
    t.player().ClickAt(at);
}

void WalkToDesk(Playtest& t) {
    const std::vector<Vector3> route = DeskRoute();
    const Vector3 door = kav::content::StreetSpot("CafeDoor").position;
    const Vector3 at = ThePlayer(t).transform().position();
    // Just got up from the chair, behind the counter: he steps back up to it.
    if (math::HorizontalDistance(at, route[kAtChair]) < 1.2f) {
        WalkTo(t, "step up to the operator's chair", route[kAtChair], 6, 0.25f);
        return;
    }
    // `at` stays the place he started from, so a start in the street passes both door tests and
    // takes both stops. A start indoors takes the inside stop only when less than 1.9 beyond the
    // door line (2.4 - 0.5) and under 1.5 to its side. With the door at x 0, z 0, a start at (0.5,
    // 1) goes by that stop and one at (2, 1) heads straight along the front.
    if (at.z < door.z) WalkTo(t, "walk up to the cafe's door", route[kOutsideDoor], 12, 0.3f);
    // Just inside, the crowd on its way out would shove him back through the door as he turns
    // along the front: he steps in clear of it first.
    if (at.z < door.z || (at.z < route[kInsideDoor].z - 0.5f && std::abs(at.x - door.x) < 1.5f))
        WalkTo(t, "walk through the cafe's door", route[kInsideDoor], 6, 0.3f);
    WalkTo(t, "walk along the front room", route[kAlongFront], 10, 0.3f);
    WalkTo(t, "walk past the counter", route[kPastCounter], 10, 0.3f);
    WalkTo(t, "walk behind the counter", route[kBehindCounter], 6, 0.3f);
    WalkTo(t, "step up to the operator's chair", route[kAtChair], 6, 0.25f);
}

// `label` is the caption the player reads, `window` the object name under Windows; the two differ,
// as in "Billing" and "BillingWindow".
void OpenDeskApp(Playtest& t, std::string_view label, std::string_view window) {
    GameObject* icons = t.runtime().Find("Street/OperatorDesk/Monitor/Screen/DeskScreen/Icons");
    if (!icons) throw Playtest::Failed{"open " + std::string(label), "the monitor shows no desktop"};
    ClickWords(t, label, icons);
    t.Step("the " + std::string(label) + " window opens", 2, [&] { return Window(t.runtime(), window) != nullptr; });
}

void CloseDeskApp(Playtest& t) {
    GameObject* windows = t.runtime().Find("Street/OperatorDesk/Monitor/Screen/DeskScreen/Windows");
    GameObject* open = nullptr;
    // With several windows open the last active child is the one closed; with none open the call
    // does nothing.
    for (kv::Transform* w : windows->transform().children())
        if (w->gameObject().activeSelf()) open = &w->gameObject();
    if (!open) return;
    kv::Transform* close = open->transform().Find("Close");
    ClickSeen(t, close->gameObject());
    t.Step("the window closes", 2, [&] { return !open->activeSelf(); });
}

void BuyFromShop(Playtest& t, std::string_view tab, std::string_view item) {
    GameObject* shop = Window(t.runtime(), "ShopWindow");
    if (!shop) throw Playtest::Failed{"buy " + std::string(item), "the shop is not open"};
    ClickWords(t, tab, shop);
    GameObject* card = nullptr;
    // The card is the object whose name starts with "Slot" and which holds a text equal to `item`;
    // the buy button is then looked up inside that card only, as its caption is not unique to one
    // item.
    t.Step("the tab shows '" + std::string(item) + "'", 2, [&] {
        std::vector<ui::RectTransform*> boxes;
        shop->GetComponentsInChildren(boxes, false);
        for (ui::RectTransform* b : boxes)
            if (b->gameObject().name().starts_with("Slot") && Reads(b->gameObject(), item)) card = &b->gameObject();
        return card != nullptr;
    });
    kav::GameManager* gm = kav::GameManager::Instance();
    // Both readings must precede the click, as the purchase is judged by the change from them.
    // With 3 goods under the delivery parent before, the step passes at exactly 4 together with
    // less money than before.
    const float before = gm->Money();
    const int delivered = gm->KaveloItemParent->childCount();
    ClickWords(t, "BELI", card);
    t.Step("'" + std::string(item) + "' is paid for and delivered", 2,
           [&] { return gm->Money() < before && gm->KaveloItemParent->childCount() == delivered + 1; });
    std::printf("  bought %s for Lp%.0f\n", std::string(item).c_str(), double(before - gm->Money()));
}

void AcceptBillingRow(Playtest& t) {
    kav::BillingManager* billing = kav::BillingManager::Instance();
    GameObject* rows = billing && billing->BillingSpawnParent ? &billing->BillingSpawnParent->gameObject() : nullptr;
    if (!rows) throw Playtest::Failed{"accept a billing row", "the billing app has no rows"};
    GameObject* accept = nullptr;
    // The wait is long because the request comes from a customer, not from anything done here.
    t.Step("a customer asks for billing", 60, [&] {
        std::vector<ui::Button*> buttons;
        rows->GetComponentsInChildren(buttons, false);
        for (ui::Button* b : buttons)
            if (b->gameObject().name() == "Accept" && b->IsInteractable()) accept = &b->gameObject();
        return accept && Uncovered(t.runtime(), *accept);
    });
    ClickSeen(t, *accept);
    // The Accept button going inactive is taken as the sign that the request went through.
    t.Step("the seat's time runs", 2, [&] { return !accept->activeInHierarchy(); });
}

void AcceptTheNextBilling(Playtest& t) {
    SitAtDesk(t);
    OpenDeskApp(t, "Billing", "BillingWindow");
    AcceptBillingRow(t);
    CloseDeskApp(t);
    StandUp(t);
}

}  // namespace kv::playtest
