// A touch-only player: every hand and body action through the on-screen controls alone. Crouches
// and stands, opens and closes the tablet, looks at an item by dragging, picks it up, switches
// its ghost off and on, snaps it a quarter turn, throws it, punches, and pauses and resumes.
#include "Hands.hpp"
#include "Scenario.hpp"
#include "content/Content.hpp"
#include "engine/scene/GameObject.hpp"
#include "game/building/ObjectPlacer.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/menus/PauseMenuScript.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/PlayerScript.hpp"

#include <cmath>
#include <string_view>

namespace kv::playtest {

namespace {

Transform* Named(Transform& under, std::string_view name) {
    for (Transform* child : under.children()) {
        if (child->gameObject().name() == name) return child;
        if (Transform* found = Named(*child, name)) return found;
    }
    return nullptr;
}

GameObject& Control(const Ref<GameObject>& group, const char* name) {
    Transform* found = group ? Named(group->transform(), name) : nullptr;
    if (!found) throw Playtest::Failed{std::string("find the ") + name + " control", "the HUD has none"};
    return found->gameObject();
}

}  // namespace

void PlayTouch(Playtest& t) {
    t.runtime().Service<Input>().SetTouchMode(true);  // the HUD is built for the mode it finds
    if (!kav::content::RegisterContent(t.runtime())) throw Playtest::Failed{"content", "the content did not load"};
    t.runtime().LoadScene("street");
    t.Play(0.5f);
    kav::PlayerScript& ps = TheHands(t);
    kav::GameManager* gm = kav::GameManager::Instance();
    if (!gm) throw Playtest::Failed{"the cafe", "there is no game manager"};
    t.SavePicture("touch-hud");

    auto* body = ps.PlayerPrefab->GetComponent<kav::FirstPersonController>();
    TapSeen(t, Control(ps.mainControl, "Crouch"));
    t.Step("crouch with the button", 1, [&] { return body->IsCrouching(); });
    TapSeen(t, Control(ps.mainControl, "Crouch"));
    t.Step("stand up with it", 1, [&] { return !body->IsCrouching(); });

    if (ps.tabletMenu) {  // the tablet comes with the operator desk
        TapSeen(t, Control(ps.mainControl, "Tablet"));
        t.Step("open the tablet", 3, [&] { return ps.isTabletOpen && !ps.IsInTabletAnim(); });
        TapSeen(t, Control(ps.controlLagiBukaTablet, "Close"));
        t.Step("close it", 3, [&] { return !ps.isTabletOpen && !ps.IsInTabletAnim() && ps.canPickupThrowSwitch; });
    }

    GameObject* item = PrepareItemInView(t);
    LookAtByTouch(t, "drag the view onto an item", *item);
    TapSeen(t, Control(ps.mainInteractButton, "Interact"));
    t.Step("pick it up", 3, [&] { return ps.heldObj.get() == item && ps.canPickupThrowSwitch; });
    t.Play(0.3f);
    t.SavePicture("touch-holding");

    kav::ObjectPlacer& placer = *ps.objPlacerScript;
    TapSeen(t, Control(ps.holdingObjButtons, "Ghost"));
    t.Step("switch the ghost off", 1, [&] { return !placer.CanPlace(); });
    TapSeen(t, Control(ps.holdingObjButtons, "Ghost"));
    t.Step("switch it on again", 1, [&] { return placer.CanPlace(); });
    const float turn = placer.objectSnapCurrentRotaion;
    TapSeen(t, Control(ps.holdingObjButtons, "SnapRotate"));
    t.Step("snap it a quarter turn", 1,
           [&] { return std::fabs(math::DeltaAngle(turn, placer.objectSnapCurrentRotaion)) > 45; });
    TapSeen(t, Control(ps.holdingObjButtons, "Throw"));
    t.Step("throw it", 2, [&] { return !ps.heldObj; });

    TapSeen(t, Control(ps.mainInteractButton, "Punch"));
    t.Step("punch", 1, [&] { return !ps.readyToHit; });
    t.Step("the fist comes back", 2, [&] { return ps.readyToHit; });

    TapSeen(t, Control(ps.mainControl, "Pause"));
    t.Step("pause", 2, [&] { return gm->IsPaused(); });
    Ref<GameObject> pauseMenu = &gm->pauseMenu->gameObject();
    t.Play(0.6f);  // the panel pops open on real time
    t.SavePicture("touch-paused");
    TapSeen(t, Control(pauseMenu, "Resume"));
    t.Step("resume", 2, [&] { return !gm->IsPaused(); });
}

}  // namespace kv::playtest
