/*
 * Drives the UI controls with a simulated mouse and keyboard and checks the events and state that
 * follow. Each test builds its controls under a shared canvas on a 1280 by 720 screen, feeds input
 * through the fixture's frame helpers, then reads counters filled by listeners. Positions are in
 * screen units from the lower left, so a control placed at the centre is hit at (640, 360).
 * Several tests set two claims on the same input against each other, such as a key binding against
 * a pop-up, a text field or a world button.
 */
#include "UiFixture.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Fonts.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/OnScreenControls.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Slider.hpp"

namespace kv::ui::test {
namespace {

class WidgetTest : public UiFixture {
protected:
    // Made in a member initialiser, which runs after the base constructor, so the runtime and the
    // screen size are already in place.
    Canvas* canvas = MakeCanvas();
    GameObject* root() { return &canvas->gameObject(); }

    // The object stays inactive until the binding and the listener are set. All buttons made here
    // add to the same counter, so a test with two of them sees the sum of their clicks.
    Button* MakeButton(Vector2 pos, Key binding = Key::None) {
        GameObject* go = GameObject::Create("button", root(), false);
        go->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, pos, {160, 60});
        go->AddComponent<Image>();
        auto* b = go->AddComponent<Button>();
        b->binding = binding;
        b->onClick.Add([this] { ++clicks; });
        go->SetActive(true);
        return b;
    }
    int clicks = 0;
};

TEST_F(WidgetTest, AButtonIsClickedByTheMouseAndByItsBinding) {
    Button* b = MakeButton({0, 0}, Key::E);
    // The button is 160 by 60 around the centre and so covers x from 560 to 720 and y from 330 to
    // 390. The click at x = 900 further down misses it.
    Click({640, 360});
    EXPECT_EQ(clicks, 1);
    Click({900, 360});
    EXPECT_EQ(clicks, 1) << "released away from it";

    Frame([&] { input.SetKey(Key::E, true); });
    // A bound key clicks as it goes down. Letting it go below must not add a second click.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(b->GetComponent<Image>()->tint(), b->colors.pressed);
    Frame([&] { input.SetKey(Key::E, false); });
    EXPECT_EQ(clicks, 2);
    // The test adds no Text itself: the caption comes from the button, which shows the key it is
    // bound to.
    Text* cap = b->gameObject().GetComponentInChildren<Text>();
    ASSERT_NE(cap, nullptr);
    EXPECT_EQ(cap->text(), "E");
    b->binding = Key::Space;
    Frame();
    EXPECT_EQ(cap->text(), "Space") << "a new binding relabels its cap";
    // Back to E, so that the key presses below are refused because of the lock and not because the
    // key is unbound.
    b->binding = Key::E;

    // Not interactable, itself or through a group: no click, and it looks disabled.
    b->interactable = false;
    Click({640, 360});
    Frame([&] { input.SetKey(Key::E, true); });
    Frame([&] { input.SetKey(Key::E, false); });
    b->interactable = true;
    // The button's own flag is on again by now, so the group on the canvas is the one thing that
    // locks it. The count stays at 2 through both clicks and the key press.
    root()->AddComponent<CanvasGroup>()->interactable = false;
    Click({640, 360});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(b->GetComponent<Image>()->tint(), b->colors.disabled);
}

// A control asks every frame whether a group above it locks it: it sees groups come, go, change
// and move above it.
TEST_F(WidgetTest, AButtonFollowsTheGroupsAboveItAsTheyChangeComeAndGo) {
    Button* b = MakeButton({0, 0});
    Image* face = b->GetComponent<Image>();
    // The panel starts as a sibling of the button, so its locked group has no say until the button
    // is moved under it.
    GameObject* panel = GameObject::Create("panel", root(), false);
    panel->AddComponent<RectTransform>()->Stretch();
    auto* lock = panel->AddComponent<CanvasGroup>();
    lock->interactable = false;
    panel->SetActive(true);
    Frame();
    EXPECT_EQ(face->tint(), b->colors.normal) << "a group beside it locks nothing";

    b->transform().SetParent(&panel->transform());
    Frame();
    EXPECT_EQ(face->tint(), b->colors.disabled);
    lock->interactable = true;
    Frame();
    EXPECT_EQ(face->tint(), b->colors.normal);

    // There are now two groups above the button, the inner one open and the outer one locked. One
    // locked group on the way up is enough to disable it.
    auto* outer = root()->AddComponent<CanvasGroup>();
    outer->interactable = false;
    Frame();
    EXPECT_EQ(face->tint(), b->colors.disabled);
    // The inner group now ends the walk upwards, so the locked outer group no longer counts.
    lock->ignoreParentGroups = true;
    Frame();
    EXPECT_EQ(face->tint(), b->colors.normal);
    // The flag is cleared before the group is destroyed, so the outer lock applies again whether
    // or not the dying group is still consulted.
    lock->ignoreParentGroups = false;
    Destroy(lock);  // still on its object until the frame ends, but gone for the controls
    Frame();
    EXPECT_EQ(face->tint(), b->colors.disabled);
    Destroy(outer);
    Frame();
    EXPECT_EQ(face->tint(), b->colors.normal);
}

// A pop-up over a button takes its key: Return on the pop-up does not also press what is behind.
TEST_F(WidgetTest, AKeyPressesNoButtonBehindAPopUp) {
    MakeButton({0, 0}, Key::Return);
    // Sorting order 10 puts this canvas above the default one, which has 0.
    Canvas* popups = MakeCanvas(10);
    GameObject* cover = GameObject::Create("cover", &popups->gameObject(), false);
    // The cover spans x from 340 to 940 and y from 160 to 560, hiding the whole button. It carries
    // just an image, so being drawn over the button is enough to block the key.
    cover->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {600, 400});
    cover->AddComponent<Image>();
    cover->SetActive(true);
    Frame([&] { input.SetKey(Key::Return, true); });
    Frame([&] { input.SetKey(Key::Return, false); });
    EXPECT_EQ(clicks, 0);
    // The same key works once the cover is hidden, which shows that the cover was the cause.
    cover->SetActive(false);
    Frame([&] { input.SetKey(Key::Return, true); });
    Frame([&] { input.SetKey(Key::Return, false); });
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, AMouseBindingIgnoresClicksOnOtherControls) {
    MakeButton({-300, 0}, Key::Mouse0);  // the punch button on a desktop
    MakeButton({300, 0});
    // This lands on the second button, centred at 640 + 300 = 940. Both buttons share the counter,
    // so if the mouse binding fired as well the count would be 2.
    Click({940, 360});
    EXPECT_EQ(clicks, 1) << "only the button under the pointer";
    // No control lies at this point, so the click falls through to the button bound to the mouse.
    Click({640, 100});
    EXPECT_EQ(clicks, 2) << "a click on the world punches";
}

