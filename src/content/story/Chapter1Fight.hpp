#pragma once
#include "game/story/StoryRecords.hpp"

#include <vector>

namespace kv {
class GameObject;
class Transform;
}  // namespace kv

namespace kav::content {

// The mayor's fight group in the first arena, inactive: the boss at his start spot with his
// health bar, defence and the three defend spots (out in `defend`) with their dance-bomb points.
kv::GameObject* BuildMayorFight(kv::GameObject* parent, kv::Transform* spots, std::vector<BossDefendPos>& defend);

}  // namespace kav::content
