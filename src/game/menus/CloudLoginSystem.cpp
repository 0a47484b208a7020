/*
 * Connects the main menu's login controls to the save manager. At start a routine holds the loader
 * screen up until the save record is ready, then sets the login button and the signed-in mark from
 * it. Clicks are passed on to the SaveLoadDataManager, while the Show methods present the outcome:
 * success, a changed account, or a choice between cloud and local data that the two choose
 * handlers answer.
 */
#include "game/menus/CloudLoginSystem.hpp"

#include "engine/ui/Text.hpp"
#include "game/core/UIUtilityManager.hpp"
#include "game/menus/MainMenuScript.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/widgets/OpenClosePopUp.hpp"

namespace kav {

namespace {

// A popup reference that is unset or whose object is gone is skipped without an error.
void Open(const kv::Ref<OpenClosePopUp>& popup) {
    if (OpenClosePopUp* p = popup.get()) p->OpenMenu();
}

void SetText(const kv::Ref<kv::ui::Text>& text, std::string value) {
    if (kv::ui::Text* t = text.get()) t->SetText(std::move(value));
}

}  // namespace

void CloudLoginSystem::Start() { StartRoutine(WaitForRecord()); }

kv::Routine CloudLoginSystem::WaitForRecord() {
    if (UIUtilityManager* ui = UIUtilityManager::Instance()) ui->StartLoaderScreen(-1);
    // The instance is fetched anew at each check, so the wait also covers the time before the save
    // manager exists.
    const kv::WaitUntil recordReady([] {
        SaveLoadDataManager* save = SaveLoadDataManager::Instance();
        return save && save->Done();
    });
    co_await recordReady;
    // The button is set before the loader goes away, so the player does not see it in a state that
    // predates the record.
    RefreshLoginBtn();
    // The UI manager is looked up again because it may have changed while the routine was
    // suspended.
    if (UIUtilityManager* ui = UIUtilityManager::Instance()) ui->DoneLoaderScreen();
}

void CloudLoginSystem::RefreshLoginBtn() {
    SaveLoadDataManager* save = SaveLoadDataManager::Instance();
    // With no save manager this counts as signed out, so the login button shows and the indicator
    // is hidden.
    const bool signedIn = save && save->playerSaveData().isLoggedIn;
    if (kv::GameObject* b = loginBtn.get()) b->SetActive(!signedIn);
    if (kv::GameObject* m = loggedInIndicator.get()) m->SetActive(signedIn);
}

void CloudLoginSystem::OnClickLogin() {
    // Without a main menu the click does nothing; the two choice handlers below keep the same
    // condition.
    if (MainMenuScript::HasInstance()) SaveLoadDataManager::Instance()->TryLoginAndCheckData();
}

void CloudLoginSystem::OnClickChooseCloudData() {
    if (MainMenuScript::HasInstance()) SaveLoadDataManager::Instance()->ConfirmChooseCloudLogin();
}

void CloudLoginSystem::OnClickChooseLocalData() {
    if (MainMenuScript::HasInstance()) SaveLoadDataManager::Instance()->ConfirmChooseLocalLogin();
}

void CloudLoginSystem::ShowLoginSuccessPopup() {
    Open(loginSuccessPopup);
    // The login flag may have changed since the button was last set, so it is read again here.
    RefreshLoginBtn();
}

void CloudLoginSystem::ShowAccountChangesDetectedPopup() {
    Open(accountChangesDetectedPopup);
    RefreshLoginBtn();
}

void CloudLoginSystem::ShowDataExistsConfirmPopup(const std::string& cloudSaveTimestamp,
                                                  const std::string& localSaveTimestamp, std::int64_t cloudMoney,
                                                  std::int64_t localMoney, const std::string& cloudGold,
                                                  const std::string& localGold) {
    SetText(cloudSaveTimestampText, cloudSaveTimestamp);
    SetText(localSaveTimestampText, localSaveTimestamp);
    SetText(cloudMoneyText, std::to_string(cloudMoney));
    SetText(localMoneyText, std::to_string(localMoney));
    // A record from before Gold existed holds none: it has 0.
    SetText(cloudGoldText, cloudGold.empty() ? "0" : cloudGold);
    SetText(localGoldText, localGold.empty() ? "0" : localGold);
    // Opening comes last, so the popup appears with both records' values already filled in.
    Open(loginDataExistsConfirmPopup);
}

}  // namespace kav
