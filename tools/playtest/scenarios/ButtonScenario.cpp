// Proves the playtester on a scene of its own: a click at the button's place presses it, and a
// click beside it does not.
#include "Scenario.hpp"
#include "engine/core/Screen.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/UiBatch.hpp"
#include "engine/scene/GameObject.hpp"

namespace kv::playtest {

namespace {

// A button drawn as a rectangle in screen pixels, pressed by a left click inside it: orange while
// up, green once pressed.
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
    void LateUpdate() override {
        Color c = presses > 0 ? Color::Hex(0x4CAF50) : Color::Hex(0xFF9800);
        UiBatch b;
        for (Vector2 corner : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}})
            b.vertices.push_back({{area.x + corner.x * area.width, area.y + corner.y * area.height}, corner, c});
        b.indices = {0, 1, 2, 0, 2, 3};
        b.commands.push_back(UiCommand{nullptr, Rect{}, 0, 6});
        RT().Service<DrawQueue>().ui.push_back(std::move(b));
    }
};

void BuildButtonScene(Runtime& rt) {
    const Screen& screen = rt.Statics<Screen>();
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->clear = CameraClear::SolidColor;
    camera->backgroundColor = Color::Hex(0x263238);
    camera->isMain = true;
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
