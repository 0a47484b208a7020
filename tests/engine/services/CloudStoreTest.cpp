/*
 * Plays several devices in one process, each with its own runtime and local store, that meet in
 * one temporary cloud folder. A value set on one device stays there until that device
 * synchronises, and reaches another when that one synchronises in turn. Events and warnings are
 * collected as text, so a test can compare exactly what the game would have heard. Faults, a
 * damaged file and a change of account are then put in the way of the same path.
 */
#include "engine/services/CloudStore.hpp"

#include "engine/platform/AtomicFile.hpp"
#include "engine/services/LocalCloudStore.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace kv;
namespace fs = std::filesystem;

namespace {

// A device: its own game with the local store on a cloud folder that devices share.
struct Device {
    Runtime rt;
    CloudStore* store = nullptr;
    LocalCloudStore* local = nullptr;
    std::vector<std::string> heard;     // the store's events
    std::vector<std::string> warnings;  // its log

    // The handlers below capture this, so a device must stay where it was built: a copied or moved
    // one would leave them pointing at the old object.
    Device(const fs::path& cloud, const std::string& user) {
        rt.SetLogSink([this](LogLevel level, std::string_view m) {
            if (level != LogLevel::Info) warnings.push_back(std::string(m));
        });
        store = &rt.Service<CloudStore>();
        auto backend = std::make_unique<LocalCloudStore>(cloud, PlayerAccount{user, user});
        // Taken before the move, which leaves the unique_ptr empty. The store owns the backend
        // from then on, and this pointer is just a way to its faults and its file.
        local = backend.get();
        store->SetBackend(std::move(backend));
        store->onSynchronizeComplete.Add([this](const CloudSyncResult& r) {
            heard.push_back(r.succeeded ? "synchronized" : "sync failed: " + r.error);
        });
        store->onUserChanged.Add([this](const CloudUserChange& c) { heard.push_back("user " + c.userId); });
        store->onSavedDataChanged.Add([this] { heard.push_back("data changed"); });
    }
    // Synchronises and lets a frame pass for the answers.
    std::vector<std::string> Sync() {
        // Several devices are alive in one test, so this one's runtime is made current before its
        // store is used.
        rt.MakeCurrent();
        heard.clear();
        store->Synchronize();
        EXPECT_TRUE(heard.empty()) << "answers came inside the call";
        rt.Frame(0.02f);
        return heard;
    }
};

class CloudStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so it needs a writable array and not a
        // literal.
        char tmpl[] = "/tmp/kv-cloud-XXXXXX";
        cloud = ::mkdtemp(tmpl);
    }
    void TearDown() override { fs::remove_all(cloud); }
    fs::path cloud;
};

using Heard = std::vector<std::string>;

TEST_F(CloudStoreTest, AValueReachesAnotherDeviceOfTheSameUserOnlyThroughSynchronisation) {
    Device a(cloud, "sari"), b(cloud, "sari"), other(cloud, "budi");
    a.store->SetString("SorvaniKavelo1", "record-1");
    EXPECT_EQ(a.store->GetString("SorvaniKavelo1"), "record-1");  // the local copy has it at once
    EXPECT_EQ(b.Sync(), (Heard{"user sari", "synchronized"}));
    EXPECT_EQ(b.store->GetString("SorvaniKavelo1"), "");  // not written to the cloud yet

    // A device's own write is no news to it: the value goes up without a "data changed".
    EXPECT_EQ(a.Sync(), (Heard{"user sari", "synchronized"}));
    EXPECT_EQ(b.Sync(), (Heard{"data changed", "synchronized"}));
    EXPECT_EQ(b.store->GetString("SorvaniKavelo1"), "record-1");
    EXPECT_EQ(other.Sync(), (Heard{"user budi", "synchronized"}));
    EXPECT_EQ(other.store->GetString("SorvaniKavelo1"), "") << "another user's values are apart";

    // Own writes win over the cloud's at the next synchronisation, and leave other keys alone.
    a.store->SetString("other", "x");
    // Now the cloud holds "other" and record-1, while b is about to have record-2 waiting. Its
    // synchronisation takes in "other", hence the "data changed", and keeps record-2 over
    // record-1.
    a.Sync();
    b.store->SetString("SorvaniKavelo1", "record-2");
    EXPECT_EQ(b.Sync(), (Heard{"data changed", "synchronized"}));
    EXPECT_EQ(b.store->GetString("SorvaniKavelo1"), "record-2");
    EXPECT_EQ(b.store->GetString("other"), "x");
}

TEST_F(CloudStoreTest, FaultsAreReportedAndAFailedWriteIsKeptForTheNextSynchronisation) {
    Device a(cloud, "sari");
    a.local->faults.unavailable = true;
    EXPECT_FALSE(a.store->IsAvailable());
    EXPECT_EQ(a.Sync(), (Heard{"sync failed: the cloud is not reachable"}));

    a.local->faults = {};
    EXPECT_TRUE(a.store->IsAvailable());
    a.local->faults.failWrites = true;
    a.store->SetString("k", "v");
    Heard heard = a.Sync();
    ASSERT_EQ(heard.size(), 2u);
    // rfind from position 0 tests for a prefix, so the rest of the message may vary.
    EXPECT_EQ(heard[1].rfind("sync failed: cannot write", 0), 0u) << heard[1];
    // Warnings are not cleared between synchronisations, so one in all means that the unreachable
    // cloud before it logged none.
    EXPECT_EQ(a.warnings.size(), 1u);
    EXPECT_EQ(a.store->GetString("k"), "v");
    EXPECT_FALSE(fs::exists(a.local->UserFile()));

    a.local->faults = {};
    EXPECT_EQ(a.Sync(), (Heard{"synchronized"}));
    // A second device shows that the kept value really reached the cloud and is not merely a's
    // local copy.
    Device b(cloud, "sari");
    b.Sync();
    EXPECT_EQ(b.store->GetString("k"), "v");
}

TEST_F(CloudStoreTest, AnUnreadableCloudCopyReadsAsEmptyAndIsReplacedByTheNextWrite) {
    Device a(cloud, "sari");
    // Nothing has been synchronised yet, so the folder for the user's file is made here.
    fs::create_directories(a.local->UserFile().parent_path());
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(a.local->UserFile(), "{\"SorvaniKavelo1\": \"trunc", &error));
    // The damaged file costs a warning but does not fail the synchronisation.
    EXPECT_EQ(a.Sync(), (Heard{"user sari", "synchronized"}));
    EXPECT_EQ(a.warnings.size(), 1u);
    EXPECT_EQ(a.store->GetString("SorvaniKavelo1"), "");
    a.store->SetString("SorvaniKavelo1", "whole");
    a.Sync();
    Device b(cloud, "sari");
    b.Sync();
    EXPECT_EQ(b.store->GetString("SorvaniKavelo1"), "whole");
}

TEST_F(CloudStoreTest, SwitchingAccountsTellsTheGameAndShowsTheNewUsersValues) {
    Device a(cloud, "sari");
    a.store->SetString("k", "sari's");
    a.Sync();
    a.heard.clear();
    a.local->SwitchAccount({"budi", "Budi"});
    EXPECT_TRUE(a.heard.empty());
    // The switch brings its own synchronisation: one frame is enough, with no call to Synchronize.
    a.rt.Frame(0.02f);
    EXPECT_EQ(a.heard, (Heard{"user budi", "synchronized"}));
    EXPECT_EQ(a.store->GetString("k"), "");
    a.local->SwitchAccount({"sari", "Sari"});
    a.rt.Frame(0.02f);
    EXPECT_EQ(a.store->GetString("k"), "sari's");
}

}  // namespace
