// The incidents' visitors: watching kids, teachers, bombers, thief spirits and ghosts.
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/npc/BocahNPCScript.hpp"
#include "game/npc/BomberNPCScript.hpp"
#include "game/npc/CustomerNPCScript.hpp"
#include "game/npc/CustomerNPCSpawner.hpp"
#include "game/npc/GuruNPCScript.hpp"
#include "game/npc/HantuNPCScript.hpp"
#include "game/npc/NPCTuyulScript.hpp"

namespace kav {

using namespace kv;

namespace {

template <class T>
const T* RandomOf(const std::vector<T>& from) {
    if (from.empty()) return nullptr;
    return &from[static_cast<std::size_t>(RT().random().Range(0, int(from.size())))];
}

// A random template of the list made at a spawn point, unturned like every person's template.
GameObject* SpawnAt(const CustomerNPCSpawner::Templates& kinds, Transform* point, const char* what) {
    const TemplateRef* chosen = RandomOf(kinds);
    if (!chosen || !*chosen || !point) {
        Log::Warning("No template or spawn point for a {}", what);
        return nullptr;
    }
    return Instantiate(*chosen, point->position(), math::Identity());
}

}  // namespace

GameObject* CustomerNPCSpawner::SpawnBocahNonton(Transform* chairTarget, ComputerSetScript* pc) {
    // Counted before he is made, so code that runs while he is being created already sees him in
    // the total. If nothing could be made the count is taken back: 3 becomes 4 and then 3 again.
    ++currBocahSDSpawned;
    Transform* spawn = GetRandomSpawnPoint();
    GameObject* go = SpawnAt(bocahPrefab, spawn, "watching kid");
    if (!go) {
        --currBocahSDSpawned;
        return nullptr;
    }
    // The spawn point is kept in a local because he is both placed there and given it in
    // SetTarget.
    if (auto* kid = go->GetComponent<BocahNPCScript>()) kid->SetTarget(chairTarget, pc, spawn);
    return go;
}

void CustomerNPCSpawner::SpawnGuru(Transform* custTarget, ComputerSetScript* pc) {
    Transform* spawn = GetRandomSpawnPoint();
    GameObject* go = SpawnAt(guruPrefab, spawn, "teacher");
    if (!go || !custTarget) return;
    // Here custTarget is the customer's own transform, not a chair: the teacher is given the
    // CustomerNPCScript found on that object.
    if (auto* teacher = go->GetComponent<GuruNPCScript>())
        teacher->SetTarget(custTarget->gameObject().GetComponent<CustomerNPCScript>(), pc, spawn);
}

void CustomerNPCSpawner::SpawnBomberRandomTarget() {
    const GameManager* gm = GameManager::Instance();
    // The second room comes into play only once the wall is unlocked, and then for half of the
    // draws; before that the random draw isn't made at all. An empty list for the chosen room
    // means no bomber this time.
    const bool secondRoom = gm && gm->IsUnlockWall() && RT().random().Range(0, 2) == 1;
    const auto* target = RandomOf(secondRoom ? bomberTargetRoom2 : bomberTargetRoom1);
    if (target) SpawnBomber(target->get());
}

// Has its own checks instead of SpawnAt because there is a single bomber template, not a list.
// Both a missing template and a missing spawn point give null.
GameObject* CustomerNPCSpawner::SpawnBomber(Transform* target) {
    Transform* spawn = GetRandomSpawnPoint();
    if (!bomberPrefab || !spawn) {
        Log::Warning("No bomber template or spawn point");
        return nullptr;
    }
    GameObject* go = Instantiate(bomberPrefab, spawn->position(), math::Identity());
    // BomberNPCScript::Start reads bomberTarget to send the agent off, so it has to be set before
    // Start runs. With a null target he is still made, but stays where he is and never lights the
    // fuse.
    if (auto* bomber = go ? go->GetComponent<BomberNPCScript>() : nullptr) bomber->bomberTarget = target;
    return go;
}

void CustomerNPCSpawner::SpawnTuyul() {
    Transform* spawn = GetRandomSpawnPoint();
    // A failed spawn has already been logged by SpawnAt, so it just ends here.
    if (GameObject* go = SpawnAt(tuyulPrefab, spawn, "thief spirit"))
        if (auto* tuyul = go->GetComponent<NPCTuyulScript>()) tuyul->SetTarget(tuyulTarget.get(), spawn);
}

void CustomerNPCSpawner::SpawnHantu() {
    // Unlike the thief spirit, the ghost is given only a target and not its spawn point, so the
    // point need not be kept.
    if (GameObject* go = SpawnAt(hantuPrefab, GetRandomSpawnPoint(), "ghost"))
        if (auto* ghost = go->GetComponent<HantuNPCScript>()) ghost->hantuTarget = hantuTarget;
}

}  // namespace kav
