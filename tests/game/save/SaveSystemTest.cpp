/*
 * Tests that a save on disk stays readable through failing steps, killed writers and damaged
 * files. TestFiles passes calls on to the real disk, but can make a named step fail or hold the
 * first Create. NextStart opens another runtime over the fixture's folder, so what it loads comes
 * from the files and not from the first store's memory. Records differ in Money, which tells a
 * test which save it got back.
 */
#include "TestSaveFolder.hpp"
#include "game/save/SaveStream.hpp"
#include "game/save/SaveSystem.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <set>

using namespace kav;

namespace {

// The disk, with chosen operations failing and the first create held until released.
class TestFiles final : public SaveFiles {
public:
    // Read by the writer's thread without a lock, so it may be changed only while no write is
    // running.
    std::set<std::string> failing;
    std::atomic<int> creates{0};
    std::atomic<bool> holdFirstCreate{false}, released{false};

    bool CreateFolders(const std::filesystem::path& f, std::string* e) override { return disk_->CreateFolders(f, e); }
    bool Exists(const std::filesystem::path& f) override { return disk_->Exists(f); }
    bool ReadAll(const std::filesystem::path& f, std::size_t limit, std::vector<std::uint8_t>* b,
                 std::string* e) override {
        return disk_->ReadAll(f, limit, b, e);
    }
    int Create(const std::filesystem::path& f, std::string* e) override {
        // The count goes up before the failure check, so refused creates are counted too. A held
        // writer spins here until released is set, so a test has to set it before it waits for the
        // writes to finish.
        if (creates++ == 0 && holdFirstCreate)
            while (!released) std::this_thread::yield();
        return Fails("Create", e) ? -1 : disk_->Create(f, e);
    }
    bool Write(int h, std::span<const std::uint8_t> b, std::string* e) override {
        return !Fails("Write", e) && disk_->Write(h, b, e);
    }
    bool Sync(int h, std::string* e) override { return !Fails("Sync", e) && disk_->Sync(h, e); }
    bool Close(int h, std::string* e) override {
        // The real handle is closed even when Close is meant to fail, so that the failing cases do
        // not leak descriptors.
        bool closed = disk_->Close(h, e);
        return !Fails("Close", e) && closed;
    }
    bool Rename(const std::filesystem::path& a, const std::filesystem::path& b, std::string* e) override {
        return !Fails("Rename", e) && disk_->Rename(a, b, e);
    }
    bool Remove(const std::filesystem::path& f, std::string* e) override {
        return !Fails("Remove", e) && disk_->Remove(f, e);
    }
    bool SyncFolder(const std::filesystem::path& f, std::string* e) override {
        return !Fails("SyncFolder", e) && disk_->SyncFolder(f, e);
    }

private:
    bool Fails(const char* op, std::string* e) {
        if (!failing.contains(op)) return false;
        *e = std::string(op) + " failed";
        return true;
    }
    std::unique_ptr<SaveFiles> disk_ = MakeDiskFiles();
};

// Money marks the record. The 50 equal objects give the file some length, so that a write cut
// short shows as an unequal or unreadable record.
PlayerSaveData Record(float money) {
    PlayerSaveData r;
    r.Money = money;
    r.ListSkills = {"hotbar3"};
    r.KaveloObjects.assign(50, KaveloObjectData{"table", {1, 2, 3}, {1, 0, 0, 0}, ""});
    return r;
}

class SaveSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt.MakeCurrent();
        rt.SetLogSink([this](kv::LogLevel, std::string_view m) { log.emplace_back(m); });
    }

    // A fresh store over the same folder, as the next start of the game sees it.
    struct Start {
        kv::Runtime rt;
        SaveSystem& saves = rt.Service<SaveSystem>();
    };
    std::unique_ptr<Start> NextStart() {
        auto s = std::make_unique<Start>();
        s->saves.Configure(folder);
        rt.MakeCurrent();
        return s;
    }
    SaveSystem& Saves(std::unique_ptr<SaveFiles> files = MakeDiskFiles()) {
        SaveSystem& s = rt.Service<SaveSystem>();
        s.Configure(folder, std::move(files));
        return s;
    }
    bool Logged(std::string_view part) const {
        for (const std::string& l : log)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    void Damage(const std::filesystem::path& file) { std::ofstream(file, std::ios::binary) << "not a save"; }

    // Declared before rt and so destroyed after it: the folder outlives the store that writes
    // there.
    TestSaveFolder folder;
    kv::Runtime rt;
    std::vector<std::string> log;
};

}  // namespace

