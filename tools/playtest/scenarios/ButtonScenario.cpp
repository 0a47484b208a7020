// Proves the playtester on a scene of its own: a click beside the button does nothing, a click on
// it presses it, and its key binding presses it too.
#include "Scenario.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace kv::playtest {

namespace {

struct Presses {
    int count = 0;
};

void BuildButtonScene(Runtime& rt) {
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->clear = CameraClear::SolidColor;
    camera->backgroundColor = Color::Hex(0x263238);
    camera->isMain = true;

    // Created inactive and switched on at the end of the function, so the canvas comes to life
    // with its button and label already in place.
    GameObject* canvas = GameObject::Create("Canvas", nullptr, false);
    canvas->AddComponent<ui::RectTransform>();
    canvas->AddComponent<ui::Canvas>();
    GameObject* go = GameObject::Create("Button", canvas);
    go->AddComponent<ui::RectTransform>()->Place({0.6f, 0.25f}, {0, 0}, {220, 64});
    auto* image = go->AddComponent<ui::Image>();
    image->sprite = ui::RoundedPanelSprite();
    image->type = ui::ImageType::Sliced;
    image->color = Color::Hex(0xFF9800);
    auto* button = go->AddComponent<ui::Button>();
    button->binding = Key::E;
    // The one handler serves both the click and the bound key, so the count covers both ways of
    // pressing. The new colour makes a press visible in pictures.
    button->onClick.Add([&rt, image] {
        ++rt.Statics<Presses>().count;
        image->color = Color::Hex(0x4CAF50);
    });
    GameObject* label = GameObject::Create("Label", go);
    label->AddComponent<ui::RectTransform>()->Stretch();
    auto* text = label->AddComponent<ui::Text>();
    text->SetText("Press me");
    text->alignment = ui::TextAnchor::MiddleCenter;
    // The label stretches over the whole button, so it must not catch the pointer itself; clicks
    // are meant for the button under it.
    text->raycastTarget = false;
    canvas->SetActive(true);
}

}  // namespace

void PlayButton(Playtest& t) {
    Runtime& rt = t.runtime();
    rt.RegisterScene("PlaytestButton", BuildButtonScene);
    rt.LoadScene("PlaytestButton");
    // Bound to the live counter, so each condition below reads the current count: 0, then 1 after
    // the click, then 2 after the key.
    const int& presses = rt.Statics<Presses>().count;
    Ref<GameObject> button;
    t.Step("the button shows", 1, [&] {
        button = Ref<GameObject>(rt.Find("Canvas/Button"));
        return bool(button);
    });
    t.player().ClickAt({100, 100});
    t.Play(0.2f);
    // A condition that nothing happened is true from the start, so waiting inside the step would
    // prove nothing. The 0.2 seconds played before it give a wrong press time to land, and the
    // limit of 0 asks for the answer now.
    t.Step("a click beside the button leaves it up", 0, [&] { return presses == 0; });
    t.Click(*button);
    t.Step("a click on the button presses it", 1, [&] { return presses == 1; });
    t.player().Tap(Key::E);
    t.Step("its key presses it again", 1, [&] { return presses == 2; });
}

}  // namespace kv::playtest
