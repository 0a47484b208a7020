#pragma once
#include "engine/scene/GameObject.hpp"

namespace kav::content {

// The operator's desk, each upgradable piece in its plain and its better look (the better one
// built switched off). The operator sits on the desk's -z side, facing the monitor.
struct DeskModels {
    kv::GameObject* root = nullptr;
    kv::GameObject *table = nullptr, *grandTable = nullptr;
    kv::GameObject *tower = nullptr, *turboTower = nullptr;
    kv::GameObject *chair = nullptr, *bossChair = nullptr;
    kv::GameObject *mouse = nullptr, *gamingMouse = nullptr;
    kv::GameObject *keyboard = nullptr, *glowKeyboard = nullptr;
    kv::GameObject* screen = nullptr;          // at the middle of the monitor's glass, facing the operator
    kv::GameObject* eyes = nullptr;            // where the operator's eyes are, looking at the screen
    kv::GameObject* decorationDrop = nullptr;  // on the floor past the desk's end: a free decoration lands here
};

inline constexpr float kDeskScreenWidth = 0.62f;  // metres of glass; the desktop is 16:9

DeskModels BuildDeskModels(kv::GameObject* parent, kv::Vector3 position, float yaw);

}  // namespace kav::content
