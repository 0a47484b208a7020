#pragma once
#include "game/npc/SpecialNPCParentScript.hpp"

namespace kv {
class AudioSource;
}  // namespace kv

namespace kav {

class CustomerNPCScript;

// A teacher who comes for a schoolchild playing in school time and takes him away.
class GuruNPCScript final : public SpecialNPCParentScript {
public:
    kv::Ref<kv::AudioSource> _audio;  // his scolding
    kv::Ref<CustomerNPCScript> customerTarget;
    bool isChasing = false;

    using SpecialNPCParentScript::SetTarget;
    void SetTarget(CustomerNPCScript* customerTarget, ComputerSetScript* pc, kv::Transform* exitTarget);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void CatchChild(CustomerNPCScript& child);
};

}  // namespace kav