// In first person the cursor is locked: a click presses the world control under the crosshair,
// if it is within reach and no wall stands between, in place of the punch; anywhere else the
// click still punches. The eye's own body, what it holds and the board the card hangs on never
// hide it.
TEST_F(WidgetTest, ALockedCursorPressesTheWorldButtonUnderTheCrosshair) {
    GameObject* eye = GameObject::Create("eye");
    eye->AddComponent<Camera>()->isMain = true;
    // The capsule around the eye and the box held in front of it, from 0.3 to 0.5 away, both lie
    // on the line of sight. They are there to prove that the press passes through them.
    eye->AddComponent<CapsuleCollider>();
    GameObject* held = GameObject::Create("held", eye);  // what the hand holds, in front of the eye
    held->transform().SetLocalPosition({0, 0, 0.4f});
    held->AddComponent<BoxCollider>()->size = Vector3(0.2f);
    int punches = 0;
    MakeButton({-400, -200}, Key::Mouse0)->onClick.Add([&] { ++punches; });
    GameObject* card = GameObject::Create("card", nullptr, false);
    card->AddComponent<RectTransform>()->sizeDelta = {300, 200};
    card->AddComponent<Canvas>()->renderMode = CanvasRenderMode::WorldSpace;
    // At this scale the 300 by 200 card measures 0.6 by 0.4 world units, and an offset of 40
    // inside it becomes 0.08.
    card->transform().SetLocalScale(Vector3(0.002f));
    card->SetActive(true);
    GameObject* buy = GameObject::Create("buy", card, false);
    // The button sits 0.08 below the card's middle and the title 0.08 above it. A card at height
    // 0.08 therefore brings the button to the crosshair, and one at -0.08 brings the title there.
    buy->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, -40}, {200, 60});
    buy->AddComponent<Image>();
    int bought = 0;
    buy->AddComponent<Button>()->onClick.Add([&] { ++bought; });
    buy->SetActive(true);
    Panel(card, "title", {0.5f, 0.5f}, {0, 40}, {200, 60});  // no press of its own
    GameObject* wall = GameObject::Create("wall", nullptr, false);
    wall->AddComponent<BoxCollider>()->size = {4, 4, 0.2f};
    input.cursorLocked = true;

    // Marks a case without a wall. It cannot clash with a real distance, since those are positive.
    constexpr float kNoWall = -1;
    struct Case {
        Vector3 cardAt;
        float wallFace;  // the near face's distance from the eye
        int bought, punches;
        const char* what;
    };
    // The fourth card is 0.6 wide and centred at x = 0.8, so it spans 0.5 to 1.1 and the crosshair
    // misses it. The wall at 1.49 stands 0.01 in front of a card at 1.5, close enough to count as
    // its board, while the one at 0.8 really blocks it.
    const Case cases[]{
        {{0, 0.08f, 1.5f}, kNoWall, 1, 0, "the button within reach"},
        {{0, 0.08f, 6.0f}, kNoWall, 0, 1, "the button out of reach"},
        {{0, -0.08f, 1.5f}, kNoWall, 0, 1, "the card's title"},
        {{0.8f, 0.08f, 1.5f}, kNoWall, 0, 1, "beside the card"},
        {{0, 0.08f, 1.5f}, 0.8f, 0, 1, "a wall between"},
        {{0, 0.08f, 1.5f}, 1.49f, 1, 0, "the board it hangs on"},
        {{0, 0.08f, 1.5f}, 2.0f, 1, 0, "a wall behind"},
    };
    for (const Case& c : cases) {
        bought = punches = 0;
        card->transform().SetPosition(c.cardAt);
        wall->SetActive(c.wallFace != kNoWall);
        // The wall is 0.2 thick and placed by its centre, so adding half of that puts its near
        // face at the distance given.
        wall->transform().SetPosition({0, 0, c.wallFace + 0.1f});
        Click({100, 100});  // where the free mouse was does not matter
        EXPECT_EQ(bought, c.bought) << c.what;
        EXPECT_EQ(punches, c.punches) << c.what;
    }
}

