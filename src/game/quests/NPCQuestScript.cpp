/*
 * Drives a quest giver along a chain of quests, one step per talk, and accepts the items those
 * quests ask for. TakeFirstUnclaimed picks the current quest from the manager, Start and
 * InteractQuestNPC act on it, and ShowCurrentFace mirrors it on the canvas. Deliveries take a
 * separate path: OnTriggerEnter matches the item's flags against the table for NPC_Type and adds
 * progress, which a later talk can turn into a claim. Story givers also report their starts and
 * claims to their chapter.
 */
#include "game/quests/NPCQuestScript.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/scene/GameObject.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/cafe/PaintCanScript.hpp"
#include "game/items/EntityEnumFlag.hpp"
#include "game/npc/EmakScript.hpp"
#include "game/npc/NPCListrikScript.hpp"
#include "game/npc/SatpamScript.hpp"
#include "game/npc/ShamanScript.hpp"
#include "game/quests/NPCCustomerQuestScript.hpp"
#include "game/quests/NPCQuestCanvasScript.hpp"
#include "game/quests/OnTriggerEnterNPCQuest.hpp"
#include "game/quests/QuestManager.hpp"
#include "game/story/ChapterScript.hpp"

#include <array>
#include <span>

namespace kav {

using namespace kv;

namespace {

bool IsCustomerType(QuestNPCType t) {
    return t == QuestNPCType::CustSultanGold || t == QuestNPCType::CustBocahSMP || t == QuestNPCType::CustAlien;
}

// One row of a giver's deliveries: the flags an item must carry and the quests it counts for.
struct DeliveryQuest {
    // Empty in unused slots, which OnTriggerEnter skips.
    std::string_view id;
    bool onlyAsCurrentGiver = false;  // only while this giver's talk is reachable
};
struct DeliveryRow {
    // All bits set here must be on the item; 0 asks nothing of this word.
    std::int32_t flags = 0;      // first word
    std::int32_t flags2 = 0;     // second word
    DeliveryQuest quests[3]{};   // unused ones have no id
    bool firstOpenOnly = false;  // else every open one counts
    bool onlyEmptyCan = false;   // a paint can counts only without its paint
};

constexpr std::int32_t F(EntityEnum e) { return static_cast<std::int32_t>(e); }
constexpr std::int32_t F2(EntityEnum2 e) { return static_cast<std::int32_t>(e); }
// Asks for both the item's own bit and the gold bit, so the plain item does not match.
constexpr std::int32_t Gold(EntityEnum e) { return F(e) | F(EntityEnum::GoldItem); }

// The rows of each type, in the order they are tried.
std::span<const DeliveryRow> RowsOf(QuestNPCType type) {
    using E = EntityEnum;
    using E2 = EntityEnum2;
    constexpr std::int32_t gold = F(E::GoldItem);
    // The tables are static because the returned span only points at them, and OnTriggerEnter
    // keeps a pointer to the chosen row.
    static const DeliveryRow satpam[] = {{F(E::Pentungan), 0, {{"Satpam2"}}}};
    static const DeliveryRow listrik[] = {{F(E::Toolbox), 0, {{"Listrik2"}}}};
    static const DeliveryRow emak[] = {{F(E::Sendal), 0, {{"Emak2"}}}};
    static const DeliveryRow story[] = {{F(E::Mangkok), 0, {{"Chapter1-2"}}},
                                        {F(E::BlackMarket), 0, {{"Chapter1-5"}}},
                                        {F(E::Kamera), 0, {{"Chapter1-9"}}}};
    static const DeliveryRow shaman[] = {{F(E::Salt), 0, {{"Shaman2"}}}};
    // One item can serve two quests: a KursiWC counts for Chapter2-3 while that is open, and for
    // Chapter2-23 only if this giver's trigger is also active.
    static const DeliveryRow storyCh2[] = {{F(E::MouseHigh), 0, {{"Chapter2-1"}}},
                                           {F(E::MonitorHigh), 0, {{"Chapter2-2"}}},
                                           {F(E::KursiWC), 0, {{"Chapter2-3"}, {"Chapter2-23", true}}},
                                           {F(E::PCHigh), 0, {{"Chapter2-4"}}},
                                           {F(E::Kamera), 0, {{"Chapter2-5"}}},
                                           {F(E::Pentungan), 0, {{"Chapter2-6"}}},
                                           {F(E::PaintCan), 0, {{"Chapter2-9"}}, false, true},
                                           {F(E::SprayCan), 0, {{"Chapter2-12"}}},
                                           {F(E::SenjataAlien), 0, {{"Chapter2-24", true}}}};
    static const DeliveryRow shaman2[] = {{F(E::Salt), 0, {{"Shaman2-2"}}}, {F(E::Sendal), 0, {{"Shaman2-3"}}}};
    static const DeliveryRow storyCh3[] = {{gold, F2(E2::Coffin), {{"Chapter3-3"}}},
                                           {gold, F2(E2::Flower), {{"Chapter3-5"}}},
                                           {Gold(E::Pentungan), 0, {{"Chapter3-6"}, {"Chapter3-25"}}},
                                           {0, F2(E2::ItemCh3Quest12), {{"Chapter3-12"}}},
                                           {gold, F2(E2::Skull), {{"Chapter3-14"}}},
                                           {F(E::SenjataAlien), 0, {{"Chapter3-16", true}}},
                                           {Gold(E::Sendal), 0, {{"Chapter3-23", true}, {"Chapter3-24", true}}}};
    // With firstOpenOnly set, one skull advances one quest: if GoldInvest1 is complete and
    // GoldInvest2 is started, GoldInvest2 gets the point and GoldInvest3 is not looked at.
    static const DeliveryRow goldInvest[] = {
        {gold, F2(E2::Skull), {{"GoldInvest1"}, {"GoldInvest2"}, {"GoldInvest3"}}, true}};
    static const DeliveryRow witch[] = {{0, F2(E2::Broom), {{"teleport1"}, {"teleport3"}, {"teleport5"}}, true},
                                        {gold, F2(E2::Skull), {{"teleport2"}, {"teleport4"}, {"teleport6"}}, true}};
    static const DeliveryRow storyCh4[] = {{Gold(E::Pentungan), 0, {{"Chapter4-7"}}}};
    switch (type) {
        case QuestNPCType::Satpam:
            return satpam;
        case QuestNPCType::Listrik:
            return listrik;
        case QuestNPCType::Emak:
            return emak;
        case QuestNPCType::Story:
            return story;
        case QuestNPCType::Shaman:
            return shaman;
        case QuestNPCType::StoryCh2:
            return storyCh2;
        case QuestNPCType::Shaman2:
            return shaman2;
        case QuestNPCType::StoryCh3:
            return storyCh3;
        case QuestNPCType::GoldInvest:
            return goldInvest;
        case QuestNPCType::Witch:
            return witch;
        case QuestNPCType::StoryCh4:
            return storyCh4;
        default:
            // Types without a table accept no deliveries.
            return {};
    }
}

// Extra bits on the item do not matter: a row asking for 0101 accepts an item with 0111 but not
// one with 0100. A golden Pentungan therefore also matches a row that asks for the plain one.
bool Carries(const EntityEnumFlag& flag, const DeliveryRow& row) {
    return (flag.EntityEnum() & row.flags) == row.flags && (flag.EntityEnum2() & row.flags2) == row.flags2;
}

bool IsOpen(const QuestManager& quests, std::string_view id) {
    return quests.IsQuestStarted(id) && !quests.IsQuestComplete(id);
}

}  // namespace

bool NPCQuestScript::IsStoryType() const {
    return NPC_Type == QuestNPCType::Story || NPC_Type == QuestNPCType::StoryCh2 ||
           NPC_Type == QuestNPCType::StoryCh3 || NPC_Type == QuestNPCType::StoryCh4;
}

// Looks up the ongoing entry of the chain that starts at quest1ID, so that must be set first. If
// the entry or its definition is missing the current quest is emptied, which the rest of the class
// reads as nothing left to offer.
bool NPCQuestScript::TakeFirstUnclaimed() {
    QuestManager* quests = QuestManager::Instance();
    const QuestData* entry = quests ? quests->GetQuestDataOngoingProgress(quest1ID) : nullptr;
    const QuestNPC* def = entry ? quests->GetQuestNPC(entry->QuestID) : nullptr;
    if (def)
        _currentQuest = *def;
    else
        _currentQuest.reset();
    return _currentQuest.has_value();
}

void NPCQuestScript::ShowCurrentFace() {
    NPCQuestCanvasScript* c = canvas.get();
    if (!c || !_currentQuest) return;
    // A started quest that is already complete goes this way too; SetQuestOnProgress then shows
    // its completed face.
    if (QuestManager::Instance()->IsQuestStarted(_currentQuest->QuestID))
        c->SetQuestOnProgress(_currentQuest->QuestID);
    else
        c->SetQuestAvailable();
}

void NPCQuestScript::Start() {
    quest1ID = std::string(QuestChainHead(NPC_Type));
    QuestManager* quests = QuestManager::Instance();
    // Stays true when the whole chain is claimed, so the giver has his object back.
    bool held = true;
    if (TakeFirstUnclaimed()) {
        // A story giver's trigger is not switched on here; his chapter gets the quest's state
        // below.
        if (!IsStoryType())
            if (GameObject* trigger = interactionTrigger.get()) trigger->SetActive(true);
        ShowCurrentFace();
        // With quests left, the object is held only if the current one is complete and has no
        // successor.
        held = quests->IsQuestComplete(_currentQuest->QuestID) && _currentQuest->NextQuestID.empty();
        if (IsStoryType())
            if (ChapterScript* chapter = ChapterOf(NPC_Type))
                chapter->SetInitialStates(_currentQuest->QuestID, quests->IsQuestStarted(_currentQuest->QuestID),
                                          quests->IsQuestComplete(_currentQuest->QuestID));
    } else {
        // Nothing left in the chain: the giver can no longer be talked to, and the effects of a
        // finished chain are applied again for this scene.
        if (GameObject* trigger = interactionTrigger.get()) trigger->SetActive(false);
        SetQuestCanvas(false);
        if (_isSetUnlockNPC)
            if (GameManager* gm = GameManager::Instance()) gm->SetNPCUnlock(NPC_Type);
        if (IsCustomerType(NPC_Type))
            if (auto* ending = GetComponent<NPCCustomerQuestScript>()) ending->SetFinishedAtStart();
        // The empty id tells the chapter that no quest of this giver remains.
        if (IsStoryType())
            if (ChapterScript* chapter = ChapterOf(NPC_Type)) chapter->SetInitialStates("", false, false);
    }
    SetHeldObject(held);
}

// One talk does at most one thing: it starts the current quest or claims it. A quest that is
// started but not complete leaves everything as it is.
void NPCQuestScript::InteractQuestNPC() {
    QuestManager* quests = QuestManager::Instance();
    if (!quests) return;
    // Something else (a chapter) may have claimed the quest since: never pay it twice.
    if (_currentQuest && quests->IsCompletedQuestClaimed(_currentQuest->QuestID)) {
        TakeFirstUnclaimed();
        // The claim made elsewhere was the last one, so the giver closes without paying anything.
        if (!_currentQuest) {
            if (NPCQuestCanvasScript* c = canvas.get()) c->gameObject().SetActive(false);
            if (GameObject* trigger = interactionTrigger.get()) trigger->SetActive(false);
            return;
        }
        ShowCurrentFace();
    }
    if (!_currentQuest) return;
    // Copied, because _currentQuest can change during the calls below while the chapter still
    // needs the id this talk was about.
    const std::string id = _currentQuest->QuestID;
    if (!quests->IsQuestStarted(id)) {
        quests->StartQuest(id);
        // A listener of the start may have moved this giver on already.
        if (_currentQuest && _currentQuest->QuestID == id)
            if (NPCQuestCanvasScript* c = canvas.get()) c->SetQuestOnProgress(id);
        if (IsStoryType())
            if (ChapterScript* chapter = ChapterOf(NPC_Type)) chapter->StartStartingCutscene(id);
        return;
    }
    if (!quests->IsQuestComplete(id)) return;
    quests->ClaimCompletedQuest(id);
    // The flag has no effect for this type; the call refreshes the generators from the completed
    // quests.
    if (NPC_Type == QuestNPCType::GoldInvest) SetHeldObject(true);
    const std::string next = _currentQuest->NextQuestID;
    // The chain ends on an empty successor or on one the manager has no definition for. Otherwise
    // the next quest is only offered, and starting it takes another talk.
    if (const QuestNPC* def = next.empty() ? nullptr : quests->GetQuestNPC(next)) {
        _currentQuest = *def;
        if (NPCQuestCanvasScript* c = canvas.get()) c->SetQuestAvailable();
        // After the giver has moved on, so the chapter's placing has the last word.
        if (IsStoryType())
            if (ChapterScript* chapter = ChapterOf(NPC_Type)) chapter->StartEndingCutscene(id);
        return;
    }
    // From here on the chain is over. The current quest is emptied first, so a further talk finds
    // nothing to start or claim.
    _currentQuest.reset();
    SetQuestCanvas(false);
    if (GameObject* trigger = interactionTrigger.get()) {
        trigger->SetActive(false);
        if (auto* talk = trigger->GetComponent<OnTriggerEnterNPCQuest>()) talk->Disable();
    }
    // Done at the moment of the last claim; on later loads Start uses SetNPCUnlock instead.
    if (_isSetUnlockNPC)
        if (GameManager* gm = GameManager::Instance()) gm->UnlockNPC(NPC_Type);
    // He walks off now, whereas Start hides him at once when the chain was already finished.
    if (IsCustomerType(NPC_Type))
        if (auto* ending = GetComponent<NPCCustomerQuestScript>()) ending->SetFinishedQuest();
    if (IsStoryType())
        if (ChapterScript* chapter = ChapterOf(NPC_Type)) chapter->StartEndingCutscene(id);
}

// Puts the giver on the chain of the given type. NPC_Type itself is untouched, so the delivery
// table, the held object and the chapter still follow it. If that chain has nothing unclaimed, the
// trigger and the canvas keep their state.
void NPCQuestScript::RefreshCurrQuest(QuestNPCType type) {
    quest1ID = std::string(QuestChainHead(type));
    if (!TakeFirstUnclaimed()) return;
    if (GameObject* trigger = interactionTrigger.get()) trigger->SetActive(true);
    ShowCurrentFace();
    SetQuestCanvas(true);
}

// Brings the giver in line after a claim made outside InteractQuestNPC. At the end of the chain
// the canvas is left alone, but _currentQuest is already empty.
void NPCQuestScript::FollowClaim() {
    if (TakeFirstUnclaimed()) ShowCurrentFace();
}

void NPCQuestScript::SetQuestCanvas(bool isActive) {
    if (NPCQuestCanvasScript* c = canvas.get()) c->gameObject().SetActive(isActive);
}

// The flag decides for the first four types only. Shaman2 and GoldInvest read the completed quests
// instead, since each has several objects to show; other types hold nothing.
void NPCQuestScript::SetHeldObject(bool flag) {
    GameManager* gm = GameManager::Instance();
    QuestManager* quests = QuestManager::Instance();
    if (!gm || !quests) return;
    switch (NPC_Type) {
        case QuestNPCType::Satpam:
            if (SatpamScript* guard = gm->SatpamScript.get()) guard->SetPentungan(flag);
            break;
        case QuestNPCType::Listrik:
            if (NPCListrikScript* electrician = gm->TukangListrikScript.get()) electrician->SetToolbox(flag);
            break;
        case QuestNPCType::Emak:
            if (EmakScript* mother = gm->emakScript.get()) mother->SetSendal(flag);
            break;
        case QuestNPCType::Shaman:
            if (ShamanScript* shaman = gm->ShamanScript.get()) shaman->SetObjectInHand(flag);
            break;
        case QuestNPCType::Shaman2:
            if (Shaman2Script* shaman = gm->Shaman2Script.get())
                shaman->SetObjectInHand(quests->IsQuestComplete("Shaman2-2"), quests->IsQuestComplete("Shaman2-3"));
            break;
        case QuestNPCType::GoldInvest:
            if (auto* invest = GetComponent<NPCGoldInvestScript>())
                invest->SetActiveGoldGenerators({quests->IsQuestComplete("GoldInvest1"),
                                                 quests->IsQuestComplete("GoldInvest2"),
                                                 quests->IsQuestComplete("GoldInvest3")});
            break;
        default:
            break;
    }
}

// An item dropped in the giver's volume: the first row whose flags it carries decides.
void NPCQuestScript::OnTriggerEnter(Collider& other) {
    // The flags may sit on a parent of the collider that entered, so the search goes upwards.
    EntityEnumFlag* flag = other.GetComponentInParent<EntityEnumFlag>();
    QuestManager* quests = QuestManager::Instance();
    if (!flag || !quests) return;
    const DeliveryRow* row = nullptr;
    // Order matters: once a row matches, later ones are not tried, even if none of its quests
    // turns out to be open.
    for (const DeliveryRow& r : RowsOf(NPC_Type))
        if (Carries(*flag, r)) {
            row = &r;
            break;
        }
    if (!row) return;
    // A can that still has its paint is refused and stays in the world.
    if (row->onlyEmptyCan)
        if (const auto* can = flag->GetComponent<PaintCanScript>(); can && !can->PaintID().empty()) return;
    // The giver counts as current while his trigger and all its parents are active.
    const bool isCurrentGiver = interactionTrigger && interactionTrigger->activeInHierarchy();
    bool applied = false;
    // Without firstOpenOnly the item counts for each open quest of the row: a golden Pentungan
    // adds 1 to both Chapter3-6 and Chapter3-25 if both are open.
    for (const DeliveryQuest& q : row->quests) {
        if (q.id.empty() || (q.onlyAsCurrentGiver && !isCurrentGiver) || !IsOpen(*quests, q.id)) continue;
        quests->AddQuestProgress(q.id, 1);
        applied = true;
        if (row->firstOpenOnly) break;
    }
    // An item that advanced nothing is not consumed.
    if (!applied) return;
    GameManager* gm = GameManager::Instance();
    // Runs after the progress was added, so the completion checks below already see this delivery.
    switch (NPC_Type) {
        case QuestNPCType::Satpam:
        case QuestNPCType::Listrik:
        case QuestNPCType::Emak:
        case QuestNPCType::Shaman:
            SetHeldObject(true);
            break;
        case QuestNPCType::Shaman2:
            if (Shaman2Script* shaman = gm ? gm->Shaman2Script.get() : nullptr) {
                // The row tells which item came in. Salt shows the first object only if its quest
                // is now complete and keeps the second hidden; a Sendal always shows the first and
                // ties the second to its own quest.
                if (row->flags == F(EntityEnum::Salt))
                    shaman->SetObjectInHand(quests->IsQuestComplete("Shaman2-2"), false);
                else
                    shaman->SetObjectInHand(true, quests->IsQuestComplete("Shaman2-3"));
            }
            break;
        default:
            break;
    }
    // Removes the object that carries the flags, which can be a parent of the collider. It comes
    // last, after everything that reads the item.
    Destroy(&flag->gameObject());
}

}  // namespace kav
