#pragma once
#include "content/data/ContentData.hpp"
#include "engine/scene/Runtime.hpp"

#include <string_view>

namespace kav::content {

// The cafe's troublemakers and what they leave behind, as templates.
namespace threats {
inline constexpr std::string_view kKid = "Threats/Kid";          // watches a customer play
inline constexpr std::string_view kTeacher = "Threats/Teacher";  // fetches a schoolchild
inline constexpr std::string_view kBomber = "Threats/Bomber";
inline constexpr std::string_view kGhost = "Threats/Ghost";
inline constexpr std::string_view kThiefSpirit = "Threats/ThiefSpirit";
inline constexpr std::string_view kBlast = "Effects/Blast";
inline constexpr std::string_view kKidFight = "Effects/KidFight";  // removes itself once stopped
inline constexpr std::string_view kGhostVanish = "Effects/GhostVanish";
}  // namespace threats

// Registers the five characters, their controllers and the three effects.
void RegisterThreats(kv::Runtime& rt, const ContentData& data);

}  // namespace kav::content