TEST_F(WidgetTest, ASliderFollowsPressAndDrag) {
    GameObject* go = GameObject::Create("sens", root(), false);
    go->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {400, 30});
    go->AddComponent<Image>();
    auto* s = go->AddComponent<Slider>();
    s->minValue = 1;
    s->maxValue = 5;
    // The slider resizes this child to show its value, so its width can be checked against the
    // value: 400 at the top of the range and 100 a quarter along.
    RectTransform* fill = Box(go, "fill", {0, 0}, {0, 0}, {0, 0});
    fill->Stretch();
    s->fillRect = fill;
    std::vector<float> seen;
    s->onValueChanged.Add([&](float v) { seen.push_back(v); });
    go->SetActive(true);

    // The slider covers x from 440 to 840. Pressing 100 of 400 along gives 1 + 0.25 * 4 = 2, and
    // the drag to 300 along gives 1 + 0.75 * 4 = 4. The press alone already sets the value.
    Press({440 + 100, 360});  // a quarter along
    EXPECT_FLOAT_EQ(s->value(), 2);
    Frame([&] { input.MoveMouse({440 + 300, 365}, {200, 5}); });
    EXPECT_FLOAT_EQ(s->value(), 4);
    // The pointer is now well past the right end and the value stops at 5. Releasing there changes
    // nothing, so the listener has seen three values and not four.
    Frame([&] { input.MoveMouse({1200, 365}, {460, 0}); });
    Release({1200, 365});
    EXPECT_FLOAT_EQ(s->value(), 5) << "clamped at the end";
    EXPECT_EQ(seen, (std::vector<float>{2, 4, 5}));
    EXPECT_FLOAT_EQ(fill->rect().width, 400);

    s->wholeNumbers = true;
    // With whole numbers 2.4 rounds to 2, which differs from 5 and raises the fourth event. The
    // 2.2 that follows rounds to 2 again and raises none.
    s->SetValue(2.4f);
    EXPECT_FLOAT_EQ(s->value(), 2);
    s->SetValue(2.2f);
    EXPECT_EQ(seen.size(), 4u) << "no event when the value stays";
    Frame();
    EXPECT_FLOAT_EQ(fill->rect().width, 100);
}

