/*
 * Fills the chapter's rule tables, which tie quest ids to changes of the world, and runs its jail
 * and ending scenes. resetWorld sets a baseline and layOutWorld adds what one quest needs, while
 * startingExtras, the cutscene hooks and afterQuest make matching changes step by step. The ending
 * is a chain of callbacks: the FinalCutsceneFinished signal leads to FinalTimelineFinished, the
 * completion picture, the ending cutscene and then the closing picture, which gives control back
 * to the player. The delayed steps of these scenes hold Refs, since objects may be gone when they
 * run.
 */
#include "game/story/chapter1/StoryManager.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/UIUtilityManager.hpp"
#include "game/player/PlayerInteractScript.hpp"
#include "game/player/PlayerScript.hpp"
#include "game/quests/NPCQuestScript.hpp"
#include "game/story/NPCMayorScript.hpp"
#include "game/story/OnTriggerAddQuestProgress.hpp"
#include "game/story/OnTriggerPayMoney.hpp"
#include "game/story/StoryReferenceManager.hpp"

namespace kav {

using namespace kv;

namespace {

void Play(std::string_view clip) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayAudio(clip);
}

PlayerScript* Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->PlayerScript.get() : nullptr;
}
void FreezePlayer(bool frozen) {
    if (PlayerScript* p = Player()) p->SetPlayerCanMove(!frozen, true, false);
}
void ClearInteraction() {
    GameManager* gm = GameManager::Instance();
    if (PlayerInteractScript* interact = gm ? gm->playerInteractScript.get() : nullptr) interact->ClearTriggerEvent();
}
StoryReferenceManager* Refs() { return StoryReferenceManager::Instance(); }
void ShowMobileControl(bool shown) {
    if (StoryReferenceManager* refs = Refs()) ChapterScript::Show(refs->mobileControl.get(), shown);
}
// Without a UIUtilityManager nothing happens at all: atBlack is dropped, not run at once.
void Fade(float toBlack, float back, std::function<void()> atBlack) {
    if (UIUtilityManager* ui = UIUtilityManager::Instance())
        ui->FadeTransition(std::move(atBlack), {}, toBlack, back, Ease::InSine, Ease::InCubic);
}
// The giver's talk volume alone; its canvas stays as it is.
void ShowTalk(NPCMayorScript* npc, bool shown) {
    if (NPCQuestScript* giver = npc ? npc->questScript.get() : nullptr)
        ChapterScript::Show(giver->interactionTrigger.get(), shown);
}

}  // namespace

// Slots run one behind the quest number: Chapter1-5 reads slot 4. A short list or an empty slot
// gives null.
Transform* StoryManager::MayorSpot(std::size_t slot) const {
    return slot < mayorIdlePos.size() ? mayorIdlePos[slot].get() : nullptr;
}

void StoryManager::SetKaveloOpen(bool open) {
    if (GameManager* gm = GameManager::Instance()) gm->SetIsKaveloOpen(open);
}

void StoryManager::SpawnItemQuest6() {
    // Both layOutWorld and the Chapter1-6 starting extra call this, and hasSpawned keeps a second
    // call from adding another item. resetWorld does not clear it.
    if (hasSpawned || randomSpawnPos.empty() || !quest6ItemPrefab) return;
    hasSpawned = true;
    // The index needs an exclusive upper bound from Range: with three spots, 0, 1 or 2. If the
    // drawn spot is empty, the item stays where Instantiate put it.
    Transform* at = randomSpawnPos[std::size_t(RT().random().Range(0, int(randomSpawnPos.size())))].get();
    if (GameObject* item = Instantiate(quest6ItemPrefab); item && at) item->transform().SetPosition(at->position());
}

void StoryManager::Quest9() {
    // The first spot is where he is on duty, the second where he is off duty, and the flag tells
    // whether duty falls at night. Quest 9 has him on duty by day, so false.
    ArmTrack(tukangBaksoTrack, tukangBaksoDayNight.get(), tukangBaksoSiangPosQuest9.get(),
             tukangBaksoMalemPosQuest9.get(), false);
}

