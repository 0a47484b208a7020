// The cloud save across two computers: on one data folder the player signs in, which uploads the
// cafe; on a second data folder with its own save and the same cloud folder the player signs in,
// is asked which cafe to keep, and takes the cloud's over.
#include "Scenario.hpp"
#include "content/Content.hpp"
#include "content/kit/Palette.hpp"
#include "content/screens/SignInCorner.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/AtomicFile.hpp"
#include "engine/render/Camera.hpp"
#include "engine/services/LocalServices.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Text.hpp"
#include "game/menus/CloudLoginSystem.hpp"
#include "game/save/SaveJson.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/save/SaveSystem.hpp"
#include "game/widgets/OpenClosePopUp.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

namespace kv::playtest {

namespace {

namespace fs = std::filesystem;
using kav::CloudLoginSystem;
using kav::SaveLoadDataManager;

constexpr const char* kScene = "PlaytestSignIn";
// The second computer's own cafe: richer than a 32-bit count holds, so the choice shows it whole.
constexpr float kSecondDeviceMoney = 3000000000.0f;

// A menu-like scene of the playtester's own: a backdrop, a title panel and the sign-in corner.
void BuildSignInScene(Runtime&) {
    using namespace kav::content::theme;
    GameObject* camGo = GameObject::Create("Camera", nullptr, false);
    auto* cam = camGo->AddComponent<Camera>();
    cam->isMain = true;
    cam->clear = CameraClear::SolidColor;
    cam->backgroundColor = kav::content::Paint(kav::content::Tone::Sky, -0.05f);
    camGo->SetActive(true);
    RT().Service<ui::EventSystem>();
    GameObject* root = &MakeScreenCanvas("Menu")->gameObject();
    GameObject* panel = Panel(root, "Title", {{0.5f, 0.5f}, {0, 40}, {560, 220}});
    Label(panel, "Name", "Kavelori", {{0.5f, 0.5f}, {0, 0}, {480, 120}}, TextRole::Title, ui::TextAnchor::MiddleCenter);
    kav::content::BuildSignInCorner(root, {{1, 1}, {-24, -24}, {300, 60}});
}

CloudLoginSystem& Login(Playtest& t) {
    CloudLoginSystem* login = nullptr;
    t.Step("the sign-in corner is there", 2, [&] { return (login = CloudLoginSystem::Instance()) != nullptr; });
    return *login;
}

std::string TextOf(const Ref<ui::Text>& text) { return text ? text->text() : std::string(); }

// What a pop-up's title strip says.
std::string TitleOf(const Ref<kav::OpenClosePopUp>& popup) {
    Transform* panel = popup ? popup->transform().Find("Panel") : nullptr;
    Transform* bar = panel ? panel->Find("TitleBar") : nullptr;
    auto* text = bar ? bar->gameObject().GetComponentInChildren<ui::Text>(true) : nullptr;
    return text ? text->text() : std::string();
}

bool Shown(const Ref<kav::OpenClosePopUp>& popup) { return popup && popup->gameObject().activeInHierarchy(); }

// A button on a pop-up's panel by name; the step fails when it is missing.
GameObject& ButtonOf(const Ref<kav::OpenClosePopUp>& popup, const std::string& name) {
    Transform* panel = popup ? popup->transform().Find("Panel") : nullptr;
    Transform* button = panel ? panel->Find(name) : nullptr;
    if (!button) throw Playtest::Failed{"find " + name, "the pop-up has no button " + name};
    return button->gameObject();
}

// Opens the scene as the game would after start-up, with the save manager loading first.
void OpenMenu(Playtest& t, bool registerContent = true) {
    Runtime& rt = t.runtime();
    if (registerContent && !kav::content::RegisterContent(rt))
        throw Playtest::Failed{"content", "the content did not load"};
    rt.RegisterScene(kScene, BuildSignInScene);
    SaveLoadDataManager::Instance();
    rt.LoadScene(kScene);
}

void SignInOnFirstComputer(Playtest& t, const fs::path& cloudFile) {
    OpenMenu(t);
    CloudLoginSystem& login = Login(t);
    t.Step("the sign-in button shows", 5, [&] { return login.loginBtn && login.loginBtn->activeInHierarchy(); });
    t.Click(*login.loginBtn);
    t.Step("signed in with an empty cloud: the success pop-up shows", 12,
           [&] { return Shown(login.loginSuccessPopup); });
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
    own.Money = kSecondDeviceMoney;
    own.Gold = "7";
    own.timeStamp = "24-12-2025";
    own.LanguageUsed = kav::Language::English;  // the first computer's cafe is in Indonesian
    rt.Service<kav::SaveSystem>().Save(SaveLoadDataManager::PLAYER_FILE_NAME, own);
    OpenMenu(t);
    CloudLoginSystem& login = Login(t);
    t.Step("the sign-in button shows", 5, [&] { return login.loginBtn && login.loginBtn->activeInHierarchy(); });
    t.Click(*login.loginBtn);
    const std::string cloudMoney = std::to_string(static_cast<long long>(std::floor(firstMoney)));
    t.Step("the choice shows both cafes in English, this one's money in full", 12, [&] {
        return Shown(login.loginDataExistsConfirmPopup) && TextOf(login.cloudMoneyText) == cloudMoney &&
               TextOf(login.localMoneyText) == "3000000000" && TextOf(login.localGoldText) == "7" &&
               TitleOf(login.loginDataExistsConfirmPopup) == "A save is waiting in the cloud";
    });
    t.Click(ButtonOf(login.loginDataExistsConfirmPopup, "UseCloud"));
    SaveLoadDataManager& save = *SaveLoadDataManager::Instance();
    t.Step("the cloud's cafe is taken over, and with it its language", 5, [&] {
        return save.playerSaveData().Money == firstMoney && save.playerSaveData().isLoggedIn &&
               Shown(login.loginSuccessPopup) && !Shown(login.loginDataExistsConfirmPopup) &&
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

}  // namespace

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

    OpenMenu(t, false);
    CloudLoginSystem& login = Login(t);
    t.Step("the sign-in corner offers the cloud save", 5,
           [&] { return login.loginBtn && login.loginBtn->activeInHierarchy(); });
    t.Click(*login.loginBtn);
    t.Step("the choice between the cloud's cafe and this one", 12,
           [&] { return Shown(login.loginDataExistsConfirmPopup); });
    t.Click(ButtonOf(login.loginDataExistsConfirmPopup, "UseLocal"));
    t.Step("signed in, keeping this computer's cafe", 5, [&] { return Shown(login.loginSuccessPopup); });
    t.Click(ButtonOf(login.loginSuccessPopup, "Ok"));
    t.Step("the corner marks the cafe saved in the cloud", 2,
           [&] { return login.loggedInIndicator && login.loggedInIndicator->activeInHierarchy(); });
}

void PlayCloud(Playtest& t) {
    const fs::path cloud = t.runtime().Service<Application>().cloudDataPath();
    const fs::path cloudFile = cloud / LocalPlayerAccount().id / "store.json";
    SignInOnFirstComputer(t, cloudFile);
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
