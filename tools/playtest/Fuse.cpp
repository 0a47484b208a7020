/*
 * Plays a power cut from start to finish: it puts the lights out by the developer's panel or by
 * raising the game's own chance, walks to the fuse box, drags each wire to its terminal and waits
 * for the power to return. Pointer helpers hide whether a mouse or a finger does the dragging, so
 * the same scenario serves both. FixTheFuseBox needs the power to be off already and the box
 * closed. A separate visit goes through the building demo, placing and removing one item, and the
 * tour repeats the repair at two times of day for pictures.
 */
#include "Fuse.hpp"

#include "DeskRoute.hpp"
#include "Hands.hpp"
#include "Menus.hpp"
#include "Walking.hpp"
#include "content/places/Daylight.hpp"
#include "content/places/Spots.hpp"
#include "engine/core/Screen.hpp"
#include "engine/platform/Application.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/building/BuilderUI.hpp"
#include "game/building/ObjectPlacer.hpp"
#include "game/building/ObjectRemover.hpp"
#include "game/building/ObjectSelector.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/cafe/OnTriggerEnterElectricBox.hpp"
#include "game/cafe/Wire.hpp"
#include "game/items/PickablesScript.hpp"
#include "game/player/PlayerScript.hpp"
#include "game/save/SaveLoadDataManager.hpp"

#include <array>
#include <string>
#include <vector>

