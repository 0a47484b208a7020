/*
 * Checks the playtest driver itself: how a step succeeds or fails, which objects it agrees to
 * click, and when its input reaches the game. The tests run without drawing, with a temporary data
 * folder for each fixture. Failures arrive as Playtest::Failed exceptions, which FailureOf turns
 * into values whose step and reason can be compared.
 */
#include "Playtest.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace kv;
using namespace kv::playtest;

namespace {

class PlaytestTest : public ::testing::Test {
protected:
    PlaytestTest() : run(Options(folder)) {}
    ~PlaytestTest() override { std::filesystem::remove_all(folder); }
    static Playtest::Options Options(const std::filesystem::path& data) {
        Playtest::Options o;
        o.dataDir = data;
        o.draw = false;
        return o;
    }
    // A screen canvas with two panels; the second, drawn later, lies over the middle of the first.
    void BuildPanels() {
        GameObject* canvas = GameObject::Create("Canvas", nullptr, false);
        canvas->AddComponent<ui::RectTransform>();
        canvas->AddComponent<ui::Canvas>();
        // Both panels are centred, so the smaller one covers the middle of the larger. Their order
        // in this list decides which lies on top.
        for (auto [name, size] : {std::pair{"Under", Vector2{400, 200}}, std::pair{"Over", Vector2{100, 50}}}) {
            GameObject* go = GameObject::Create(name, canvas);
            go->AddComponent<ui::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, size);
            go->AddComponent<ui::Image>();
        }
        canvas->SetActive(true);
        run.Play(kFrameSeconds);
    }
    template <class F>
    Playtest::Failed FailureOf(F f) {
        try {
            f();
        } catch (const Playtest::Failed& failed) {
            return failed;
        }
        // Records the failure without ending the test; the caller goes on with an empty Failed.
        ADD_FAILURE() << "the run did not fail";
        return {};
    }
    // Must stay declared before run: members are built in declaration order, and run's options
    // take this path.
    std::filesystem::path folder = MakeFolder();
    Playtest run;

private:
    static std::filesystem::path MakeFolder() {
        // mkdtemp writes the final name over the X's, so the pattern has to be a writable array.
        char pattern[] = "/tmp/kv-playtest-XXXXXX";
        return ::mkdtemp(pattern);
    }
};

TEST_F(PlaytestTest, AStepThatDoesNotHappenInTimeFailsWithItsName) {
    int frames = 0;
    run.Step("three frames pass", 1, [&] { return ++frames > 3; });
    auto f = FailureOf([&] { run.Step("the sky falls", 0.5f, [] { return false; }); });
    EXPECT_EQ(f.step, "the sky falls");
    EXPECT_NE(f.reason.find("0.5 s"), std::string::npos) << f.reason;
    EXPECT_NEAR(run.gameSeconds(), 0.55, 0.05);  // fixed frames: half a second of play, no more
    // Only the first step counts; the one that ran out of time does not.
    EXPECT_EQ(run.stepsDone(), 1);
}

TEST_F(PlaytestTest, ALoggedErrorFailsTheStepItHappensIn) {
    auto f = FailureOf([&] {
        int frames = 0;
        run.Step("play on", 1, [&] {
            if (++frames == 2) Log::Error("Missing cam, please assign it!");
            // The condition never holds, so the step can end only by the logged error or by its
            // time limit. The reason shows which it was.
            return false;
        });
    });
    EXPECT_EQ(f.step, "play on");
    EXPECT_NE(f.reason.find("Missing cam"), std::string::npos) << f.reason;
}

TEST_F(PlaytestTest, OnlyWhatIsVisibleAndUncoveredCanBeClicked) {
    BuildPanels();
    GameObject* under = run.runtime().Find("Canvas/Under");
    GameObject* over = run.runtime().Find("Canvas/Over");
    // Centred on (640, 360): 640 - 400 / 2 = 440 and 360 - 200 / 2 = 260.
    EXPECT_EQ(run.ScreenRectOf(*under), (Rect{440, 260, 400, 200}));
    run.Click(*over);
    EXPECT_NE(FailureOf([&] { run.Click(*under); }).reason.find("'Over' lies on top of it"), std::string::npos);
    over->SetActive(false);
    run.Click(*under);
    EXPECT_EQ(FailureOf([&] { run.Click(*over); }).reason, "it is switched off");
    under->GetComponent<ui::RectTransform>()->anchoredPosition = {2000, 0};
    EXPECT_EQ(FailureOf([&] { run.Click(*under); }).reason, "it is not on screen");
}

TEST_F(PlaytestTest, AClickPressesForOneFrameAtItsPixel) {
    Input& in = run.runtime().Service<Input>();
    // ClickAt only queues the click: the next frame sees the press and the one after it the
    // release.
    run.player().ClickAt({30, 40});
    run.Play(kFrameSeconds);
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    EXPECT_EQ(in.mousePosition(), Vector2(30, 40));
    run.Play(kFrameSeconds);
    EXPECT_TRUE(in.GetMouseButtonUp(0));
    run.player().Press(Key::W);
    run.player().Type("ok");
    run.Play(kFrameSeconds);
    EXPECT_EQ(in.inputString(), "ok");
    // Press holds the key over later frames, while typed text lasts for one.
    run.Play(kFrameSeconds);
    EXPECT_TRUE(in.GetKey(Key::W));
    EXPECT_EQ(in.inputString(), "");
}

}  // namespace
