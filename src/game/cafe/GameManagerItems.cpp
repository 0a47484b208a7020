#include "engine/core/Log.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/cafe/PaintCanScript.hpp"
#include "game/cafe/WallManager.hpp"
#include "game/core/DayNightManager.hpp"
#include "game/core/TextFormat.hpp"
#include "game/core/UIUtilityManager.hpp"
#include "game/items/AudioDiscScript.hpp"
#include "game/items/DataManager.hpp"
#include "game/items/EntityEnumFlag.hpp"
#include "game/items/PickablesScript.hpp"
#include "game/items/PosterController.hpp"
#include "game/player/InventoryScript.hpp"
#include "game/player/PlayerScript.hpp"
#include "game/quests/QuestManager.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/save/SaveSystem.hpp"
#include "game/shop/ShopItems.hpp"
#include "game/store/SorvaniAdsManager.hpp"

#include <cmath>

// The game manager's side of the cafe's items: recycle payouts, saving the placed items and the
// hotbar, re-creating them at load, the autosave, and saving when the game is sent away or closed.
namespace kav {

namespace {

constexpr double LOAD_OBJECT_BUDGET_MS = 8.0;  // loading work per frame
constexpr float PAUSE_SAVE_SKIP_SEC = 2.0f;    // a pause this soon after a full save does not save
constexpr int kQuitWaitMs = 3000;
constexpr float kLostBelowY = -1000;  // an item this low has fallen out of the world
constexpr float kRecyclePopUpSec = 3;

bool IsFinite(const kv::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool IsFinite(const kv::Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
bool IsFinitePose(const kv::Vector3& p, const kv::Quaternion& q) { return IsFinite(p) && IsFinite(q); }

bool IsNoSave(const kv::GameObject& go) {
    const auto* flag = go.GetComponent<EntityEnumFlag>();
    return flag && flag->Has(EntityEnum::NoSave);
}

PlayerSaveData& Record() { return SaveLoadDataManager::Instance()->playerSaveData(); }

void PopUp(LanguageTexts texts) {
    if (UIUtilityManager* ui = UIUtilityManager::Instance())
        ui->PopUpTextLanguage(texts, kRecyclePopUpSec, kv::Color::White());
}

void ShowRecycleAd() {
    if (SorvaniAdsManager* ads = SorvaniAdsManager::Instance()) ads->ShowInterstitial(AdType::InterstitialRecycle);
}

std::string Lp(float amount) { return "+ Lp" + TextFormat::CurrencyDigit(amount); }

// A poster's picture, a can's paint or a disc's song: the id a hotbar slot keeps.
std::string SpecialIdOf(const kv::GameObject& go) {
    if (const auto* poster = go.GetComponent<PosterController>()) return poster->PosterID();
    if (const auto* can = go.GetComponent<PaintCanScript>()) return can->PaintID();
    if (const auto* disc = go.GetComponent<AudioDiscScript>()) return disc->AudioID();
    return {};
}

// A special poster saved before it was placed comes back with its cover and a new hidden picture.
void SetPosterId(PosterController& poster, const std::string& id) {
    poster.SetPosterID(id);
    if (id == DataManager::SPECIAL_COVER_ID) poster.MakeSpecial();
}

void SetSpecialId(kv::GameObject& go, const std::string& id) {
    if (auto* poster = go.GetComponent<PosterController>())
        SetPosterId(*poster, id);
    else if (auto* can = go.GetComponent<PaintCanScript>())
        can->SetPaintID(id);
    else if (auto* disc = go.GetComponent<AudioDiscScript>())
        disc->SetAudioID(id);
}

}  // namespace

// --- Recycle payouts -------------------------------------------------------------------------

void GameManager::RecycleItem(const ShopItemPC* shopItem) {
    if (!shopItem) {
        SetMoney(Money() + 1000);
        PopUp({"RECYCLE MAN: \"I DONT LIKE THIS ITEM, TAKE THIS Lp1.000!\"",
               "MAS BEKAS: \"BARANG INI GA MENARIK, NIH Lp1.000!\""});
        return;
    }
    const float amount = shopItem->Price() * recycleMoneyReturnPercent / 100;
    ShowRecycleAd();
    SetMoney(Money() + amount);
    PopUp({"Item Sold " + Lp(amount), "Berhasil jual barang " + Lp(amount)});
}

void GameManager::RecycleItemSpecial(const ShopItemPC* shopItem) {
    const LanguageTexts line{"RECYCLE MAN: \"COOL ALIEN TECH! + Sp1", "MAS BEKAS: \"WADUH BARANG ALIEN!\"+ Sp1"};
    if (!shopItem) {
        PopUp(line);
        SetSpecialToken(SpecialToken() + 1);
        return;
    }
    ShowRecycleAd();
    SetSpecialToken(SpecialToken() + 1);
    PopUp(line);
}

void GameManager::RecycleItemGold(const ShopItemPC* shopItem) {
    const LanguageTexts line{"RECYCLE MAN: \"THE PEOPLE UPTOWN WILL LOVE THIS!+ Gold 1",
                             "MAS BEKAS: \"ORANG-ORANG DI KOTA SEBELAH PASTI SUKA INI!\"+ Gold 1"};
    if (!shopItem) {
        PopUp(line);
        SetGold(Gold() + 1);
        return;
    }
    ShowRecycleAd();
    SetGold(Gold() + 1);
    PopUp(line);
}

// --- Saving ----------------------------------------------------------------------------------

// Gathers the cafe into the record and writes the main file. Refused until the placed items are
// back, or a save would overwrite the cafe with a half-loaded one.
void GameManager::SaveAll() {
    if (!IsFinishLoading) return;
    _lastSaveAllTime = static_cast<float>(kv::RT().time().realtimeSinceStartup);
    if (WallManager* walls = _wallManager.get()) walls->SaveWallPaint();
    SaveKaveloItems();
    SaveKaveloItemsInHand();
    SaveStaffTimers();
    SaveLoadDataManager* saves = SaveLoadDataManager::Instance();
    if (DayNightManager* clock = dayNightManager.get()) saves->playerSaveData().CurrentTime = clock->timeOfDay;
    QuestManager* quests = QuestManager::Instance();
    std::vector<QuestData> questList = quests ? quests->questDatas() : saves->playerSaveData().QuestDatas;
    saves->SaveQuestDatas(std::move(questList), true);
}

// Posters, paint cans and discs keep their ids in lists beside the placed items, each in the order
// of its kind among them.
void GameManager::SaveKaveloItems() {
    std::vector<kv::GameObject*> kept;
    if (kv::Transform* parent = KaveloItemParent.get()) {
        for (kv::Transform* child : parent->children()) {
            const kv::Vector3 p = child->position();
            if (!IsFinitePose(p, child->rotation())) {
                kv::Log::Warning("'{}' has no finite pose and is not saved", child->gameObject().name());
                continue;
            }
            if (p.y > kLostBelowY) kept.push_back(&child->gameObject());
        }
    }
    SaveLoadDataManager* saves = SaveLoadDataManager::Instance();
    saves->SaveKaveloObjects(kept, false);
    std::vector<std::string> posters, paints, discs;
    for (const kv::GameObject* go : kept) {
        if (IsNoSave(*go)) continue;
        if (const auto* poster = go->GetComponent<PosterController>())
            posters.push_back(poster->PosterID());
        else if (const auto* can = go->GetComponent<PaintCanScript>())
            paints.push_back(can->PaintID());
        else if (const auto* disc = go->GetComponent<AudioDiscScript>())
            discs.push_back(disc->AudioID());
    }
    saves->SavePoster(std::move(posters), false);
    saves->SavePaintCan(std::move(paints), false);
    saves->SaveAudioDisc(std::move(discs), false);
}

// One entry per slot; a never-saved item takes no entry at all, so the slots behind it move up.
void GameManager::SaveKaveloItemsInHand() {
    const ::kav::PlayerScript* player = PlayerScript.get();
    const InventoryScript* inventory = player ? player->inventoryScript.get() : nullptr;
    if (!inventory) return;
    std::vector<std::optional<KaveloObjectData>> slots;
    for (const kv::Ref<kv::GameObject>& slot : inventory->handItems) {
        const kv::GameObject* go = slot.get();
        if (!go || go->IsDestroying()) {
            slots.emplace_back();
            continue;
        }
        if (IsNoSave(*go)) continue;
        const auto* pickable = go->GetComponent<PickablesScript>();
        if (!pickable || !pickable->itemToPlace) {
            kv::Log::Warning("'{}' in the hotbar is not an item and is not saved", go->name());
            slots.emplace_back();
            continue;
        }
        slots.push_back(KaveloObjectData{pickable->itemToPlace->assetName, go->transform().position(),
                                         go->transform().rotation(), SpecialIdOf(*go)});
    }
    SaveLoadDataManager::Instance()->SaveKaveloObjectsHands(std::move(slots), false);
}

// --- Loading ---------------------------------------------------------------------------------

// The hotbar comes back in the player's hand at start, before the placed items; the inventory
// puts each object in its slot. A record from elsewhere may list more slots than the hotbar has.
void GameManager::LoadKaveloHandObjects() {
    const auto& saved = Record().KaveloHandObjects;
    if (saved.empty()) return;
    ::kav::PlayerScript* player = PlayerScript.get();
    InventoryScript* inventory = player ? player->inventoryScript.get() : nullptr;
    const DataManager* registry = DataManager::Instance();
    if (!inventory || !registry) {
        kv::Log::Error("The hotbar cannot be restored without the player's inventory and the item registry");
        return;
    }
    if (saved.size() > InventoryScript::kSlotCount)
        kv::Log::Warning("The saved hotbar lists {} slots; those beyond the {}th are ignored", saved.size(),
                         InventoryScript::kSlotCount);
    std::array<kv::GameObject*, InventoryScript::kSlotCount> loaded{};
    for (std::size_t i = 0; i < loaded.size() && i < saved.size(); ++i) {
        if (!saved[i]) continue;
        const BuildItemRef item = registry->GetBuildItemPrefab(saved[i]->ObjectID);
        if (!item || !item->Prefab) continue;
        loaded[i] = kv::Instantiate(item->Prefab, player->heldItemParent.get());
        if (loaded[i]) SetSpecialId(*loaded[i], saved[i]->SpecialID);
    }
    inventory->LoadKaveloObjectsInHand(loaded);
}

kv::Routine GameManager::DelayedLoadKaveloObjects() {
    // The rest of the scene starts first: seats, staff and the player's hand are in place by then.
    for (int i = 0; i < 3; ++i) co_await kv::WaitForEndOfFrame{};
    co_await LoadKaveloObjects();
    IsFinishLoading = true;
}

// Spread over frames: the stopwatch is read after every entry, and the frame is handed back once
// the budget is spent, so a big cafe loads behind a moving picture.
kv::Routine GameManager::LoadKaveloObjects() {
    kv::Transform* parent = KaveloItemParent.get();
    const DataManager* registry = DataManager::Instance();
    if (!parent || !registry) {
        kv::Log::Error("The placed items cannot be restored without KaveloItemParent and the item registry");
        co_return;
    }
    const std::vector<KaveloObjectData> entries = Record().KaveloObjects;
    const auto& clock = kv::RT().clocks().monotonicSeconds;
    double started = clock();
    // Loose items are held still until the last one is back: a part that came back before the
    // table under it would otherwise fall for a frame or two and be pushed out sideways, a little
    // further at every load.
    std::vector<kv::Ref<kv::Rigidbody>> held;
    std::vector<kv::Ref<PosterController>> posters;
    std::vector<kv::Ref<PaintCanScript>> paints;
    std::vector<kv::Ref<AudioDiscScript>> discs;
    for (const KaveloObjectData& entry : entries) {
        const BuildItemRef item = registry->GetBuildItemPrefab(entry.ObjectID);
        if (item && item->Prefab && entry.ObjectPos.y > kLostBelowY) {
            if (!IsFinitePose(entry.ObjectPos, entry.ObjectRot)) {
                kv::Log::Warning("A saved '{}' has no finite pose and is skipped", entry.ObjectID);
            } else if (kv::GameObject* go = kv::Instantiate(item->Prefab, entry.ObjectPos, entry.ObjectRot, parent)) {
                if (auto* body = go->GetComponent<kv::Rigidbody>(); body && !body->isKinematic) {
                    body->isKinematic = true;
                    if (!item->isWallObject && !item->isCeilingObject) held.emplace_back(body);
                }
                if (auto* poster = go->GetComponent<PosterController>())
                    posters.emplace_back(poster);
                else if (auto* can = go->GetComponent<PaintCanScript>())
                    paints.emplace_back(can);
                else if (auto* disc = go->GetComponent<AudioDiscScript>())
                    discs.emplace_back(disc);
            }
        }
        if ((clock() - started) * 1000.0 >= LOAD_OBJECT_BUDGET_MS) {
            co_await kv::NextFrame{};
            started = clock();
        }
    }
    const PlayerSaveData& record = Record();
    if (posters.size() != record.ListPosters.size() || paints.size() != record.ListPaintCans.size() ||
        discs.size() != record.ListAudioDisc.size())
        kv::Log::Warning("Jumlah objek save tidak cocok: poster {}/{}, cat {}/{}, disc {}/{}", posters.size(),
                         record.ListPosters.size(), paints.size(), record.ListPaintCans.size(), discs.size(),
                         record.ListAudioDisc.size());
    for (std::size_t i = 0; i < posters.size() && i < record.ListPosters.size(); ++i)
        if (PosterController* poster = posters[i].get()) SetPosterId(*poster, record.ListPosters[i]);
    for (std::size_t i = 0; i < paints.size() && i < record.ListPaintCans.size(); ++i)
        if (PaintCanScript* can = paints[i].get()) can->SetPaintID(record.ListPaintCans[i]);
    for (std::size_t i = 0; i < discs.size() && i < record.ListAudioDisc.size(); ++i)
        if (AudioDiscScript* disc = discs[i].get()) disc->SetAudioID(record.ListAudioDisc[i]);
    // Let go only of what still lies in the cafe: an item the player picked up meanwhile is his.
    for (const kv::Ref<kv::Rigidbody>& r : held)
        if (kv::Rigidbody* body = r.get(); body && body->transform().parent() == parent) body->isKinematic = false;
}

// --- Autosave, pause and quit ----------------------------------------------------------------

// Real time: a paused game still autosaves.
void GameManager::AutosaveStep() {
    autosaveTimer += kv::RT().time().unscaledDeltaTime;
    if (autosaveTimer < mobileAutosaveDelay) return;
    autosaveTimer = 0;
    SaveAll();
}

void GameManager::OnApplicationPause(bool paused) {
    if (!paused || !IsFinishLoading) return;
    const auto now = static_cast<float>(kv::RT().time().realtimeSinceStartup);
    if (now - _lastSaveAllTime >= PAUSE_SAVE_SKIP_SEC) SaveAll();
}

void GameManager::OnApplicationQuit() {
    if (IsFinishLoading) SaveAll();
    kv::RT().Service<SaveSystem>().WaitForPendingWrites(kQuitWaitMs);
}

}  // namespace kav
