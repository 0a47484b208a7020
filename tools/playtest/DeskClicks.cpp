/*
 * Finds the desk's controls by object name, clicks them through the world canvas they lie on, and
 * takes the player into the chair and out of it. Sitting and standing use the same key, so each
 * waits for the desk camera's state to change before going on.
 */
#include "DeskClicks.hpp"

#include "Desk.hpp"
#include "Hands.hpp"
#include "Walking.hpp"
#include "content/places/Spots.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/player/PlayerInteractScript.hpp"
#include "game/player/PlayerScript.hpp"

namespace kv::playtest {

using kav::content::Spot;
using kav::content::StreetSpot;

// Each child is tested before its own descendants, and the search goes on below children that do
// not match. `root` itself is not tested, so the overload over all roots never returns a root
// object.
GameObject* FindNamed(Transform& root, std::string_view name) {
    for (Transform* c : root.children()) {
        if (c->gameObject().name() == name && c->gameObject().activeInHierarchy()) return &c->gameObject();
        if (GameObject* found = FindNamed(*c, name)) return found;
    }
    return nullptr;
}
GameObject* FindNamed(Runtime& rt, std::string_view name) {
    for (GameObject* root : rt.AllRootObjects())
        if (GameObject* found = FindNamed(root->transform(), name)) return found;
    return nullptr;
}

// A control on a world canvas, clicked where the player sees it.
void ClickInWorld(Playtest& t, GameObject& go) {
    auto* rect = go.GetComponent<ui::RectTransform>();
    ui::Canvas* canvas = rect ? rect->canvas() : nullptr;
    // Without a camera of its own the canvas is seen through the main one.
    Camera* cam = canvas && canvas->worldCamera ? canvas->worldCamera.get() : Camera::main();
    if (!canvas || !cam) throw Playtest::Failed{"click " + go.name(), "it is on no world canvas in view"};
    const auto corners = rect->GetWorldCorners();
    const Vector2 mid = (corners[0] + corners[2]) * 0.5f;
    const Vector3 world = Vector3(canvas->worldMatrix() * Vector4(mid, 0, 1));
    const Vector3 px = cam->WorldToScreenPoint(world);
    t.player().ClickAt({px.x, px.y});
    t.Play(0.3f);
}

void ClickNamed(Playtest& t, const std::string& name) {
    GameObject* go = nullptr;
    t.Step("'" + name + "' shows", 4, [&] { return (go = FindNamed(t.runtime(), name)) != nullptr; });
    ClickInWorld(t, *go);
}

void SitAtDesk(Playtest& t) {
    t.Step("the desk is in the cafe", 2, [&] { return FindNamed(t.runtime(), "DeskTrigger") != nullptr; });
    WalkToDesk(t);
    kav::PlayerScript& hands = TheHands(t);
    // The key is pressed only once the interact script reports a trigger, since arriving at the
    // chair does not by itself mean the reach has registered it.
    t.Step("stand in the desk's reach", 2, [&] {
        const kav::PlayerInteractScript* reach = hands.playerInteractScript();
        return reach && reach->CurrentTriggerEvent();
    });
    t.player().Tap(Key::F);
    t.Step("sit down at the desk", 4, [&] { return hands.IsOnKaveloCamera(); });
    t.Play(1.5f);  // the view glides to the screen
}

void StandUp(Playtest& t) {
    kav::PlayerScript& hands = TheHands(t);
    t.player().Tap(Key::F);
    t.Step("stand up from the desk", 4, [&] { return !hands.IsOnKaveloCamera(); });
    // Lets the view settle before the next step walks or turns.
    t.Play(1.5f);
}

}  // namespace kv::playtest
