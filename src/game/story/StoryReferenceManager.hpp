#pragma once
#include "engine/scene/Ref.hpp"
#include "engine/scene/Resources.hpp"
#include "game/core/Singleton.hpp"

#include <vector>

namespace kv {
class Animator;
class GameObject;
class Transform;
}  // namespace kv

namespace kav {

using ObjectList = std::vector<kv::Ref<kv::GameObject>>;

// The cafe scene's table of story objects that every chapter reads, the skip button's action and
// the restore of the later chapters' end objects at load. Empty entries of a list are skipped.
class StoryReferenceManager final : public SceneInstance<StoryReferenceManager> {
public:
    kv::Ref<kv::Transform> allChaptersStoryStuffParent;
    kv::TemplateRef storyStuffCh2, storyStuffCh3, storyStuffCh4;
    kv::Ref<kv::GameObject> mobileControl;
    ObjectList objectsToDeactivateDuringTimeline;
    kv::Ref<kv::GameObject> pcSkipHint, mobileSkipButton;
    kv::Ref<kv::GameObject> trashAreaBossFight;
    kv::Ref<kv::GameObject> partCompleteScreen;
    float partCompleteScreenDur = 3;

    kv::Ref<kv::GameObject> pintuGedungSebelah;
    ObjectList ch1ObjectsToDeactivateDuringBossFight;
    ObjectList ch1ObjectsToActivateAfterFinalQuest, ch1ObjectsToDeactivateAfterFinalQuest;
    kv::Ref<kv::GameObject> kaveloCompleteImage, baksoComingSoonImage;
    float kaveloCompleteDur = 3, baksoComingSoonDur = 3;
    kv::Ref<kv::GameObject> polisiChapter1;

    kv::Ref<kv::Animator> tokoAlienNPCAnim;
    ObjectList ch2ObjectsToDeactivateDuringBossFight;
    ObjectList ch2ObjectsToDeactivateWhenEndingTimelineStarts, ch2ObjectsToActivateAfterEndingTimelineFinished,
        ch2ObjectsToDeactivateAfterEndingTimelineFinished;
    kv::Ref<kv::GameObject> chapter2CompleteImage, aFewDaysLaterText;
    float chapter2CompleteDur = 3, aFewDaysLaterTextDur = 3;

    kv::Ref<kv::GameObject> aliongAsli, textSarahSiLambatLama, textSarahSiLambatBaru;
    kv::Ref<kv::GameObject> kepalaPatungSarahWishingWell, kepalaPatungKuburanSarah;
    ObjectList objectsToActivateAfterQuest27;
    kv::Ref<kv::GameObject> pintuRukoNonTrigger;
    ObjectList ch3ObjectsToDeactivateDuringBossFight;
    kv::Ref<kv::GameObject> chapter3CompleteImage;
    float chapter3CompleteDur = 3;
    ObjectList ch3ObjectsToActivateAfterFinalQuest, ch3ObjectsToDeactivateAfterFinalQuest;

    kv::Ref<kv::GameObject> goldStoreNPCAsli, shamanAsli, satpamAsli;
    kv::Ref<kv::Transform> targetBigfootRight, targetBigfootLeft;
    ObjectList ch4ObjectsToDeactivateDuringBossFight;
    ObjectList ch4ObjectsToDeactivateWhenEndingTimelineStarts, ch4ObjectsToActivateAfterEndingTimelineFinished,
        ch4ObjectsToDeactivateAfterEndingTimelineFinished;
    kv::Ref<kv::GameObject> ch4CompleteImage, mysteryComingSoonImage;
    float ch4CompleteDur = 3, mysteryComingSoonDur = 3;

    // The on-screen skip button: the lowest chapter in a skippable line takes it.
    void SkipDialogue();
    // The later chapters' end objects from the claims in the quest book; runs at Start, when the
    // save's quests are in the book.
    void RestoreChapterEndObjects();

    void Start() override;
};

// Sets every non-empty entry.
void SetAllActive(const ObjectList& list, bool isActive);

}  // namespace kav
