#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

#include <vector>

namespace kv {
class Animator;
class GameObject;
class NavMeshAgent;
class Transform;
}  // namespace kv

namespace kav {

// The special customers' givers: once their chain is done they walk off and vanish.
class NPCCustomerQuestScript final : public kv::Component {
public:
    kv::Ref<kv::NavMeshAgent> nmAgent;
    kv::Ref<kv::Animator> anim;
    bool isQuestFinished = false;
    kv::Ref<kv::Transform> finishedPos;

    void SetFinishedAtStart();
    void SetFinishedQuest();

    void Awake() override;
    void Update() override;
};

// The gold investor's giver: one generator switched on per finished investment quest.
class NPCGoldInvestScript final : public kv::Component {
public:
    std::vector<kv::Ref<kv::GameObject>> goldGeneratorGameObjects;
    void SetActiveGoldGenerators(const std::vector<bool>& isActive);
};

}  // namespace kav
