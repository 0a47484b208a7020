#pragma once
#include "engine/scene/Ref.hpp"
#include "engine/scene/Resources.hpp"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kv {
class GameObject;
class Transform;
}  // namespace kv

namespace kav {

class NPCMayorScript;

// The story's configured data: plain records, no behaviour. The chapter scripts play them.

struct CutsceneDialogue {
    std::string en, id;  // the English and the Indonesian line
    float duration = 0;  // seconds before the next line
};

// A cutscene with one NPC.
struct CutsceneStuff {
    std::string questID;
    float beginCutsceneFadeToBlackDur = 0.5f;
    float beginCutsceneFadeInDur = 1;
    float endCutsceneFadeToBlackDur = 0.5f;
    float endCutsceneFadeInDur = 1;
    std::vector<CutsceneDialogue> dialogues;
    kv::Ref<kv::GameObject> npcToMove;  // carries an NPCMayorScript, whose bubble speaks
    kv::Ref<kv::Transform> playerCutscenePos, npcCutscenePos;
    kv::Ref<kv::Transform> playerDonePos, npcDonePos;
};

struct MultiNPCCutscenePos {
    kv::Ref<NPCMayorScript> NPC;
    kv::Ref<kv::Transform> cutscenePos, donePos;
    bool isQuestNPC = false;  // its quest trigger and canvas come back after a starting cutscene
};

struct MultiNPCCutsceneDialogue {
    kv::Ref<NPCMayorScript> talkingNPC;
    std::string en, id;
    float duration = 0;
};

// A cutscene with several NPCs, each line spoken by one of them.
struct MultiNPCCutsceneStuff {
    std::string questID;
    float beginCutsceneFadeToBlackDur = 0.5f;
    float beginCutsceneFadeInDur = 1;
    float endCutsceneFadeToBlackDur = 0.5f;
    float endCutsceneFadeInDur = 1;
    std::vector<MultiNPCCutscenePos> NPCPositions;
    kv::Ref<kv::Transform> playerCutscenePos, playerDonePos;
    std::vector<MultiNPCCutsceneDialogue> dialogues;
};

// Where a story NPC waits while a quest is the current one.
struct NPCQuestIdlePosition {
    std::string questID;
    kv::Ref<kv::Transform> idlePos;
};

struct ItemAndPos {
    kv::TemplateRef itemToSpawn;
    kv::Ref<kv::Transform> spawnPos;  // empty: the player's reward point
};

// What a quest pays. Items: the single one, else the list.
struct QuestReward {
    std::string questID;
    kv::TemplateRef itemToSpawn;
    kv::Ref<kv::Transform> spawnPos;  // empty: the player's reward point
    std::vector<ItemAndPos> multipleItems;
    float money = 0;
    int sp = 0;
    int gold = 0;
};

// A boss's spot, and where the fight puts its opening item while the boss stands there.
struct BossDefendPos {
    kv::Ref<kv::Transform> defendPos, danceBombPos;
};

// First record with the quest id, or null; a spot list has no fallback.
const CutsceneStuff* FindCutscene(std::span<const CutsceneStuff> list, std::string_view questID);
const MultiNPCCutsceneStuff* FindCutscene(std::span<const MultiNPCCutsceneStuff> list, std::string_view questID);
kv::Transform* FindIdlePos(std::span<const NPCQuestIdlePosition> list, std::string_view questID);
const QuestReward* FindReward(std::span<const QuestReward> list, std::string_view questID);

}  // namespace kav