TEST_F(WidgetTest, TypingIntoAnInputFieldWithBackspaceAndALimit) {
    GameObject* go = GameObject::Create("name", root(), false);
    go->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {300, 50});
    go->AddComponent<Image>();
    auto* field = go->AddComponent<InputField>();
    auto* label = Box(go, "text", {0, 0}, {0, 0}, {0, 0});
    label->Stretch({8, 4}, {8, 4});
    // The field shows its text through this child, so the test can compare the stored text with
    // the displayed one.
    field->textComponent = label->gameObject().AddComponent<Text>();
    field->characterLimit = 6;
    std::vector<std::string> ended, selected;
    field->onEndEdit.Add([&](const std::string& t) { ended.push_back(t); });
    field->onSelect.Add([&](const std::string& t) { selected.push_back(t); });
    go->SetActive(true);

    Frame([&] { input.TypeText("ignored"); });
    EXPECT_EQ(field->text(), "") << "typing goes nowhere until it is selected";
    Click({640, 360});
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(selected.size(), 1u);
    // Made after the field has focus and placed 200 above it, so that its key competes with typing
    // while its box does not cover the field.
    MakeButton({0, 200}, Key::E);
    Frame([&] {
        input.TypeText("Warn\xC3\xA9t");  // six code points, seven bytes
        input.SetKey(Key::E, true);
    });
    EXPECT_EQ(clicks, 0) << "a key binding stands aside while typing";
    EXPECT_EQ(field->text(), "Warn\xC3\xA9t");
    // This would be the seventh character, so the field drops it and keeps what it had.
    Frame([&] {
        input.TypeText("!");
        input.SetKey(Key::E, false);
    });
    EXPECT_EQ(field->text(), "Warn\xC3\xA9t") << "the limit counts characters";
    // The first backspace takes the t. The next frame lets the key go and presses it again within
    // one feed, which must count as a new press and takes the accented letter, both of its bytes
    // at once.
    Frame([&] { input.SetKey(Key::Backspace, true); });
    Frame([&] {
        input.SetKey(Key::Backspace, false);
        input.SetKey(Key::Backspace, true);
    });
    EXPECT_EQ(field->text(), "Warn") << "backspace removes whole characters";
    EXPECT_EQ(field->textComponent->text(), "Warn");
    Frame([&] { input.SetKey(Key::Backspace, false); });

    // A click away from the field takes the focus and ends the edit, reporting the final text.
    Click({100, 100});  // elsewhere
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Warn"}));
    Click({640, 360});
    // Return ends the edit as well, even with the text untouched, so the listener gets a second
    // entry.
    Frame([&] { input.SetKey(Key::Return, true); });
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended.size(), 2u);
}

TEST_F(WidgetTest, AScrollViewClampsItsContentAndClipsIt) {
    RectTransform* view = Box(root(), "view", {0.5f, 0.5f}, {0, 0}, {300, 200});
    view->gameObject().AddComponent<Image>();
    view->gameObject().AddComponent<RectMask>();
    auto* scroll = view->gameObject().AddComponent<ScrollRect>();
    RectTransform* content = Box(&view->gameObject(), "content", {0.5f, 1}, {0, 0}, {300, 10});
    // With the pivot at its top edge the content starts level with the top of the view, and a
    // growing y moves it up to show later rows.
    content->pivot = {0.5f, 1};
    auto* list = content->gameObject().AddComponent<VerticalLayoutGroup>();
    // The layout group replaces the height of 10 given above with that of its rows, 10 * 50 = 500.
    list->fitHeight = true;
    std::vector<Image*> rows;
    for (int i = 0; i < 10; ++i) rows.push_back(Panel(&content->gameObject(), "row", {0, 0}, {0, 0}, {10, 50}));
    scroll->content = content;
    Frame();

    Frame([&] {
        input.MoveMouse({640, 360}, {0, 0});
        input.Scroll(-2);  // wheel down
    });
    // Two wheel steps down move the content by 80, which is 40 a step. The drag below adds its own
    // 40 units to reach 120.
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 80);
    // A drag on a row moves the list it is in.
    Press({640, 360});
    Frame([&] { input.MoveMouse({640, 400}, {0, 40}); });
    Release({640, 400});
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 120);
    // Twenty more steps would add 800, but the content stops where its end meets the end of the
    // view: 500 - 200 = 300.
    for (int i = 0; i < 20; ++i) Frame([&] { input.Scroll(-1); });
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 300) << "500 of content in a 200 view";
    EXPECT_FLOAT_EQ(scroll->verticalPosition(), 1);

    // Rows outside the view are clipped for the pointer: the first row now lies above it.
    auto& es = rt.Service<EventSystem>();
    // The view's top is at y = 460 and the content has moved up by 300, so the first row now
    // starts at 760. The point tested is just inside that row but outside the mask.
    Vector2 firstRow = rows[0]->rectTransform().GetWorldCorners()[1] + Vector2(5, -5);
    EXPECT_EQ(es.Raycast(firstRow), nullptr);
    Frame();
    // The mask must also reach drawing: some command has to carry the view's rectangle, which is
    // 300 by 200 around (640, 360) and so starts at (490, 260).
    bool clipped = false;
    for (const auto& b : rt.Service<DrawQueue>().ui)
        for (const auto& c : b.commands) clipped = clipped || c.clip == Rect{490, 260, 300, 200};
    EXPECT_TRUE(clipped);
}

