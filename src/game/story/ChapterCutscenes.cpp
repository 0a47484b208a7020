// The cutscene runners of the chapter script: one NPC or several, line by line, and the skip.
#include "game/story/ChapterScript.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/story/ChapterShared.hpp"
#include "game/story/DayNightTrack.hpp"
#include "game/story/NPCMayorScript.hpp"

namespace kav {

using namespace kv;
using namespace story_detail;

namespace {

template <class T>
bool IsOneOf(const std::vector<T>& list, const T* record) {
    return !list.empty() && record >= list.data() && record < list.data() + list.size();
}

}  // namespace

void ChapterScript::StartStartingCutscene(const std::string& cutsceneID) {
    if (const CutsceneStuff* single = FindCutscene(startingQuestCutscenes, cutsceneID))
        StartCutscene(*single, "---");
    else if (const MultiNPCCutsceneStuff* multi = FindCutscene(startingQuestMultiNPCCutscenes, cutsceneID))
        StartMultiNPCCutscenes(*multi, cutsceneID);
    else if (rules.startingExtrasNeedRecord)
        return;
    Run(rules.startingExtras, cutsceneID);
}

void ChapterScript::StartEndingCutscene(const std::string& cutsceneID) {
    if (const CutsceneStuff* single = FindCutscene(finishQuestCutscenes, cutsceneID))
        StartCutscene(*single, cutsceneID);
    else if (const MultiNPCCutsceneStuff* multi = FindCutscene(finishQuestMultiNPCCutscenes, cutsceneID))
        StartMultiNPCCutscenes(*multi, cutsceneID);
    else
        SetStateAfterQuestComplete(cutsceneID);
    Run(rules.endingExtras, cutsceneID);
}

const CastMember* ChapterScript::CastOf(const NPCMayorScript* npc) const {
    for (const CastMember& m : rules.cast)
        if (m.npc.get() == npc) return &m;
    return nullptr;
}

void ChapterScript::JoinCutscene(NPCMayorScript& npc, bool multiNPC) {
    npc.SetQuestShown(false);
    const CastMember* m = CastOf(&npc);
    if (!m) return;
    if (m->track) m->track->Drop();
    if (m->isPolice && (!multiNPC || m->policeInMultiNPC))
        npc.gameObject().SetLayer(RT().layers().NameToLayer("Default"));
    if (m->onJoin) m->onJoin();
}

void ChapterScript::LeaveCutscene(NPCMayorScript& npc, bool multiNPC, bool questBack) {
    npc.ShowBubble(false);
    if (questBack) npc.SetQuestShown(true);
    const CastMember* m = CastOf(&npc);
    if (!m) return;
    if (m->isPolice && (!multiNPC || m->policeInMultiNPC))
        npc.gameObject().SetLayer(RT().layers().NameToLayer("InteractableNPC"));
    if (m->onLeave) m->onLeave();
}

namespace {
NPCMayorScript* ActorOf(const CutsceneStuff& record) {
    GameObject* go = record.npcToMove.get();
    return go ? go->GetComponent<NPCMayorScript>() : nullptr;
}
}  // namespace

void ChapterScript::StartCutscene(const CutsceneStuff& record, std::string questIDToComplete) {
    currentCutsceneToComplete = &record;
    currentCutsceneQuestIDToComplete = std::move(questIDToComplete);
    if (NPCMayorScript* npc = ActorOf(record)) JoinCutscene(*npc, false);
    ClearInteraction();
    Show(record.npcToMove.get(), true);
    FreezePlayer(true);
    Ref<ChapterScript> self(this);
    Fade(record.beginCutsceneFadeToBlackDur, record.beginCutsceneFadeInDur, [self, rec = &record] {
        if (!self || self->currentCutsceneToComplete != rec) return;
        ShowMobileControl(false);
        ShowSkipButton(true);
        self->isDialogueSkippable = true;
        ClearInteraction();
        TeleportPlayer(rec->playerCutscenePos.get());
        if (NPCMayorScript* npc = ActorOf(*rec)) {
            Place(npc, rec->npcCutscenePos.get());
            npc->ShowBubble(true);
        }
        self->currCutsceneDialogueIdx = 0;
        self->SetCutsceneDialogues();
    });
}

void ChapterScript::SetCutsceneDialogues() {
    const CutsceneStuff* rec = currentCutsceneToComplete;
    if (!rec) return;
    if (currCutsceneDialogueIdx >= int(rec->dialogues.size())) {
        FinishedCutsceneDialogues();
        return;
    }
    const CutsceneDialogue& line = rec->dialogues[std::size_t(currCutsceneDialogueIdx)];
    if (NPCMayorScript* npc = ActorOf(*rec)) npc->SetDialogueText({line.en, line.id});
    tween::DelayedCall(this, line.duration, [this] { GoToNextDialogue(); });
}

void ChapterScript::GoToNextDialogue() {
    ++currCutsceneDialogueIdx;
    SetCutsceneDialogues();
}

void ChapterScript::FinishedCutsceneDialogues() {
    const CutsceneStuff* rec = currentCutsceneToComplete;
    const std::string questID = currentCutsceneQuestIDToComplete;
    const bool finishing = IsOneOf(finishQuestCutscenes, rec);
    currentCutsceneToComplete = nullptr;
    currentCutsceneQuestIDToComplete.clear();
    isDialogueSkippable = false;
    const auto& extrasTable = finishing ? rules.finishingCutscene : rules.startingCutscene;
    CutsceneExtras extras;
    if (auto it = extrasTable.find(rec->questID); it != extrasTable.end()) extras = it->second;
    if (extras.linesDone) extras.linesDone();
    Ref<ChapterScript> self(this);
    Fade(rec->endCutsceneFadeToBlackDur, rec->endCutsceneFadeInDur, [self, rec, questID, finishing, extras] {
        if (!self) return;
        ShowMobileControl(true);
        ShowSkipButton(false);
        ClearInteraction();
        FreezePlayer(true);
        TeleportPlayer(rec->playerDonePos.get());
        FreezePlayer(false);
        if (NPCMayorScript* npc = ActorOf(*rec)) {
            Place(npc, rec->npcDonePos.get());
            self->LeaveCutscene(*npc, false, true);
        }
        if (finishing) self->SetStateAfterQuestComplete(questID);
        if (extras.ended) extras.ended();
    });
}

void ChapterScript::StartMultiNPCCutscenes(const MultiNPCCutsceneStuff& record, std::string questIDToComplete) {
    currentMultiNPCCutsceneToComplete = &record;
    currentCutsceneQuestIDToComplete = std::move(questIDToComplete);
    for (const MultiNPCCutscenePos& p : record.NPCPositions)
        if (NPCMayorScript* npc = p.NPC.get()) {
            JoinCutscene(*npc, true);
            npc->gameObject().SetActive(true);
        }
    ClearInteraction();
    FreezePlayer(true);
    Ref<ChapterScript> self(this);
    Fade(record.beginCutsceneFadeToBlackDur, record.beginCutsceneFadeInDur, [self, rec = &record] {
        if (!self || self->currentMultiNPCCutsceneToComplete != rec) return;
        ShowMobileControl(false);
        ShowSkipButton(true);
        self->isDialogueSkippable = true;
        ClearInteraction();
        TeleportPlayer(rec->playerCutscenePos.get());
        for (const MultiNPCCutscenePos& p : rec->NPCPositions) Place(p.NPC.get(), p.cutscenePos.get());
        self->currCutsceneDialogueIdx = 0;
        self->previousDialogueSpeaker = nullptr;
        self->SetMultiNPCCutsceneDialogues();
    });
}

void ChapterScript::SetMultiNPCCutsceneDialogues() {
    const MultiNPCCutsceneStuff* rec = currentMultiNPCCutsceneToComplete;
    if (!rec) return;
    if (currCutsceneDialogueIdx >= int(rec->dialogues.size())) {
        FinishedMultiNPCCutsceneDialogues();
        return;
    }
    const MultiNPCCutsceneDialogue& line = rec->dialogues[std::size_t(currCutsceneDialogueIdx)];
    NPCMayorScript* speaker = line.talkingNPC.get();
    if (NPCMayorScript* before = previousDialogueSpeaker.get(); before && before != speaker) {
        before->ShowBubble(false);
        previousDialogueSpeaker = nullptr;
    }
    if (speaker) {
        speaker->ShowBubble(true);
        speaker->SetDialogueText({line.en, line.id});
    }
    previousDialogueSpeaker = speaker;
    tween::DelayedCall(this, line.duration, [this] { GoToMultiNPCNextDialogue(); });
}

void ChapterScript::GoToMultiNPCNextDialogue() {
    ++currCutsceneDialogueIdx;
    SetMultiNPCCutsceneDialogues();
}

void ChapterScript::FinishedMultiNPCCutsceneDialogues() {
    const MultiNPCCutsceneStuff* rec = currentMultiNPCCutsceneToComplete;
    const std::string questID = currentCutsceneQuestIDToComplete;
    const bool finishing = IsOneOf(finishQuestMultiNPCCutscenes, rec);
    currentMultiNPCCutsceneToComplete = nullptr;
    currentCutsceneQuestIDToComplete.clear();
    isDialogueSkippable = false;
    previousDialogueSpeaker = nullptr;
    const auto& extrasTable = finishing ? rules.finishingCutscene : rules.startingCutscene;
    CutsceneExtras extras;
    if (auto it = extrasTable.find(rec->questID); it != extrasTable.end()) extras = it->second;
    if (extras.linesDone) extras.linesDone();
    Ref<ChapterScript> self(this);
    Fade(rec->endCutsceneFadeToBlackDur, rec->endCutsceneFadeInDur, [self, rec, questID, finishing, extras] {
        if (!self) return;
        ShowMobileControl(true);
        ShowSkipButton(false);
        ClearInteraction();
        FreezePlayer(true);
        TeleportPlayer(rec->playerDonePos.get());
        FreezePlayer(false);
        for (const MultiNPCCutscenePos& p : rec->NPCPositions)
            if (NPCMayorScript* npc = p.NPC.get()) {
                Place(npc, p.donePos.get());
                self->LeaveCutscene(*npc, true, !finishing && p.isQuestNPC);
            }
        if (finishing) self->SetStateAfterQuestComplete(questID);
        if (extras.ended) extras.ended();
    });
}

void ChapterScript::SkipDialogue() {
    if (!isDialogueSkippable) return;
    tween::Kill(this);
    if (currentCutsceneToComplete)
        GoToNextDialogue();
    else if (currentMultiNPCCutsceneToComplete)
        GoToMultiNPCNextDialogue();
}

}  // namespace kav