void StoryManager::Quest10() {
    // Spots and flag are swapped against Quest9, because quest 10 is given at night.
    ArmTrack(tukangBaksoTrack, tukangBaksoDayNight.get(), tukangBaksoMalemPosQuest10.get(),
             tukangBaksoSiangPosQuest10.get(), true);
}

// Framed and locked up: the cell behind a slow fade, the cafe shut while its owner is inside.
void StoryManager::PutInJail() {
    Play("jailed");
    Ref<StoryManager> self(this);
    if (UIUtilityManager* ui = UIUtilityManager::Instance())
        ui->FadeTransition(
            [self] {
                // The move waits for the black screen, so the jump to the cell is not seen; by
                // then the manager may be gone.
                if (!self) return;
                ClearInteraction();
                FreezePlayer(true);
                TeleportPlayer(self->playerPrisonPos.get());
                FreezePlayer(false);
                self->SetKaveloOpen(false);
            },
            {}, 1.25f, 2, Ease::InSine, Ease::InCubic);
}

void StoryManager::FinalTimelineFinished() {
    Ref<StoryManager> self(this);
    Fade(0.5f, 1, [self] {
        if (!self) return;
        ClearInteraction();
        // Not released in this step: ShowBaksoComingSoonImage does that at the end of the chain.
        FreezePlayer(true);
        SetObjectDuringTimeline(true);
        // Undoes the hiding done when the Chapter1-10 starting cutscene ended and repeated by the
        // boss hooks.
        if (StoryReferenceManager* refs = Refs()) SetAllActive(refs->ch1ObjectsToDeactivateDuringBossFight, true);
        self->HandOverToNextChapter();
        self->SetKaveloOpen(true);
        self->EndTimeline();
        self->ShowKaveloCompleteImage();
    });
}

void StoryManager::ShowKaveloCompleteImage() {
    StoryReferenceManager* refs = Refs();
    GameObject* image = refs ? refs->kaveloCompleteImage.get() : nullptr;
    Show(image, true);
    Play("basketcheer1");
    Play("bgmwin");
    Ref<StoryManager> self(this);
    Ref<GameObject> shown(image);
    auto next = [self, shown] {
        if (UIUtilityManager* ui = UIUtilityManager::Instance())
            ui->FadeInTransition(
                [self, shown] {
                    // Comes before the self check, so the picture does not stay up if the manager
                    // is gone.
                    Show(shown.get(), false);
                    if (!self) return;
                    Show(self->tukangBaksoDayNight.get(), true);
                    self->StartEndingCutscene("Chapter1-10");
                },
                1, Ease::InSine);
    };
    // A non-null image proves refs is non-null too, so the duration can be read; with no image
    // there is nothing to wait for and the next step runs at once.
    if (image)
        tween::DelayedCall(image, refs->kaveloCompleteDur, next);
    else
        next();
}

void StoryManager::ShowBaksoComingSoonImage() {
    StoryReferenceManager* refs = Refs();
    GameObject* image = refs ? refs->baksoComingSoonImage.get() : nullptr;
    Play("basketcheer2");
    Show(image, true);
    FreezePlayer(true);
    Ref<GameObject> shown(image);
    auto end = [shown] {
        Fade(0.5f, 1, [shown] {
            if (GameManager* gm = GameManager::Instance()) gm->isBGMOverriden = false;
            Play(IsNightNow() ? "nightambience" : "bgm");
            Show(shown.get(), false);
            FreezePlayer(false);
            ShowMobileControl(true);
        });
    };
    if (image)
        tween::DelayedCall(image, refs->baksoComingSoonDur, end);
    else
        end();
}

