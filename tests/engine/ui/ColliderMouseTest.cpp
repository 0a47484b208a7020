// The mouse and fingers on colliders: a wire end on a panel seen through a second camera is
// pressed, dragged and let go; a crate in the world is pressed through the main camera; UI over
// them, a locked pointer and a destroyed object each keep the calls where they belong.
#include "UiFixture.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/ColliderMouse.hpp"

namespace kv::ui::test {
namespace {

// What one object heard; kept by the test, since the object may be destroyed.
struct Heard {
    int down = 0, drags = 0, up = 0;
    Vector3 dragPoint{0, 0, 0};
};

struct MouseProbe : Component, IMouseHandler {
    Camera* panelCamera = nullptr;
    Heard* heard = nullptr;
    void OnMouseDown(Vector2) override { ++heard->down; }
    void OnMouseDrag(Vector2 m) override {
        ++heard->drags;
        heard->dragPoint = panelCamera->ScreenToWorldPoint({m.x, m.y, 10});
    }
    void OnMouseUp(Vector2) override { ++heard->up; }
};

class ColliderMouseTest : public UiFixture {
protected:
    ColliderMouseTest() {
        GameObject* eye = GameObject::Create("MainCamera");
        eye->AddComponent<Camera>()->isMain = true;

        // The panel's camera looks at its own corner of the world from the right quarter of the screen.
        GameObject* panelEye = GameObject::Create("PanelCamera");
        panelEye->transform().SetPosition({100, 0, -10});
        panel = panelEye->AddComponent<Camera>();
        panel->orthographic = true;
        panel->depth = 1;
        panel->viewport = {0.75f, 0, 0.25f, 1};

        wire = GameObject::Create("WireEnd");
        wire->transform().SetPosition({100, 0, 0});
        wire->AddComponent<BoxCollider2D>()->size = {0.5f, 0.5f};
        auto* wireProbe = wire->AddComponent<MouseProbe>();
        wireProbe->panelCamera = panel;
        wireProbe->heard = &wireHeard;

        crate = GameObject::Create("Crate");
        crate->transform().SetPosition({0, 0, 5});
        crate->AddComponent<BoxCollider>();
        auto* crateProbe = crate->AddComponent<MouseProbe>();
        crateProbe->panelCamera = panel;
        crateProbe->heard = &crateHeard;
        canvas = MakeCanvas();  // the event system runs for a visible canvas
        Frame();
    }
    void Finger(int id, Vector2 at, Touch::Phase phase) {
        Frame([&] { input.SetTouches({Touch{id, at, {0, 0}, phase}}); });
    }
    Vector2 OnScreen(Vector3 world) const {
        Vector3 s = panel->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    Camera* panel = nullptr;
    Canvas* canvas = nullptr;
    GameObject* wire = nullptr;
    GameObject* crate = nullptr;
    Heard wireHeard, crateHeard;
};

TEST_F(ColliderMouseTest, AWireEndIsPressedDraggedThroughItsCameraAndLetGoAnywhere) {
    Vector2 end = OnScreen({100, 0, 0});
    EXPECT_EQ(ColliderUnderPointer(end), wire);
    EXPECT_EQ(ColliderUnderPointer({640, 360}), crate);
    EXPECT_EQ(ColliderUnderPointer({10, 10}), nullptr);

    Press(end);
    EXPECT_EQ(wireHeard.down, 1);
    EXPECT_EQ(wireHeard.drags, 0);
    Vector2 along = OnScreen({101, 1.5f, 0});
    Frame([&] { input.MoveMouse(along, along - end); });
    Frame();
    EXPECT_EQ(wireHeard.drags, 2) << "every frame while held, moved or not";
    EXPECT_NEAR(wireHeard.dragPoint.x, 101, 1e-3f);
    EXPECT_NEAR(wireHeard.dragPoint.y, 1.5f, 1e-3f);
    Release({640, 360});  // over the crate: the wire hears it, the crate does not
    EXPECT_EQ(wireHeard.up, 1);
    EXPECT_EQ(crateHeard.down + crateHeard.up, 0);
    Frame();
    EXPECT_EQ(wireHeard.drags, 2);

    Press({640, 360});
    EXPECT_EQ(crateHeard.down, 1);
    Release({640, 360});
    EXPECT_EQ(crateHeard.up, 1);
}

TEST_F(ColliderMouseTest, LockingThePointerUIOverItAndDestructionEachStopTheCalls) {
    Vector2 end = OnScreen({100, 0, 0});
    Press(end);
    input.cursorLocked = true;
    Frame();
    EXPECT_EQ(wireHeard.up, 1) << "looking around lets go";
    Release(end);
    Press(end);
    EXPECT_EQ(wireHeard.down, 1) << "no press while the pointer looks around";
    input.cursorLocked = false;
    Release(end);

    Image* cover = Panel(&canvas->gameObject(), "cover", {0.5f, 0.5f}, {0, 0}, {200, 200});
    Frame();
    Press({640, 360});
    Release({640, 360});
    EXPECT_EQ(crateHeard.down, 0) << "a press on the UI is the UI's";
    Destroy(&cover->gameObject());

    Press(end);
    EXPECT_EQ(wireHeard.down, 2);
    Destroy(wire);
    Frame();
    Release(end);
    EXPECT_EQ(wireHeard.up, 1) << "the destroyed wire hears nothing";
}

// A touch-only player drags the wire with a finger; a second finger meanwhile presses nothing,
// and a finger that lands on the UI is the UI's.
TEST_F(ColliderMouseTest, AFingerDragsAWireAsTheMouseDoes) {
    const Vector2 end = OnScreen({100, 0, 0}), along = OnScreen({101, 1.5f, 0});
    Finger(3, end, Touch::Phase::Began);
    EXPECT_EQ(wireHeard.down, 1);
    Finger(3, along, Touch::Phase::Moved);
    EXPECT_EQ(wireHeard.drags, 1);
    EXPECT_NEAR(wireHeard.dragPoint.x, 101, 1e-3f);
    EXPECT_NEAR(wireHeard.dragPoint.y, 1.5f, 1e-3f);
    Frame([&] {
        input.SetTouches(
            {Touch{3, along, {0, 0}, Touch::Phase::Stationary}, Touch{4, {640, 360}, {0, 0}, Touch::Phase::Began}});
    });
    EXPECT_EQ(wireHeard.drags, 2) << "held still, it still drags";
    EXPECT_EQ(crateHeard.down, 0) << "one collider at a time";
    Finger(3, along, Touch::Phase::Ended);
    EXPECT_EQ(wireHeard.up, 1);
    Frame([&] { input.SetTouches({}); });
    EXPECT_EQ(wireHeard.drags, 2);

    Image* cover = Panel(&canvas->gameObject(), "cover", {0.5f, 0.5f}, {0, 0}, {200, 200});
    Frame();
    Finger(5, {640, 360}, Touch::Phase::Began);
    Finger(5, {640, 360}, Touch::Phase::Ended);
    EXPECT_EQ(crateHeard.down, 0) << "a finger on the UI is the UI's";
    Destroy(&cover->gameObject());
    Frame([&] { input.SetTouches({}); });
    Finger(6, {640, 360}, Touch::Phase::Began);
    Frame([&] { input.SetTouches({}); });  // a finger gone without an end still lets go
    EXPECT_EQ(crateHeard.down, 1);
    EXPECT_EQ(crateHeard.up, 1);
}

}  // namespace
}  // namespace kv::ui::test
