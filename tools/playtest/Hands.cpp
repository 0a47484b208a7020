/*
 * Plays the player's eyes and hands by sending mouse, key and touch input and polling the game
 * until it shows the result. The aiming steps are closed loops: a lambda handed to Playtest::Step
 * measures the angle still to turn, sends one small move and returns false until the look ray or
 * the angles are right. TheHands finds the PlayerScript they share; its own transform is the eye
 * and gives the pitch, while its PlayerPrefab is the body and gives the yaw. Keys act on what is
 * in view or in hand, so aiming comes before F, and Place needs an item held and the view already
 * on a surface.
 */
#include "Hands.hpp"

#include "Walking.hpp"
#include "content/items/ItemCatalogue.hpp"
#include "content/kit/GameLayers.hpp"
#include "content/kit/MeshBuilder.hpp"
#include "content/kit/Palette.hpp"
#include "content/kit/Props.hpp"
#include "content/kit/Solids.hpp"
#include "engine/core/Screen.hpp"
#include "engine/input/PlayerInput.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/items/PickablesScript.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/InventoryScript.hpp"
#include "game/player/PlayerScript.hpp"
#include "game/save/SaveLoadDataManager.hpp"

#include <cmath>
#include <memory>

namespace kv::playtest {

namespace {

constexpr float kPixelsPerDegree = 60.0f / PlayerInput::kMouseLookPerPixel;
// Caps one frame's move on each axis. By touch, at 4 pixels a degree and half the error a frame,
// the cap is reached at 20 degrees of error: 0.5 * 20 * 4 = 40.
constexpr float kMostPixelsPerFrame = 40;
// The cafe's look area turns by its sensitivity (15) times a frame's time per pixel.
constexpr float kPixelsPerDegreeByTouch = 60.0f / 15.0f;

// Folds the eye's 0 to 360 degree angle into a signed one, so 350 reads as -10. Positive looks
// down, which is why the aiming code negates atan2 of the height.
float Pitch(const kav::PlayerScript& ps) { return math::DeltaAngle(0, ps.transform().localEulerAngles().x); }
float Yaw(GameObject& player) { return player.transform().eulerAngles().y; }

// Half the error a frame on each axis: a move lands a frame later.
void Aim(Playtest& t, GameObject& player, const kav::PlayerScript& ps, float yaw, float pitch) {
    // The yaw error goes the short way round: from 350 to 10 it is +20, not -340. The pitch needs
    // no such folding, as both values are already signed and near zero.
    float ex = math::DeltaAngle(Yaw(player), yaw), ey = pitch - Pitch(ps);
    // The vertical move is negated because moving the mouse up lowers the pitch angle.
    Vector2 px{math::Clamp(0.5f * ex * kPixelsPerDegree, -kMostPixelsPerFrame, kMostPixelsPerFrame),
               math::Clamp(-0.5f * ey * kPixelsPerDegree, -kMostPixelsPerFrame, kMostPixelsPerFrame)};
    // Under half a pixel on both axes nothing is sent, so the view comes to rest. That leaves an
    // error below 1 / kPixelsPerDegree degrees, and a caller's tolerance has to be wider than
    // that.
    if (std::fabs(px.x) >= 0.5f || std::fabs(px.y) >= 0.5f) t.player().MoveMouse(px);
}

// Steps wait for this besides their own result, so the next key does not arrive while the script
// still holds back picking up, throwing and switching.
bool HandsFree(const kav::PlayerScript& ps) { return ps.canPickupThrowSwitch; }

// What the player's look ray meets now. The player's own hit keeps its last find when the ray
// meets nothing, so it is cast afresh.
GameObject* InView(const kav::PlayerScript& ps) {
    RaycastHit hit;
    const Transform& eye = ps.transform();
    // Takes the reach and layers from the player's script, so that a hit here agrees with what the
    // hands can reach.
    if (!Physics::Raycast(eye.position(), eye.forward(), hit, ps.raycastDist, ps.raycastLayers,
                          QueryTriggerInteraction::Ignore))
        return nullptr;
    return hit.collider ? &hit.collider->gameObject() : nullptr;
}

// A cardboard box, for a street with no catalogue items yet.
GameObject* Box(Vector3 at) {
    using namespace kav::content;
    GameObject* box = GameObject::Create("CardboardBox", nullptr, false);
    box->SetTag("Pickable");
    box->SetLayer(layer::Pickables);
    box->transform().SetPosition(at);
    MeshBuilder b;
    b.Box({0, 0, 0}, {0.45f, 0.32f, 0.34f}, Paint(Tone::Wood, 0.25f), 0.01f);
    // The strip of tape lies on the lid: the box is 0.32 high, so its top is at 0.16, and a strip
    // 0.002 thick centred at 0.161 spans 0.160 to 0.162.
    b.Box({0, 0.161f, 0}, {0.06f, 0.002f, 0.35f}, Paint(Tone::Cream), 0);
    AddMesh(box, "Mesh", b);
    AddSolids(box, SolidKind::SmallDynamic, {{{0, 0, 0}, {0.45f, 0.32f, 0.34f}}}, 2);
    auto item = std::make_shared<kav::BuildItem>();
    item->assetName = "CardboardBox";
    item->itemNameEn = "Cardboard box";
    item->itemNameId = "Kardus";
    auto* pickable = box->AddComponent<kav::PickablesScript>();
    pickable->itemToPlace = item;
    pickable->positionOnCam = {0.3f, -0.3f, 1.0f};
    pickable->SetObjLayers({layer::Pickables, layer::Pickables});
    // Switched on last, when the item data, the hold position and the layers are all set, so the
    // pickable does not start half filled.
    box->SetActive(true);
    return box;
}

}  // namespace

GameObject* PrepareItemInView(Playtest& t) {
    GameObject& player = *TheHands(t).PlayerPrefab;
    // Measured along the body's forward, not the eye's, so looking up or down does not move the
    // spot. The 0.4 of height lets the item drop onto the ground.
    Vector3 at = player.transform().position() + player.transform().forward() * 1.6f + Vector3{0, 0.4f, 0};
    GameObject* item = nullptr;
    // The box stands in when the catalogue is empty and also when its first entry has no build
    // item or no prefab.
    const auto& catalogue = kav::content::ItemCatalogue();
    if (!catalogue.empty() && catalogue.front().build && catalogue.front().build->Prefab)
        item = Instantiate(catalogue.front().build->Prefab, at, Quaternion(1, 0, 0, 0));
    else
        item = Box(at);
    t.Play(1.0f);  // it settles on the ground
    return item;
}

Vector3 CentreOf(GameObject& go) {
    // The box comes first because it is a Collider too. Its centre is in the object's own frame
    // and has to go through the transform, while bounds() is already in the world.
    if (auto* box = go.GetComponent<BoxCollider>()) return go.transform().TransformPoint(box->center);
    if (auto* body = go.GetComponent<Collider>()) return body->bounds().center;  // a person's capsule
    return go.transform().position();
}

// Throws when the player or its PlayerPrefab is absent, so the callers here use both without
// checking again.
kav::PlayerScript& TheHands(Playtest& t) {
    auto* found = t.runtime().FindObjectOfType<kav::PlayerScript>();
    if (!found || !found->PlayerPrefab) throw Playtest::Failed{"the player's hands", "there is no player in the scene"};
    return *found;
}

void LookAt(Playtest& t, const std::string& step, GameObject& target, float limitSeconds) {
    // The filter accepts nothing, so the target itself is the one thing that can end the step; an
    // object in front of it keeps the step waiting.
    LookTowards(
        t, step, target, [](const GameObject&) { return false; }, limitSeconds);
}

GameObject& LookTowards(Playtest& t, const std::string& step, GameObject& target,
                        const std::function<bool(const GameObject&)>& takes, float limitSeconds) {
    kav::PlayerScript& ps = TheHands(t);
    GameObject& player = *ps.PlayerPrefab;
    // Goes null if the target is destroyed during the step. The lambda then stops touching it and
    // returns false until the time limit.
    Ref<GameObject> aim = &target;
    // What the ray met in the previous frame. Two frames in a row on the same object end the step:
    // hits of A, B, B end it on the third frame with B.
    GameObject* seen = nullptr;
    t.Step(step, limitSeconds, [&] {
        if (!aim) return false;
        // Held still for a frame on it: a mouse move still on its way would take the ray off an
        // edge before the interact key is read.
        GameObject* hit = InView(ps);
        if (hit && (hit == &target || takes(*hit))) {
            if (hit == seen) return true;
            seen = hit;
            return false;
        }
        // A miss clears the memory, so hits on either side of it do not count as two in a row.
        seen = nullptr;
        Vector3 eye = ps.transform().position(), d = CentreOf(target) - eye;
        // Yaw 0 faces +z and grows towards +x: an offset of (1, 0, 1) gives 45. For the pitch, a
        // target one up and one ahead gives -45.
        float yaw = std::atan2(d.x, d.z) * math::Rad2Deg;
        float pitch = -std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * math::Rad2Deg;
        Aim(t, player, ps, yaw, pitch);
        return false;
    });
    // Set whenever the lambda returns true, so it is not null here. It may be the object in the
    // way and not the target.
    return *seen;
}

// Checks what a finger depends on before touching: the control is on, has a width, has its middle
// on the screen, and is what the event system finds there. Each failure has its own message.
void TapSeen(Playtest& t, const GameObject& control) {
    const std::string step = "tap " + control.name();
    if (!control.activeInHierarchy()) throw Playtest::Failed{step, "it is switched off"};
    const Rect r = t.ScreenRectOf(control);
    const Vector2 middle{r.x + r.width / 2, r.y + r.height / 2};
    const Screen& screen = t.runtime().Statics<Screen>();
    if (r.width <= 0 || !Rect{0, 0, float(screen.width), float(screen.height)}.Contains(middle))
        throw Playtest::Failed{step, "it is not on screen"};
    GameObject* hit = t.runtime().Service<ui::EventSystem>().Raycast(middle);
    // The ray may meet a child, such as a label on a button, so the parents are climbed until the
    // control is found. Running out of parents means that something else took the touch.
    const GameObject* g = hit;
    while (g && g != &control) g = g->parentObject();
    if (!g) throw Playtest::Failed{step, hit ? "'" + hit->name() + "' lies on top of it" : "nothing there takes it"};
    t.player().TouchAt(middle);
}

// The finger goes down in the middle of the screen's right half, where only the look area is.
void LookAtByTouch(Playtest& t, const std::string& step, GameObject& target, float limitSeconds) {
    kav::PlayerScript& ps = TheHands(t);
    GameObject& player = *ps.PlayerPrefab;
    const Screen& screen = t.runtime().Statics<Screen>();
    t.player().TouchDown({float(screen.width) * 0.62f, float(screen.height) * 0.55f});
    t.Play(kFrameSeconds);  // the finger lands before it moves
    Ref<GameObject> aim = &target;
    t.Step(step, limitSeconds, [&] {
        if (!aim) return false;
        // Ends on the first frame the ray meets the target and lifts the finger there, so no
        // further drag turns the view away.
        if (InView(ps) == &target) {
            t.player().TouchUp();
            return true;
        }
        Vector3 eye = ps.transform().position(), d = CentreOf(target) - eye;
        float yaw = std::atan2(d.x, d.z) * math::Rad2Deg;
        float pitch = -std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * math::Rad2Deg;
        float ex = math::DeltaAngle(Yaw(player), yaw), ey = pitch - Pitch(ps);
        // Dragging up looks up; half the error a frame, as the turn lands a frame later.
        t.player().TouchMove(
            {math::Clamp(0.5f * ex * kPixelsPerDegreeByTouch, -kMostPixelsPerFrame, kMostPixelsPerFrame),
             math::Clamp(-0.5f * ey * kPixelsPerDegreeByTouch, -kMostPixelsPerFrame, kMostPixelsPerFrame)});
        return false;
    });
    t.Play(2 * kFrameSeconds);  // the lifted finger is reported
}

void LookAtFloor(Playtest& t, const std::string& step, float pitchDegrees) {
    kav::PlayerScript& ps = TheHands(t);
    GameObject& player = *ps.PlayerPrefab;
    // Read once before the step, so the view tips down without drifting sideways.
    const float yaw = Yaw(player);
    t.Step(step, 3, [&] {
        // Close enough is 1.5 degrees: with 45 asked for, 44 passes and 43 does not.
        if (std::fabs(Pitch(ps) - pitchDegrees) < 1.5f) return true;
        Aim(t, player, ps, yaw, pitchDegrees);
        return false;
    });
}

void LookAtPoint(Playtest& t, const std::string& step, Vector3 point, float limitSeconds) {
    kav::PlayerScript& ps = TheHands(t);
    GameObject& player = *ps.PlayerPrefab;
    // Judged by angle and not by the ray, so the point may hang in the air or lie behind
    // something. Half a degree is about 1.7 cm off at a distance of 2 m.
    t.Step(step, limitSeconds, [&] {
        const Vector3 d = point - ps.transform().position();
        const float yaw = std::atan2(d.x, d.z) * math::Rad2Deg;
        const float pitch = -std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * math::Rad2Deg;
        if (std::fabs(math::DeltaAngle(Yaw(player), yaw)) < 0.5f && std::fabs(Pitch(ps) - pitch) < 0.5f) return true;
        Aim(t, player, ps, yaw, pitch);
        return false;
    });
}

void AimAt(Playtest& t, Vector3 point) {
    // Sends one correction and returns without waiting. It covers at most half the error, so a
    // caller has to repeat it to arrive.
    kav::PlayerScript& ps = TheHands(t);
    const Vector3 d = point - ps.transform().position();
    Aim(t, *ps.PlayerPrefab, ps, std::atan2(d.x, d.z) * math::Rad2Deg,
        -std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * math::Rad2Deg);
}

void PickUp(Playtest& t, const std::string& step, GameObject& target, float limitSeconds) {
    kav::PlayerScript& ps = TheHands(t);
    LookAt(t, "look at what to pick up: " + step, target);
    t.player().Tap(Key::F);
    // F is tapped once, after the view has settled. Holding some other object does not pass; it
    // must be this target.
    t.Step(step, limitSeconds, [&] { return ps.heldObj.get() == &target && HandsFree(ps); });
}

void SwitchSlot(Playtest& t, const std::string& step, int slot) {
    kav::PlayerScript& ps = TheHands(t);
    // Counts on the number keys following each other in Key: slot 0 gives Alpha1 and slot 3 gives
    // Alpha4. The slot has to be 0 to 8 to stay on the number keys.
    t.player().Tap(static_cast<Key>(static_cast<int>(Key::Alpha1) + slot));
    t.Step(step, 3, [&] { return ps.inventoryScript->CurrSelectedItemIdx() == slot && HandsFree(ps); });
}

void Throw(Playtest& t, const std::string& step) {
    kav::PlayerScript& ps = TheHands(t);
    // Kept aside because heldObj empties on the throw. The item must still exist and have left the
    // hand's parent, so an item that was destroyed does not count as thrown.
    Ref<GameObject> item = ps.heldObj;
    t.player().Tap(Key::Q);
    t.Step(step, 2, [&] { return !ps.heldObj && item && !item->transform().IsChildOf(ps.heldItemParent.get()); });
}

void Place(Playtest& t, const std::string& step, float limitSeconds) {
    kav::PlayerScript& ps = TheHands(t);
    Ref<GameObject> item = ps.heldObj;
    // Zero makes the first poll press at once. After that a press at 10.0 game seconds is followed
    // by the next at 10.4 at the earliest.
    float nextTap = 0;
    t.Step(step, limitSeconds, [&] {
        // An empty hand alone is not enough: the item must still exist, which tells placing from
        // losing it.
        if (!ps.heldObj && item) return true;
        // The ghost settles on the surface a frame after it is switched on: press again until it takes.
        if (t.gameSeconds() >= nextTap) {
            t.player().Tap(Key::F);
            nextTap = float(t.gameSeconds()) + 0.4f;
        }
        return false;
    });
}

// The language is part of how a run is prepared, as a save prepares it.
void TourHands(Playtest& t) {
    kav::PlayerScript& ps = TheHands(t);
    t.player().Tap(Key::Mouse0);
    t.Step("throw a punch", 1, [&] { return !ps.readyToHit; });
    t.Play(0.1f);
    t.SavePicture("hands-punch");
    t.Step("the fist comes back", 2, [&] { return ps.readyToHit; });
    GameObject* item = PrepareItemInView(t);
    // The prompt depends on what is looked at, so the view rests on the item before the language
    // pictures are taken.
    LookAt(t, "look at an item", *item);
    auto* save = kav::SaveLoadDataManager::Instance();
    const kav::Language before = save->GetLanguage();
    for (kav::Language lang : {kav::Language::English, kav::Language::Indonesia}) {
        save->SetLanguage(lang, false);
        t.Play(0.3f);
        t.SavePicture(lang == kav::Language::English ? "prompt-en" : "prompt-id");
    }
    save->SetLanguage(before, false);
    PickUp(t, "pick the item up", *item);
    t.Play(0.3f);
    t.SavePicture("hud-holding");
}

void Punch(Playtest& t, const std::string& step) {
    kav::PlayerScript& ps = TheHands(t);
    t.player().Tap(Key::Mouse0);
    // The fist is ready before the click too, so waiting for readiness alone would pass at once.
    // Seeing it go false first proves that the swing began.
    t.Step("swing: " + step, 1, [&] { return !ps.readyToHit; });
    t.Step(step, 2, [&] { return ps.readyToHit; });
}

void RunAndPunch(Playtest& t, const std::string& step, GameObject& target, float limitSeconds,
                 const std::function<bool()>& done) {
    constexpr float kReach = 1.4f;  // close enough to land a blow on a runner
    kav::PlayerScript& ps = TheHands(t);
    GameObject& player = *ps.PlayerPrefab;
    Ref<GameObject> chased = &target;
    // Remembers whether W and Shift are down, so they are pressed or released just when the
    // distance crosses kReach.
    bool running = false;
    t.Step(step, limitSeconds, [&] {
        // Asked before the target is looked at, so a step whose target vanishes can still succeed.
        if (done()) return true;
        if (!chased) return false;
        const Vector3 d = CentreOf(target) - ps.transform().position();
        // Measured on the ground plane, as the eye's height over the target's middle would
        // otherwise add to the distance.
        const bool far = std::sqrt(d.x * d.x + d.z * d.z) > kReach;
        if (far != running) {
            running = far;
            for (Key k : {Key::W, Key::LeftShift}) running ? t.player().Press(k) : t.player().Release(k);
        }
        Aim(t, player, ps, std::atan2(d.x, d.z) * math::Rad2Deg,
            -std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * math::Rad2Deg);
        const bool onIt = InView(ps) == &target;
        if (!far && onIt && ps.readyToHit) t.player().Tap(Key::Mouse0);
        return false;
    });
    // When `done` comes true in mid-run the keys are still down, and the player would run on into
    // the next step.
    for (Key k : {Key::W, Key::LeftShift}) t.player().Release(k);
}

void ToggleTablet(Playtest& t, const std::string& step, bool open) {
    kav::PlayerScript& ps = TheHands(t);
    // Tab flips the tablet, so `open` must be the opposite of its present state. Asking for open
    // when it is open already would close it and leave the step waiting.
    t.player().Tap(Key::Tab);
    t.Step(step, 3, [&] { return ps.isTabletOpen == open && !ps.IsInTabletAnim() && HandsFree(ps); });
}

}  // namespace kv::playtest
