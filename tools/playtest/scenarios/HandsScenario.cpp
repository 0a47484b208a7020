// The hands: an item is looked at, picked up, put away in the hotbar and taken out again, kept
// in hand while the tablet opens and closes, thrown, picked up once more and set down on the
// floor; then the empty hands punch.
#include "Hands.hpp"
#include "Scenario.hpp"
#include "content/Content.hpp"
#include "engine/scene/GameObject.hpp"
#include "game/player/PlayerScript.hpp"

namespace kv::playtest {

void PlayHands(Playtest& t) {
    if (!kav::content::RegisterContent(t.runtime())) throw Playtest::Failed{"content", "the content did not load"};
    t.runtime().LoadScene("street");
    t.Play(0.5f);
    TourHands(t);  // looks at an item, in both languages, and picks it up
    GameObject* item = TheHands(t).heldObj.get();
    Ref<GameObject> held = item;
    SwitchSlot(t, "put it away by switching to slot 2", 1);
    t.Step("slot 1 keeps it, hidden", 1, [&] { return held && !held->activeSelf() && !TheHands(t).heldObj; });
    SwitchSlot(t, "take it out again with key 1", 0);
    if (TheHands(t).tabletMenu) {  // the tablet comes with the operator desk
        ToggleTablet(t, "open the tablet with the item in hand", true);
        ToggleTablet(t, "close the tablet", false);
    }
    Throw(t, "throw it");
    t.Play(1.5f);
    PickUp(t, "pick it up where it fell", *item);
    LookAtFloor(t, "look down at the floor");

    Place(t, "set it down on the floor");
    t.Step("it stands where it was set down", 2, [&] {
        return held && held->activeInHierarchy() && !held->transform().IsChildOf(TheHands(t).heldItemParent.get());
    });
    Punch(t, "punch with empty hands");
}

}  // namespace kv::playtest
