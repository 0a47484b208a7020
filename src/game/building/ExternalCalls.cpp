/*
 * Draws a column of immediate-mode buttons and passes each press straight to the placer or the
 * selector. The on and off flags behind the labels are this component's own; they are not read
 * back from the two objects, so a change made elsewhere does not show in the labels. Start only
 * hooks up log messages, while Update does all the drawing and switching.
 */
#include "game/building/ExternalCalls.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Screen.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/Gui.hpp"
#include "game/building/ObjectPlacer.hpp"
#include "game/building/ObjectSelector.hpp"

#include <string>

namespace kav {

void ExternalCalls::Start() {
    // An object assigned after Start gets no logging, though its buttons work, since Update
    // fetches both refs anew.
    if (ObjectPlacer* p = op.get()) {
        p->OnGhostObjectCreation.Add(this, [] { kv::Log::Info("Created ghost"); });
        p->OnGhostObjectDestroy.Add(this, [] { kv::Log::Info("Deleted ghost"); });
        p->OnGhostObjectPlace.Add(this, [] { kv::Log::Info("Placed Item"); });
    }
    if (ObjectSelector* s = os.get()) {
        s->OnItemSelect.Add(this, [](int i) { kv::Log::Info("Selected: {}", i); });
        s->OnMenuToggle.Add(this, [](bool on) { kv::Log::Info("Selection menu is active: {}", on); });
        s->OnMenuCollapse.Add(this, [](bool on) { kv::Log::Info("Selection menu is collapsed: {}", on); });
    }
}

// Immediate buttons, drawn anew each frame: row 0 at the top of the screen.
void ExternalCalls::Update() {
    // Read before the early return, or a hidden overlay could not be brought back.
    if (runtime().Service<kv::Input>().GetKeyDown(kv::Key::H)) hide = !hide;
    if (hide) return;
    const kv::Screen& screen = runtime().Statics<kv::Screen>();
    // Heights count up from the bottom. On a 1920 by 1080 screen with the default sizes x is 1720,
    // row 0 covers 1030 to 1080 and row 5 starts at 780.
    const float x = float(screen.width) - btnHor, top = float(screen.height);
    auto row = [&](int i) { return kv::Rect{x, top - btnVert * float(i + 1), btnHor, btnVert}; };
    ObjectPlacer* placer = op.get();
    ObjectSelector* selector = os.get();
    // The button call comes first in the condition because it also draws; with the null test in
    // front, a missing placer would make the button vanish.
    if (kv::ui::Gui::Button(row(0), "Toggle Obj Placer") && placer) placer->Toggle();
    if (kv::ui::Gui::Button(row(1), "Toggle Obj Selector") && selector) selector->Toggle();
    if (kv::ui::Gui::Button(row(2), std::string(opStatus ? "Disable" : "Enable") + " Obj Placer")) {
        opStatus = !opStatus;
        if (placer) placer->Enable(opStatus);
    }
    if (kv::ui::Gui::Button(row(3), std::string(osStatus ? "Disable" : "Enable") + " Obj Selector")) {
        osStatus = !osStatus;
        // The placer's label follows the selector's state, although only the selector is called
        // here. Row 2 is already drawn by now, so its text changes on the next frame.
        opStatus = osStatus;
        if (selector) selector->Enable(osStatus);
    }
    // The label names the mode a press leads to: with placeForward false it offers FPS mode, and
    // the press selects screenCenter.
    if (kv::ui::Gui::Button(row(4), std::string("To ") + (placeForward ? "TPS mode" : "FPS mode"))) {
        placeForward = !placeForward;
        if (placer)
            placer->SetPlaceMode(placeForward ? ObjectPlacer::PlaceMode::screenCenter
                                              : ObjectPlacer::PlaceMode::mousePos);
    }
    // The label reads the mode the placer is in; a press switches to the other.
    if (kv::ui::Gui::Button(row(5), std::string("To ") + (snapRotation ? "Snap Rot" : "Face me Rot"))) {
        snapRotation = !snapRotation;
        if (placer)
            placer->SetRotaionMode(snapRotation ? ObjectPlacer::RotationMode::snap
                                                : ObjectPlacer::RotationMode::facePlacer);
    }
    // The legend is fixed text and does not follow changed key settings. It fills the bottom 150
    // units by default, so it stays clear of the six rows on screens at least 450 high.
    kv::ui::Gui::Label({x, 0, btnHor, 3 * btnVert},
                       "Open Build Menu: E\nCollapse Menu: Q\nPlace: Mouse 0\nRotare: Mouse 1\nHide Buttons: H");
}

}  // namespace kav
