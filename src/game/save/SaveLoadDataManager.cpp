#include "game/save/SaveLoadDataManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/platform/Clocks.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/UIUtilityManager.hpp"
#include "game/items/EntityEnumFlag.hpp"
#include "game/items/PickablesScript.hpp"
#include "game/save/SaveSystem.hpp"
#include "game/store/GraphicsQualityUtil.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace kav {

std::string_view UpdateIDName(UpdateID id) {
    static constexpr std::array<std::string_view, 13> kNames{
        "KaveloRival",  "HadiahPelito", "TovrelPoster", "FirstTimePenjara", "ZumiraGelas",  "ZumiraGelas2",     "Alien",
        "AlienPenjara", "FreeGachaKey", "FreeGold",     "FreeConsole",      "FreeGalaxyPC", "FreeGalaxyConsole"};
    const auto i = static_cast<std::size_t>(id);
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

namespace {

constexpr float kSaveRetrySec = 0.5f;
constexpr float kCloudFollowUpDelaySec = 1;

const LanguageTexts kRescuedText{
    "Your last saved data was corrupted, thankfully we could recover some data",
    "Ditemukan masalah di data penyimpananmu, tetapi kami berhasil memulihkan beberapa data"};

// A cafe still loading has half its state in the record: nothing may be written then.
bool CafeIsLoading() { return GameManager::HasInstance() && !GameManager::Instance()->IsFinishLoading; }

// Today in the player's time zone, as the record stores it: "dd-MM-yyyy".
std::string TodayStamp() {
    kv::CalendarDate d = kv::DateOfTicks(kv::RT().clocks().localTicks());
    return fmt::format("{:02}-{:02}-{:04}", d.day, d.month, d.year);
}

}  // namespace

// The registered manager, else one in the scenes, else the one that a copy of the cafe's manager
// template brings along, else the base's own creation (its template, then a new object). Unlike
// the base it takes no lock: it is only asked for on the main thread.
SaveLoadDataManager* SaveLoadDataManager::Instance() {
    auto& s = State();
    if (s.instance) return s.instance.get();
    kv::Runtime& rt = kv::RT();
    if (auto* found = rt.FindObjectOfType<SaveLoadDataManager>()) {
        s.instance = found;
        return found;
    }
    if (auto tmpl = rt.resources().LoadTemplate("Managers/GameManager"); tmpl && !s.isApplicationShuttingDown) {
        kv::GameObject* copy = kv::Instantiate(tmpl);
        auto* found = copy ? copy->GetComponentInChildren<SaveLoadDataManager>(true) : nullptr;
        if (found) {
            s.instance = found;
            return found;
        }
        kv::Destroy(copy);  // no manager in it: a stray cafe manager would refuse every save
    }
    return Singleton::Instance();
}

PlayerSaveData& SaveLoadDataManager::playerSaveData() {
    EnsureRecord();
    return *record_;
}

void SaveLoadDataManager::EnsureRecord() {
    if (!record_) record_ = PlayerSaveData::CopyOfDefault(defaultSaveData);
}

void SaveLoadDataManager::SetIsBGMOn(bool on) {
    isBGMOn_ = on;
    onBGMValueChanged.Invoke(on);
    playerSaveData().IsBGMOn = on;
}

void SaveLoadDataManager::SetIsSFXOn(bool on) {
    isSFXOn_ = on;
    OnSFXValueChanged.Invoke(on);
    playerSaveData().IsSFXOn = on;
}

void SaveLoadDataManager::SetLanguage(Language lang, bool saved) {
    if (lang == playerSaveData().LanguageUsed) return;
    playerSaveData().LanguageUsed = lang;
    onLanguagedChanged.Invoke(lang);
    if (saved) Save(false, false);
}

// Serializes once on this thread, so that later changes never reach a queued write.
bool SaveLoadDataManager::TrySave(bool isBackup, bool saveToCloud) {
    if (CafeIsLoading()) return false;
    savePending_ = false;
    PlayerSaveData& record = playerSaveData();
    record.timeStamp = TodayStamp();
    SaveSystem& saves = kv::RT().Service<SaveSystem>();
    SaveSystem::Bytes bytes = SaveSystem::Serialize(record);
    saves.SaveInBackground(PLAYER_FILE_NAME, bytes);
    if (isBackup) saves.SaveInBackground(PLAYER_FILE2_NAME, bytes);
    if (saveToCloud) SaveToCloud();
    return true;
}

// The first change opens the window; later ones ride along and never push it back.
void SaveLoadDataManager::RequestSave() {
    if (savePending_) return;
    savePending_ = true;
    saveDueTime_ = kv::RT().time().realtimeSinceStartup + SAVE_DEBOUNCE_SEC;
}

void SaveLoadDataManager::Update() {
    if (!savePending_) return;
    const double now = kv::RT().time().realtimeSinceStartup;
    if (now < saveDueTime_) return;
    if (!TrySave(false, false)) saveDueTime_ = now + kSaveRetrySec;
}

// In the cafe its game manager saves everything at pause and quit; elsewhere the pending save
// goes out here. A save pending while the cafe loads is lost.
void SaveLoadDataManager::SavePendingUnlessTheCafeSaves() {
    if (!savePending_) return;
    if (GameManager::HasInstance() && GameManager::Instance()->IsFinishLoading) return;
    TrySave(false, false);
}

void SaveLoadDataManager::OnApplicationPause(bool paused) {
    if (paused) SavePendingUnlessTheCafeSaves();
}

void SaveLoadDataManager::OnApplicationQuit() {
    SavePendingUnlessTheCafeSaves();
    kv::RT().Service<SaveSystem>().WaitForPendingWrites(SaveSystem::kWaitMs);
}

void SaveLoadDataManager::SetMoney(float value, bool isSaved) {
    playerSaveData().Money = value;
    if (isSaved) RequestSave();
}
void SaveLoadDataManager::SetToken(int value, bool isSaved) {
    playerSaveData().SpecialToken = std::to_string(value);
    if (isSaved) RequestSave();
}
void SaveLoadDataManager::SetGold(int value, bool isSaved) {
    playerSaveData().Gold = std::to_string(value);
    if (isSaved) RequestSave();
}
void SaveLoadDataManager::SetWP(int value, bool isSaved) {
    playerSaveData().WP = std::to_string(value);
    if (isSaved) RequestSave();
}
void SaveLoadDataManager::SetKey(int value, bool isSaved) {
    playerSaveData().GachaKey = std::to_string(value);
    if (isSaved) RequestSave();
}
void SaveLoadDataManager::SetPoliceCaught(bool value, bool isSaved) {
    playerSaveData().IsPoliceCaught = value;
    if (isSaved) RequestSave();
}
void SaveLoadDataManager::SetInJail(bool value, bool isSaved) {
    playerSaveData().IsInJail = value;
    if (isSaved) RequestSave();
}

// One entry per placed item, by the definition it was placed as, where it stands now. Items marked
// never to be saved, and objects on their way out, are left out.
void SaveLoadDataManager::SaveKaveloObjects(const std::vector<kv::GameObject*>& objects, bool isSaved) {
    std::vector<KaveloObjectData> placed;
    for (kv::GameObject* go : objects) {
        if (!go || go->IsDestroying()) continue;
        if (auto* flag = go->GetComponent<EntityEnumFlag>(); flag && flag->Has(EntityEnum::NoSave)) continue;
        auto* pickable = go->GetComponent<PickablesScript>();
        if (!pickable || !pickable->itemToPlace) {
            kv::Log::Warning("'{}' is not a placed item and is not saved", go->name());
            continue;
        }
        placed.push_back(
            {pickable->itemToPlace->assetName, go->transform().position(), go->transform().rotation(), ""});
    }
    playerSaveData().KaveloObjects = std::move(placed);
    if (isSaved) TrySave(false, false);
}
void SaveLoadDataManager::SaveKaveloObjectsHands(std::vector<std::optional<KaveloObjectData>> list, bool isSaved) {
    playerSaveData().KaveloHandObjects = std::move(list);
    if (isSaved) TrySave(false, false);
}
void SaveLoadDataManager::SavePoster(std::vector<std::string> list, bool isSaved) {
    playerSaveData().ListPosters = std::move(list);
    if (isSaved) TrySave(false, false);
}
void SaveLoadDataManager::SaveQuestDatas(std::vector<QuestData> list, bool isSaved) {
    playerSaveData().QuestDatas = std::move(list);
    if (isSaved) TrySave(false, false);
}
void SaveLoadDataManager::SaveNPCTimer(float satpamDur, float listrikDur, bool isSaved) {
    playerSaveData().SatpamDuration = satpamDur;
    playerSaveData().TukangListrikDuration = listrikDur;
    if (isSaved) TrySave(false, false);
}
void SaveLoadDataManager::SavePaintCan(std::vector<std::string> list, bool isSaved) {
    playerSaveData().ListPaintCans = std::move(list);
    if (isSaved) TrySave(false, false);
}
void SaveLoadDataManager::SavePaintWall(std::vector<SavedWallPaintData> list, bool isSaved) {
    playerSaveData().ListSavedWallPaintData = std::move(list);
    if (isSaved) TrySave(false, false);
}
void SaveLoadDataManager::SaveAudioDisc(std::vector<std::string> list, bool isSaved) {
    playerSaveData().ListAudioDisc = std::move(list);
    if (isSaved) TrySave(false, false);
}

bool SaveLoadDataManager::IsItemOwned(std::string_view itemID) const {
    if (!record_) return false;
    return std::ranges::find(record_->ListSkills, itemID) != record_->ListSkills.end();
}
void SaveLoadDataManager::AddItemOwned(std::string_view itemID, bool saved) {
    if (IsItemOwned(itemID)) return;
    playerSaveData().ListSkills.emplace_back(itemID);
    if (saved) TrySave(false, false);
}
bool SaveLoadDataManager::IsUpdateCompleted(UpdateID id) const {
    if (!record_) return false;
    return std::ranges::find(record_->ListUpdates, UpdateIDName(id)) != record_->ListUpdates.end();
}
void SaveLoadDataManager::AddUpdateCompleted(UpdateID id, bool saved) {
    if (IsUpdateCompleted(id)) return;
    playerSaveData().ListUpdates.emplace_back(UpdateIDName(id));
    if (saved) TrySave(false, false);
}

void SaveLoadDataManager::DeleteCurrentData() { record_ = PlayerSaveData::CopyOfDefault(defaultSaveData); }

void SaveLoadDataManager::Start() {
    tempCloudData.reset();
    if (localSaveOnly)
        LoadLocal();
    else
        LoadWithCloudFollowUp();
}

// The main file, else the backup, telling the player that some data was rescued. Each file's
// fall-back to its twin happens inside the store, without a pop-up.
std::optional<PlayerSaveData> SaveLoadDataManager::ReadLocalRecord(bool* fromBackup) {
    SaveSystem& saves = kv::RT().Service<SaveSystem>();
    *fromBackup = false;
    if (auto record = saves.Load(PLAYER_FILE_NAME)) return record;
    auto record = saves.Load(PLAYER_FILE2_NAME);
    if (!record) return std::nullopt;
    *fromBackup = true;
    kv::Log::Info("The main save was unreadable; its record was recovered from the backup");
    return record;
}

// Told once the rescued record is in, so that the player reads it in their own language.
void SaveLoadDataManager::TellRescued() { UIUtilityManager::Instance()->PopUpTextLanguage(kRescuedText); }

void SaveLoadDataManager::LoadLocal() {
    if (done_) return;
    bool fromBackup = false;
    if (auto record = ReadLocalRecord(&fromBackup))
        LoadSuccess(std::move(*record));
    else
        StartFromDefault();
    if (fromBackup) TellRescued();
    done_ = true;
    OnInitializeDone.Invoke();
}

// As the plain load, then a second later the cloud's look at the record; the loader stays up
// until the cloud half has settled it.
void SaveLoadDataManager::LoadWithCloudFollowUp() {
    if (done_) return;
    bool fromBackup = false;
    std::optional<PlayerSaveData> record = ReadLocalRecord(&fromBackup);
    if (!record) {
        StartFromDefault();
        kv::Log::Info("NO LOCAL SAVE FOUND");
        done_ = true;
        kv::tween::DelayedCall(
            kCloudFollowUpDelaySec, [this] { CloudFollowUp(false); }, this)
            .SetIgnoreTimeScale(true);
        return;
    }
    if (!fromBackup) kv::Log::Info("LOCAL SAVE EXISTS");
    UIUtilityManager::Instance()->StartLoaderScreen(-1);
    LoadSuccess(std::move(*record));
    done_ = true;
    if (fromBackup) {
        TellRescued();
        kv::tween::DelayedCall(
            kCloudFollowUpDelaySec, [this] { CloudFollowUp(true); }, this);
        return;
    }
    kv::tween::DelayedCall(
        kCloudFollowUpDelaySec,
        [this] {
            kv::Log::Info("DELAYED");
            CloudFollowUp(true);
        },
        this)
        .SetIgnoreTimeScale(true);
}

// Installs a loaded record: its sound switches, then what older files lack, then its graphics and
// its language.
void SaveLoadDataManager::LoadSuccess(PlayerSaveData record) {
    record_ = std::move(record);
    SetIsSFXOn(record_->IsSFXOn);
    SetIsBGMOn(record_->IsBGMOn);
    // Null lists, missing blueprint flags and wall paint are made whole by the readers already.
    record_->CheckQuestData(defaultSaveData);
    GraphicsQualityUtil::ApplyOnStartup(*record_);
    onLanguagedChanged.Invoke(record_->LanguageUsed);
}

// A new player: only the graphics follow the record; sound and language stay as they are.
void SaveLoadDataManager::StartFromDefault() {
    record_ = PlayerSaveData::CopyOfDefault(defaultSaveData);
    GraphicsQualityUtil::ApplyOnStartup(*record_);
}

}  // namespace kav
