#pragma once
#include "engine/core/Event.hpp"
#include "engine/scene/Routine.hpp"
#include "game/core/Language.hpp"
#include "game/core/Singleton.hpp"
#include "game/save/PlayerSaveData.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {
class GameObject;
struct CloudSyncResult;
struct CloudUserChange;
}  // namespace kv

namespace kav {

// One-time events of the story and the shops, stored by value name in ListUpdates.
enum class UpdateID {
    KaveloRival = 0,
    HadiahPelito = 1,
    TovrelPoster = 2,
    FirstTimePenjara = 3,
    ZumiraGelas = 4,
    ZumiraGelas2 = 5,
    Alien = 6,
    AlienPenjara = 7,
    FreeGachaKey = 8,
    FreeGold = 9,
    FreeConsole = 10,
    FreeGalaxyPC = 11,
    FreeGalaxyConsole = 12,
};
std::string_view UpdateIDName(UpdateID id);

// Owns the one save record for the whole run: loads it at start (main file, backup, default),
// brings older records up to date, applies the stored settings and saves it, debounced for
// balance changes and at once for lists and one-time events.
class SaveLoadDataManager final : public Singleton<SaveLoadDataManager> {
public:
    static constexpr std::string_view kTypeName = "SaveLoadDataManager";
    static constexpr std::string_view cloudDataKey = "SorvaniKavelo1";
    static constexpr std::string_view PLAYER_FILE_NAME = "KaveloKW";
    static constexpr std::string_view PLAYER_FILE2_NAME = "KaveloBackup";
    static constexpr float SAVE_DEBOUNCE_SEC = 3.0f;

    // The manager's own lookup (also takes one out of a "Managers/GameManager" template copy).
    static SaveLoadDataManager* Instance();

    bool localSaveOnly = false;
    PlayerSaveData defaultSaveData;  // the configured default record; play never changes it

    bool Done() const { return done_; }
    PlayerSaveData& playerSaveData();  // a copy of the default one when there is none yet
    void SetPlayerSaveData(PlayerSaveData record) { record_ = std::move(record); }

    bool IsBGMOn() const { return isBGMOn_; }
    bool IsSFXOn() const { return isSFXOn_; }
    void SetIsBGMOn(bool on);  // raises onBGMValueChanged, copies into the record, does not save
    void SetIsSFXOn(bool on);

    Language GetLanguage() const { return record_ ? record_->LanguageUsed : defaultSaveData.LanguageUsed; }
    void SetLanguage(Language lang, bool saved);

    void Save(bool isBackup, bool saveToCloud) { (void)TrySave(isBackup, saveToCloud); }
    bool TrySave(bool isBackup, bool saveToCloud);  // false, doing nothing, while the cafe loads
    void RequestSave();                             // arms the 3 s debounced save

    void SetMoney(float value, bool isSaved);
    void SetToken(int value, bool isSaved);
    void SetGold(int value, bool isSaved);
    void SetWP(int value, bool isSaved);
    void SetKey(int value, bool isSaved);
    // The police flags; saved like a balance, so that a quit mid-arrest resumes it.
    void SetPoliceCaught(bool value, bool isSaved);
    void SetInJail(bool value, bool isSaved);

    void SaveKaveloObjects(const std::vector<kv::GameObject*>& objects, bool isSaved);
    void SaveKaveloObjectsHands(std::vector<std::optional<KaveloObjectData>> list, bool isSaved);
    void SavePoster(std::vector<std::string> list, bool isSaved);
    void SaveQuestDatas(std::vector<QuestData> list, bool isSaved);
    void SaveNPCTimer(float satpamDur, float listrikDur, bool isSaved);
    void SavePaintCan(std::vector<std::string> list, bool isSaved);
    void SavePaintWall(std::vector<SavedWallPaintData> list, bool isSaved);
    void SaveAudioDisc(std::vector<std::string> list, bool isSaved);

    bool IsItemOwned(std::string_view itemID) const;
    void AddItemOwned(std::string_view itemID, bool saved);
    bool IsUpdateCompleted(UpdateID id) const;
    void AddUpdateCompleted(UpdateID id, bool saved);

    void DeleteCurrentData();  // a fresh copy of the default record; writes nothing

    // Cloud half: the record's JSON under cloudDataKey, for a signed-in player.
    void SaveToCloud();
    void TryLoginAndCheckData();
    void ConfirmChooseCloudLogin();
    void ConfirmChooseLocalLogin();
    void LoadFromCloudCallback(std::optional<PlayerSaveData> cloudData);
    void SaveCloudData(std::string_view key, const PlayerSaveData& data);
    // Only a valid record: text that is not one is never offered or installed.
    std::optional<PlayerSaveData> GetCloudData(std::string_view key);

    kv::Event<> OnInitializeDone;
    kv::Event<bool> OnSFXValueChanged;
    kv::Event<bool> onBGMValueChanged;
    LanguageEvent onLanguagedChanged;

    std::optional<PlayerSaveData> tempCloudData;  // fetched from the cloud, not yet installed

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void LoadLocal();
    void LoadWithCloudFollowUp();
    std::optional<PlayerSaveData> ReadLocalRecord(bool* fromBackup);
    void TellRescued();
    void LoadSuccess(PlayerSaveData record);
    void StartFromDefault();
    void EnsureRecord();
    void SavePendingUnlessTheCafeSaves();
    // After a load: afterLocal when a file gave the record, else the look for a cloud copy.
    void CloudFollowUp(bool afterLocal);

    // Cloud half.
    void OnSynchronizeComplete(const kv::CloudSyncResult& result);
    void OnUserChange(const kv::CloudUserChange& change);
    void TakeOverCloudAccount(const std::string& userId);
    kv::Routine WaitForCloudRecord(std::string userId);
    int cloudSyncs_ = 0;  // synchronisations completed this run
    kv::RoutineId cloudWait_ = 0;

    bool done_ = false;
    std::optional<PlayerSaveData> record_;
    bool isBGMOn_ = true;
    bool isSFXOn_ = true;
    bool savePending_ = false;
    double saveDueTime_ = 0;
};

}  // namespace kav
