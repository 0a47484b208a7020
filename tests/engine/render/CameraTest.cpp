/*
 * Checks camera geometry, the turning of bounding boxes and the copying of shared materials, all
 * without drawing. The camera tests share a fixture with a 1280 by 720 screen and a camera at (1,
 * 2, 3) looking along +x, so their expected points and directions are measured from there. The
 * last two tests use no camera.
 */
#include "engine/core/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"

#include <gtest/gtest.h>

using namespace kv;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt.Statics<Screen>() = {1280, 720};
        GameObject* go = GameObject::Create("cam");
        go->transform().SetPosition({1, 2, 3});
        go->transform().SetEulerAngles({0, 90, 0});  // looking along +x
        cam = go->AddComponent<Camera>();
    }
    Runtime rt;
    Camera* cam = nullptr;
};

}  // namespace

TEST_F(CameraTest, RaysGoThroughTheViewAndBack) {
    Ray centre = cam->ScreenPointToRay({640, 360});
    ExpectNear(centre.direction, {1, 0, 0});
    Ray topRight = cam->ViewportPointToRay({1, 1});
    EXPECT_GT(topRight.direction.y, 0) << "y is up";
    EXPECT_LT(topRight.direction.z, 0) << "turned right, screen right is -z";
    // The third number is the depth ahead of the camera: {640, 360, 5} is the screen's centre at
    // depth 5, world point (6, 2, 3).
    for (Vector3 screen : {Vector3{640, 360, 5}, Vector3{100, 600, 12}, Vector3{1200, 30, 0.7f}}) {
        Vector3 world = cam->ScreenToWorldPoint(screen);
        ExpectNear(cam->WorldToScreenPoint(world), screen, 2e-2f);
        Ray r = cam->ScreenPointToRay({screen.x, screen.y});
        Vector3 toPoint = math::Normalized(world - r.origin);
        ExpectNear(toPoint, r.direction);
    }
}

TEST_F(CameraTest, ViewportCropsThePixelRectAndRays) {
    cam->viewport = {0, 0.125f, 1, 0.75f};  // letterboxed
    Rect r = cam->pixelRect();
    // 0.125 of 720 lines is 90 and 0.75 is 540, so the picture's middle stays at 90 + 270 = 360,
    // as the checks below expect.
    EXPECT_FLOAT_EQ(r.y, 90);
    EXPECT_FLOAT_EQ(r.height, 540);
    ExpectNear(cam->ScreenPointToRay({640, 360}).direction, {1, 0, 0});
    EXPECT_NEAR(cam->WorldToScreenPoint({11, 2, 3}).y, 360, 1e-3f);
}

TEST_F(CameraTest, OrthographicRaysAreParallel) {
    cam->orthographic = true;
    cam->orthographicSize = 2;
    Ray a = cam->ViewportPointToRay({0, 1});
    ExpectNear(a.direction, {1, 0, 0});
    // The size is half the view's height, so the top edge lies at 2 + 2 = 4. Left is +z for this
    // camera, and half the width is 2 * 1280 / 720, about 3.56.
    EXPECT_NEAR(a.origin.y, 4, 1e-4f);
    EXPECT_NEAR(a.origin.z, 3 + 2 * 1280.0f / 720.0f, 1e-3f);
}

TEST(BoundsTest, TransformedBoxHoldsTheRotatedCorners) {
    Bounds b{{0, 0, 0}, {1, 2, 3}};
    Bounds t = b.Transformed(math::TRS({5, 0, 0}, math::Euler(0, 90, 0), {1, 1, 1}));
    ExpectNear(t.center, {5, 0, 0});
    // A quarter turn about y swaps the x and z extents and leaves y alone.
    ExpectNear(t.extents, {3, 2, 1});
    // The turned box spans x from 2 to 8. This one starts at 7.9 and overlaps; the next starts at
    // 9.1 and does not.
    EXPECT_TRUE(t.Intersects(Bounds{{8.5f, 0, 0}, {0.6f, 0.1f, 0.1f}}));
    EXPECT_FALSE(t.Intersects(Bounds{{9.5f, 0, 0}, {0.4f, 0.1f, 0.1f}}));
}

TEST(RendererTest, MaterialCopiesOnceAndLeavesTheSharedOneAlone) {
    Runtime rt;
    auto shared = std::make_shared<Material>();
    auto* a = GameObject::Create("a")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("b")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    a->material()->color = Color::Red();
    // The first material() call gave this renderer its own copy; later calls must return that
    // copy, or the colour set above would be lost.
    EXPECT_EQ(a->material(), a->material());
    EXPECT_NE(a->sharedMaterial(), shared);
    EXPECT_EQ(shared->color, Color::White());
    EXPECT_EQ(b->sharedMaterial(), shared);
}
