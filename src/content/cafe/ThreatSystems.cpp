#include "content/cafe/CafeScene.hpp"

#include "content/characters/Threats.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/npc/CustomerNPCSpawner.hpp"
#include "game/npc/NPCManager.hpp"

namespace kav::content {

using namespace kv;

namespace {

TemplateRef Template(std::string_view path) { return RT().resources().LoadTemplate(std::string(path)); }

}  // namespace

void AddThreats(CafeScene& scene) {
    GameManager* gm = scene.gameManager;
    CustomerNPCSpawner* spawner = gm ? gm->customerSpawner.get() : nullptr;
    NPCManager* npcs = gm ? gm->npcManager.get() : nullptr;
    if (!spawner || !npcs) {
        Log::Error("The cafe's troublemakers need the customer spawner and the NPC tuning");
        return;
    }
    // A bomber about every quarter of an hour of an open cafe, a power cut every twenty minutes or
    // so, an internet cut a little less often than one a day.
    gm->bomberSpawnDurSec = 300;
    gm->percentageChanceSpawnBomber = 35;
    gm->TriggerChanceMatiLampuDur = 420;
    gm->PercentageChanceMatiLampu = 35;
    gm->TriggerChanceInternetMatiDur = 840;
    gm->PercentageChanceInternetMati = 50;

    spawner->bocahPrefab = {Template(threats::kKid)};
    spawner->guruPrefab = {Template(threats::kTeacher)};
    spawner->bomberPrefab = Template(threats::kBomber);
    spawner->tuyulPrefab = {Template(threats::kThiefSpirit)};
    spawner->hantuPrefab = {Template(threats::kGhost)};
    Transform* spots = scene.root->transform().Find("Spots");
    auto spot = [spots](const char* name) -> Transform* {
        Transform* t = spots ? spots->Find(name) : nullptr;
        if (!t) Log::Error("The cafe has no spot {}", name);
        return t;
    };
    spawner->bomberTargetRoom1 = {spot("BomberTarget")};
    spawner->bomberTargetRoom2 = {spot("BomberTargetSecondRoom")};
    spawner->tuyulTarget = spot("ThiefTarget");
    spawner->hantuTarget = spot("GhostTarget");

    // At night a thief spirit or a ghost may come every few minutes; the thief takes a tenth.
    npcs->tuyulSpawnDurSec = 150;
    npcs->tuyulSpawnChance = 35;
    npcs->tuyulNyolongAnimDur = 4;
    npcs->tuyulNyolongAmountPercent = 10;
    npcs->hantuSpawnDurSec = 180;
    npcs->hantuSpawnChance = 30;
    npcs->hantuIdleDur = 45;
}

}  // namespace kav::content
