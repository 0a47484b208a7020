// The cloud half of the save manager, played against the local cloud folder and a menu with the
// sign-in corner, as a player's computers meet it.
#include "TestSaveFolder.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/AtomicFile.hpp"
#include "engine/platform/Clocks.hpp"
#include "engine/services/CloudStore.hpp"
#include "engine/services/GameServices.hpp"
#include "engine/services/LocalCloudStore.hpp"
#include "engine/services/LocalGameServices.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/UIUtilityManager.hpp"
#include "game/menus/CloudLoginSystem.hpp"
#include "game/menus/MainMenuScript.hpp"
#include "game/save/SaveJson.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/save/SaveSystem.hpp"
#include "game/widgets/OpenClosePopUp.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace kav;
namespace fs = std::filesystem;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The manager's own key, so that the helpers below read and write the very entry the game uses.
constexpr std::string_view kKey = SaveLoadDataManager::cloudDataKey;

// One computer: a game on its own data folder with the main menu open, on a cloud folder that
// computers share, signed in to the machine as `user`.
struct Computer {
    fs::path data, cloudFolder;
    std::vector<std::string> warnings;  // of the cloud half; outlives the game, which logs as it goes
    kv::Runtime rt;
    // Owned by the CloudStore service, which receives the store in the constructor; kept here so
    // that tests can switch accounts and set faults.
    kv::LocalCloudStore* cloud = nullptr;
    kv::Ref<kv::GameObject> loader;
    CloudLoginSystem* login = nullptr;

    // Sets up the paths, the save folder and both service backends before anything asks for the
    // save manager. Computers built on the same root get a data folder each by name, but share
    // root/cloud.
    Computer(const fs::path& root, const std::string& name, const std::string& user)
        : data(root / name), cloudFolder(root / "cloud") {
        fs::create_directories(data);
        rt.SetLogSink([this](kv::LogLevel level, std::string_view m) {
            // Keeps what is above or below Info in level as long as the text contains 'cloud' in
            // lower case; other messages are dropped.
            if (level != kv::LogLevel::Info && m.find("cloud") != std::string_view::npos) warnings.emplace_back(m);
        });
        rt.Service<kv::Application>().SetPaths(data, cloudFolder);
        rt.Service<SaveSystem>().Configure(data);
        auto store = std::make_unique<kv::LocalCloudStore>(cloudFolder, kv::PlayerAccount{user, user});
        // The pointer has to be taken before the move, which leaves store empty.
        cloud = store.get();
        rt.Service<kv::CloudStore>().SetBackend(std::move(store));
        rt.Service<kv::GameServices>().SetBackend(
            std::make_unique<kv::LocalGameServices>(data, kv::PlayerAccount{user, user}));
    }

    // A save of this computer's own, as an earlier run left it.
    void SaveLocally(const PlayerSaveData& record) {
        rt.Service<SaveSystem>().Save(SaveLoadDataManager::PLAYER_FILE_NAME, record);
    }

    // Starts the game: the save manager loads, and the menu with its sign-in corner opens.
    void Start() {
        StartGame();
        OpenMenu();
    }
    // The order matters: the loader is handed to the screen helper first, and the call to
    // Instance() then brings up the save manager that is to show and hide it.
    void StartGame() {
        UIUtilityManager* ui = UIUtilityManager::Instance();
        loader = kv::GameObject::Create("Loader", nullptr, false);
        ui->loaderScreenGO = loader;
        SaveLoadDataManager::Instance();
    }
    void OpenMenu() {
        // The menu is created inactive and switched on after all its references are filled, then
        // played for a few frames so that it settles before the test looks at it. Calling this
        // again makes a new menu and points login at it.
        kv::GameObject* menu = kv::GameObject::Create("Menu", nullptr, false);
        menu->AddComponent<MainMenuScript>();
        login = menu->AddComponent<CloudLoginSystem>();
        login->loginBtn = kv::GameObject::Create("SignIn", menu);
        login->loggedInIndicator = kv::GameObject::Create("SignedIn", menu);
        login->loginSuccessPopup = Popup(menu, "Success");
        login->accountChangesDetectedPopup = Popup(menu, "AccountChanged");
        login->loginDataExistsConfirmPopup = Popup(menu, "DataExists");
        kv::Ref<kv::ui::Text>* texts[]{&login->cloudSaveTimestampText, &login->localSaveTimestampText,
                                       &login->cloudMoneyText,         &login->localMoneyText,
                                       &login->cloudGoldText,          &login->localGoldText};
        for (auto* t : texts) *t = kv::GameObject::Create("Text", menu)->AddComponent<kv::ui::Text>();
        menu->SetActive(true);
        Play(0.1f);
    }

