#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "game/npc/StaffStates.hpp"

#include <vector>

namespace kv {
class Animator;
class GameObject;
class NavMeshAgent;
class Transform;
}  // namespace kv

namespace kav {

// The travelling seller: walks into town when his hours begin, shows his wares while he stands
// at his spot, and walks out when they end. Where he is follows the clock, never the save.
class NPCSellerInOutScript final : public kv::Component {
public:
    kv::Ref<kv::NavMeshAgent> nmAgent;
    kv::Ref<kv::Animator> anim;
    float timeStartAvailable = 0, timeStopAvailable = 0;
    kv::Ref<kv::Transform> idlePos, outOfTownPos;
    kv::Ref<kv::Transform> currentTarget;
    float tweenToPosDur = 0.5f;
    std::vector<kv::Ref<kv::GameObject>> objectsToActivateDeactivate;
    bool isOutOfTown = false;

    SatpamState State() const { return _state; }
    void SetState(SatpamState state);
    void CheckTime(int hour, int minute, float timeOfDay);
    void ActivateDeactivateObjects(bool active);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Subscribe(bool on);
    void PlaceAt(const kv::Transform& spot);

    SatpamState _state = SatpamState::Idle;
    bool _subscribed = false;
};

}  // namespace kav
