/*
 * Feeds a pointer, fingers and a mouse key to the UI and checks which object is hit and which
 * handlers hear about it. Two tests ask the event system's raycast directly, over screen canvases
 * and over world canvases seen through a camera. Others put a Recorder on a panel, run input
 * through frames and compare the calls it logged, in order. The developer overlay is different: it
 * is drawn anew inside each frame, so its button is called again in each step and its clicks are
 * counted from the return value. Expected positions assume a 1280x720 screen, with its centre at
 * (640, 360).
 */
#include "UiFixture.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Gui.hpp"

namespace kv::ui::test {
namespace {

using EventTest = UiFixture;

// Keeps the calls in the order they arrive, so a test can compare a whole gesture with one list.
// Drags are left out of the log and summed instead, so the list does not depend on how many frames
// a drag took.
struct Recorder : Component,
                  IPointerEnterHandler,
                  IPointerExitHandler,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler {
    std::vector<std::string> log;
    Vector2 dragged{0, 0};
    void OnPointerEnter(PointerEventData&) override { log.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { log.push_back("exit"); }
    void OnPointerDown(PointerEventData&) override { log.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { log.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { log.push_back("click"); }
    void OnBeginDrag(PointerEventData&) override { log.push_back("begin"); }
    void OnDrag(PointerEventData& e) override { dragged += e.delta; }
    void OnEndDrag(PointerEventData&) override { log.push_back("end"); }
};

// Peels the stack at the centre from the front: the popup's cover, then the label, then the
// button. Each step takes away what was hit before, so the order of the steps matters.
TEST_F(EventTest, TheTopmostTargetIsHitHonouringSortOrderAndGroups) {
    Canvas* hud = MakeCanvas(0);
    Canvas* popup = MakeCanvas(10);
    Image* button = Panel(&hud->gameObject(), "button", {0.5f, 0.5f}, {0, 0}, {200, 100});
    Image* cover = Panel(&popup->gameObject(), "cover", {0.5f, 0.5f}, {0, 0}, {400, 400});
    Image* label = Panel(&button->gameObject(), "label", {0.5f, 0.5f}, {0, 0}, {50, 50});
    auto& es = rt.Service<EventSystem>();
    Vector2 centre{640, 360};

    EXPECT_EQ(es.Raycast(centre), &cover->gameObject()) << "the higher sort order is in front";
    auto* group = popup->gameObject().AddComponent<CanvasGroup>();
    // Alpha alone does not let the pointer through; that takes blocksRaycasts, switched off next.
    group->alpha = 0;
    EXPECT_EQ(es.Raycast(centre), &cover->gameObject()) << "an invisible group still blocks";
    group->blocksRaycasts = false;
    EXPECT_EQ(es.Raycast(centre), &label->gameObject()) << "later siblings and children are on top";
    label->raycastTarget = false;
    EXPECT_EQ(es.Raycast(centre), &button->gameObject());
    // The button spans x 540 to 740, so 790 misses it. The popup's cover reaches to 840 and would
    // still catch this point if its group blocked.
    EXPECT_EQ(es.Raycast({640 + 150, 360}), nullptr);
    EXPECT_EQ(es.RaycastAll(centre).size(), 1u);

    // IsPointerOverUI takes no position, so the mouse has to be put on the button first. The lock
    // and the deactivation below are then checked with no frame in between.
    Frame([&] { input.MoveMouse(centre, {0, 0}); });
    EXPECT_TRUE(es.IsPointerOverUI());
    input.cursorLocked = true;
    EXPECT_FALSE(es.IsPointerOverUI()) << "a locked cursor looks around";
    input.cursorLocked = false;
    // The label is the button's child and goes with it, and the cover is still let through by its
    // group, so nothing is left under the pointer.
    button->gameObject().SetActive(false);
    EXPECT_FALSE(es.IsPointerOverUI());
}

// The icon fills x 620 to 660 and is what the pointer hits at the centre, but it has no handler.
// The calls must climb to the card, its parent.
TEST_F(EventTest, PointerEventsReachTheHandlerAboveTheHit) {
    Canvas* canvas = MakeCanvas();
    Image* card = Panel(&canvas->gameObject(), "card", {0.5f, 0.5f}, {0, 0}, {200, 200});
    Panel(&card->gameObject(), "icon", {0.5f, 0.5f}, {0, 0}, {40, 40});
    auto* rec = card->gameObject().AddComponent<Recorder>();

    Frame([&] { input.MoveMouse({640, 360}, {0, 0}); });
    Click({640, 360});
    EXPECT_EQ(rec->log, (std::vector<std::string>{"enter", "down", "up", "click"}));

    // Every handler on the object hears it: a button and its press animation alike.
    auto* button = card->gameObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    // The pointer stays on the card from here on, so the next click logs no second "enter".
    rec->log.clear();
    Click({640, 360});
    EXPECT_EQ(rec->log, (std::vector<std::string>{"down", "up", "click"}));
    EXPECT_EQ(clicks, 1);

    // A drag past the threshold is no click.
    rec->log.clear();
    Press({640, 360});
    // Both moves stay inside the card, which reaches to x 740, so no "exit" is logged. The delta
    // that starts the drag counts too: 20 + 40 = 60 across and 10 + 10 = 20 up.
    Frame([&] { input.MoveMouse({660, 370}, {20, 10}); });
    Frame([&] { input.MoveMouse({700, 380}, {40, 10}); });
    Release({700, 380});
    // "up" comes before "end", and the missing "click" is the point of the case.
    EXPECT_EQ(rec->log, (std::vector<std::string>{"down", "begin", "up", "end"}));
    EXPECT_EQ(rec->dragged, Vector2(60, 20));

    // A press that leaves the card and is released outside is no click either.
    rec->log.clear();
    Press({640, 360});
    // The pointer is found to have left before the release is handed out, so "exit" precedes "up".
    // The card still hears "up", since it was the one pressed.
    Release({10, 10});
    EXPECT_EQ(rec->log, (std::vector<std::string>{"down", "exit", "up"}));
}

// Two fingers go down together and lift in different frames. Each panel must log one whole click
// of its own, whatever the other finger does.
TEST_F(EventTest, TouchesArePointersOfTheirOwn) {
    Canvas* canvas = MakeCanvas();
    Image* left = Panel(&canvas->gameObject(), "left", {0, 0}, {50, 50}, {200, 200});
    Image* right = Panel(&canvas->gameObject(), "right", {1, 0}, {-50, 50}, {200, 200});
    auto* a = left->gameObject().AddComponent<Recorder>();
    auto* b = right->gameObject().AddComponent<Recorder>();
    auto touch = [&](int id, Vector2 p, Touch::Phase ph) {
        Touch t;
        t.fingerId = id;
        t.position = p;
        t.phase = ph;
        return t;
    };
    Frame([&] {
        input.SetTouches({touch(0, {150, 150}, Touch::Phase::Began), touch(1, {1130, 150}, Touch::Phase::Began)});
    });
    Frame([&] {
        // Finger 1 lifts while finger 0 rests. Had its end been taken for finger 0's, the left
        // panel's log would show it.
        input.SetTouches({touch(0, {150, 150}, Touch::Phase::Stationary), touch(1, {1130, 150}, Touch::Phase::Ended)});
    });
    Frame([&] { input.SetTouches({touch(0, {150, 150}, Touch::Phase::Ended)}); });
    // A lifted finger is no longer anywhere, so "exit" follows the click; the mouse in the test
    // above stays on its card and logs none.
    EXPECT_EQ(a->log, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
    EXPECT_EQ(b->log, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
}

}  // namespace
}  // namespace kv::ui::test

namespace kv::ui::test {
namespace {

// A click needs both the press and the release on the button. The steps hover, press and let go
// for one click, then press again, slide off to (500, 500) and let go there for none.
TEST_F(EventTest, DeveloperButtonsClickAndCoverThePointer) {
    Rect r{20, 20, 160, 40};
    int clicked = 0;
    auto overlay = [&] {
        Gui::Box({10, 10, 300, 120});
        if (Gui::Button(r, "Skip night")) ++clicked;
        Gui::Label({20, 70, 160, 30}, "dev", Color::Red());
    };
    struct Step {
        Vector2 mouse;
        bool down;
    };
    for (Step s : {Step{{50, 30}, false}, Step{{50, 30}, true}, Step{{50, 30}, false}, Step{{50, 30}, true},
                   Step{{500, 500}, true}, Step{{500, 500}, false}}) {
        Frame([&] {
            input.MoveMouse(s.mouse, {0, 0});
            input.SetKey(Key::Mouse0, s.down);
            overlay();
        });
    }
    EXPECT_EQ(clicked, 1) << "released away from the button the second time";
    auto& ui = rt.Service<DrawQueue>().ui;
    // No canvas is made in this test, so the one batch is the overlay's.
    ASSERT_EQ(ui.size(), 1u);
    EXPECT_GT(ui[0].sortOrder, 1000000) << "above every canvas";
    // The box spans x 10 to 310 and y 10 to 130, so (30, 30) is covered and x 400 is not.
    EXPECT_TRUE(rt.Service<GuiLayer>().Covers({30, 30}));
    EXPECT_FALSE(rt.Service<GuiLayer>().Covers({400, 30}));
}

}  // namespace
}  // namespace kv::ui::test

namespace kv::ui::test {
namespace {

// The camera stands at z -5, so the canvas at z -2 is 3 units away and the one at z 0 is 5 away.
// The nearer one must win where it has something to hit, and let the ray through where it has not.
TEST_F(EventTest, WorldCanvasesAreHitAlongThePointersRayNearestFirst) {
    auto* cam = GameObject::Create("camera")->AddComponent<Camera>();
    cam->isMain = true;
    cam->transform().SetPosition({0, 0, -5});
    auto screenAt = [&](float z, const char* name) {
        // Made inactive and switched on last, so the canvas has its render mode, place and scale
        // before it becomes active. At a scale of 0.01, its 200x100 units are 2x1 in the world.
        GameObject* go = GameObject::Create(name, nullptr, false);
        go->AddComponent<RectTransform>()->sizeDelta = {200, 100};
        go->AddComponent<Canvas>()->renderMode = CanvasRenderMode::WorldSpace;
        go->transform().SetPosition({0, 0, z});
        go->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
        go->SetActive(true);
        Image* face = Panel(go, "face", {0, 0}, {0, 0}, {0, 0});
        face->rectTransform().Stretch();
        return face;
    };
    Image* far = screenAt(0, "operator screen");
    auto& es = rt.Service<EventSystem>();
    EXPECT_EQ(es.Raycast({640, 360}), &far->gameObject());
    EXPECT_EQ(es.Raycast({640, 700}), nullptr) << "above the panel";

    Image* near = screenAt(-2, "bubble");
    near->rectTransform().Stretch({100, 0}, {0, 0});  // only its right half catches the pointer
    EXPECT_EQ(es.Raycast({640 + 20, 360}), &near->gameObject());
    EXPECT_EQ(es.Raycast({640 - 20, 360}), &far->gameObject());

    Canvas* hud = MakeCanvas();
    Image* hudPanel = Panel(&hud->gameObject(), "hud", {0.5f, 0.5f}, {0, 0}, {100, 100});
    EXPECT_EQ(es.Raycast({640, 360}), &hudPanel->gameObject()) << "the screen lies over the world";
    // At x 660 the pointer is inside the HUD panel (590 to 690), the bubble's right half and the
    // far screen, which makes three.
    EXPECT_EQ(es.RaycastAll({660, 360}).size(), 3u);
}

}  // namespace
}  // namespace kv::ui::test
