#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Resources.hpp"
#include "game/items/EntityEnumFlag.hpp"

#include <vector>

namespace kv {
class GameObject;
class Transform;
}  // namespace kv

namespace kav {

class ComputerSetScript;

// Makes the cafe's visitors at the street's spawn points: the kind of customer a calling seat
// gets follows its theme, the time of day, the chances of the game manager and the limits here.
// Watching kids, teachers, bombers, thief spirits and ghosts come from here too.
class CustomerNPCSpawner final : public kv::Component {
public:
    using Templates = std::vector<kv::TemplateRef>;

    std::vector<kv::Ref<kv::Transform>> spawnPoints;
    Templates customerPrefab;  // ordinary customers
    int bocahSMPMaxSpawnLimit = 5;
    int currBocahSMPSpawned = 0;
    Templates bocahSMPPrefab;  // schoolchildren
    int sultanMaxSpawnLimit = 5;
    int currSultanSpawned = 0;
    Templates sultanPrefab;      // rich customers
    Templates sultanGoldPrefab;  // for gold sets
    Templates custPCPelitoPrefab, custConsolePelitoPrefab;
    Templates alienPrefab, bocahAlienPrefab;
    Templates bocahSMPConsolePrefab, bocahSDConsolePrefab;  // console kids: schoolchildren, younger ones
    int bocahSDMaxSpawnLimit = 10;                          // watching kids out at once; the seats test it themselves
    int currBocahSDSpawned = 0;
    Templates bocahPrefab, guruPrefab;  // watching kids, teachers
    kv::TemplateRef bomberPrefab;
    std::vector<kv::Ref<kv::Transform>> bomberTargetRoom1, bomberTargetRoom2;
    Templates tuyulPrefab, hantuPrefab;
    kv::Ref<kv::Transform> tuyulTarget, hantuTarget;

    // The customer for a calling seat; null when none can come.
    kv::GameObject* SpawnCustomer(kv::Transform* chairTarget, kv::Transform* bocahCustChairTarget,
                                  ComputerSetScript* pc, EntityEnum pcTheme, bool isFullThemedSet, bool isConsoleSet);
    kv::Transform* GetRandomSpawnPoint() const;
    // The incidents' visitors (CustomerNPCSpawnerThreats.cpp).
    kv::GameObject* SpawnBocahNonton(kv::Transform* chairTarget, ComputerSetScript* pc);
    void SpawnGuru(kv::Transform* custTarget, ComputerSetScript* pc);
    void SpawnBomberRandomTarget();
    kv::GameObject* SpawnBomber(kv::Transform* target);
    void SpawnTuyul();
    void SpawnHantu();

private:
    // The template and the seat point for a customer of a PC seat without a full themed set.
    const Templates& PickOrdinaryPCCustomer(bool& atChildPoint);
};

}  // namespace kav
