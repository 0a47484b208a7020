#pragma once
#include "engine/input/Input.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace kv::ui {
class OnScreenButton;
}

namespace kav {
class PlayerScript;
}

namespace kav::content {

// Turns the held item's ghost while its on-screen button or its key is held: the placer reads
// IsRotPos or IsRotNeg each frame. Lives in the hotbar's holding controls, so it acts only while
// an item is in hand.
class PlacerRotateButton final : public kv::Component {
public:
    kv::Ref<PlayerScript> player;
    kv::Ref<kv::ui::OnScreenButton> button;
    kv::Key key = kv::Key::None;
    bool positive = true;

    void Update() override;
    void OnDisable() override;

private:
    void Set(bool held);
};

}  // namespace kav::content
