// Opens the real window and prints, one line each, what reaches the game: keys with the frames they
// were held, clicks in pixels, typed text, the wheel, the pointer's moves while captured, focus, the player's
// actions and the quit. L locks and unlocks the cursor. The window test drives it with X events.
#include "engine/core/Screen.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/PlayerInput.hpp"
#include "engine/platform/FramePacer.hpp"
#include "engine/platform/Window.hpp"
#include "engine/scene/GameObject.hpp"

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
    void OnApplicationQuit() override { Say("quit"); }

private:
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