    // Pop-ups start inactive, so finding one shown means that the game opened it.
    static OpenClosePopUp* Popup(kv::GameObject* menu, const char* name) {
        return kv::GameObject::Create(name, menu, false)->AddComponent<OpenClosePopUp>();
    }

    void Play(float seconds) {
        rt.MakeCurrent();
        // Time moves in fixed steps of a sixtieth of a second, so 1.5 seconds is about 90 frames
        // and the tests do not wait for real time.
        for (float t = 0; t < seconds; t += kFrame) rt.Frame(kFrame);
    }

    SaveLoadDataManager& save() { return *SaveLoadDataManager::Instance(); }
    PlayerSaveData& record() { return save().playerSaveData(); }
    // An empty reference counts as not shown.
    bool Shown(const kv::Ref<kv::GameObject>& go) const { return go && go->activeSelf(); }
    bool Shown(const kv::Ref<OpenClosePopUp>& p) const { return p && p->gameObject().activeSelf(); }
    std::string TextOf(const kv::Ref<kv::ui::Text>& t) const { return t->text(); }

    std::optional<PlayerSaveData> SavedFile(std::string_view name) {
        // Saves may still be on their way to the disk; without the wait this could read the file
        // as it was before.
        rt.Service<SaveSystem>().WaitForPendingWrites(3000);
        return rt.Service<SaveSystem>().Load(name);
    }
    // The date in the form that records carry, day first with leading zeros: 1 December 2025 gives
    // 01-12-2025. It comes from the runtime's local clock, as the expected value for a record
    // dated today.
    std::string Today() {
        kv::CalendarDate d = kv::DateOfTicks(rt.clocks().localTicks());
        return fmt::format("{:02}-{:02}-{:04}", d.day, d.month, d.year);
    }
};

// What another computer of `user` left in the cloud.
void PutInCloud(const fs::path& root, const std::string& user, const std::string& value) {
    // Replaces the account's whole store with one entry. The value is stored as a string, so a
    // record is JSON text inside JSON, and broken text can be put there while the store itself
    // stays readable. A failed ASSERT leaves this helper but not the test that called it.
    fs::create_directories(root / "cloud" / user);
    std::string error;
    ASSERT_TRUE(
        kv::WriteFileAtomically(root / "cloud" / user / "store.json", nlohmann::json{{kKey, value}}.dump(), &error))
        << error;
}

std::string CloudValue(const fs::path& root, const std::string& user) {
    std::string text;
    // An account without a store file gives an empty string, and so does a store without the key.
    if (!kv::ReadWholeFile(root / "cloud" / user / "store.json", &text)) return {};
    return nlohmann::json::parse(text).value(std::string(kKey), "");
}

PlayerSaveData Cafe(const std::string& name, float money, const std::string& user) {
    // A signed-in record with fixed gold and date, so that two calls with the same arguments
    // compare equal and a test can check a whole record at once.
    PlayerSaveData r;
    r.KaveloName = name;
    r.Money = money;
    r.Gold = "12";
    r.isLoggedIn = true;
    r.loggedInUserId = user;
    r.timeStamp = "01-12-2025";
    r.IsPotatoOn = true;  // as every installed record is until the player chooses the graphics
    return r;
}

// The computers' data folders and the cloud folder they share, all under one of the test's own.
class CloudSaveTest : public ::testing::Test {
protected:
    // Lives in the fixture and so outlasts each Computer made in a test's body, which keeps its
    // files here.
    TestSaveFolder root;
};

