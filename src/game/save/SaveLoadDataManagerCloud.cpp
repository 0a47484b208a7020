// The cloud half of the save manager: the upload, the synchronisation after the local load, the
// first sign-in with its choice between cloud and local data, the look for a cloud copy after a
// start without a local save, and the change of the signed-in account.
#include "engine/core/Math.hpp"
#include "engine/platform/Clocks.hpp"
#include "engine/services/CloudStore.hpp"
#include "game/core/UIUtilityManager.hpp"
#include "game/menus/CloudLoginSystem.hpp"
#include "game/menus/MainMenuScript.hpp"
#include "game/save/SaveJson.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/store/MobileAchievementManager.hpp"

#include <fmt/format.h>

#include <cmath>

namespace kav {

namespace {

// The sign-in and the synchronisation after a load wait no longer than this for the cloud.
constexpr float kCloudWaitSec = 10;
const LanguageTexts kAskingTheCloud{"ASKING THE CLOUD...", "MENGHUBUNGI CLOUD..."};

kv::CloudStore& Cloud() { return kv::RT().Service<kv::CloudStore>(); }

CloudLoginSystem* Login() { return CloudLoginSystem::HasInstance() ? CloudLoginSystem::Instance() : nullptr; }

bool InMainMenu() { return MainMenuScript::HasInstance(); }

void HideLoader() {
    if (UIUtilityManager* ui = UIUtilityManager::Instance()) ui->DoneLoaderScreen();
}

void SignInToGameServices() {
    if (MobileAchievementManager* games = MobileAchievementManager::Instance()) games->SignInPlayer();
}

// Money as the data-exists pop-up shows it: rounded down, in full however large.
std::int64_t WholeMoney(float money) { return kv::math::SaturateToInt64(std::floor(double(money))); }

// Today in the player's time zone, as the record writes its dates: "dd-MM-yyyy".
std::string TodayText() {
    kv::CalendarDate d = kv::DateOfTicks(kv::RT().clocks().localTicks());
    return fmt::format("{:02}-{:02}-{:04}", d.day, d.month, d.year);
}

}  // namespace

void SaveLoadDataManager::OnEnable() {
    Cloud().onSynchronizeComplete.Add(this, &SaveLoadDataManager::OnSynchronizeComplete);
    Cloud().onUserChanged.Add(this, &SaveLoadDataManager::OnUserChange);
}

void SaveLoadDataManager::OnDisable() {
    Cloud().onSynchronizeComplete.Remove(this, &SaveLoadDataManager::OnSynchronizeComplete);
    Cloud().onUserChanged.Remove(this, &SaveLoadDataManager::OnUserChange);
}

void SaveLoadDataManager::SaveToCloud() {
    // While the new account's copy is awaited, this cafe is the old account's: uploading it would
    // overwrite the new account's progress.
    if (playerSaveData().isLoggedIn && cloudWait_ == 0) SaveCloudData(cloudDataKey, playerSaveData());
}

void SaveLoadDataManager::SaveCloudData(std::string_view key, const PlayerSaveData& data) {
    Cloud().SetString(key, SaveToJson(data));
    Cloud().Synchronize();
}

std::optional<PlayerSaveData> SaveLoadDataManager::GetCloudData(std::string_view key) {
    std::string text = Cloud().GetString(key);
    if (text.empty()) return std::nullopt;
    std::string error;
    std::optional<PlayerSaveData> record = SaveFromJson(text, &error);
    if (!record) kv::Log::Warning("The cloud copy under {} is not a save record ({}): it is left alone", key, error);
    return record;
}

// After the local load: a signed-in player's record is synchronised; after a start without any
// local save, the cloud is looked at for a copy to offer.
void SaveLoadDataManager::CloudFollowUp(bool afterLocal) {
    if (!afterLocal) {
        CloudLoginSystem* login = Login();
        // A sign-in the player began or made meanwhile has looked at the cloud already.
        if (!Cloud().IsAvailable() || playerSaveData().isLoggedIn ||
            (login && login->logInState != LoggingInState::NotLoggingIn))
            return;
        if (login) login->logInState = LoggingInState::TryAutoLoginOnReinstall;
        Cloud().Synchronize();
        return;
    }
    // The loader went up with the load: it never stays for a cloud that cannot answer.
    if (!playerSaveData().isLoggedIn || !Cloud().IsAvailable()) {
        HideLoader();
        return;
    }
    if (UIUtilityManager* ui = UIUtilityManager::Instance())
        ui->StartLoaderScreen(kCloudWaitSec, "", {}, kAskingTheCloud);
    Cloud().Synchronize();
}

void SaveLoadDataManager::TryLoginAndCheckData() {
    CloudLoginSystem* login = Login();
    if (!login || login->logInState != LoggingInState::NotLoggingIn || playerSaveData().isLoggedIn ||
        !Cloud().IsAvailable())
        return;
    login->logInState = LoggingInState::TryLoggingIn;
    if (UIUtilityManager* ui = UIUtilityManager::Instance())
        ui->StartLoaderScreen(kCloudWaitSec, "", {}, kAskingTheCloud);
    Cloud().Synchronize();
}

void SaveLoadDataManager::OnSynchronizeComplete(const kv::CloudSyncResult& result) {
    ++cloudSyncs_;
    PlayerSaveData& record = playerSaveData();
    CloudLoginSystem* login = Login();
    // A synchronisation that failed says nothing of the cloud: taking it for an empty one would
    // let this record overwrite another device's.
    if (!result.succeeded) {
        kv::Log::Warning("The cloud did not synchronise: {}", result.error);
        if (login && login->logInState == LoggingInState::TryLoggingIn)
            login->logInState = LoggingInState::NotLoggingIn;
        if (InMainMenu()) HideLoader();
        return;
    }
    if (record.isLoggedIn) {
        kv::Log::Info("Cloud synchronised for a signed-in player: a regular synchronisation, nothing to do");
        if (InMainMenu()) {
            HideLoader();
            if (!tempCloudData) tempCloudData = GetCloudData(cloudDataKey);
        }
        return;
    }
    if (!login) return;
    std::optional<PlayerSaveData> cloud = GetCloudData(cloudDataKey);
    if (!cloud) {
        if (login->logInState == LoggingInState::TryLoggingIn) {
            login->logInState = LoggingInState::NotLoggingIn;
            record.isLoggedIn = true;
            done_ = true;
            HideLoader();
            login->ShowLoginSuccessPopup();
            SignInToGameServices();
            TrySave(true, true);
        } else if (login->logInState == LoggingInState::TryAutoLoginOnReinstall) {
            login->logInState = LoggingInState::NotLoggingIn;
            done_ = true;
            HideLoader();
        }
        return;
    }
    tempCloudData = std::move(cloud);
    login->logInState = LoggingInState::WaitingUserConfirmation;
    HideLoader();  // the wait is over: the choice is the player's, and the loader would cover it
    login->ShowDataExistsConfirmPopup(tempCloudData->timeStamp.value_or(""), TodayText(),
                                      WholeMoney(tempCloudData->Money), WholeMoney(record.Money), tempCloudData->Gold,
                                      record.Gold);
    SignInToGameServices();
}

void SaveLoadDataManager::ConfirmChooseCloudLogin() {
    CloudLoginSystem* login = Login();
    if (!login || !tempCloudData || login->logInState != LoggingInState::WaitingUserConfirmation) return;
    login->logInState = LoggingInState::NotLoggingIn;
    playerSaveData().isLoggedIn = true;
    PlayerSaveData cloud = std::move(*tempCloudData);
    tempCloudData.reset();
    // The copy now belongs to this device's account, signed in, whatever it said of itself.
    cloud.isLoggedIn = true;
    if (playerSaveData().loggedInUserId) cloud.loggedInUserId = playerSaveData().loggedInUserId;
    LoadFromCloudCallback(std::move(cloud));
    HideLoader();
    login->ShowLoginSuccessPopup();
}

void SaveLoadDataManager::ConfirmChooseLocalLogin() {
    CloudLoginSystem* login = Login();
    if (!login || login->logInState != LoggingInState::WaitingUserConfirmation) return;
    login->logInState = LoggingInState::NotLoggingIn;
    playerSaveData().isLoggedIn = true;
    tempCloudData.reset();
    TrySave(true, true);  // the local record replaces the cloud copy
    HideLoader();
    login->ShowLoginSuccessPopup();
}

void SaveLoadDataManager::LoadFromCloudCallback(std::optional<PlayerSaveData> cloudData) {
    if (!InMainMenu()) return;
    const bool installed = cloudData.has_value();
    if (installed) LoadSuccess(std::move(*cloudData));
    done_ = true;
    HideLoader();
    if (installed) TrySave(true, false);
}

void SaveLoadDataManager::OnUserChange(const kv::CloudUserChange& change) {
    if (!change.error.empty() || change.userId.empty()) {
        kv::Log::Info("USER CHANGE TANPA USER VALID, ABAIKAN");
        return;
    }
    PlayerSaveData& record = playerSaveData();
    kv::Log::Info("LOGIN USER : {}", change.userId);
    kv::Log::Info("LOCAL DATA USER : {}", record.loggedInUserId.value_or(""));
    if (!record.loggedInUserId || record.loggedInUserId->empty()) {
        record.loggedInUserId = change.userId;
        kv::Log::Info("SEBELOMNYA GAK NYIMPEN ID USER, TETEP PAKE LOCAL DATA");
        return;
    }
    if (*record.loggedInUserId == change.userId) return;
    kv::Log::Info("ID BEDA DENGAN SEBELOMNYA, AMBIL DARI CLOUD");
    StopRoutine(cloudWait_);
    cloudWait_ = 0;
    // A copy held from before belongs to the old account unless it names the new one.
    if (tempCloudData && tempCloudData->loggedInUserId != change.userId) tempCloudData.reset();
    // A copy is installed only in the main menu: in the cafe it waits for the player's return.
    if (tempCloudData && InMainMenu()) {
        kv::Log::Info("LOAD FROM CLOUD TOTAL XP : {}", tempCloudData->Money);
        TakeOverCloudAccount(change.userId);
        kv::Log::Info("DONE LOAD DATA ACC BARU. ID {}", change.userId);
        return;
    }
    kv::Log::Info("No cloud data of the new account held yet: waiting for it");
    cloudWait_ = StartRoutine(WaitForCloudRecord(change.userId));
}

// The new account's cloud copy replaces the live record.
void SaveLoadDataManager::TakeOverCloudAccount(const std::string& userId) {
    LoadFromCloudCallback(std::move(tempCloudData));
    tempCloudData.reset();
    playerSaveData().loggedInUserId = userId;
    playerSaveData().isLoggedIn = true;
    HideLoader();
    if (CloudLoginSystem* login = Login()) login->ShowAccountChangesDetectedPopup();
}

// Waits, in the main menu, for a synchronisation to bring the new account's copy. The live record
// is kept whole until a valid copy arrives, and kept for good when the new account's cloud holds
// none.
kv::Routine SaveLoadDataManager::WaitForCloudRecord(std::string userId) {
    const int syncsBefore = cloudSyncs_;
    const kv::WaitUntil copyOrSync(
        [this, syncsBefore] { return InMainMenu() && (tempCloudData.has_value() || cloudSyncs_ > syncsBefore); });
    co_await copyOrSync;
    cloudWait_ = 0;
    // A synchronisation outside the main menu fetched nothing: the cloud is read here.
    if (!tempCloudData) tempCloudData = GetCloudData(cloudDataKey);
    if (!tempCloudData) {
        playerSaveData().loggedInUserId = userId;
        kv::Log::Info("The cloud of account {} holds no save: the local data is kept for it", userId);
        co_return;
    }
    kv::Log::Info("LOAD FROM CLOUD MONEY : {}", tempCloudData->Money);
    TakeOverCloudAccount(userId);
    kv::Log::Info("The new account's data was loaded after waiting for it. ID {}", userId);
}

}  // namespace kav
