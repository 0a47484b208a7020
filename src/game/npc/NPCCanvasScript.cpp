#include "game/npc/NPCCanvasScript.hpp"

#include "engine/scene/Transform.hpp"
#include "game/npc/CafePlayer.hpp"

namespace kav {

void NPCCanvasScript::OnEnable() {
    if (kv::Transform* player = CafePlayerTransform()) mainCam = player;
    UpdateLookAtPlayer();
}

void NPCCanvasScript::UpdateLookAtPlayer() {
    kv::Transform* player = mainCam.get();
    if (!player) return;
    // Looking straight away from the player puts the canvas's face towards him.
    kv::Transform& t = transform();
    t.LookAt(t.position() * 2.0f - player->position());
}

}  // namespace kav
