/*
 * Drives the shared fader, tap blocker and pop-up text over a demo screen and checks what a player
 * would see and click. The fixture registers the content, builds the demo and takes the manager's
 * instance. Time moves only through Frame, which Run repeats and ClickOn calls twice, so fades and
 * waits pass in steps of a sixtieth of a second. Without a GL context the tests are skipped, not
 * failed.
 */
#include "content/Content.hpp"
#include "content/screens/ThemeDemo.hpp"
#include "engine/core/Screen.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/UiBatch.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/UIUtilityManager.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kav::content {
namespace {

// The manager copied from its template, over the theme's demo screen, with a headless renderer.
class UtilityScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        std::string error;
        gl = kv::HeadlessGl::Create(64, 64, &error);
        if (!gl) GTEST_SKIP() << "no GL: " << error;
        rt.SetLogSink([this](kv::LogLevel level, std::string_view m) {
            if (level == kv::LogLevel::Error) errors.emplace_back(m);
        });
        ASSERT_TRUE(RegisterContent(rt));
        // Needs the GL context created above.
        ASSERT_TRUE(rt.Service<kv::RenderSystem>().Initialize(&error)) << error;
        rt.Service<kv::ui::EventSystem>();
        demo = BuildThemeDemo(Language::English);
        ui = UIUtilityManager::Instance();
        ASSERT_EQ(ui->gameObject().name(), "UIUtilityManager");
    }
    void Frame(const std::function<void(kv::Input&)>& feed = {}) {
        // Set again each frame, so a test changes the screen's width just by assigning width.
        rt.Statics<kv::Screen>().width = width;
        auto& input = rt.Service<kv::Input>();
        // Input for this frame must come between BeginFrame and rt.Frame: feed runs after the new
        // input frame has begun and before the UI reads it.
        input.BeginFrame();
        // The tests never draw, so the queue is emptied here instead of growing from frame to
        // frame.
        rt.Service<kv::DrawQueue>().Clear();
        if (feed) feed(input);
        rt.Frame(1.0f / 60.0f);
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) Frame();
    }
    // Presses and releases the mouse over the middle of a UI object.
    void ClickOn(const kv::GameObject& go) {
        const auto c = go.GetComponent<kv::ui::RectTransform>()->GetWorldCorners();
        // A click takes two frames, one with the button down and one with it up. The mouse is
        // placed in both, so press and release hit the same object.
        for (bool down : {true, false})
            Frame([&](kv::Input& in) {
                // Corners 0 and 2 are opposite, so their mean is the centre: (100, 100) and (300,
                // 140) give (200, 120).
                in.MoveMouse((c[0] + c[2]) * 0.5f, {0, 0});
                in.SetKey(kv::Key::Mouse0, down);
            });
    }
    // Returns the first button whose object has this name, or null when there is none.
    kv::ui::Button* DemoButton(const std::string& name) const {
        std::vector<kv::ui::Button*> buttons;
        demo->gameObject().GetComponentsInChildren(buttons);
        for (kv::ui::Button* b : buttons)
            if (b->gameObject().name() == name) return b;
        return nullptr;
    }

    // Declared before the runtime, so the context is destroyed after it and still exists while the
    // runtime is torn down.
    std::unique_ptr<kv::HeadlessGl> gl;
    kv::Runtime rt{5};
    std::vector<std::string> errors;
    kv::ui::Canvas* demo = nullptr;
    UIUtilityManager* ui = nullptr;
    int width = 1280;
};

TEST_F(UtilityScreensTest, TheFaderCoversEveryScreenAndTheBlockerEatsTaps) {
    kv::GameObject& fader = ui->fadeTransitionCG->gameObject();
    EXPECT_GT(fader.GetComponent<kv::ui::Canvas>()->sortingOrder, demo->sortingOrder);
    ui->FadeInTransition();
    // At a height of 720 these are the shapes 4:3 and 21:9. The fade is started once and must stay
    // fully opaque while the width changes.
    for (int w : {960, 1680}) {
        SCOPED_TRACE(w);
        width = w;
        Run(0.6f);
        EXPECT_FLOAT_EQ(ui->fadeTransitionCG->alpha, 1);
        const auto c = fader.GetComponent<kv::ui::RectTransform>()->GetWorldCorners();
        EXPECT_NEAR(c[0].x, 0, 0.5f);
        EXPECT_NEAR(c[0].y, 0, 0.5f);
        EXPECT_NEAR(c[2].x, float(w), 0.5f);
        EXPECT_NEAR(c[2].y, 720, 0.5f);
    }
    ui->FadeOutTransition();
    Run(0.6f);
    // Once faded out, the fader must be switched off, not just transparent.
    EXPECT_FALSE(fader.activeSelf());

    kv::ui::Button* save = DemoButton("Save");
    ASSERT_NE(save, nullptr);
    int clicks = 0;
    save->onClick.Add([&] { ++clicks; });
    ui->InvisibleBlocker(0.5f);
    // The click lasts two frames, about 33 ms, well within the half second of blocking.
    ClickOn(save->gameObject());
    EXPECT_EQ(clicks, 0);
    // Outlasts the blocker, so the same click must now count.
    Run(0.6f);
    ClickOn(save->gameObject());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(UtilityScreensTest, ThePopUpBackingFitsItsTextAndGoesWithIt) {
    auto* pill = ui->popUpTextCG->gameObject().GetComponentInChildren<kv::ui::Image>();
    ASSERT_NE(pill, nullptr);
    ui->PopUpText("HI", 1);
    // Asked for while the first text is showing, so it has to wait its turn.
    ui->PopUpText(std::string(200, 'W'), 1);
    Frame();
    EXPECT_TRUE(pill->enabled());
    const float shortWidth = pill->rectTransform().sizeDelta.x;
    // After one frame the backing still fits the short text, which shows that the long one has not
    // replaced it.
    EXPECT_LT(shortWidth, 200);
    // Past the first text's one second, so the long one is now up. Its backing must be wide but
    // stop at 1040.
    Run(1.1f);
    EXPECT_GT(pill->rectTransform().sizeDelta.x, 900);
    EXPECT_LE(pill->rectTransform().sizeDelta.x, 1040);
    // In all about 2.1 s, longer than both texts together, so the backing must be gone.
    Run(1);
    EXPECT_FALSE(pill->enabled());
}

}  // namespace
}  // namespace kav::content
