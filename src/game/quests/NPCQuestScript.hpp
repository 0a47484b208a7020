#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "game/quests/QuestNPC.hpp"

#include <optional>
#include <string>

namespace kv {
class Collider;
class GameObject;
}  // namespace kv

namespace kav {

class NPCQuestCanvasScript;

// A quest giver: a talk starts the current quest of its chain or claims it once complete, an item
// dropped in its volume counts as a delivery, and a finished staff chain puts that staff member to
// work. The chain's state lives only in the quest book.
class NPCQuestScript final : public kv::Component {
public:
    QuestNPCType NPC_Type = QuestNPCType::Satpam;
    kv::Ref<kv::GameObject> interactionTrigger;  // carries the talk's interactable
    kv::Ref<NPCQuestCanvasScript> canvas;
    std::string quest1ID;  // the chain's head, from the type at start
    bool _isSetUnlockNPC = true;

    const QuestNPC* currentQuest() const { return _currentQuest ? &*_currentQuest : nullptr; }
    // Starts, or claims, the current quest.
    void InteractQuestNPC();
    // A chapter's next giver takes up its chain's first unclaimed quest.
    void RefreshCurrQuest(QuestNPCType type);
    // The chapter claimed the current quest itself: the next unclaimed one becomes current, its
    // face shown, trigger and canvas left to the chapter.
    void FollowClaim();
    void SetQuestCanvas(bool isActive);

    void Start() override;
    void OnTriggerEnter(kv::Collider& other) override;  // deliveries

private:
    // The first unclaimed quest of the chain becomes current; false once all is claimed.
    bool TakeFirstUnclaimed();
    // A staff type's held object, a gold investor's generators.
    void SetHeldObject(bool flag);
    void ShowCurrentFace();
    bool IsStoryType() const;

    std::optional<QuestNPC> _currentQuest;
};

}  // namespace kav
