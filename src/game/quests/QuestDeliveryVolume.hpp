#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace kav {

class NPCQuestScript;

// A giver's catching volume on a layer that thrown items meet: a walker's own body is on a layer
// that lets them through, so what is thrown at him is felt here and handed to his giver.
class QuestDeliveryVolume final : public kv::Component {
public:
    kv::Ref<NPCQuestScript> giver;

    void OnTriggerEnter(kv::Collider& other) override;
};

}  // namespace kav
