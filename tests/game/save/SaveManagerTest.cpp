#include "TestSaveFolder.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/Clocks.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/UIUtilityManager.hpp"
#include "game/items/EntityEnumFlag.hpp"
#include "game/items/PickablesScript.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/save/SaveSystem.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>

using namespace kav;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The disk, counting the writes of the main file.
class CountingFiles final : public SaveFiles {
public:
    std::atomic<int> mainWrites{0};

    bool CreateFolders(const std::filesystem::path& f, std::string* e) override { return disk_->CreateFolders(f, e); }
    bool Exists(const std::filesystem::path& f) override { return disk_->Exists(f); }
    bool ReadAll(const std::filesystem::path& f, std::size_t limit, std::vector<std::uint8_t>* b,
                 std::string* e) override {
        return disk_->ReadAll(f, limit, b, e);
    }
    int Create(const std::filesystem::path& f, std::string* e) override {
        if (f.filename() == "KaveloKW.savSn.tmp") ++mainWrites;
        return disk_->Create(f, e);
    }
    bool Write(int h, std::span<const std::uint8_t> b, std::string* e) override { return disk_->Write(h, b, e); }
    bool Sync(int h, std::string* e) override { return disk_->Sync(h, e); }
    bool Close(int h, std::string* e) override { return disk_->Close(h, e); }
    bool Rename(const std::filesystem::path& a, const std::filesystem::path& b, std::string* e) override {
        return disk_->Rename(a, b, e);
    }
    bool Remove(const std::filesystem::path& f, std::string* e) override { return disk_->Remove(f, e); }
    bool SyncFolder(const std::filesystem::path& f, std::string* e) override { return disk_->SyncFolder(f, e); }

private:
    std::unique_ptr<SaveFiles> disk_ = MakeDiskFiles();
};

// A manager made as the game makes it, from its template, over a folder of its own.
class SaveManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt.SetLogSink([this](kv::LogLevel, std::string_view m) { log.emplace_back(m); });
        auto counting = std::make_unique<CountingFiles>();
        files = counting.get();
        saves().Configure(folder, std::move(counting));
        rt.Service<kv::Application>().SetPaths(folder, {});  // the cloud's stand-in too
        defaults.Money = 1000000;
        defaults.QuestDatas = {{"Chapter1-1", -1, false}, {"Chapter1-2", -1, false}};
        rt.resources().AddTemplate("Managers/SaveLoadDataManager", kv::MakeTemplate("SaveLoadDataManager", [this] {
                                       kv::GameObject* go =
                                           kv::GameObject::Create("SaveLoadDataManager", nullptr, false);
                                       auto* m = go->AddComponent<SaveLoadDataManager>();
                                       m->defaultSaveData = defaults;
                                       m->localSaveOnly = localSaveOnly;
                                       return go;
                                   }));
    }
    // The screen helper with only its pop-up line, so that a test can read what pops up.
    void AddPopUpLine() {
        rt.resources().AddTemplate("Managers/UIUtilityManager", kv::MakeTemplate("UIUtilityManager", [] {
                                       kv::GameObject* go = kv::GameObject::Create("UIUtilityManager", nullptr, false);
                                       auto* ui = go->AddComponent<UIUtilityManager>();
                                       kv::GameObject* line = kv::GameObject::Create("PopUpText", go);
                                       line->AddComponent<kv::ui::RectTransform>();
                                       line->AddComponent<kv::ui::CanvasGroup>();
                                       ui->popUpText = line->AddComponent<kv::ui::Text>();
                                       return go;
                                   }));
    }
    std::string PoppedUp() { return UIUtilityManager::Instance()->popUpText->text(); }

    void TearDown() override { saves().WaitForPendingWrites(3000); }

    SaveSystem& saves() { return rt.Service<SaveSystem>(); }
    SaveLoadDataManager& Start() {
        SaveLoadDataManager* m = SaveLoadDataManager::Instance();
        rt.Frame(kFrame);
        return *m;
    }
    // Plays frames; the real seconds at which the main file was written during them.
    std::vector<double> Play(float seconds) {
        std::vector<double> writes;
        for (double until = now() + seconds; now() < until;) {
            int before = files->mainWrites;
            rt.Frame(kFrame);
            saves().WaitForPendingWrites(3000);
            if (files->mainWrites != before) writes.push_back(now());
        }
        return writes;
    }
    double now() const { return rt.time().realtimeSinceStartup; }
    int Logged(std::string_view part) const {
        int n = 0;
        for (const std::string& l : log) n += l.find(part) != std::string::npos;
        return n;
    }

    TestSaveFolder folder;
    kv::Runtime rt{7};
    CountingFiles* files = nullptr;
    PlayerSaveData defaults;
    bool localSaveOnly = false;
    std::vector<std::string> log;
};