void StoryManager::DefineRules() {
    rules.number = 1;
    rules.chain = QuestNPCType::Story;
    rules.bossQuest = "Chapter1-10";
    rules.autoClaim = {"Chapter1-1", "Chapter1-3", "Chapter1-7"};
    rules.claimOnly = {"Chapter1-10"};
    rules.thanks = {"Thank you", "Terima kasih"};
    rules.startingExtrasNeedRecord = true;
    rules.payTriggers = {{mayorPayTrigger, "Chapter1-1"}, {napiPayTrigger, "Chapter1-8"}};
    rules.cast = {{mayor}, {polisi, nullptr, true}, {tukangBaksoPenjara}, {tukangBaksoDayNight, &tukangBaksoTrack}};

    // These pointers are read once, so their Refs must be set before DefineRules runs, and a later
    // reassignment goes unseen. The hooks read the pay triggers and spots through this at each
    // call instead.
    auto* mayorNpc = mayor.get();
    auto* officer = polisi.get();
    auto* jailed = tukangBaksoPenjara.get();
    auto* vendor = tukangBaksoDayNight.get();
    auto* addProgress = polisiAdvanceQuest7InteractionTrigger.get();
    // Looked up at each call, so the rules can be defined before the reference manager exists.
    auto neighbourDoor = [] { return Refs() ? Refs()->pintuGedungSebelah.get() : nullptr; };
    auto openAddProgress = [addProgress] {
        Show(addProgress, true);
        if (addProgress) addProgress->SetQuestID("Chapter1-7");
    };

    // The branches of layOutWorld take this baseline as given: a quest that does not mention the
    // vendor, for one, counts on his being hidden here.
    rules.resetWorld = [=, this] {
        Show(mayorNpc, true);
        if (mayorNpc) mayorNpc->ShowBubble(false);
        Show(mayorPayTrigger.get(), false);
        Place(officer, polisiIdlePos.empty() ? nullptr : polisiIdlePos[0].get());
        if (officer) officer->ShowBubble(false);
        Mute(officer);
        Show(addProgress, false);
        Show(neighbourDoor(), true);
        if (jailed) jailed->ShowBubble(false);
        Mute(jailed);
        Show(napiPayTrigger.get(), false);
        Show(vendor, false);
        Mute(vendor);
        for (GameObject* go : {bossFightStuff.get(), trashAreaBossFight.get(), quest10Warning.get()}) Show(go, false);
        if (StoryReferenceManager* refs = Refs()) {
            Show(refs->kaveloCompleteImage.get(), false);
            Show(refs->baksoComingSoonImage.get(), false);
        }
    };
    rules.layOutWorld = [=, this](const std::string& id, bool started, bool complete) {
        // Open means taken and not finished. With started and complete both true it is false, so
        // quest 1 shows the mayor's talk volume and hides the pay trigger, just as before the
        // start.
        const bool open = started && !complete;
        if (id == "Chapter1-1") {
            Place(mayorNpc, MayorSpot(0));
            ShowTalk(mayorNpc, !open);
            Show(mayorPayTrigger.get(), open);
        } else if (id == "Chapter1-2") {
            Place(mayorNpc, MayorSpot(1));
        } else if (id == "Chapter1-3") {
            Place(mayorNpc, MayorSpot(2));
            if (open) Show(neighbourDoor(), false);
        } else if (id == "Chapter1-4") {
            Show(mayorNpc, false);
            if (officer) officer->SetQuestShown(true);
        } else if (id == "Chapter1-5") {
            Place(mayorNpc, MayorSpot(4));
        } else if (id == "Chapter1-6") {
            Place(mayorNpc, MayorSpot(5));
            if (open) SpawnItemQuest6();
        } else if (id == "Chapter1-7") {
            Place(mayorNpc, MayorSpot(6));
            if (open) openAddProgress();
        } else if (id == "Chapter1-8") {
            Show(mayorNpc, false);
            if (jailed) jailed->SetQuestShown(true);
            // Runs whatever the quest's state, so laying out quest 8 puts the player in the cell
            // even when it is not open; only the pay trigger depends on that.
            PutInJail();
            if (open) Show(napiPayTrigger.get(), true);
        } else if (id == "Chapter1-9") {
            Show(mayorNpc, false);
            // Two objects stand for the seller: the one in the cell goes and the one in town
            // appears.
            Show(jailed, false);
            Show(vendor, true);
            PlaceByClock(vendor, tukangBaksoSiangPosQuest9.get(), tukangBaksoMalemPosQuest9.get(), false);
            Quest9();
        } else if (id == "Chapter1-10") {
            Show(mayorNpc, false);
            Show(jailed, false);
            Show(officer, false);
            // Once the quest has started, the vendor and the warning stay hidden, as resetWorld
            // left them.
            if (!started) {
                Show(quest10Warning.get(), true);
                Show(vendor, true);
                PlaceByClock(vendor, tukangBaksoMalemPosQuest10.get(), tukangBaksoSiangPosQuest10.get(), true);
                Quest10();
            }
        }
    };
    // The chapter's end: its people gone but the officer, who is back at his post after the fight.
    rules.setAfterFinalQuestObjects = [=, this](bool done) {
        if (StoryReferenceManager* refs = Refs()) {
            SetAllActive(refs->ch1ObjectsToActivateAfterFinalQuest, done);
            SetAllActive(refs->ch1ObjectsToDeactivateAfterFinalQuest, !done);
        }
        // Not done needs only the two object lists; the cast is left to the other rules.
        if (!done) return;
        Show(mayorNpc, false);
        Show(mayorPayTrigger.get(), false);
        Show(officer, true);
        Place(officer, polisiIdlePos.empty() ? nullptr : polisiIdlePos[0].get());
        Mute(officer);
        Show(neighbourDoor(), true);
        Show(jailed, false);
        Show(vendor, false);
        tukangBaksoTrack.Drop();
    };

    // The extras match what layOutWorld does for a quest already started, so a change to one
    // belongs in the other too. Quest 1's pay trigger is not among them: it waits for the end of
    // the starting cutscene.
    rules.startingExtras["Chapter1-1"] = [mayorNpc] {
        ShowTalk(mayorNpc, false);
        // The talk volume just hidden may be the one the player stands in, so the pending
        // interaction is cleared as well.
        ClearInteraction();
    };
    rules.startingExtras["Chapter1-3"] = [neighbourDoor] { Show(neighbourDoor(), false); };
    rules.startingExtras["Chapter1-6"] = [this] { SpawnItemQuest6(); };
    rules.startingExtras["Chapter1-7"] = openAddProgress;
    rules.startingExtras["Chapter1-8"] = [this] { Show(napiPayTrigger.get(), true); };
    rules.startingExtras["Chapter1-10"] = [this] { Show(quest10Warning.get(), false); };

    rules.startingCutscene["Chapter1-1"].ended = [this] { Show(mayorPayTrigger.get(), true); };
    rules.startingCutscene["Chapter1-9"].ended = [=, this] {
        // Quest 9 is given by day, so at night he walks to the other spot muted and off duty. The
        // track is armed after he has been sent off, the order kept wherever he is walked or
        // placed.
        if (IsNightNow()) {
            Mute(vendor);
            Walk(vendor, tukangBaksoMalemPosQuest9.get(), WalkKind::OffDuty);
        } else {
            if (vendor) vendor->SetQuestShown(true);
            Walk(vendor, tukangBaksoSiangPosQuest9.get(), WalkKind::OnDuty);
        }
        Quest9();
    };
    // The mayor storms in: the start timeline plays, and its signal opens the fight.
    rules.startingCutscene["Chapter1-10"].ended = [=, this] {
        SetObjectDuringTimeline(false);
        ShowMobileControl(false);
        FreezePlayer(true);
        PlayTimeline(timelineBossFightStarts);
        Play("bgmfight");
        Show(vendor, false);
        // Shown for the timeline; onBossFightStarts hides it again.
        Show(trashAreaBossFight.get(), true);
        if (StoryReferenceManager* refs = Refs()) SetAllActive(refs->ch1ObjectsToDeactivateDuringBossFight, false);
    };
    rules.finishingCutscene["Chapter1-7"].linesDone = [] { Play("jailed"); };
    rules.finishingCutscene["Chapter1-10"].ended = [this] { ShowBaksoComingSoonImage(); };

    // The mayor's walks end at the spot layOutWorld uses for the next quest: after quest 1 he goes
    // to slot 1, where quest 2 places him.
    rules.afterQuest["Chapter1-1"] = [=, this] { Walk(mayorNpc, MayorSpot(1), WalkKind::ThanksOnDuty); };
    rules.afterQuest["Chapter1-2"] = [=, this] { Walk(mayorNpc, MayorSpot(2), WalkKind::ThanksOnDuty); };
    rules.afterQuest["Chapter1-3"] = [=, this] {
        Show(mayorNpc, false);
        if (officer) officer->SetQuestShown(true);
        Refresh(officer);
        Show(neighbourDoor(), true);
    };
    rules.afterQuest["Chapter1-4"] = [=, this] {
        // He was hidden for quest 4, so he is put straight at quest 5's spot instead of walking
        // there.
        Show(mayorNpc, true);
        Place(mayorNpc, MayorSpot(4));
        Refresh(mayorNpc);
        Mute(officer);
    };
    rules.afterQuest["Chapter1-5"] = [=, this] { Walk(mayorNpc, MayorSpot(5), WalkKind::ThanksOnDuty); };
    rules.afterQuest["Chapter1-6"] = [=, this] { Walk(mayorNpc, MayorSpot(6), WalkKind::ThanksOnDuty); };
    rules.afterQuest["Chapter1-7"] = [=, this] {
        Show(mayorNpc, false);
        Mute(officer);
        Show(addProgress, false);
        // PutInJail shuts the cafe as well; the Chapter1-8 hook below reopens it.
        SetKaveloOpen(false);
        if (jailed) jailed->SetQuestShown(true);
        Refresh(jailed);
    };
    rules.afterQuest["Chapter1-8"] = [=, this] {
        Show(jailed, false);
        SetKaveloOpen(true);
        Show(vendor, true);
        Refresh(vendor);
        PlaceByClock(vendor, tukangBaksoSiangPosQuest9.get(), tukangBaksoMalemPosQuest9.get(), false);
        Quest9();
    };
    rules.afterQuest["Chapter1-9"] = [=, this] {
        // Duty turns round between the quests: at night he walks to quest 10's on-duty spot, by
        // day to its off-duty one.
        if (IsNightNow())
            Walk(vendor, tukangBaksoMalemPosQuest10.get(), WalkKind::ThanksOnDuty);
        else
            Walk(vendor, tukangBaksoSiangPosQuest10.get(), WalkKind::ThanksOffDuty);
        Quest10();
        Show(officer, false);
        Show(quest10Warning.get(), true);
    };
    rules.afterQuest["Chapter1-10"] = [=, this] {
        tukangBaksoTrack.Drop();
        Show(vendor, false);
    };

    // The keys must match the names the timelines send, such as ShotTimeline's endSignal.
    rules.signals["StartBossFight"] = [this] { StartBossFightTimelineFinished(); };
    rules.signals["FinalCutsceneFinished"] = [this] { FinalTimelineFinished(); };
    rules.onBossFightStarts = [=, this] {
        // Repeats the hiding done by the starting cutscene's hook, so it also holds if the fight
        // begins without that cutscene.
        Show(vendor, false);
        Show(trashAreaBossFight.get(), false);
        if (StoryReferenceManager* refs = Refs()) SetAllActive(refs->ch1ObjectsToDeactivateDuringBossFight, false);
    };
    rules.onBossDies = [] {
        if (StoryReferenceManager* refs = Refs()) SetAllActive(refs->ch1ObjectsToDeactivateDuringBossFight, false);
    };
}

}  // namespace kav
