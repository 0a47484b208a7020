#pragma once
#include "engine/scene/GameObject.hpp"

#include <functional>
#include <vector>

namespace kav {

// The parts of a menu panel that open and close together; the first is the panel itself, whose
// close decides when the panel is gone.
using PanelParts = std::vector<kv::Ref<kv::GameObject>>;

// Opens every part.
void OpenParts(const PanelParts& parts);
// Closes every part; once the first has closed, onFirstClosed runs.
void CloseParts(const PanelParts& parts, const std::function<void()>& onFirstClosed = {});

}  // namespace kav
