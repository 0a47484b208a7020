/*
 * Picks a list of templates for a seat, draws one at random and places it at a random spawn point.
 * SpawnCustomer decides by console, then by full theme, and hands the remaining PC seats to
 * PickOrdinaryPCCustomer, which weighs chances against limits. The two counts raised there are
 * lowered by the customers themselves in CustomerNPCScript::ReachedExit, so both sides must agree
 * on who is counted.
 */
#include "game/npc/CustomerNPCSpawner.hpp"

#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/DayNightManager.hpp"
#include "game/npc/CustomerNPCScript.hpp"
#include "game/npc/NPCManager.hpp"

namespace kav {

using namespace kv;

namespace {

// Points into the list itself, so the result holds only while the list is unchanged; null for an
// empty list. Entries are equally likely, and repeating a template makes it come more often.
template <class T>
const T* RandomOf(const std::vector<T>& from) {
    if (from.empty()) return nullptr;
    return &from[static_cast<std::size_t>(RT().random().Range(0, int(from.size())))];
}

// A theme can carry several bits at once; one shared bit is enough.
bool Has(EntityEnum theme, EntityEnum bit) { return (static_cast<int>(theme) & static_cast<int>(bit)) != 0; }

}  // namespace

Transform* CustomerNPCSpawner::GetRandomSpawnPoint() const {
    const Ref<Transform>* point = RandomOf(spawnPoints);
    return point ? point->get() : nullptr;
}

const CustomerNPCSpawner::Templates& CustomerNPCSpawner::PickOrdinaryPCCustomer(bool& atChildPoint) {
    GameManager* gm = GameManager::Instance();
    const float sultanChance = gm ? gm->sultanSpawnChance : 0;
    const float smpChance = gm ? gm->bocahSMPSpawnChance : 0;
    // One draw from 0 to 99 serves both chances. With 5 for the rich and 20 for schoolchildren, 0
    // to 5 tries a rich customer, 6 to 25 a schoolchild, and the rest are ordinary. A draw whose
    // limit is full falls back to an ordinary customer, not to the other kind.
    const int r = RT().random().Range(0, 100);
    atChildPoint = false;
    if (float(r) <= sultanChance) {
        if (gm && gm->IsSultan && currSultanSpawned < sultanMaxSpawnLimit) {
            ++currSultanSpawned;
            return sultanPrefab;
        }
    } else if (float(r) <= sultanChance + smpChance) {
        if (currBocahSMPSpawned < bocahSMPMaxSpawnLimit) {
            ++currBocahSMPSpawned;
            atChildPoint = true;
            return bocahSMPPrefab;
        }
    }
    return customerPrefab;
}

GameObject* CustomerNPCSpawner::SpawnCustomer(Transform* chairTarget, Transform* bocahCustChairTarget,
                                              ComputerSetScript* pc, EntityEnum pcTheme, bool isFullThemedSet,
                                              bool isConsoleSet) {
    GameManager* gm = GameManager::Instance();
    // The theme counts only for a complete set; a partly themed seat is served like a plain one.
    auto full = [&](EntityEnum set) { return isFullThemedSet && Has(pcTheme, set); };
    const Templates* kind = &customerPrefab;
    bool atChildPoint = false;
    if (isConsoleSet) {
        if (full(EntityEnum::PelitoPCSet)) {
            kind = &custConsolePelitoPrefab;
        } else {
            const bool night = gm && gm->dayNightManager && gm->dayNightManager->IsNight();
            // At night the schoolchildren's list is taken without a draw; by day it is an even
            // choice between the two lists.
            kind = night || RT().random().Range(0, 2) == 1 ? &bocahSMPConsolePrefab : &bocahSDConsolePrefab;
            atChildPoint = true;
        }
    } else if (full(EntityEnum::AlienPCSet)) {
        const NPCManager* npcs = gm ? gm->npcManager.get() : nullptr;
        const float kidChance = npcs ? npcs->alienBocahSpawnChance : 0;
        atChildPoint = float(RT().random().Range(0, 100)) <= kidChance;
        kind = atChildPoint ? &bocahAlienPrefab : &alienPrefab;
    } else if (full(EntityEnum::GoldPCSet)) {
        kind = &sultanGoldPrefab;
    } else if (full(EntityEnum::PelitoPCSet)) {
        kind = &custPCPelitoPrefab;
    } else {
        kind = &PickOrdinaryPCCustomer(atChildPoint);
    }
    const TemplateRef* chosen = RandomOf(*kind);
    Transform* spawn = GetRandomSpawnPoint();
    // An entry in the list can itself be unset, so both the pointer and the template it points to
    // are tested.
    if (!chosen || !*chosen || !spawn) {
        Log::Warning("No customer template or spawn point for a calling seat");
        return nullptr;
    }
    // Placed before it wakes, so that its agent joins the walkable mesh there; people's templates
    // stand unturned, which is their own rotation.
    GameObject* go = Instantiate(*chosen, spawn->position(), math::Identity());
    if (!go) return nullptr;
    if (auto* customer = go->GetComponent<CustomerNPCScript>()) {
        // The spawn point is passed along as well as the seat. Children get their own chair point,
        // as chosen together with the template above.
        customer->SetTarget(atChildPoint ? bocahCustChairTarget : chairTarget, pc, spawn);
        // PickOrdinaryPCCustomer was not asked for this seat, so no count went up; the flag keeps
        // ReachedExit from lowering it.
        if (isConsoleSet) customer->isIgnoreBocahSMPLimit = true;
    }
    return go;
}

}  // namespace kav
