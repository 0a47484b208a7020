#include "game/cafe/OnTriggerEnterElectricBox.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/AudioManager.hpp"
#include "game/player/PlayerScript.hpp"
#include "game/quests/QuestManager.hpp"

#include <utility>

namespace kav {

// The shuffle comes before any wire records where it starts.
void OnTriggerEnterElectricBox::Awake() {
    if (kv::Transform* left = WireLeftPanel.get()) RandomizeWires(*left);
    if (kv::Transform* right = WireRightPanel.get()) RandomizeWires(*right);
    _cannotOpenElectricBox = true;
    // Unlocked for good by the first cut; the lock is not saved, so each load starts locked.
    if (GameManager* gm = GameManager::Instance())
        gm->OnMatiLampuMati.Add(this, [this] { _cannotOpenElectricBox = false; });
}

void OnTriggerEnterElectricBox::RandomizeWires(kv::Transform& wire) {
    const int count = wire.childCount();
    for (int i = 0; i < count; ++i) {
        const int j = runtime().random().Range(0, count);
        kv::Transform* a = wire.GetChild(i);
        kv::Transform* b = wire.GetChild(j);
        const kv::Vector3 at = a->position();
        a->SetPosition(b->position());
        b->SetPosition(at);
    }
}

void OnTriggerEnterElectricBox::Execute() {
    if (_cannotOpenElectricBox) return;
    _isElectricBoxOpen = !_isElectricBoxOpen;
    if (AudioManager::HasInstance())
        AudioManager::Instance()->PlayAudio(_isElectricBoxOpen ? "openElectric" : "closeElectric");
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    // The panel follows the player's view, not the open flag: entering shows it, leaving hides it.
    if (::kav::PlayerScript* player = gm->PlayerScript.get()) {
        const bool inView = player->IsDisableFirstPerson;
        if (kv::GameObject* panel = WirePanel.get()) panel->SetActive(!inView);
        player->SetEnableSwitchItem(inView);
        player->DisableFirstPersonMasukInteraction(!inView, true, true);
    }
    // With the power on the wires stay as they were left.
    if (gm->IsMatiLampu()) {
        _onCount = 0;
        OnElectricBoxOpen.Invoke();
    }
}

// Equality, not at-least: joins beyond the count never end a cut.
void OnTriggerEnterElectricBox::SwitchChange(int points) {
    _onCount += points;
    if (_onCount != _switchCount) return;
    if (GameManager* gm = GameManager::Instance()) gm->SetIsMatiLampu(false);
    if (QuestManager* quests = QuestManager::Instance()) quests->AddQuestProgress(QuestIds::QUEST_LISTRIK_1_ID, 1);
}

}  // namespace kav
