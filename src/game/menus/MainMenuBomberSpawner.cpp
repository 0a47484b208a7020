#include "game/menus/MainMenuBomberSpawner.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "game/npc/CustomerNPCSpawner.hpp"
#include "game/npc/HealthController.hpp"
#include "game/npc/SatpamScript.hpp"

namespace kav {

void MainMenuBomberSpawner::Start() { StartRoutine(SpawnLoop()); }

kv::Routine MainMenuBomberSpawner::SpawnLoop() {
    for (;;) {
        co_await kv::WaitForSeconds(spawnDelay);
        CustomerNPCSpawner* s = spawner.get();
        kv::GameObject* bomber = s ? s->SpawnBomber(target.get()) : nullptr;
        SatpamScript* guard = satpam.get();
        if (!bomber || !guard) continue;
        // The menu has no detector volume: the guard is sent at once and told of the death.
        kv::Ref<kv::Transform> body(&bomber->transform());
        guard->AddTargetBomber(body.get());
        if (auto* health = bomber->GetComponent<HealthController>())
            health->OnDead.Add(guard, [guard, body] { guard->RemoveTargetBomber(body.get()); });
    }
}

}  // namespace kav
