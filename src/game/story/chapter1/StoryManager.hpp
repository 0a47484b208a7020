#pragma once
#include "game/story/ChapterScript.hpp"
#include "game/story/DayNightTrack.hpp"

namespace kav {

class OnTriggerAddQuestProgress;

// Chapter 1: the mayor's demands, the frame-up, the jail, the photos and his fight. Ten quests of
// the chain "Chapter1-1" told by the mayor, the officer and the meatball seller, in the cell and in
// town, where he keeps a day spot and a night spot.
class StoryManager final : public ChapterScript {
public:
    kv::Ref<NPCMayorScript> mayor;
    kv::Ref<OnTriggerPayMoney> mayorPayTrigger;
    std::vector<kv::Ref<kv::Transform>> mayorIdlePos;  // by quest from slot 0; slot 3 is not read
    kv::Ref<NPCMayorScript> polisi;
    kv::Ref<OnTriggerAddQuestProgress> polisiAdvanceQuest7InteractionTrigger;
    std::vector<kv::Ref<kv::Transform>> polisiIdlePos;
    kv::TemplateRef quest6ItemPrefab;
    std::vector<kv::Ref<kv::Transform>> randomSpawnPos;
    bool hasSpawned = false;
    kv::Ref<kv::Transform> playerPrisonPos;
    kv::Ref<NPCMayorScript> tukangBaksoPenjara;
    kv::Ref<OnTriggerPayMoney> napiPayTrigger;
    kv::Ref<NPCMayorScript> tukangBaksoDayNight;
    kv::Ref<kv::Transform> tukangBaksoSiangPosQuest9, tukangBaksoMalemPosQuest9;
    kv::Ref<kv::Transform> tukangBaksoSiangPosQuest10, tukangBaksoMalemPosQuest10;
    kv::Ref<kv::GameObject> trashAreaBossFight, quest10Warning;
    DayNightTrack tukangBaksoTrack;  // the town vendor on the clock: by day for quest 9, at night for 10

    // The stolen item, once per stay in the scene, at one of its spots drawn at random.
    void SpawnItemQuest6();
    // The town vendor's presence: quest 9 by day, quest 10 at night.
    void Quest9();
    void Quest10();
    // The ending, after the boss-defeated timeline: the completion picture, the vendor's last
    // words, then the closing picture.
    void FinalTimelineFinished();
    void ShowKaveloCompleteImage();
    void ShowBaksoComingSoonImage();

protected:
    void DefineRules() override;

private:
    kv::Transform* MayorSpot(std::size_t slot) const;
    void PutInJail();
    void SetKaveloOpen(bool open);
};

}  // namespace kav
