#include "RenderFixture.hpp"
#include "engine/render/Occluder.hpp"

namespace kv::testing {
namespace {

class WallSightTest : public RenderTest {
protected:
    // Two walls 4 m wide and 3 m high, 0.2 m thick, with boxes behind, beside and in front of them:
    // the left one hides from both sides, the right one, a pane facing +z, only from +z.
    void BuildStage() {
        AddSun();
        for (float x : {-2.2f, 2.2f}) {
            MeshRenderer* wall = AddBox({x, 1.5f, 0}, {4, 3, 0.2f}, MakeMaterial(Color::Hex(0xF2E6C8)));
            if (x > 0) {  // a pane facing +z alone, seen through from behind
                auto& faces = wall->GetComponent<MeshFilter>()->mesh->submeshes[0];
                faces = std::vector<std::uint32_t>(faces.begin() + 24, faces.begin() + 30);
            }
            GameObject* go = GameObject::Create("wall");
            go->transform().SetPosition({x, 1.5f, x > 0 ? 0.1f : 0.0f});
            auto* o = go->AddComponent<Occluder>();
            o->size = {4, 3};
            o->bothSides = x < 0;
            if (x > 0) o->thickness = 0;
        }
        const Color colors[] = {Color::Hex(0xC8643C), Color::Hex(0x3C78D8), Color::Hex(0x4E9A3C)};
        int k = 0;
        for (float x = -5; x <= 5; x += 1.25f)
            for (float z : {-2.0f, 0.4f, 1.5f, 4.0f}) {
                AddBox({x, 0.5f + 0.3f * float(k % 3), z}, {0.5f, 1, 0.5f}, MakeMaterial(colors[k % 3]));
                ++k;
            }
    }
};

// Round the walls, near and far, low and high: leaving out what they hide changes no pixel, and
// something is hidden from the front.
TEST_F(WallSightTest, LeavingOutWhatWallsHideChangesNoPixel) {
    BuildStage();
    auto& settings = rt_.Service<RenderSettings>();
    Camera* cam = AddCamera({0, 1.6f, -8});
    int hidden = 0;
    for (float yaw = -80; yaw <= 260; yaw += 20)
        for (float radius : {3.0f, 9.0f})
            for (float height : {1.6f, 5.0f}) {
                const Vector3 eye = math::Euler(0, yaw, 0) * Vector3(0, 0, -radius) + Vector3(0, height, 0);
                cam->transform().SetPosition(eye);
                cam->transform().LookAt({0, 1, 0});
                settings.cullBehindWalls = true;
                const Image culled = Draw();
                hidden += renderer_->stats().wallCulled;
                settings.cullBehindWalls = false;
                const Image whole = Draw();
                EXPECT_EQ(renderer_->stats().wallCulled, 0);
                EXPECT_EQ(culled.rgba, whole.rgba) << "from yaw " << yaw << " at " << radius << " m, " << height;
            }
    EXPECT_GT(hidden, 0);
}

}  // namespace
}  // namespace kv::testing
