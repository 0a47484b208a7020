#pragma once
#include "engine/scene/GameObject.hpp"

namespace kav::content {

// Cafe furniture at true sizes, each standing at its local origin on the floor and facing +z
// (the side a user sits or stands on is -z). Every piece declares its solids.
kv::GameObject* PlaceDesk(kv::GameObject* parent, kv::Vector3 position, float yaw);      // 1.2 × 0.6, 0.75 high
kv::GameObject* PlaceChair(kv::GameObject* parent, kv::Vector3 position, float yaw);     // seat at 0.46
kv::GameObject* PlaceMonitor(kv::GameObject* parent, kv::Vector3 position, float yaw);   // on a desk top
kv::GameObject* PlaceTower(kv::GameObject* parent, kv::Vector3 position, float yaw);     // on the floor
kv::GameObject* PlaceKeyboard(kv::GameObject* parent, kv::Vector3 position, float yaw);  // loose items:
kv::GameObject* PlaceMouse(kv::GameObject* parent, kv::Vector3 position, float yaw);     // they can be
kv::GameObject* PlaceCup(kv::GameObject* parent, kv::Vector3 position, float yaw);       // knocked over
kv::GameObject* PlaceSnack(kv::GameObject* parent, kv::Vector3 position, float yaw);
kv::GameObject* PlaceNoodleCup(kv::GameObject* parent, kv::Vector3 position, float yaw);
// A desk with a full PC seat on and around it: monitor, tower, keyboard, mouse and chair.
kv::GameObject* PlacePcSeat(kv::GameObject* parent, const char* name, kv::Vector3 position, float yaw);
// The operator's counter: an L of desk with a front panel, its screen, a cup and snacks.
kv::GameObject* PlaceOperatorDesk(kv::GameObject* parent, kv::Vector3 position, float yaw);
kv::GameObject* PlaceStool(kv::GameObject* parent, kv::Vector3 position, kv::Color color);  // plastic, 0.45

}  // namespace kav::content