TEST_F(WidgetTest, AStickReportsItsOffsetWithinItsRange) {
    RectTransform* base = Box(root(), "stick", {0, 0}, {200, 200}, {200, 200});
    // With a centred pivot the base has its middle at (200, 200), the point from which the presses
    // below are measured.
    base->pivot = {0.5f, 0.5f};
    RectTransform* knob = Box(&base->gameObject(), "knob", {0.5f, 0.5f}, {0, 0}, {80, 80});
    knob->gameObject().AddComponent<Image>();
    auto* stick = knob->gameObject().AddComponent<OnScreenStick>();
    stick->movementRange = 50;
    // A value the stick cannot report, so a listener that was never called would show up in the
    // checks.
    Vector2 last{9, 9};
    stick->onValueChanged.Add([&](Vector2 v) { last = v; });
    Image* jumpImage = Panel(root(), "jump", {1, 0}, {-150, 150}, {100, 100});
    jumpImage->rectTransform().pivot = {0.5f, 0.5f};
    auto* jump = jumpImage->gameObject().AddComponent<OnScreenButton>();
    int presses = 0, releases = 0;
    jump->onPress.Add([&] { ++presses; });
    jump->onRelease.Add([&] { ++releases; });
    Frame();

    // The press is 25 to the right of the centre, and 25 / 50 gives 0.5. The drag to x = 400 would
    // give 4, so it is held at 1 and the knob stays 50 out.
    Press({225, 200});
    EXPECT_NEAR(last.x, 0.5f, 1e-4f);
    Frame([&] { input.MoveMouse({400, 200}, {175, 0}); });
    EXPECT_NEAR(last.x, 1, 1e-4f) << "held at the rim";
    EXPECT_NEAR(knob->anchoredPosition.x, 50, 1e-3f);
    Release({400, 200});
    EXPECT_EQ(last, Vector2(0, 0));
    EXPECT_EQ(knob->anchoredPosition, Vector2(0, 0));

    // A stick held when the tablet opens is let go.
    Press({200, 240});
    EXPECT_NEAR(last.y, 0.8f, 1e-4f);
    // The event system lets go of the knob while the mouse button is still down. The stick must
    // report zero at once, and the mouse release that follows brings the input back in step.
    rt.Service<EventSystem>().Release(knob->gameObject());
    EXPECT_EQ(last, Vector2(0, 0));
    Release({200, 240});

    // The jump button is anchored to the lower right corner, so its centre is at 1280 - 150 = 1130
    // across and 150 up.
    Press({1130, 150});
    EXPECT_TRUE(jump->held());
    Release({1130, 150});
    EXPECT_FALSE(jump->held());
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
}

// The look area turns the view by what the finger moved this frame; hidden mid-drag (the tablet
// opens) it must not leave the last turn behind, or the view spins on by itself.
TEST_F(WidgetTest, TheLookAreaReportsMovesAndClearsThemWhenHidden) {
    Image* area = Panel(root(), "look", {1, 0.5f}, {-300, 0}, {600, 720});
    auto* look = area->gameObject().AddComponent<OnScreenLookArea>();
    Vector2 last{9, 9};
    look->onLook.Add([&](Vector2 v) { last = v; });
    Frame();

    Press({900, 360});
    // The second argument is the movement of this frame, here 920 - 900 = 20, and that is what the
    // listener must receive.
    Frame([&] { input.MoveMouse({920, 360}, {20, 0}); });
    EXPECT_EQ(last, Vector2(20, 0));
    // The finger is still down but nothing is fed. The area has to report zero itself, or the
    // listener would keep the last movement.
    Frame();
    EXPECT_EQ(last, Vector2(0, 0)) << "a resting finger looks nowhere";
    Frame([&] { input.MoveMouse({930, 365}, {10, 5}); });
    EXPECT_EQ(last, Vector2(10, 5));
    area->gameObject().SetActive(false);
    // Checked with no frame in between: hiding the area must send the zero at once, since a hidden
    // control may get no further update.
    EXPECT_EQ(last, Vector2(0, 0));
    Release({930, 365});
}

}  // namespace
}  // namespace kv::ui::test
