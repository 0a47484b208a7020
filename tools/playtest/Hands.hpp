#pragma once
#include "Playtest.hpp"

#include <functional>
#include <string>

namespace kav {
class PlayerScript;
}

namespace kv::playtest {

// The player's rules object in the running scene; the step fails when there is none.
kav::PlayerScript& TheHands(Playtest& t);

// Sets an item down on the ground a little ahead of the player, as a save that left it there
// would: the first catalogue item, or a cardboard box while there is none.
GameObject* PrepareItemInView(Playtest& t);

// Where the look ray aims on an object: its box's middle, a person's capsule, else its origin.
Vector3 CentreOf(GameObject& go);
// Turns and pitches the view with the mouse until the look ray rests on the object.
void LookAt(Playtest& t, const std::string& step, GameObject& target, float limitSeconds = 4);
// The same, but stops at the first object in the way that `takes` accepts (the target itself is
// always accepted), as a player reaching for something under a pile takes the top one; returns it.
GameObject& LookTowards(Playtest& t, const std::string& step, GameObject& target,
                        const std::function<bool(const GameObject&)>& takes, float limitSeconds = 4);
// Looks down at the ground a little ahead, where a held item's ghost can sit.
void LookAtFloor(Playtest& t, const std::string& step, float pitchDegrees = 45);
// Turns and pitches the view until it looks straight at a point: where a held item's ghost goes
// on what lies there.
void LookAtPoint(Playtest& t, const std::string& step, Vector3 point, float limitSeconds = 3);
// One frame's turn of the view towards a world point (a step that follows a moving target calls it
// every frame).
void AimAt(Playtest& t, Vector3 point);
// Looks at the object and presses F until it is in hand.
void PickUp(Playtest& t, const std::string& step, GameObject& target, float limitSeconds = 6);
// Presses the number key of a hotbar slot (0 for key 1) and waits for the hands to settle.
void SwitchSlot(Playtest& t, const std::string& step, int slot);
// Presses Q and waits until the item has left the hand.
void Throw(Playtest& t, const std::string& step);
// Presses F while the ghost sits on what is in view, until the item is placed.
void Place(Playtest& t, const std::string& step, float limitSeconds = 4);

// Clicks the left mouse button and waits for the jab to swing and the fist to be ready again.
void Punch(Playtest& t, const std::string& step);
// Runs after a moving target with Shift held, keeps the view on it and punches whenever the fist
// is ready and the look ray rests on it, until `done` holds.
void RunAndPunch(Playtest& t, const std::string& step, GameObject& target, float limitSeconds,
                 const std::function<bool()>& done);
// Presses Tab and waits until the tablet has opened (or closed) and the hands have settled.
void ToggleTablet(Playtest& t, const std::string& step, bool open);

// A touch player's ways: taps an on-screen control (failing when it is hidden, off screen or
// covered), and drags a finger over the look area until the look ray rests on the object.
void TapSeen(Playtest& t, const GameObject& control);
void LookAtByTouch(Playtest& t, const std::string& step, GameObject& target, float limitSeconds = 6);

// Pictures for the tour: the hands mid-punch, the look prompt in both languages, then the HUD
// with an item in hand; the player keeps holding it.
void TourHands(Playtest& t);

}  // namespace kv::playtest