TEST_F(SaveManagerTest, WithoutFilesANewPlayerStartsFromTheDefaultAndSavesWithTodaysLocalDate) {
    // Late on a leap day where the player lives, already the next day in UTC.
    const std::int64_t local = kv::kUnixEpochTicks + 1709249400LL * 10000000;  // 2024-02-29 23:30
    rt.clocks().localTicks = [=] { return local; };
    rt.clocks().utcTicks = [=] { return local + 3 * 3600LL * 10000000; };
    int languageEvents = 0;
    AddPopUpLine();
    SaveLoadDataManager& m = Start();
    m.onLanguagedChanged.Add([&](Language) { ++languageEvents; });
    EXPECT_TRUE(m.Done());
    EXPECT_EQ(PoppedUp(), "");
    PlayerSaveData fresh = PlayerSaveData::CopyOfDefault(defaults);
    fresh.IsPotatoOn = true;  // low graphics until the player chooses
    EXPECT_EQ(m.playerSaveData(), fresh);
    EXPECT_EQ(Logged("NO LOCAL SAVE FOUND"), 1);
    EXPECT_FALSE(saves().IsFileExist("KaveloKW"));  // nothing is written until something is saved

    EXPECT_TRUE(m.TrySave(false, false));
    saves().WaitForPendingWrites(3000);
    std::optional<PlayerSaveData> written = saves().Load("KaveloKW");
    ASSERT_TRUE(written);
    EXPECT_EQ(written->timeStamp, "29-02-2024");
    EXPECT_EQ(written->Money, defaults.Money);
    EXPECT_FALSE(saves().IsFileExist("KaveloBackup"));
    EXPECT_EQ(languageEvents, 0);
}

// A corrupt main file: the backup's record, brought up to date, with the rescue told once; the
// next save writes the main file again.
TEST_F(SaveManagerTest, ACorruptMainFileFallsBackToTheBackupAndTellsThePlayerOnce) {
    localSaveOnly = true;
    PlayerSaveData backup;
    backup.Money = 42;
    backup.IsSFXOn = false;
    backup.LanguageUsed = Language::English;
    backup.QuestDatas = {{"Chapter1-2", 3, true}};
    saves().Save("KaveloBackup", backup);
    std::filesystem::create_directories(saves().saveFolder());
    std::ofstream(saves().GetPath("KaveloKW"), std::ios::binary) << "not a save";

    AddPopUpLine();
    SaveLoadDataManager* m = SaveLoadDataManager::Instance();
    std::vector<bool> sound;
    std::vector<Language> languages;
    int initialized = 0;
    m->OnSFXValueChanged.Add([&](bool on) { sound.push_back(on); });
    m->onLanguagedChanged.Add([&](Language l) { languages.push_back(l); });
    m->OnInitializeDone.Add([&] { ++initialized; });
    rt.Frame(kFrame);

    ASSERT_TRUE(m->Done());
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(Logged("recovered from the backup"), 1);
    // In the language of the rescued record.
    EXPECT_EQ(PoppedUp(), "Your last saved data was corrupted, thankfully we could recover some data");
    Play(2.5f);  // the line's two seconds go by, and nothing follows it
    EXPECT_EQ(PoppedUp(), "");
    EXPECT_EQ(m->playerSaveData().Money, 42);
    std::vector<QuestData> quests = {{"Chapter1-2", 3, true}, {"Chapter1-1", -1, false}};
    EXPECT_EQ(m->playerSaveData().QuestDatas, quests);
    EXPECT_EQ(sound, std::vector<bool>{false});
    EXPECT_FALSE(m->IsSFXOn());
    EXPECT_EQ(languages, std::vector<Language>{Language::English});

    EXPECT_TRUE(m->TrySave(false, false));
    saves().WaitForPendingWrites(3000);
    std::optional<PlayerSaveData> main = saves().Load("KaveloKW");
    ASSERT_TRUE(main);
    EXPECT_EQ(main->Money, 42);
}

// Ten changes within 3 s give one save, 3 s after the first; while the cafe loads the save is
// refused and tried again every half second until it goes through.
TEST_F(SaveManagerTest, BalanceChangesAreSavedOnceAfterTheDebounceAndRetriedWhileTheCafeLoads) {
    SaveLoadDataManager& m = Start();
    const double first = now();
    std::vector<double> writes;
    for (int i = 1; i <= 10; ++i) {
        m.SetMoney(static_cast<float>(i), true);
        for (double w : Play(0.25f)) writes.push_back(w);
    }
    for (double w : Play(4)) writes.push_back(w);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_NEAR(writes[0], first + 3, 2 * kFrame);
    EXPECT_EQ(saves().Load("KaveloKW")->Money, 10);

    // A cafe still re-creating its items: its manager never starts here, so the test says when
    // the loading ends.
    kv::GameObject* cafeObject = kv::GameObject::Create("Cafe", nullptr, false);
    auto* cafe = cafeObject->AddComponent<GameManager>();
    cafe->SetEnabled(false);
    cafeObject->SetActive(true);
    const double change = now();
    m.SetGold(7, true);
    EXPECT_TRUE(Play(5).empty());
    cafe->IsFinishLoading = true;
    const double loaded = now();
    writes = Play(1);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_GT(writes[0], loaded);
    EXPECT_LE(writes[0], loaded + 0.5 + 2 * kFrame);
    EXPECT_GE(writes[0], change + 3);
    EXPECT_EQ(saves().Load("KaveloKW")->Gold, "7");
}

