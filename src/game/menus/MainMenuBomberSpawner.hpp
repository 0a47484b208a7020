#pragma once
#include "engine/scene/Ref.hpp"
#include "engine/scene/Routine.hpp"
#include "game/core/Singleton.hpp"

namespace kv {
class Transform;
}

namespace kav {

class CustomerNPCSpawner;
class SatpamScript;

// Behind the main menu a bomber comes again and again at a target while the menu's guard chases
// it. A bomber asks for this instance to tell that guard it died.
class MainMenuBomberSpawner final : public SceneInstance<MainMenuBomberSpawner> {
public:
    kv::Ref<CustomerNPCSpawner> spawner;
    float spawnDelay = 0;  // scaled seconds between bombers
    kv::Ref<kv::Transform> target;
    kv::Ref<SatpamScript> satpam;

    void Start() override;

private:
    kv::Routine SpawnLoop();
};

}  // namespace kav
