// The record's accessors; loading, the debounce and the cloud half land with their owners.
#include "game/save/SaveLoadDataManager.hpp"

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

SaveLoadDataManager* SaveLoadDataManager::Instance() { return Singleton::Instance(); }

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

bool SaveLoadDataManager::TrySave(bool, bool) { return false; }
void SaveLoadDataManager::RequestSave() {}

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

void SaveLoadDataManager::SaveKaveloObjects(const std::vector<kv::GameObject*>&, bool) {}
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

void SaveLoadDataManager::Start() { done_ = true; }
void SaveLoadDataManager::Update() {}
void SaveLoadDataManager::OnApplicationPause(bool) {}
void SaveLoadDataManager::OnApplicationQuit() {}
void SaveLoadDataManager::LoadSuccess(PlayerSaveData record) { record_ = std::move(record); }

}  // namespace kav
