#include "RenderFixture.hpp"
#include "engine/render/Facing.hpp"

#include <algorithm>

namespace kv::testing {
namespace {

// A slab of small boxes in one mesh, so that each of its six ways holds enough faces to be a group.
MeshRef Slab(int across, Color color) {
    auto slab = std::make_shared<Mesh>();
    const MeshRef box = BoxMesh({0.4f, 0.4f, 0.4f}, color);
    for (int i = 0; i < across; ++i)
        for (int j = 0; j < across; ++j) {
            const auto base = static_cast<std::uint32_t>(slab->vertices.size());
            for (Vertex v : box->vertices) {
                v.position += Vector3(float(i) * 0.5f, float(j) * 0.5f, float((i + j) % 3) * 0.2f);
                slab->vertices.push_back(v);
            }
            for (std::uint32_t k : box->submeshes[0]) slab->submeshes[0].push_back(base + k);
        }
    slab->RecalculateBounds();
    return slab;
}

TEST(FacingSortTest, KeepsEveryFaceAndGroupsThoseThatShareANormal) {
    const MeshRef slab = Slab(4, Color::White());  // 16 boxes: 32 faces each way
    const gl::FacingSort sorted = gl::SortByFacing(slab->vertices, slab->submeshes[0]);
    ASSERT_EQ(sorted.indices.size(), slab->submeshes[0].size());
    EXPECT_EQ(sorted.ungrouped, 0u);
    ASSERT_EQ(sorted.groups.size(), 6u);
    for (const gl::FacingGroup& g : sorted.groups) {
        EXPECT_EQ(g.count, 32u * 3);
        // From far out along its normal the group is seen; from far behind it is not.
        EXPECT_FALSE(g.TurnedAwayFrom(g.centre + g.normal * 50.0f));
        EXPECT_TRUE(g.TurnedAwayFrom(g.centre - g.normal * 50.0f));
    }
    // A lone box has too few faces for a group of its own.
    const MeshRef box = BoxMesh({1, 1, 1});
    EXPECT_TRUE(gl::SortByFacing(box->vertices, box->submeshes[0]).groups.empty());
}

class FacingTest : public RenderTest {};

// Slabs turned, stretched and mirrored, seen from all round and from inside one: leaving out what
// faces away changes no pixel, and sends fewer faces.
TEST_F(FacingTest, LeavingOutWhatFacesAwayChangesNoPixel) {
    AddSun();
    auto& settings = rt_.Service<RenderSettings>();
    const Color colors[] = {Color::Hex(0xC8643C), Color::Hex(0x3C78D8), Color::Hex(0xA8DCC4)};
    const Vector3 scales[] = {{1, 1, 1}, {2.5f, 0.6f, 1}, {-1, 1, 1}};
    for (int k = 0; k < 3; ++k) {
        GameObject* go = GameObject::Create("slab");
        go->transform().SetPositionAndRotation({float(k) * 2.5f - 3.5f, -1, float(k)}, math::Euler(10, 40 * k, 5));
        go->transform().SetLocalScale(scales[k]);
        go->AddComponent<MeshFilter>()->mesh = Slab(5, colors[k]);
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(MakeMaterial(Color::White()));
    }
    Camera* cam = AddCamera({0, 0, -8});
    int sentWhole = 0, sentCulled = 0;
    for (float yaw = 0; yaw < 360; yaw += 45)
        for (float radius : {9.0f, 0.3f}) {
            const Vector3 eye = math::Euler(15, yaw, 0) * Vector3(0, 0, -radius);
            cam->transform().SetPosition(eye);
            cam->transform().LookAt({0, 0, 0});
            settings.cullTurnedAway = true;
            const Image culled = Draw();
            sentCulled += renderer_->stats().triangles;
            settings.cullTurnedAway = false;
            const Image whole = Draw();
            sentWhole += renderer_->stats().triangles;
            EXPECT_EQ(culled.rgba, whole.rgba) << "from yaw " << yaw << " at " << radius << " m";
        }
    EXPECT_LT(sentCulled, sentWhole * 3 / 4);
}

}  // namespace
}  // namespace kv::testing