// Each step of a save failing in turn: the next start has the old record or the new one, whole.
TEST_F(SaveSystemTest, AFailingStepLeavesTheOldOrTheNewRecord) {
    struct Case {
        std::set<std::string> failing;
        float expected;  // 1: the old record, 2: the new one
    };
    // A failure up to Close comes before the main file is replaced, so the old record stands. If
    // Rename alone fails, the new record must still be found; if Remove fails as well, the old one
    // is expected. A failing SyncFolder does not keep the next start from seeing the new record.
    const Case cases[] = {{{"Create"}, 1},           {{"Write"}, 1},     {{"Sync"}, 1}, {{"Close"}, 1}, {{"Rename"}, 2},
                          {{"Rename", "Remove"}, 1}, {{"SyncFolder"}, 2}};
    for (const Case& c : cases) {
        std::string what = *c.failing.begin() + (c.failing.size() > 1 ? "+" + *c.failing.rbegin() : "");
        std::filesystem::remove_all(folder.path / "saves");
        log.clear();
        auto files = std::make_unique<TestFiles>();
        TestFiles* test = files.get();
        SaveSystem& saves = Saves(std::move(files));
        saves.Save("KaveloKW", Record(1));
        // Set after the first save, so that the old record is whole on disk before any step fails.
        test->failing = c.failing;
        saves.SaveInBackground("KaveloKW", SaveSystem::Serialize(Record(2)));
        ASSERT_TRUE(saves.WaitForPendingWrites(3000));
        EXPECT_TRUE(Logged("Gagal menulis save ke ") || Logged("Folder save belum tersinkron")) << what;
        auto next = NextStart();
        std::optional<PlayerSaveData> loaded = next->saves.Load("KaveloKW");
        ASSERT_TRUE(loaded) << what;
        EXPECT_EQ(*loaded, Record(c.expected)) << what;
    }
}

// A writer killed at any moment of a save loop leaves a readable file holding one of its records.
TEST_F(SaveSystemTest, AKilledWriterLeavesAWholeRecord) {
    // Gives a child that is killed before its first write ends something to leave behind.
    Saves().Save("KaveloKW", Record(0));
    // The delay before the kill grows from 2 ms to 18.5 ms, so the kills fall at different points
    // of a save.
    for (int round = 0; round < 12; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // A fork carries over only the calling thread, so the child makes a runtime and a
            // store of its own. It stays in the save loop until it is killed.
            kv::Runtime childRt;
            SaveSystem& saves = childRt.Service<SaveSystem>();
            saves.Configure(folder);
            for (int i = 1;; ++i) saves.Save("KaveloKW", Record(static_cast<float>(i % 7)));
        }
        ::usleep(static_cast<useconds_t>(2000 + 1500 * round));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        auto next = NextStart();
        std::optional<PlayerSaveData> loaded = next->saves.Load("KaveloKW");
        ASSERT_TRUE(loaded) << "round " << round;
        // Any record from 0 to 6 will do, but the whole of it must match the Money it carries.
        EXPECT_EQ(*loaded, Record(loaded->Money)) << "round " << round;
    }
}

TEST_F(SaveSystemTest, SupersededWritesAreSkipped) {
    auto files = std::make_unique<TestFiles>();
    TestFiles* test = files.get();
    test->holdFirstCreate = true;
    SaveSystem& saves = Saves(std::move(files));
    saves.SaveInBackground("KaveloKW", SaveSystem::Serialize(Record(1)));  // held while running
    while (test->creates == 0) std::this_thread::yield();
    // The loop above waits until the first write has begun. Were it still queued, a later write
    // could replace it and the count of creates below would be 2 instead of 3.
    EXPECT_FALSE(saves.WaitForPendingWrites(0));
    EXPECT_TRUE(Logged("Save di background belum selesai setelah 0 ms."));
    for (float m : {2.0f, 3.0f, 4.0f}) saves.SaveInBackground("KaveloKW", SaveSystem::Serialize(Record(m)));
    SaveSystem::Bytes backup = SaveSystem::Serialize(Record(4));
    // Another name, so it replaces no main write: of the five writes queued, those of 2 and 3 are
    // dropped and three reach Create.
    saves.SaveInBackground("KaveloBackup", backup);
    test->released = true;
    ASSERT_TRUE(saves.WaitForPendingWrites(3000));
    EXPECT_EQ(test->creates, 3);  // the held one, the newest main write, the backup
    EXPECT_EQ(saves.Load("KaveloKW"), Record(4));
    EXPECT_EQ(saves.Load("KaveloBackup"), Record(4));
}

// A damaged main file falls back to its twin; with no good twin the main name reads as nothing
// and the caller goes on to the backup.
TEST_F(SaveSystemTest, DamagedFilesFallBackToTheTwinThenTheBackup) {
    SaveSystem& saves = Saves();
    saves.Save("KaveloKW", Record(1));
    saves.Save("KaveloBackup", Record(3));
    std::filesystem::path main = saves.GetPath("KaveloKW");
    std::filesystem::copy_file(main, main.string() + ".tmp");
    Damage(main);
    EXPECT_EQ(saves.Load("KaveloKW"), Record(1));
    EXPECT_TRUE(Logged("Failed to load file at: \n" + main.string()));
    EXPECT_TRUE(Logged("Save dipulihkan dari file sementara: " + main.string() + ".tmp"));

    Damage(main.string() + ".tmp");
    EXPECT_EQ(saves.Load("KaveloKW"), std::nullopt);
    EXPECT_EQ(saves.Load("KaveloBackup"), Record(3));

    // The twin is still damaged here, so IsFileExist goes by presence and not by content, and
    // Delete has to remove the twin as well.
    std::filesystem::remove(main);
    EXPECT_TRUE(saves.IsFileExist("KaveloKW"));  // only the twin is left
    EXPECT_TRUE(saves.Delete("KaveloKW"));
    EXPECT_FALSE(saves.IsFileExist("KaveloKW"));
    log.clear();
    EXPECT_EQ(saves.Load("KaveloKW"), std::nullopt);
    EXPECT_TRUE(saves.Delete("KaveloKW"));
    EXPECT_TRUE(log.empty());  // nothing there: no warning
}