TEST_F(CloudSaveTest, AFreshInstallOffersTheCloudCafeInFullAndInstallsItWhenChosen) {
    // The amount is above 2147483647, the largest signed 32-bit integer, and a float holds it
    // exactly (5859375 times 512). The label and the record can therefore both be compared without
    // rounding.
    PutInCloud(root, "sari", SaveToJson(Cafe("Warung Sari", 3000000000.0f, "sari")));
    Computer pc(root, "pc", "sari");
    pc.Start();
    pc.Play(1.5f);  // the look for a cloud copy comes a second after a start without a save
    ASSERT_TRUE(pc.Shown(pc.login->loginDataExistsConfirmPopup));
    EXPECT_EQ(pc.login->logInState, LoggingInState::WaitingUserConfirmation);
    EXPECT_EQ(pc.TextOf(pc.login->cloudSaveTimestampText), "01-12-2025");
    // With no local save, the local side of the comparison shows today's date and no money.
    EXPECT_EQ(pc.TextOf(pc.login->localSaveTimestampText), pc.Today());
    EXPECT_EQ(pc.TextOf(pc.login->cloudMoneyText), "3000000000");
    EXPECT_EQ(pc.TextOf(pc.login->localMoneyText), "0");
    EXPECT_EQ(pc.TextOf(pc.login->cloudGoldText), "12");
    // Until the player chooses, the record is the new one, only told whose it is.
    EXPECT_EQ(pc.record().KaveloName, "Kavelori");
    EXPECT_FALSE(pc.record().isLoggedIn);
    EXPECT_EQ(pc.record().loggedInUserId, "sari");

    pc.login->OnClickChooseCloudData();
    EXPECT_EQ(pc.login->logInState, LoggingInState::NotLoggingIn);
    EXPECT_EQ(pc.record().KaveloName, "Warung Sari");
    EXPECT_EQ(pc.record().Money, 3000000000.0f);
    EXPECT_TRUE(pc.record().isLoggedIn);
    // The copy held for the question is let go once the player has answered.
    EXPECT_FALSE(pc.save().tempCloudData);
    EXPECT_TRUE(pc.Shown(pc.login->loginSuccessPopup));
    EXPECT_FALSE(pc.Shown(pc.loader));
    // The sign-in button and the indicator are looked at after a few more frames, while the record
    // and the pop-up had to be right at once after the click.
    pc.Play(0.1f);
    EXPECT_FALSE(pc.Shown(pc.login->loginBtn));
    EXPECT_TRUE(pc.Shown(pc.login->loggedInIndicator));
    // The chosen cafe must reach both player files, so that neither still holds the record from
    // before the choice.
    for (auto name : {SaveLoadDataManager::PLAYER_FILE_NAME, SaveLoadDataManager::PLAYER_FILE2_NAME}) {
        auto saved = pc.SavedFile(name);
        ASSERT_TRUE(saved) << name;
        EXPECT_EQ(saved->KaveloName, "Warung Sari");
        EXPECT_TRUE(saved->isLoggedIn);
    }
    EXPECT_TRUE(pc.warnings.empty()) << pc.warnings.front();
}

