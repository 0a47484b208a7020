#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace kv::ui {
class Image;
}

namespace kav {

// One slot of the hotbar: its background, which shows the selection, and the carried item's
// icon. A click on it selects the slot through the player. An icon whose picture is still being
// drawn stays clear until the picture is there.
class HotbarButtonScript final : public kv::Component {
public:
    kv::Ref<kv::ui::Image> buttonBG;
    kv::Ref<kv::ui::Image> itemImage;

    void LateUpdate() override;
};

}  // namespace kav