// Lists and one-time events save at once, but only when something changed.
TEST_F(SaveManagerTest, OwningAnItemTwiceAndSettingTheSameLanguageSaveNothingMore) {
    SaveLoadDataManager& m = Start();
    int languageEvents = 0;
    m.onLanguagedChanged.Add([&](Language) { ++languageEvents; });
    m.AddItemOwned("hotbar3", true);
    m.AddItemOwned("hotbar3", true);
    saves().WaitForPendingWrites(3000);
    EXPECT_EQ(files->mainWrites, 1);
    EXPECT_EQ(m.playerSaveData().ListSkills, std::vector<std::string>{"hotbar3"});

    m.SetLanguage(m.GetLanguage(), true);
    saves().WaitForPendingWrites(3000);
    EXPECT_EQ(languageEvents, 0);
    EXPECT_EQ(files->mainWrites, 1);
    m.SetLanguage(Language::English, true);
    saves().WaitForPendingWrites(3000);
    EXPECT_EQ(languageEvents, 1);
    EXPECT_EQ(files->mainWrites, 2);
}

// Deleting the data and starting again in the same run: quests and unlocks are the default's.
TEST_F(SaveManagerTest, ANewGameAfterDeletingStartsFromTheDefaultRecord) {
    SaveLoadDataManager& m = Start();
    m.playerSaveData().QuestDatas[0].CurrentProgress = 4;
    m.AddItemOwned("tablet1", true);
    m.SetMoney(5, true);
    saves().Delete(SaveLoadDataManager::PLAYER_FILE_NAME);
    saves().Delete(SaveLoadDataManager::PLAYER_FILE2_NAME);
    m.DeleteCurrentData();
    EXPECT_EQ(m.playerSaveData(), PlayerSaveData::CopyOfDefault(defaults));
    EXPECT_FALSE(m.IsItemOwned("tablet1"));
    EXPECT_EQ(m.defaultSaveData.QuestDatas[0].CurrentProgress, -1);
}

// Placed items are saved by their definition's name and their pose, in order; an item with the
// never-save bit among its flags is left out.
TEST_F(SaveManagerTest, PlacedItemsAreSavedInOrderWithoutTheNeverSavedOnes) {
    SaveLoadDataManager& m = Start();
    auto desk = std::make_shared<BuildItem>(BuildItem{.assetName = "Meja"});
    auto cup = std::make_shared<BuildItem>(BuildItem{.assetName = "Gelas"});
    auto place = [&](BuildItemRef item, kv::Vector3 at, std::int32_t flags) {
        kv::GameObject* go = kv::GameObject::Create(item->assetName);
        go->AddComponent<PickablesScript>()->itemToPlace = item;
        if (flags != 0) go->AddComponent<EntityEnumFlag>()->_entityEnum = flags;
        go->transform().SetPosition(at);
        return go;
    };
    const std::int32_t noSave = static_cast<std::int32_t>(EntityEnum::NoSave);
    const std::int32_t trash = static_cast<std::int32_t>(EntityEnum::Trash);
    std::vector<kv::GameObject*> objects{place(desk, {1, 0, 2}, 0), place(cup, {3, 1, 0}, noSave | trash),
                                         place(cup, {1, 0.75f, 2}, trash)};
    m.SaveKaveloObjects(objects, true);
    std::vector<KaveloObjectData> expected{{"Meja", {1, 0, 2}, {1, 0, 0, 0}, ""},
                                           {"Gelas", {1, 0.75f, 2}, {1, 0, 0, 0}, ""}};
    EXPECT_EQ(m.playerSaveData().KaveloObjects, expected);
    saves().WaitForPendingWrites(3000);
    EXPECT_EQ(saves().Load("KaveloKW")->KaveloObjects, expected);
}

// A cafe manager's template that brings the save manager along gives it, under the holder; the
// manager's own template is not asked.
TEST_F(SaveManagerTest, TheCafeManagersTemplateMayBringTheSaveManager) {
    rt.resources().AddTemplate("Managers/GameManager", kv::MakeTemplate("GameManager", [] {
                                   kv::GameObject* go = kv::GameObject::Create("GameManager", nullptr, false);
                                   go->AddComponent<GameManager>();
                                   kv::GameObject::Create("Saves", go)->AddComponent<SaveLoadDataManager>();
                                   return go;
                               }));
    SaveLoadDataManager* m = SaveLoadDataManager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gameObject().name(), "Saves");
    EXPECT_EQ(m->transform().parent(), &DontDestroy::Instance()->transform());
    EXPECT_EQ(SaveLoadDataManager::Instance(), m);
}

// Leaving the game writes a pending save at once and waits for it.
TEST_F(SaveManagerTest, QuittingWritesThePendingSave) {
    SaveLoadDataManager& m = Start();
    m.SetMoney(77, true);
    rt.Frame(kFrame);
    rt.Quit();
    EXPECT_EQ(files->mainWrites, 1);
    ASSERT_TRUE(saves().Load("KaveloKW"));
    EXPECT_EQ(saves().Load("KaveloKW")->Money, 77);
}

}  // namespace
