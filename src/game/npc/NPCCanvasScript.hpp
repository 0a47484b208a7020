#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace kv {
class Transform;
}

namespace kav {

// Turns an NPC's world canvas so that its front reads right from the player's side.
class NPCCanvasScript : public kv::Component {
public:
    kv::Ref<kv::Transform> mainCam;  // the player, though named for the camera

    // Turned at once as well: a canvas shown during a frame is drawn before its first update.
    void OnEnable() override;
    void Update() override { UpdateLookAtPlayer(); }

protected:
    void UpdateLookAtPlayer();
};

}  // namespace kav
