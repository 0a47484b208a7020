#include "game/cafe/TabletMenuScript.hpp"

// Placeholder bodies so that callers link; the owner of this class replaces them.
namespace kav {
void TabletMenuScript::OpenMenu(std::function<void()> onFinishedOpen) {
    if (onFinishedOpen) onFinishedOpen();
}
void TabletMenuScript::CloseMenu(std::function<void()> onFinishedClose) {
    if (onFinishedClose) onFinishedClose();
}
void TabletManager::UnlockTier(int) {}
}  // namespace kav
