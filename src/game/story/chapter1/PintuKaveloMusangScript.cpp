/*
 * Keeps a breakable door whose shown model follows its health, and tops up the rubbish its first
 * break leaves behind. Health changes go through SetCurrHealth, which also picks the model and
 * marks the door broken in the save data. The spill has its own record in the save, so a later
 * break adds nothing. Top-ups come from two places: the start of the quest, and a countdown that
 * Update begins once loading has finished.
 */
#include "game/story/chapter1/PintuKaveloMusangScript.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/items/BuildItem.hpp"
#include "game/items/DataManager.hpp"
#include "game/items/EntityEnumFlag.hpp"
#include "game/quests/QuestManager.hpp"
#include "game/save/SaveLoadDataManager.hpp"

#include <algorithm>

#include <cmath>

namespace kav {

using namespace kv;

namespace {

constexpr float kRefillDelay = 2;
constexpr float kFellOutOfTheWorld = -100;

bool Spilled() {
    // Without a save manager this reads false, so no top-up takes place.
    SaveLoadDataManager* save = SaveLoadDataManager::Instance();
    return save && save->IsUpdateCompleted(UpdateID::KaveloRival);
}

// Rubbish lying about, not counting what fell out of the world.
int TrashLying() {
    // Counts flagged objects under all root objects, wherever they came from, not only those this
    // door spawned.
    int lying = 0;
    for (GameObject* root : RT().AllRootObjects()) {
        std::vector<EntityEnumFlag*> flags;
        root->GetComponentsInChildren(flags, false);
        for (const EntityEnumFlag* f : flags)
            if (f->Has(EntityEnum::Trash) && f->transform().position().y > kFellOutOfTheWorld) ++lying;
    }
    return lying;
}

}  // namespace

void PintuKaveloMusangScript::SetCurrHealth(float value) {
    _currHealth = value;
    for (auto& d : doors)
        if (GameObject* go = d.get()) go->SetActive(false);
    // Thirds of maxHealth choose the model. With 6 points, 6 and 5 show [3], 4 and 3 show [2], 2
    // and 1 show [1], and 0 or less shows [0].
    const float m = maxHealth;
    int shown = 0;
    if (value > (m + m) / 3)
        shown = 3;
    else if (value > m / 3)
        shown = 2;
    else if (value > 0)
        shown = 1;
    if (GameObject* go = doors[std::size_t(shown)].get()) go->SetActive(true);
    // Only the broken stage goes further: the collider is switched off, and nothing here switches
    // it on again.
    if (shown != 0) return;
    if (Collider* c = coll.get()) c->SetEnabled(false);
    if (SaveLoadDataManager* save = SaveLoadDataManager::Instance())
        save->playerSaveData().IsKaveloRivalDestroyed = true;
}

void PintuKaveloMusangScript::Start() { Initialize(); }

void PintuKaveloMusangScript::Initialize() {
    if (!coll) coll = GetComponent<Collider>();
    if (!sfx) sfx = GetComponent<AudioSource>();
    // Has to precede SetCurrHealth, which reads maxHealth for its thresholds. A configured
    // maxHealth is replaced by hitToBreak.
    maxHealth = hitToBreak;
    SetCurrHealth(hitToBreak);
    if (SaveLoadDataManager* save = SaveLoadDataManager::Instance();
        save && save->playerSaveData().IsKaveloRivalDestroyed)
        SetCurrHealth(0);
    if (QuestManager* quests = QuestManager::Instance())
        quests->OnQuestStart.Add(this, [this](const std::string& id) {
            if (id == kQuestID) RefillQuestTrash();
        });
    _waitingForLoad = true;
}

void PintuKaveloMusangScript::Update() {
    if (_waitingForLoad) {
        const GameManager* gm = GameManager::Instance();
        if (!gm || !gm->IsFinishLoading) return;
        _waitingForLoad = false;
        _refillIn = kRefillDelay;
    }
    // Below zero means idle. The countdown passes zero once, so the top-up after loading runs a
    // single time.
    if (_refillIn < 0) return;
    _refillIn -= RT().time().deltaTime;
    if (_refillIn < 0) RefillQuestTrash();
}

void PintuKaveloMusangScript::Play(const AudioClipRef& clip) {
    AudioSource* source = sfx.get();
    if (!source || !clip) return;
    source->clip = clip;
    source->Play();
}

void PintuKaveloMusangScript::HitDoor(float dmg) {
    SetCurrHealth(_currHealth - dmg);
    const bool broken = _currHealth <= 0;
    if (const TemplateRef& effect = broken ? destroyParticle : hitParticle)
        if (GameObject* go = Instantiate(effect)) go->transform().SetPosition(transform().position());
    Play(broken ? doorBreakSound : doorHitSound);
    // Spilled() must be asked before the record is added below, or the first break would spill
    // nothing.
    if (!broken || Spilled()) return;
    for (const KaveloObjectData& data : _objectsToSpawn) SpawnObject(data);
    if (SaveLoadDataManager* save = SaveLoadDataManager::Instance())
        save->AddUpdateCompleted(UpdateID::KaveloRival, false);
    // Saved at once, so the broken flag set in SetCurrHealth and the record of the spill are
    // handed over together.
    if (GameManager* gm = GameManager::Instance()) gm->SaveAll();
}

void PintuKaveloMusangScript::RefillQuestTrash() {
    QuestManager* quests = QuestManager::Instance();
    if (!Spilled() || !quests) return;
    const QuestData* quest = quests->GetQuestData(kQuestID);
    const QuestNPC* def = quests->GetQuestNPC(kQuestID);
    // Tops up only for a quest under way: not with negative progress, not complete and not
    // claimed.
    if (!quest || !def || quest->CurrentProgress < 0 || quest->isClaimed || quests->IsQuestComplete(*quest)) return;
    const int progress = std::max(0, quest->CurrentProgress);
    const int goal = int(std::nearbyint(float(def->MaxProgress)));
    // With a goal of 10, progress 4 and 3 pieces lying about, 3 are missing. The list's size caps
    // the number, and a result of zero or less spawns nothing.
    const int missing = std::min(goal - progress - TrashLying(), int(_objectsToSpawn.size()));
    for (int i = 0; i < missing; ++i) SpawnObject(_objectsToSpawn[std::size_t(i)]);
}

void PintuKaveloMusangScript::SpawnObject(const KaveloObjectData& data) {
    DataManager* registry = DataManager::Instance();
    BuildItemRef item = registry ? registry->GetBuildItemPrefab(data.ObjectID) : nullptr;
    // An id the registry does not know, or an item without a prefab, is skipped silently, so fewer
    // objects may appear than were asked for.
    if (!item || !item->Prefab) return;
    GameManager* gm = GameManager::Instance();
    GameObject* go = Instantiate(item->Prefab, gm ? gm->KaveloItemParent.get() : nullptr);
    if (!go) return;
    go->transform().SetPosition(data.ObjectPos);
    go->transform().SetRotation(data.ObjectRot);
}

}  // namespace kav
