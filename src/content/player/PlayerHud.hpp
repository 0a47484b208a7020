#pragma once

namespace kv {
class GameObject;
}

namespace kav {
class FirstPersonController;
class FirstPersonInputs;
class InventoryScript;
class PlayerInteractScript;
class PlayerScript;
}  // namespace kav

namespace kav::content {

struct PlayerHudTargets {
    PlayerScript* player = nullptr;
    InventoryScript* inventory = nullptr;
    FirstPersonController* controller = nullptr;
    FirstPersonInputs* inputs = nullptr;
    PlayerInteractScript* interact = nullptr;
};

// The player's HUD on a screen canvas: the crosshair, the look prompt, the hotbar of eight slots
// at the bottom, and the on-screen controls. The punch, crouch and rotate buttons are there on
// every screen (the punch bound to the left mouse button, the rotations to Z and X); the other
// buttons are made only for a touch player. Sets the player's and the hotbar's references, and
// returns the sticks, the look area and their buttons, which the game shows only to touch players.
kv::GameObject* BuildPlayerHud(kv::GameObject* canvas, const PlayerHudTargets& targets, bool touch);

}  // namespace kav::content
