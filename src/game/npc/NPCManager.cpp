/*
 * Lets two timers run during the allowed night hours and, as each fills, rolls a percent chance to
 * have the spawner send a thief spirit or a ghost. Outside those hours the timers stand still and
 * keep their value.
 */
#include "game/npc/NPCManager.hpp"

#include "engine/scene/Runtime.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/DayNightManager.hpp"
#include "game/npc/CustomerNPCSpawner.hpp"

namespace kav {

using namespace kv;

bool NPCManager::IsSpawnTime() const {
    const GameManager* gm = GameManager::Instance();
    const DayNightManager* clock = gm ? gm->dayNightManager.get() : nullptr;
    if (!clock || !clock->IsNight() || !gm->IsKaveloOpen()) return false;
    const float t = clock->timeOfDay, dawn = clock->dayStartsNightEnds;
    // The first test takes the evening, the second the hours after midnight. With dawn at 6 and 1
    // hour kept free, 20 and 3 pass and 5.5 does not.
    return t >= dawn || t < dawn - noSpawnBeforeDawnHours;
}

void NPCManager::Update() {
    if (!IsSpawnTime()) return;
    // IsSpawnTime is true only when a GameManager exists, so the instance is not tested again.
    CustomerNPCSpawner* spawner = GameManager::Instance()->customerSpawner.get();
    const float dt = RT().time().deltaTime;
    tuyulSpawnTimer += dt;
    if (tuyulSpawnTimer >= tuyulSpawnDurSec) {
        tuyulSpawnTimer = 0;
        if (tuyulSpawnChance > float(RT().random().Range(0, 100)) && spawner) spawner->SpawnTuyul();
    }
    hantuSpawnTimer += dt;
    if (hantuSpawnTimer >= hantuSpawnDurSec) {
        hantuSpawnTimer = 0;
        if (float(RT().random().Range(0, 100)) < hantuSpawnChance && spawner) spawner->SpawnHantu();
    }
}

}  // namespace kav
