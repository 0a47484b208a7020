#pragma once
#include "engine/input/Input.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace kv {
class GameObject;
}

namespace kav {
class PlayerScript;
}

namespace kav::content {

// Opens and closes the developer's panel on a key. Open, the player stands still in an
// interaction view with the pointer free for the buttons; it opens only from the plain
// first-person view, so it never takes over the desk, the tablet or the fuse box.
class DevPanelKey : public kv::Component {
public:
    kv::Key key = kv::Key::F1;
    kv::Ref<kv::GameObject> panel;
    kv::Ref<::kav::PlayerScript> player;

    void Update() override;

private:
    bool open_ = false;
};

}  // namespace kav::content
