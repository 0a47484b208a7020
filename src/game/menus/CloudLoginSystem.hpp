#pragma once
#include "engine/scene/Routine.hpp"
#include "game/core/Singleton.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace kv::ui {
class Text;
}

namespace kav {

class OpenClosePopUp;

enum class LoggingInState {
    NotLoggingIn = 0,
    TryLoggingIn = 1,             // the player pressed sign-in
    WaitingUserConfirmation = 2,  // the data-exists pop-up is open
    TryAutoLoginOnReinstall = 3,  // looking in the cloud after a start without a local save
};

// The main menu's sign-in corner: the sign-in button, the signed-in mark and the three pop-ups
// of the cloud save (signed in, account changed, which data to keep). The save manager runs the
// flow; this shows it and passes the player's choices on.
class CloudLoginSystem final : public SceneInstance<CloudLoginSystem> {
public:
    LoggingInState logInState = LoggingInState::NotLoggingIn;
    kv::Ref<kv::GameObject> loginBtn;
    kv::Ref<kv::GameObject> loggedInIndicator;
    kv::Ref<OpenClosePopUp> loginSuccessPopup;
    kv::Ref<OpenClosePopUp> accountChangesDetectedPopup;
    kv::Ref<OpenClosePopUp> loginDataExistsConfirmPopup;
    kv::Ref<kv::ui::Text> cloudSaveTimestampText;
    kv::Ref<kv::ui::Text> localSaveTimestampText;
    kv::Ref<kv::ui::Text> localMoneyText;
    kv::Ref<kv::ui::Text> cloudMoneyText;
    kv::Ref<kv::ui::Text> localGoldText;
    kv::Ref<kv::ui::Text> cloudGoldText;

    // The button shows while the record is signed out, the mark once it is signed in.
    void RefreshLoginBtn();

    // The buttons act only in the main menu.
    void OnClickLogin();
    void OnClickChooseCloudData();
    void OnClickChooseLocalData();

    void ShowLoginSuccessPopup();
    void ShowAccountChangesDetectedPopup();
    // Money is shown whole and in full, however large.
    void ShowDataExistsConfirmPopup(const std::string& cloudSaveTimestamp, const std::string& localSaveTimestamp,
                                    std::int64_t cloudMoney, std::int64_t localMoney, const std::string& cloudGold,
                                    const std::string& localGold);

    void Start() override;

private:
    kv::Routine WaitForRecord();
};

}  // namespace kav
