#pragma once
#include "engine/scene/Component.hpp"
#include "engine/ui/RectTransform.hpp"

namespace kv::ui {

// Clips everything below it to its rect, for drawing and for the pointer: scroll views, screens.
class RectMask : public Component {
public:
    RectTransform& rectTransform() const { return *GetComponent<RectTransform>(); }
};

}  // namespace kv::ui
