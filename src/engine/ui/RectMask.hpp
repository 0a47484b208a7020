#pragma once
#include "engine/scene/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace kv::ui {

// Clips everything below it to its rect, for drawing and for the pointer: scroll views, screens.
class RectMask : public Component {
public:
    RectTransform& rectTransform() const {
        auto* r = GetComponent<RectTransform>();
        return r ? *r : *gameObject().AddComponent<RectTransform>();
    }
    void Awake() override { rectTransform(); }
};

}  // namespace kv::ui
