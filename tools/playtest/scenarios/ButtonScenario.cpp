// Proves the playtester on a scene of its own: a click at the button's place presses it, and a
// click beside it does not.
#include "Scenario.hpp"
#include "engine/core/Screen.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/GameObject.hpp"

namespace kv::playtest {

namespace {

// A button drawn as a rectangle in screen pixels, pressed by a left click inside it.
class TestButton : public Component {
public:
    Rect area;
    int presses = 0;
    void Update() override {
        Input& in = RT().Service<Input>();
        if (in.GetMouseButtonDown(0) && area.Contains(in.mousePosition())) {
            ++presses;
            Log::Info("the button was pressed");
        }
    }
};

void BuildButtonScene(Runtime& rt) {
    const Screen& screen = rt.Statics<Screen>();
    auto* button = GameObject::Create("Button")->AddComponent<TestButton>();
    button->area = Rect{float(screen.width) * 0.6f, float(screen.height) * 0.2f, 160, 48};
}

}  // namespace

void PlayButton(Playtest& t) {
    Runtime& rt = t.runtime();
    rt.RegisterScene("PlaytestButton", BuildButtonScene);
    rt.LoadScene("PlaytestButton");
    Ref<TestButton> button;
    t.Step("the button shows", 1, [&] {
        button = Ref<TestButton>(rt.FindObjectOfType<TestButton>());
        return bool(button);
    });
    Rect area = button->area;
    t.player().ClickAt({area.x - 20, area.y + area.height / 2});
    t.Play(0.2f);
    t.Step("a click beside the button leaves it up", 0, [&] { return button->presses == 0; });
    t.player().ClickAt({area.x + area.width / 2, area.y + area.height / 2});
    t.Step("a click on the button presses it", 1, [&] { return button->presses == 1; });
}

}  // namespace kv::playtest
