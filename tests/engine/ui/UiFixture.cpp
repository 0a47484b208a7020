/*
 * Builds small UI trees and drives them frame by frame with simulated input. Errors logged by the
 * runtime collect in a list that tests can count, and pointer helpers all go through Frame.
 */
#include "UiFixture.hpp"

namespace kv::ui::test {

UiFixture::UiFixture() : input(rt.Service<Input>()) {
    rt.SetLogSink([this](LogLevel level, std::string_view m) {
        if (level == LogLevel::Error) errors.emplace_back(m);
    });
    SetScreen(1280, 720);
}

void UiFixture::SetScreen(int w, int h) {
    rt.Statics<Screen>().width = w;
    rt.Statics<Screen>().height = h;
}

// The canvas is switched on last, so its sorting order is already set when it becomes active.
Canvas* UiFixture::MakeCanvas(int sortingOrder) {
    GameObject* go = GameObject::Create("Canvas", nullptr, false);
    go->AddComponent<RectTransform>();
    auto* c = go->AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    go->SetActive(true);
    return c;
}

RectTransform* UiFixture::Box(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 position,
                              Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    auto* r = go->AddComponent<RectTransform>();
    r->Place(anchor, position, size);
    return r;
}

Image* UiFixture::Panel(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
    return Box(parent, name, anchor, position, size)->gameObject().AddComponent<Image>();
}

// The order matters: input rolls over to a new frame before the feed, so presses fed here belong
// to this frame, and the draw queue is emptied so that it ends up holding this frame's batches
// alone.
void UiFixture::Frame(const std::function<void()>& feed) {
    input.BeginFrame();
    rt.Service<DrawQueue>().Clear();
    if (feed) feed();
    rt.Frame(1.0f / 60.0f);
}

void UiFixture::Press(Vector2 p) {
    Frame([&] {
        input.MoveMouse(p, {0, 0});
        input.SetKey(Key::Mouse0, true);
    });
}

void UiFixture::Release(Vector2 p) {
    Frame([&] {
        input.MoveMouse(p, {0, 0});
        input.SetKey(Key::Mouse0, false);
    });
}

// Press and release take a frame each.
void UiFixture::Click(Vector2 p) {
    Press(p);
    Release(p);
}

}  // namespace kv::ui::test
