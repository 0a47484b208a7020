// Opens the real window and prints, one line each, what reaches the game: keys with the frames they
// were held, clicks in pixels, typed text, the wheel, the pointer's moves while captured, focus, the player's
// actions, the application pause and the quit. L locks and unlocks the cursor. The window test drives it with X events.
// Opened for touch, T taps with a finger the way a touch screen does: SDL also reports the tap as
// the mouse, and the probe prints the touches it sees.
#include "engine/core/Screen.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/PlayerInput.hpp"
#include "engine/platform/FramePacer.hpp"
#include "engine/platform/Window.hpp"
#include "engine/scene/GameObject.hpp"

#include <SDL.h>

#include <array>
#include <cstdio>
#include <string>

using namespace kv;

namespace {

void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

class Probe : public Component, public PlayerInputReceiver {
public:
    void Update() override {
        Input& in = RT().Service<Input>();
        const Screen& screen = RT().Statics<Screen>();
        if (screen.focused != focused_) {
            focused_ = screen.focused;
            Say(fmt::format("focus {}", int(focused_)));
        }
        for (int k = 1; k < static_cast<int>(Key::Count); ++k) {
            Key key = static_cast<Key>(k);
            if (in.GetKey(key)) ++held_[k];
            if (in.GetKeyDown(key)) Say(fmt::format("down {}", KeyName(key)));
            if (in.GetKeyUp(key)) {
                Say(fmt::format("up {} held {}", KeyName(key), held_[k]));
                held_[k] = 0;
            }
        }
        if (in.GetMouseButtonDown(0))
            Say(fmt::format("click {} {}", int(in.mousePosition().x), int(in.mousePosition().y)));
        if (!in.inputString().empty()) Say("text " + in.inputString());
        if (in.mouseScroll() != 0) Say(fmt::format("scroll {}", in.mouseScroll()));
        if (in.cursorLocked) moved_ += in.mouseDelta();
        for (const Touch& t : in.touches())
            if (t.phase == Touch::Phase::Began || t.phase == Touch::Phase::Ended)
                Say(fmt::format("touch {} {}", t.fingerId, t.phase == Touch::Phase::Began ? "began" : "ended"));
        if (in.GetKeyDown(Key::T) && in.touchMode()) Tap();
        if (in.GetKeyDown(Key::L)) {
            in.cursorLocked = !in.cursorLocked;
            if (in.cursorLocked)
                moved_ = {0, 0};
            else
                Say(fmt::format("moved {} {}", int(moved_.x), int(moved_.y)));
            Say(fmt::format("locked {}", int(in.cursorLocked)));
        }
    }
    void OnMove(Vector2 v) override { Say(fmt::format("move {} {}", int(v.x), int(v.y))); }
    void OnLook(Vector2) override {}
    void OnJump(bool pressed) override { Say(fmt::format("jump {}", int(pressed))); }
    void OnSprint(bool pressed) override { Say(fmt::format("sprint {}", int(pressed))); }
    void OnApplicationPause(bool paused) override { Say(fmt::format("pause {}", int(paused))); }
    void OnApplicationQuit() override { Say("quit"); }

private:
    // A finger down and up at the window's centre, each with the mouse event SDL makes of it.
    static void Tap() {
        SDL_Window* w = SDL_GetMouseFocus() ? SDL_GetMouseFocus() : SDL_GetKeyboardFocus();
        Uint32 window = w ? SDL_GetWindowID(w) : 0;
        for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
            SDL_Event finger{};
            finger.tfinger.type = type;
            finger.tfinger.touchId = 1;
            finger.tfinger.fingerId = 7;
            finger.tfinger.x = finger.tfinger.y = 0.5f;
            finger.tfinger.windowID = window;
            SDL_PushEvent(&finger);
            SDL_Event mouse{};
            mouse.button.type = type == SDL_FINGERDOWN ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            mouse.button.which = SDL_TOUCH_MOUSEID;
            mouse.button.button = SDL_BUTTON_LEFT;
            mouse.button.x = 160;
            mouse.button.y = 120;
            mouse.button.windowID = window;
            SDL_PushEvent(&mouse);
        }
    }

    std::array<int, static_cast<std::size_t>(Key::Count)> held_{};
    Vector2 moved_{0, 0};
    bool focused_ = true;
};

}  // namespace

int main(int argc, char** argv) {
    Runtime rt(1);
    WindowOptions options;
    options.title = argc > 1 ? argv[1] : "probe";
    options.width = 320;
    options.height = 240;
    options.touch = argc > 2 && std::string(argv[2]) == "touch";
    rt.Service<Input>().SetTouchMode(options.touch);
    std::string error;
    auto window = Window::Open(options, &error);
    if (!window) {
        std::fprintf(stderr, "probe: %s\n", error.c_str());
        return 1;
    }
    GameObject* go = GameObject::Create("probe");
    go->AddComponent<PlayerInput>();
    go->AddComponent<Probe>();
    FramePacer pacer;
    float dt = 0;
    bool ready = false;
    while (!rt.quitRequested()) {
        window->PumpEvents(rt);
        rt.Update(dt);
        window->Clear(Color::Black());
        window->SwapBuffers();
        rt.EndFrame();
        if (!ready) {
            ready = true;
            Say(fmt::format("ready {} {}", window->drawableWidth(), window->drawableHeight()));
        }
        dt = pacer.Pace(60);
    }
    return 0;
}