namespace kv::playtest {

namespace {

using kav::content::StreetSpot;

// Each name is looked up on both the left and the right panel, so it must match a child of each.
// The order matters too: the first wire is tried on the second one's terminal, and the last is the
// one held for a picture.
constexpr std::array<const char*, 4> kWires{"Red", "Blue", "Yellow", "Green"};

// Waits for the manager instead of reading it once, so this also works just after a scene load.
// The reference is good only while that cafe is loaded.
kav::GameManager& Hub(Playtest& t, const std::string& step) {
    kav::GameManager* gm = nullptr;
    t.Step(step, 2, [&] { return (gm = kav::GameManager::Instance()) != nullptr; });
    return *gm;
}

kav::OnTriggerEnterElectricBox& TheBox(Playtest& t) {
    kav::OnTriggerEnterElectricBox* box = nullptr;
    t.Step("the cafe has its fuse box", 2,
           [&] { return (box = t.runtime().FindObjectOfType<kav::OnTriggerEnterElectricBox>()) != nullptr; });
    return *box;
}

bool PanelShows(const kav::OnTriggerEnterElectricBox& box) {
    return box.WirePanel && box.WirePanel->activeInHierarchy();
}

// The name belongs to the holder on the left panel; the wire component is found at or below it.
kav::Wire& WireOf(kav::OnTriggerEnterElectricBox& box, const char* name) {
    kv::Transform* holder = box.WireLeftPanel ? box.WireLeftPanel->Find(name) : nullptr;
    kav::Wire* wire = holder ? holder->gameObject().GetComponentInChildren<kav::Wire>() : nullptr;
    if (!wire) throw Playtest::Failed{"find the " + std::string(name) + " wire", "the panel has no such wire"};
    return *wire;
}

Vector3 TerminalOf(kav::OnTriggerEnterElectricBox& box, const char* name) {
    kv::Transform* post = box.WireRightPanel ? box.WireRightPanel->Find(name) : nullptr;
    kv::Transform* terminal = post ? post->Find("Terminal") : nullptr;
    if (!terminal) throw Playtest::Failed{"find the " + std::string(name) + " terminal", "the panel has none"};
    return terminal->position();
}

// Uses the camera the wire itself refers to, so the pixel agrees with the view the panel is shown
// in.
Vector2 Seen(const kav::Wire& wire, Vector3 world) {
    const Vector3 s = wire.otherCamLmao->WorldToScreenPoint(world);
    return {s.x, s.y};
}

bool ByTouch(Playtest& t) { return t.runtime().Service<Input>().touchMode(); }

// The mouse's left button, or on a touch screen a finger, goes down, moves and lifts.
void PointerDown(Playtest& t, Vector2 at) {
    if (ByTouch(t)) {
        t.player().TouchDown(at);
        return;
    }
    // The mouse is brought to the spot and given two frames there before the button goes down. A
    // finger has no position until it touches, so the touch branch goes straight down.
    t.player().PointAt(at);
    t.Play(2 * kFrameSeconds);
    t.player().Press(Key::Mouse0);
}

void PointerMove(Playtest& t, Vector2 delta) {
    if (ByTouch(t))
        t.player().TouchMove(delta);
    else
        t.player().MoveMouse(delta);
}

void PointerUp(Playtest& t) {
    if (ByTouch(t))
        t.player().TouchUp();
    else
        t.player().Release(Key::Mouse0);
}

// Presses on the wire's end, moves the pointer to `to` over a third of a second and, unless it is
// to stay held, lets go.
void DragWire(Playtest& t, kav::Wire& wire, Vector3 to, bool hold = false) {
    // Both ends are projected before the press, because the wire's own position changes once it is
    // dragged. A target 400 pixels to the right then gives 20 moves of 20 pixels, one per frame.
    const Vector2 from = Seen(wire, wire.transform().position()), target = Seen(wire, to);
    PointerDown(t, from);
    t.Play(2 * kFrameSeconds);
    constexpr int kMoves = 20;
    for (int i = 0; i < kMoves; ++i) {
        PointerMove(t, (target - from) / float(kMoves));
        t.Play(kFrameSeconds);
    }
    t.Play(2 * kFrameSeconds);
    // With `hold` the pointer is still down on return, and the caller has to call PointerUp before
    // any other press.
    if (hold) return;
    PointerUp(t);
    t.Play(2 * kFrameSeconds);
}

// From wherever the player is, to the spot before the box, facing it: by way of the inside of the
// cafe's door, as the door's open leaf stands between the room and the box.
void WalkToTheBox(Playtest& t) {
    const std::vector<Vector3> route = DeskRoute();
    // The street lies on the lower z side of the door, so only a start out there needs the outside
    // stop.
    if (ThePlayer(t).transform().position().z < StreetSpot("CafeDoor").position.z)
        WalkTo(t, "walk up to the cafe's door", route[kOutsideDoor], 12, 0.3f);
    WalkTo(t, "walk to the inside of the cafe's door", route[kInsideDoor], 12, 0.3f);
    const kav::content::Spot& box = StreetSpot("FuseBox");
    // Goes alongside the box first and steps level with it afterwards. For a box at x 2, z 5 the
    // stops are (3.1, 4.4) and (3, 5).
    WalkTo(t, "walk along the wall to the fuse box", {box.position.x + 1.1f, 0, box.position.z - 0.6f}, 10, 0.3f);
    WalkTo(t, "step up to the fuse box", {box.position.x + 1.0f, 0, box.position.z}, 4, 0.25f);
    TurnTo(t, "face the fuse box", box.yaw);
}

// F, or on a touch screen the HUD's interact button to open and its leave button to close.
void OpenTheBox(Playtest& t, kav::OnTriggerEnterElectricBox& box, bool open, const std::string& step) {
    if (ByTouch(t)) {
        const kav::PlayerScript& ps = *kav::GameManager::Instance()->PlayerScript;
        // The two buttons live in different HUD groups: opening uses Interact in the main
        // controls, closing uses Leave in the second group. A missing group and a missing button
        // end in the same failure.
        Transform* group = open ? (ps.mainControl ? ps.mainControl->transform().Find("MainInteract") : nullptr)
                                : (ps.controlLagiInteract ? &ps.controlLagiInteract->transform() : nullptr);
        Transform* button = group ? group->Find(open ? "Interact" : "Leave") : nullptr;
        if (!button) throw Playtest::Failed{step, "the HUD has no button for it"};
        TapSeen(t, button->gameObject());
    } else {
        t.player().Tap(Key::F);
    }
    // The box's flag and the visible panel must both agree with the wanted state, so a flag that
    // flips without its panel does not pass.
    t.Step(step, 2, [&] { return box._isElectricBoxOpen == open && PanelShows(box) == open; });
    t.Play(0.2f);
}

}  // namespace

// The panel answers F1 here under developer mode, which TourFuseBox switches on before calling
// this. The same key puts it away again, so the panel must be closed on entry.
void CutThePowerByCheat(Playtest& t) {
    kav::GameManager& gm = Hub(t, "the cafe is running");
    GameObject* panel = nullptr;
    t.player().Tap(Key::F1);
    t.Step("F1 opens the developer's panel", 2, [&] {
        panel = t.runtime().Find("Street/CheatPanel");
        return panel && panel->activeInHierarchy();
    });
    // The button is found by its caption, so the words have to follow the language the game is set
    // to.
    ClickButton(t, kav::SaveLoadDataManager::Instance()->GetLanguage() == kav::Language::English ? "Cut the power"
                                                                                                 : "Matikan listrik");
    t.Step("the power goes off", 2, [&] { return gm.IsMatiLampu(); });
    t.player().Tap(Key::F1);
    t.Step("F1 puts the panel away", 2, [&] { return !panel->activeInHierarchy(); });
}

void FixTheFuseBox(Playtest& t) {
    kav::GameManager& gm = Hub(t, "the cafe is running");
    // With the power on, the final wait for its return would pass without proving anything, so
    // that case fails at once.
    if (!gm.IsMatiLampu()) throw Playtest::Failed{"fix the fuse box", "the power is on: nothing to mend"};
    kav::OnTriggerEnterElectricBox& box = TheBox(t);
    WalkToTheBox(t);
    const std::string how = ByTouch(t) ? "a tap" : "F";
    OpenTheBox(t, box, true, how + " opens the fuse box");
    t.SavePicture("fuse-box-open");

    // A wire let go on a stranger's terminal springs back.
    kav::Wire& first = WireOf(box, kWires[0]);
    // Read before the drag, as it is the place the wire must return to.
    const Vector3 rest = first.transform().position();
    // Red goes to the Blue terminal and stays held there, so the picture catches it before
    // PointerUp lets it spring back.
    DragWire(t, first, TerminalOf(box, kWires[1]), true);
    t.SavePicture("fuse-box-wrong-terminal");
    PointerUp(t);
    t.Step("a wire dropped on the wrong terminal springs back", 1,
           [&] { return !first.IsDone() && math::HorizontalDistance(first.transform().position(), rest) < 1e-3f; });
    for (const char* name : kWires) {
        kav::Wire& wire = WireOf(box, name);
        // This compares pointers, not letters. It holds because `name` is copied from the array
        // itself; a name from elsewhere would need a text comparison.
        const bool last = name == kWires.back();
        // The last wire is still held while the next step checks it, so joining has to happen
        // during the drag, before any release. The picture then shows all wires joined with the
        // pointer down.
        DragWire(t, wire, TerminalOf(box, name), last);
        t.Step("the " + std::string(name) + " wire joins its terminal", 1, [&] { return wire.IsDone(); });
        if (last) {
            t.SavePicture("fuse-box-last-wire");
            PointerUp(t);
        }
    }
    // Waited for only after the last wire has been released, and before the box is closed.
    t.Step("the power comes back", 1, [&] { return !gm.IsMatiLampu(); });
    t.Play(0.3f);
    t.SavePicture("fuse-box-mended");
    OpenTheBox(t, box, false, how + " closes the fuse box");
}

void WaitForAPowerCut(Playtest& t) {
    kav::GameManager& gm = Hub(t, "the cafe is running");
    // Forces the cut through the game's own settings instead of the cheat. Afterwards the chance
    // is left at 0, so no further cut interrupts the scenario, and the duration setting stays at
    // 3.
    gm.PercentageChanceMatiLampu = 100;
    gm.TriggerChanceMatiLampuDur = 3;
    t.Step("the power goes off by itself", 20, [&] { return gm.IsMatiLampu(); });
    gm.PercentageChanceMatiLampu = 0;
}

// Goes from the cafe to the demo scene and back, so anything the caller held from the cafe's scene
// must be fetched again afterwards.
void VisitTheBuildingDemo(Playtest& t) {
    Runtime& rt = t.runtime();
    Hub(t, "the cafe is running");
    t.player().Tap(Key::F1);
    t.Step("F1 opens the developer's panel", 2, [&] {
        GameObject* panel = rt.Find("Street/CheatPanel");
        return panel && panel->activeInHierarchy();
    });
    const bool english = kav::SaveLoadDataManager::Instance()->GetLanguage() == kav::Language::English;
    ClickButton(t, english ? "Building demo" : "Demo bangunan");
    kav::ObjectSelector* selector = nullptr;
    // The demo counts as loaded when its selector has a menu and the cafe's manager is gone; the
    // second condition keeps a half-finished change of scene from passing.
    t.Step("the building demo loads", 20, [&] {
        selector = rt.FindObjectOfType<kav::ObjectSelector>();
        return selector && selector->menu() && !kav::GameManager::Instance();
    });
    t.Play(1);
    t.SavePicture("build-demo");
    auto* placer = selector->objPlacer.get();
    t.player().Tap(Key::E);
    t.Step("E opens the build menu and shows a ghost", 2, [&] { return selector->isOpen && placer->ghost(); });
    t.Play(0.3f);
    t.SavePicture("build-demo-menu");
    kav::BuilderUI* menu = selector->menu()->GetComponentInChildren<kav::BuilderUI>();
    std::vector<kav::BuilderObjectUI*> buttons;
    menu->ButtonsParent->gameObject().GetComponentsInChildren(buttons, false);
    // The third item, index 2, is the one picked below, so at least three must be listed.
    if (buttons.size() < 3) throw Playtest::Failed{"the build menu", "it lists fewer than three items"};
    t.Click(buttons[2]->gameObject());
    t.Step("a click on an item picks it", 1, [&] { return menu->selectedObject.get() == buttons[2]; });
    // The ghost follows the pointer: down onto the ground ahead, clear of the menu.
    const Screen& screen = rt.Statics<Screen>();
    // Given as shares of the screen so that it holds at any resolution: 1920 by 1080 gives (1152,
    // 172.8). The same pixel serves to aim, to place and to remove.
    const Vector2 ground{float(screen.width) * 0.6f, float(screen.height) * 0.16f};
    t.player().PointAt(ground);
    // All three must hold before the click: a surface under the ghost, nothing in its way, and the
    // pointer clear of the menu.
    t.Step("the ghost stands on the ground where it may go", 3,
           [&] { return placer->isOnSurface && !placer->isGhostColliding && placer->mouseIsNotOnUI; });
    t.SavePicture("build-demo-ghost");
    std::size_t before = 0;
    // Counts the pickable items under every root. If 12 were there before, placing must give 13
    // and removing must bring it back to 12.
    auto placed = [&] {
        std::vector<kav::PickablesScript*> items;
        for (GameObject* root : rt.AllRootObjects()) root->GetComponentsInChildren(items, false);
        return items.size();
    };
    before = placed();
    t.player().ClickAt(ground);
    t.Step("a click places the item", 2, [&] { return placed() == before + 1; });
    t.Play(0.5f);
    t.SavePicture("build-demo-placed");
    auto* remover = rt.FindObjectOfType<kav::ObjectRemover>();
    t.player().Tap(Key::R);
    t.Step("R switches the remover on and puts the ghost away", 1,
           [&] { return remover->isEnabled && !placer->CanPlace(); });
    // The pointer has not moved since the item was placed, so the remover finds it with no new
    // aiming.
    t.Step("the remover outlines the item under the pointer", 2,
           [&] { return remover->selected_object.get() != nullptr; });
    t.SavePicture("build-demo-remover");
    t.player().ClickAt(ground);
    t.Step("a click removes it", 2, [&] { return placed() == before; });
    t.player().Tap(Key::Escape);
    WaitForTheCafeToLoad(t);
}

void TourFuseBox(Playtest& t) {
    Runtime& rt = t.runtime();
    auto& app = rt.Service<Application>();
    // Kept so that the end of the tour can put the mode back as it was.
    const bool wasDev = app.developerMode();
    app.SetDeveloperMode(true);
    rt.LoadScene("street");
    WaitForTheCafeToLoad(t);
    // The evening round comes first and is tagged "night"; the tag keeps the two rounds' room and
    // box pictures apart. Each round mends the power it cut, so the next one starts with the
    // lights on.
    for (float hour : {kav::content::kLateEvening, kav::content::kNoon}) {
        kav::content::SetTimeOfDay(hour);
        const std::string tag = hour == kav::content::kNoon ? "day" : "night";
        CutThePowerByCheat(t);
        WalkToTheBox(t);
        TurnTo(t, "look over the dark room (" + tag + ")", 60);
        t.SavePicture("power-cut-room-" + tag);
        // Turns back from the room to the box, so the picture is taken before the panel opens over
        // the view.
        TurnTo(t, "look at the fuse box in the dark (" + tag + ")", StreetSpot("FuseBox").yaw);
        t.SavePicture("power-cut-fuse-box-" + tag);
        FixTheFuseBox(t);
        TurnTo(t, "look over the lit room (" + tag + ")", 60);
        t.SavePicture("power-back-room-" + tag);
    }
    t.player().Tap(Key::F1);
    t.Step("F1 opens the developer's panel", 2, [&] {
        GameObject* panel = rt.Find("Street/CheatPanel");
        return panel && panel->activeInHierarchy();
    });
    t.Play(0.3f);
    t.SavePicture("cheat-panel");
    t.player().Tap(Key::F1);
    t.Play(0.2f);
    app.SetDeveloperMode(wasDev);
}

}  // namespace kv::playtest
