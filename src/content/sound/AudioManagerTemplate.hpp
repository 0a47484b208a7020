#pragma once
#include "content/data/SoundTable.hpp"
#include "engine/scene/Runtime.hpp"

#include <memory>
#include <vector>

namespace kav::content {

inline constexpr const char* kAudioManagerTemplate = "Managers/AudioManager";

// Registers the audio manager's template: the clip table with its baked clips, an effects source
// and a looping music source, each routed to its bus of the game's mixer.
void RegisterAudioManager(kv::Runtime& rt, std::shared_ptr<const std::vector<SoundRow>> table);

}  // namespace kav::content
