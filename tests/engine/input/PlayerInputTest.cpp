/*
 * Feeds raw keys, mouse moves and touches into Input and checks what PlayerInput makes of them.
 * Holder sits on the same object as PlayerInput and records each action it is sent, so tests can
 * check values, order and the absence of repeats. Each simulated frame opens the input frame,
 * applies the device changes and then runs the runtime. The last test uses Input alone.
 */
#include "engine/core/Screen.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/PlayerInput.hpp"
#include "engine/scene/GameObject.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kv;

namespace {

struct Holder : Component, PlayerInputReceiver {
    std::vector<std::string> got;
    Vector2 move{0, 0}, look{0, 0};
    void OnMove(Vector2 v) override {
        move = v;
        got.push_back("move");
    }
    void OnLook(Vector2 v) override {
        look = v;
        got.push_back("look");
    }
    void OnJump(bool p) override { got.push_back(p ? "jump" : "jump-up"); }
    void OnSprint(bool p) override { got.push_back(p ? "sprint" : "sprint-up"); }
};

class PlayerInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* go = GameObject::Create("player");
        input = go->AddComponent<PlayerInput>();
        holder = go->AddComponent<Holder>();
    }
    // One frame in which the player does what f says.
    template <class F>
    void Frame(F f) {
        // Opens the input frame before f adds its changes; rt.Frame then lets the components read
        // them.
        in.BeginFrame();
        f(in);
        rt.Frame(1.0f / 60);
    }
    void Frame() {
        Frame([](Input&) {});
    }
    Runtime rt{3};
    // A reference into rt, so it must be declared after it: members are initialised in order of
    // declaration.
    Input& in = rt.Service<Input>();
    PlayerInput* input = nullptr;
    Holder* holder = nullptr;
};

TEST_F(PlayerInputTest, KeysBecomeActionsSentOncePerChange) {
    Frame([](Input& i) {
        i.SetKey(Key::W, true);
        i.SetKey(Key::D, true);
        i.SetKey(Key::Space, true);
    });
    // W and D together give (1, 1), scaled to length 1: 1 / sqrt(2) = 0.7071 on each axis.
    EXPECT_NEAR(holder->move.x, 0.7071f, 1e-4f);
    EXPECT_NEAR(holder->move.y, 0.7071f, 1e-4f);
    Frame();  // nothing changed: nothing sent
    Frame([](Input& i) {
        i.SetKey(Key::W, false);
        i.SetKey(Key::D, false);
        i.SetKey(Key::DownArrow, true);
        i.SetKey(Key::Space, false);
        i.SetKey(Key::RightShift, true);
    });
    EXPECT_EQ(holder->move, Vector2(0, -1));
    // The empty frame added nothing, and look is missing because it never left zero.
    EXPECT_EQ(holder->got, (std::vector<std::string>{"move", "jump", "move", "jump-up", "sprint"}));
}

TEST_F(PlayerInputTest, LookIsTheMouseOnlyWhileCapturedAndFocused) {
    Frame([](Input& i) { i.MoveMouse({10, 10}, {4, 3}); });
    EXPECT_EQ(holder->look, Vector2(0, 0));  // not locked: the pointer is free
    in.cursorLocked = true;
    Frame([](Input& i) { i.MoveMouse({10, 10}, {4, 3}); });
    EXPECT_EQ(holder->look,
              Vector2(4, -3) * PlayerInput::kMouseLookPerPixel);  // moving up looks up: pitch goes negative
    // A mouse at rest brings look back to zero, so the last movement does not go on turning the
    // view.
    Frame();
    EXPECT_EQ(holder->look, Vector2(0, 0));
    // The cursor is still locked here, so focus alone must stop the look.
    rt.Statics<Screen>().focused = false;
    Frame([](Input& i) { i.MoveMouse({10, 10}, {4, 3}); });
    EXPECT_EQ(holder->look, Vector2(0, 0));
}

TEST_F(PlayerInputTest, SchemeFollowsTheLastDeviceUsed) {
    EXPECT_EQ(input->currentControlScheme(), PlayerInput::kKeyboardMouse);
    in.cursorLocked = true;
    Frame([](Input& i) { i.SetTouches({Touch{0, {5, 5}, {0, 0}, Touch::Phase::Began}}); });
    EXPECT_EQ(input->currentControlScheme(), PlayerInput::kTouch);
    // A finger also moves the mouse; touches still decide, and the mouse does not look.
    Frame([](Input& i) {
        i.SetTouches({Touch{0, {9, 5}, {4, 0}, Touch::Phase::Moved}});
        i.MoveMouse({9, 5}, {4, 0});
    });
    EXPECT_EQ(input->currentControlScheme(), PlayerInput::kTouch);
    EXPECT_EQ(holder->look, Vector2(0, 0));
    Frame([](Input& i) {
        // The finger is lifted and a key goes down in the same frame, which hands control back to
        // the keyboard.
        i.SetTouches({});
        i.SetKey(Key::E, true);
    });
    EXPECT_EQ(input->currentControlScheme(), PlayerInput::kKeyboardMouse);
}

TEST_F(PlayerInputTest, TouchModeStartsUnderTouchAndDisablingLetsGo) {
    // Set before the component is made, since this is about the scheme it starts with.
    in.SetTouchMode(true);
    GameObject* go = GameObject::Create("phone player");
    auto* phone = go->AddComponent<PlayerInput>();
    auto* h = go->AddComponent<Holder>();
    EXPECT_EQ(phone->currentControlScheme(), PlayerInput::kTouch);
    Frame([](Input& i) { i.SetKey(Key::LeftShift, true); });
    // Shift is still held in Input, so the sprint-up can come only from the disabling.
    go->SetActive(false);
    EXPECT_EQ(h->got, (std::vector<std::string>{"sprint", "sprint-up"}));
}

TEST(InputTest, PressAndReleaseInOneFrameStillCountAndReleaseAllLetsGo) {
    Runtime rt;
    Input& in = rt.Service<Input>();
    in.BeginFrame();
    in.SetKey(Key::E, true);
    in.SetKey(Key::E, false);
    // Both edges are kept for the frame although the key is already up again, so a quick tap is
    // not lost.
    EXPECT_TRUE(in.GetKeyDown(Key::E));
    EXPECT_TRUE(in.GetKeyUp(Key::E));
    EXPECT_FALSE(in.GetKey(Key::E));
    in.BeginFrame();
    in.SetKey(Key::Mouse0, true);
    in.SetKey(Key::A, true);
    // Starts a new frame, so the releases seen below are those made by ReleaseAll.
    in.BeginFrame();
    in.ReleaseAll();
    EXPECT_FALSE(in.GetMouseButton(0));
    // Key::Mouse0 and mouse button 0 are the same button, reached in two ways.
    EXPECT_TRUE(in.GetMouseButtonUp(0));
    EXPECT_TRUE(in.GetKeyUp(Key::A));
    EXPECT_STREQ(KeyName(Key::Mouse0), "LMB");
    EXPECT_STREQ(KeyName(Key::Space), "Space");
}

}  // namespace
