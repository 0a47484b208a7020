#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"

#include <vector>

namespace kav::content {

// Keeps a screen's own buttons still while a dialog or panel lies over it: a key that closes the
// panel must not press a button behind it in the same frame.
class OverlayLock : public kv::Component {
public:
    kv::Ref<kv::ui::CanvasGroup> screen;
    std::vector<kv::Ref<kv::GameObject>> overlays;

    void LateUpdate() override {
        kv::ui::CanvasGroup* g = screen.get();
        if (!g) return;
        bool covered = false;
        for (const auto& o : overlays) covered = covered || (o && o->activeSelf());
        g->interactable = !covered;
    }
};

}  // namespace kav::content
