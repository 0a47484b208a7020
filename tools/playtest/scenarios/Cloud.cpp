// The cloud save across two computers: on one data folder the player signs in from the main menu,
// which uploads the cafe; on a second data folder with its own save and the same cloud folder the
// player signs in, is asked which cafe to keep, and takes the cloud's over.
#include "Menus.hpp"
#include "Scenario.hpp"
#include "content/Content.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/AtomicFile.hpp"
#include "engine/services/LocalServices.hpp"
#include "engine/ui/Text.hpp"
#include "game/menus/CloudLoginSystem.hpp"
#include "game/save/SaveJson.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/save/SaveSystem.hpp"
#include "game/widgets/AnimationOpenClose.hpp"
#include "game/widgets/OpenClosePopUp.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

namespace kv::playtest {

namespace {

namespace fs = std::filesystem;
using kav::CloudLoginSystem;
using kav::OpenClosePopUp;
using kav::SaveLoadDataManager;

// The second computer's own cafe: richer than a 32-bit count holds, so the choice shows it whole.
constexpr float kSecondComputerMoney = 3000000000.0f;

std::string TextOf(const Ref<ui::Text>& text) { return text ? text->text() : std::string(); }

bool Shown(const Ref<OpenClosePopUp>& popup) { return popup && popup->gameObject().activeInHierarchy(); }

// Shown and done opening, as a player waits to read it before pressing anything on it.
bool Settled(const Ref<OpenClosePopUp>& popup) {
    if (!Shown(popup)) return false;
    for (const auto& anim : popup->anims)
        if (anim && anim->IsAnimating()) return false;
    return true;
}

// What a pop-up's title strip says.
std::string TitleOf(const Ref<OpenClosePopUp>& popup) {
    Transform* panel = popup ? popup->transform().Find("Panel") : nullptr;
    Transform* bar = panel ? panel->Find("TitleBar") : nullptr;
    auto* text = bar ? bar->gameObject().GetComponentInChildren<ui::Text>(true) : nullptr;
    return text ? text->text() : std::string();
}

// A button on a pop-up's panel by name; the step fails when it is missing.
GameObject& ButtonOf(const Ref<OpenClosePopUp>& popup, const std::string& name) {
    Transform* panel = popup ? popup->transform().Find("Panel") : nullptr;
    Transform* button = panel ? panel->Find(name) : nullptr;
    if (!button) throw Playtest::Failed{"find " + name, "the pop-up has no button " + name};
    return button->gameObject();
}

// The game as it starts: the save loads, then the main menu opens with its sign-in corner.
CloudLoginSystem& StartAtMenu(Playtest& t, bool registerContent = true) {
    if (registerContent && !kav::content::RegisterContent(t.runtime()))
        throw Playtest::Failed{"content", "the content did not load"};
    SaveLoadDataManager::Instance();
    OpenMainMenu(t);
    CloudLoginSystem* login = nullptr;
    t.Step("the menu has its sign-in corner", 2, [&] { return (login = CloudLoginSystem::Instance()) != nullptr; });
    return *login;
}

// Presses the sign-in button by its words, once nothing lies over it.
void SignIn(Playtest& t, CloudLoginSystem& login) {
    t.Step("the sign-in button shows", 5, [&] { return login.loginBtn && login.loginBtn->activeInHierarchy(); });
    auto* label = login.loginBtn->GetComponentInChildren<ui::Text>();
    if (!label) throw Playtest::Failed{"read the sign-in button", "it has no words"};
    ClickButton(t, label->text());
}

void SignInOnFirstComputer(Playtest& t, const fs::path& cloudFile) {
    CloudLoginSystem& login = StartAtMenu(t);
    CloseSaveNotice(t);
    SignIn(t, login);
    t.Step("signed in with an empty cloud: the success pop-up shows", 12,
           [&] { return Settled(login.loginSuccessPopup); });
    std::string text;
    t.Step("the cafe reached the cloud", 5, [&] {
        return ReadWholeFile(cloudFile, &text) && text.find(SaveLoadDataManager::cloudDataKey) != std::string::npos;
    });
    t.Click(ButtonOf(login.loginSuccessPopup, "Ok"));
    t.Step("the signed-in mark shows", 2,
           [&] { return !Shown(login.loginSuccessPopup) && login.loggedInIndicator->activeInHierarchy(); });
}

void TakeOverOnSecondComputer(Playtest& t, float firstMoney) {
    Runtime& rt = t.runtime();
    kav::PlayerSaveData own;
    own.Money = kSecondComputerMoney;
    own.Gold = "7";
    own.timeStamp = "24-12-2025";
    own.LanguageUsed = kav::Language::English;  // the first computer's cafe is in Indonesian
    rt.Service<kav::SaveSystem>().Save(SaveLoadDataManager::PLAYER_FILE_NAME, own);
    CloudLoginSystem& login = StartAtMenu(t);
    ClickButton(t, "Got it");
    SignIn(t, login);
    const std::string cloudMoney = std::to_string(static_cast<long long>(std::floor(firstMoney)));
    t.Step("the choice shows both cafes in English, this one's money in full", 12, [&] {
        return Settled(login.loginDataExistsConfirmPopup) && TextOf(login.cloudMoneyText) == cloudMoney &&
               TextOf(login.localMoneyText) == "3000000000" && TextOf(login.localGoldText) == "7" &&
               TitleOf(login.loginDataExistsConfirmPopup) == "A save is waiting in the cloud";
    });
    t.Click(ButtonOf(login.loginDataExistsConfirmPopup, "UseCloud"));
    SaveLoadDataManager& save = *SaveLoadDataManager::Instance();
    t.Step("the cloud's cafe is taken over, and with it its language", 5, [&] {
        return save.playerSaveData().Money == firstMoney && save.playerSaveData().isLoggedIn &&
               Settled(login.loginSuccessPopup) && !Shown(login.loginDataExistsConfirmPopup) &&
               TitleOf(login.loginSuccessPopup) == "Berhasil masuk";
    });
    t.Step("this computer's save now holds it", 5, [&] {
        auto& files = rt.Service<kav::SaveSystem>();
        if (!files.WaitForPendingWrites(1000)) return false;
        auto main = files.Load(SaveLoadDataManager::PLAYER_FILE_NAME);
        auto backup = files.Load(SaveLoadDataManager::PLAYER_FILE2_NAME);
        return main && backup && main->Money == firstMoney && backup->Money == firstMoney;
    });
}

// Signs in with the cloud holding another cafe, keeps this computer's, and closes the greeting.
void SignInKeepingThisCafe(Playtest& t) {
    CloudLoginSystem& login = *CloudLoginSystem::Instance();
    const std::string lang = SaveLoadDataManager::Instance()->GetLanguage() == kav::Language::English ? "en" : "id";
    SignIn(t, login);
    t.Step("the choice between the cloud's cafe and this one (" + lang + ")", 12,
           [&] { return Settled(login.loginDataExistsConfirmPopup); });
    t.SavePicture("cloud-choice-" + lang);
    t.Click(ButtonOf(login.loginDataExistsConfirmPopup, "UseLocal"));
    t.Step("signed in, keeping this computer's cafe (" + lang + ")", 5,
           [&] { return Settled(login.loginSuccessPopup) && !Shown(login.loginDataExistsConfirmPopup); });
    t.SavePicture("cloud-signed-in-" + lang);
    t.Click(ButtonOf(login.loginSuccessPopup, "Ok"));
    t.Step("the corner marks the cafe saved in the cloud (" + lang + ")", 2, [&] {
        return !Shown(login.loginSuccessPopup) && login.loggedInIndicator &&
               login.loggedInIndicator->activeInHierarchy();
    });
}

}  // namespace

// The same player's other computer, which has a cafe of its own: the player turns the game to
// English in the settings, then signs in there too. The tour ends with it: a second run's drawing
// shares the display, and closing it ends the first's.
void TourSignInInEnglish(Playtest& t) {
    Playtest::Options options = t.options();
    options.dataDir = t.options().dataDir / "english-computer";
    options.cloudDir = t.runtime().Service<Application>().cloudDataPath();
    if (!options.shotsDir.empty()) options.shotsDir /= "english-computer";
    fs::create_directories(options.dataDir);
    if (!options.shotsDir.empty()) fs::create_directories(options.shotsDir);
    Playtest other(options);
    try {
        kav::PlayerSaveData own;
        own.KaveloName = "Warnet Budi";
        own.Money = 1250000;
        own.timeStamp = "27-12-2025";
        if (!kav::content::RegisterContent(other.runtime()))
            throw Playtest::Failed{"content", "the content did not load"};
        other.runtime().Service<kav::SaveSystem>().Save(SaveLoadDataManager::PLAYER_FILE_NAME, own);
        StartAtMenu(other, false);
        CloseSaveNotice(other);
        OpenSettings(other);
        SwitchLanguage(other, "English");
        CloseSettings(other);
        SignInKeepingThisCafe(other);
    } catch (const Playtest::Failed&) {
        other.SavePicture("failed on the English computer", true);
        throw;
    }
}

void TourSignIn(Playtest& t) {
    // Another computer of this player's left a cafe in the cloud.
    kav::PlayerSaveData other;
    other.KaveloName = "Warnet Sari";
    other.Money = 2750000;
    other.Gold = "15";
    other.isLoggedIn = true;
    other.timeStamp = "20-12-2025";
    const fs::path cloudFile =
        t.runtime().Service<Application>().cloudDataPath() / LocalPlayerAccount().id / "store.json";
    fs::create_directories(cloudFile.parent_path());
    const std::string store =
        nlohmann::json{{std::string(SaveLoadDataManager::cloudDataKey), kav::SaveToJson(other)}}.dump();
    if (std::string error; !WriteFileAtomically(cloudFile, store, &error))
        throw Playtest::Failed{"prepare the cloud", error};

    StartAtMenu(t, false);
    SignInKeepingThisCafe(t);
}

void PlayCloud(Playtest& t) {
    const fs::path cloud = t.runtime().Service<Application>().cloudDataPath();
    SignInOnFirstComputer(t, cloud / LocalPlayerAccount().id / "store.json");
    const float firstMoney = SaveLoadDataManager::Instance()->playerSaveData().Money;

    // The second computer: its own folder and game, the same cloud.
    Playtest::Options second = t.options();
    second.dataDir = t.options().dataDir / "second-computer";
    second.cloudDir = cloud;
    if (!second.shotsDir.empty()) second.shotsDir /= "second-computer";
    fs::create_directories(second.dataDir);
    if (!second.shotsDir.empty()) fs::create_directories(second.shotsDir);
    Playtest other(second);
    try {
        TakeOverOnSecondComputer(other, firstMoney);
    } catch (const Playtest::Failed&) {
        other.SavePicture("failed on the second computer", true);
        throw;
    }
}

}  // namespace kv::playtest
