#include "game/menus/MenuPanels.hpp"

namespace kav {

void OpenParts(const PanelParts& parts) {
    for (const auto& p : parts)
        if (kv::GameObject* go = p.get()) go->SetActive(true);
}

void CloseParts(const PanelParts& parts, const std::function<void()>& onFirstClosed) {
    for (const auto& p : parts)
        if (kv::GameObject* go = p.get()) go->SetActive(false);
    if (!parts.empty() && onFirstClosed) onFirstClosed();
}

}  // namespace kav
