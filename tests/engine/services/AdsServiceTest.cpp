/*
 * Drives the ad service with a two-second spot built in the fixture and writes down what the
 * viewer is told, so that both the order and the number of messages can be compared. An ad is
 * loaded, handed over at the next frame, watched, shown, and then closed, destroyed or made to
 * fail. The last test leaves ads aside: it puts small update files on disk and compares the answer
 * each one gives.
 */
#include "engine/platform/Application.hpp"
#include "engine/services/AdCommercial.hpp"
#include "engine/services/Ads.hpp"
#include "engine/services/Updates.hpp"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace kv;
namespace fs = std::filesystem;

namespace {

// What an ad told its viewer, in order.
struct Journal {
    std::vector<std::string> lines;
    void Note(std::string line) { lines.push_back(std::move(line)); }
};

class AdsServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ads().commercials = {MakeTemplate("Spot", [] {
            GameObject* go = GameObject::Create("Spot", nullptr, false);
            go->AddComponent<AdCommercial>()->seconds = 2;
            return go;
        })};
        ads().Initialize({});
        Frames(1);
    }
    Ads& ads() { return rt.Service<Ads>(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(0.1f);
    }
    AdRef Loaded(AdFormat format) {
        AdRef got;
        ads().Load(format, "unit", [&](AdRef ad, const std::string&) { got = ad; });
        EXPECT_EQ(got, nullptr);  // answers come at the next update, never inside the call
        Frames(1);
        return got;
    }
    void Watch(const AdRef& ad, Journal& j) {
        // Both handlers go on before Show, so a refusal is recorded as well. They hold the journal
        // by reference, so it must outlive the frames that may still report to it.
        ad->onAdFullScreenContentClosed.Add([&j] { j.Note("closed"); });
        ad->onAdFullScreenContentFailed.Add([&j](const std::string& why) { j.Note("failed: " + why); });
        ad->Show([&j] { j.Note("reward"); });
    }
    Runtime rt{4};
};

TEST_F(AdsServiceTest, ARewardedSpotPaysBeforeItClosesAndOnlyWhenWatchedThrough) {
    Journal through, early, plain;
    AdRef ad = Loaded(AdFormat::Rewarded);
    ASSERT_NE(ad, nullptr);
    Watch(ad, through);
    EXPECT_FALSE(ad->CanShowAd());
    ASSERT_NE(ads().showing(), nullptr);
    EXPECT_TRUE(ads().showing()->rewarded());
    // 25 frames of 0.1 s make 2.5 s, past the spot's 2 s, so the reward is earned. The 5 frames of
    // the early close make 0.5 s and earn none.
    Frames(25);
    ads().showing()->Close();
    Frames(1);
    EXPECT_EQ(through.lines, (std::vector<std::string>{"reward", "closed"}));

    Watch(Loaded(AdFormat::Rewarded), early);
    Frames(5);
    ads().showing()->Close();
    Frames(1);
    EXPECT_EQ(early.lines, (std::vector<std::string>{"closed"}));

    Watch(Loaded(AdFormat::Interstitial), plain);  // nothing to earn, however long it runs
    Frames(25);
    ads().showing()->Close();
    Frames(1);
    EXPECT_EQ(plain.lines, (std::vector<std::string>{"closed"}));
}

TEST_F(AdsServiceTest, ASpotTakenAwayCountsAsClosedAndFaultsFailAsANetworkWould) {
    Journal gone, refused, twice;
    Watch(Loaded(AdFormat::Interstitial), gone);
    // The object goes without a call to Close, yet the viewer must still hear exactly one closing.
    Destroy(&ads().showing()->gameObject());
    Frames(2);
    EXPECT_EQ(gone.lines, (std::vector<std::string>{"closed"}));

    ads().faults.showFails = true;
    AdRef ad = Loaded(AdFormat::Rewarded);
    Watch(ad, refused);
    Frames(1);
    EXPECT_EQ(refused.lines, (std::vector<std::string>{"failed: the ad could not be shown"}));
    Watch(ad, twice);
    Frames(1);
    // Just the count is compared, which leaves the wording of the second refusal open.
    EXPECT_EQ(twice.lines.size(), 1u);

    ads().faults.loadFails = true;
    std::string error;
    ads().Load(AdFormat::AppOpen, "unit", [&](AdRef got, const std::string& e) {
        EXPECT_EQ(got, nullptr);
        error = e;
    });
    Frames(1);
    // An error still empty here would mean that the callback never ran, so this checks the arrival
    // of the answer too.
    EXPECT_EQ(error, "no fill");
}

TEST(UpdatesTest, TheLocalFileSaysWhetherANewerVersionExists) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("kv_updates_file_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    Runtime rt;
    rt.Service<Application>().SetPaths(dir, {});
    // The answer is returned straight after the request with no frame between, so the callback has
    // to run inside the call, unlike the answers to an ad load. Without a version the text ends in
    // the space after the status number.
    auto ask = [&] {
        std::string answer;
        rt.Service<Updates>().RequestUpdateInfo([&](const UpdateInfo* info, const std::string& error) {
            answer = info ? std::to_string(int(info->status)) + " " + info->version : "error: " + error;
        });
        return answer;
    };
    EXPECT_EQ(ask(), std::to_string(int(UpdateStatus::NotAvailable)) + " ");
    const struct {
        const char* text;
        std::string answer;
    } cases[]{
        {R"({"status": "available", "version": "0.2.0"})", std::to_string(int(UpdateStatus::Available)) + " 0.2.0"},
        {R"({"status": "downloaded"})", std::to_string(int(UpdateStatus::Downloaded)) + " "},
        {R"({"status": 3, "version": ["x"]})", std::to_string(int(UpdateStatus::Unknown)) + " "},
        {"not json", "error: update.json is not a JSON object"},
    };
    for (const auto& c : cases) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // ask() reads it. Opening it also empties the file of the previous case.
        std::ofstream(dir / Updates::kFileName) << c.text;
        EXPECT_EQ(ask(), c.answer) << c.text;
    }
    fs::remove_all(dir);
}

}  // namespace