TEST_F(CloudSaveTest, CloudTextThatIsNotARecordIsNeverOfferedAndTheFirstSignInReplacesIt) {
    // Four ways to be wrong: JSON cut off in the middle, an array, a plain string, and an object
    // whose Money is not a number. The last three are valid JSON, so parsing alone does not tell
    // them from a record.
    const char* const bad[4]{"{\"KaveloName\": \"Warung", "[1, 2, 3]", "\"just text\"", "{\"Money\": \"lots\"}"};
    for (int i = 0; i < 4; ++i) {
        const char* value = bad[i];
        SCOPED_TRACE(value);
        // Each round ends with a good upload and a local save, so the next needs an emptied cloud
        // and a data folder of its own to count as a fresh install again.
        fs::remove_all(root.path / "cloud");
        PutInCloud(root, "sari", value);
        Computer pc(root, "pc-" + std::to_string(i), "sari");
        pc.Start();
        pc.Play(1.5f);
        EXPECT_FALSE(pc.Shown(pc.login->loginDataExistsConfirmPopup));
        EXPECT_FALSE(pc.save().tempCloudData);
        EXPECT_EQ(pc.login->logInState, LoggingInState::NotLoggingIn);
        EXPECT_FALSE(pc.record().isLoggedIn);
        EXPECT_EQ(pc.warnings.size(), 1u) << "the bad copy is reported";

        pc.login->OnClickLogin();
        // The loader is up straight after the click; the cloud's answer is dealt with in the
        // frames that follow.
        EXPECT_TRUE(pc.Shown(pc.loader));
        pc.Play(0.1f);
        EXPECT_FALSE(pc.Shown(pc.login->loginDataExistsConfirmPopup));
        EXPECT_TRUE(pc.Shown(pc.login->loginSuccessPopup));
        EXPECT_TRUE(pc.record().isLoggedIn);
        EXPECT_FALSE(pc.Shown(pc.loader));
        std::string error;
        // Reading the store back shows that the bad text was replaced by a record that parses and
        // names its owner.
        auto uploaded = SaveFromJson(CloudValue(root, "sari"), &error);
        ASSERT_TRUE(uploaded) << error;
        EXPECT_TRUE(uploaded->isLoggedIn);
        EXPECT_EQ(uploaded->loggedInUserId, "sari");
    }
}

TEST_F(CloudSaveTest, ASignInWithinTheFirstSecondIsNotUndoneByTheLookAtTheCloud) {
    // The cloud is empty here, so the sign-in has nothing to ask about and uploads the local
    // record.
    Computer pc(root, "pc", "sari");
    pc.Start();
    pc.login->OnClickLogin();  // within the second before a start without a save looks at the cloud
    // Runs past the one-second mark, so the delayed look happens after the sign-in is complete and
    // must leave its result alone.
    pc.Play(1.5f);
    EXPECT_TRUE(pc.record().isLoggedIn);
    EXPECT_TRUE(pc.Shown(pc.login->loginSuccessPopup));
    EXPECT_EQ(pc.login->logInState, LoggingInState::NotLoggingIn);
    std::string error;
    EXPECT_TRUE(SaveFromJson(CloudValue(root, "sari"), &error)) << error;
}

TEST_F(CloudSaveTest, AChangeOfAccountTakesTheNewAccountsCafeAndKeepsTheLocalOneWhenItHasNone) {
    PutInCloud(root, "sari", SaveToJson(Cafe("Warung Sari", 500, "sari")));
    PutInCloud(root, "budi", SaveToJson(Cafe("Warnet Budi", 9000, "budi")));
    Computer pc(root, "pc", "sari");
    pc.SaveLocally(Cafe("Warung Sari", 500, "sari"));
    pc.Start();
    pc.Play(1.5f);  // the synchronisation after the local load: the same account changes nothing
    EXPECT_EQ(pc.record(), Cafe("Warung Sari", 500, "sari"));
    // Sari's cloud copy is now held in memory. That is the condition for the next step, where a
    // manager that used the held copy without asking whose it is would install the wrong cafe.
    ASSERT_TRUE(pc.save().tempCloudData);

    pc.cloud->SwitchAccount({"budi", "Budi"});
    pc.Play(0.1f);
    EXPECT_EQ(pc.record().KaveloName, "Warnet Budi") << "sari's copy held from before is not budi's";
    EXPECT_EQ(pc.record().Money, 9000);
    EXPECT_EQ(pc.record().loggedInUserId, "budi");
    EXPECT_TRUE(pc.record().isLoggedIn);
    EXPECT_TRUE(pc.Shown(pc.login->accountChangesDetectedPopup));
    // The exchange also has to reach the disk, or the next start would bring back the former
    // account's cafe.
    EXPECT_EQ(pc.SavedFile(SaveLoadDataManager::PLAYER_FILE_NAME)->KaveloName, "Warnet Budi");

    // Eka has no store in the cloud. The cafe and its money stay as they are, and the owner's id
    // is what changes.
    pc.cloud->SwitchAccount({"eka", "Eka"});
    pc.Play(0.1f);
    EXPECT_EQ(pc.record().KaveloName, "Warnet Budi") << "a new account without a cloud save keeps the cafe";
    EXPECT_EQ(pc.record().Money, 9000);
    EXPECT_EQ(pc.record().loggedInUserId, "eka");
    EXPECT_TRUE(pc.warnings.empty()) << pc.warnings.front();
}

TEST_F(CloudSaveTest, AChangeOfAccountInTheCafeNeitherUploadsThisCafeNorLosesTheNewAccountsOne) {
    PutInCloud(root, "budi", SaveToJson(Cafe("Warnet Budi", 9000, "budi")));
    Computer pc(root, "pc", "sari");
    pc.SaveLocally(Cafe("Warung Sari", 500, "sari"));
    pc.Start();
    pc.Play(1.5f);
    // The sign-in corner sits on the menu object itself, so this removes the whole menu. login
    // must not be used again until OpenMenu has set it to a new one.
    kv::Destroy(&pc.login->gameObject());  // the player goes into the cafe
    pc.Play(0.1f);

    // The account changes while there is no menu to react to it, so the manager has to remember
    // the change for later.
    pc.cloud->SwitchAccount({"budi", "Budi"});
    pc.Play(0.1f);
    pc.save().Save(true, true);  // leaving the cafe for the main menu
    EXPECT_EQ(pc.record().KaveloName, "Warung Sari") << "a cafe is never replaced while it is played";
    std::string error;
    // The save made after the switch must not land in the new account's store: Budi's entry still
    // has to hold his own cafe, not Sari's.
    auto budis = SaveFromJson(CloudValue(root, "budi"), &error);
    ASSERT_TRUE(budis) << error;
    EXPECT_EQ(budis->KaveloName, "Warnet Budi");

    // Opening the menu again is when the waiting change is carried out, with the same result and
    // pop-up as a change made while the menu was open.
    pc.OpenMenu();
    pc.Play(0.1f);
    EXPECT_EQ(pc.record().KaveloName, "Warnet Budi");
    EXPECT_EQ(pc.record().loggedInUserId, "budi");
    EXPECT_TRUE(pc.Shown(pc.login->accountChangesDetectedPopup));
}

TEST_F(CloudSaveTest, AnUnavailableCloudLeavesTheLoaderDownAndTheRecordUntouched) {
    Computer pc(root, "pc", "sari");
    // Set before the game starts, so that the very first request already meets the fault.
    pc.cloud->faults.unavailable = true;
    pc.SaveLocally(Cafe("Warung Sari", 500, "sari"));
    pc.StartGame();  // a scene without the sign-in corner, which would take the loader down itself
    pc.Play(0.1f);
    EXPECT_TRUE(pc.Shown(pc.loader)) << "the loader is up until the cloud has been asked";
    pc.Play(1.5f);
    EXPECT_FALSE(pc.Shown(pc.loader));
    // Compares the whole record, so even a changed date or owner id would fail.
    EXPECT_EQ(pc.record(), Cafe("Warung Sari", 500, "sari"));

    pc.OpenMenu();
    pc.save().DeleteCurrentData();  // a signed-out player presses sign-in
    pc.login->OnClickLogin();
    // Checked without playing a frame: with the cloud unavailable, the click itself has to end the
    // attempt and leave no loader on the screen.
    EXPECT_EQ(pc.login->logInState, LoggingInState::NotLoggingIn);
    EXPECT_FALSE(pc.Shown(pc.loader));
    // Eleven more seconds give anything delayed the time to show itself before the last checks.
    pc.Play(11);
    EXPECT_FALSE(pc.record().isLoggedIn);
    // The account's folder does not exist at all, so nothing was uploaded during the whole test.
    EXPECT_FALSE(fs::exists(root.path / "cloud" / "sari"));
    // An unavailable cloud is not reported as a warning, unlike a cloud copy that cannot be read.
    EXPECT_TRUE(pc.warnings.empty()) << pc.warnings.front();
}

}  // namespace
