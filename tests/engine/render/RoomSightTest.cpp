// Walled rooms hide what their walls hide, and nothing else: a camera walks in through a door
// and looks about, and every picture must match the one drawn with nothing hidden.
#include "RenderFixture.hpp"
#include "engine/render/LightRoom.hpp"
#include "engine/render/RenderSettings.hpp"

namespace kv::testing {

namespace {

struct Stage {
    LightRoom* hall = nullptr;
    LightRoom* shed = nullptr;
};

// A box room of walls 0.2 thick, its box's faces inside them, with a door in the wall facing its
// -z, turned by `yaw` about its centre.
LightRoom* WalledRoom(Vector3 centre, Vector3 size, float yaw, float doorWidth, float doorHeight, Color paint) {
    GameObject* room = GameObject::Create("room");
    room->transform().SetPosition(centre);
    room->transform().SetEulerAngles({0, yaw, 0});
    const MaterialRef m = MakeMaterial(paint, ShaderKind::Unlit);
    const Vector3 h = size * 0.5f;
    auto wall = [&](Vector3 at, Vector3 extent) {
        MeshRenderer* r = AddBox({0, 0, 0}, extent, m);
        r->transform().SetParent(&room->transform(), false);
        r->transform().SetLocalPosition(at);
    };
    constexpr float t = 0.2f;
    wall({0, 0, h.z}, {size.x + t, size.y + t, t});
    wall({-h.x, 0, 0}, {t, size.y + t, size.z});
    wall({h.x, 0, 0}, {t, size.y + t, size.z});
    wall({0, h.y, 0}, {size.x, t, size.z});
    const float side = (size.x - doorWidth) * 0.5f;
    for (float s : {-1.0f, 1.0f}) wall({s * (doorWidth + side) * 0.5f, 0, -h.z}, {side + t, size.y + t, t});
    wall({0, (doorHeight + size.y) * 0.5f - h.y, -h.z}, {doorWidth, size.y - doorHeight, t});
    auto* lr = room->AddComponent<LightRoom>();
    lr->size = size;
    lr->walled = true;
    lr->openings.push_back(
        {Bounds::FromMinMax({-doorWidth * 0.5f, -h.y, -h.z - t}, {doorWidth * 0.5f, doorHeight - h.y, -h.z + t})});
    return lr;
}

// The outside of a room's roof and back wall, as one outwards-facing mesh whose box holds the room.
MeshRenderer* OuterShell(Vector3 centre, Vector3 size) {
    auto mesh = std::make_shared<Mesh>();
    const Vector3 h = size * 0.5f;
    const std::pair<Vector3, Vector3> parts[] = {{{0, h.y + 0.25f, 0}, {size.x + 0.6f, 0.3f, size.z + 0.6f}},
                                                 {{0, 0, h.z + 0.15f}, {size.x + 0.6f, size.y + 0.4f, 0.1f}}};
    for (const auto& [at, extent] : parts) {
        const MeshRef box = BoxMesh(extent, Color::Hex(0xC05030));
        const auto base = static_cast<std::uint32_t>(mesh->vertices.size());
        for (Vertex v : box->vertices) {
            v.position += at;
            mesh->vertices.push_back(v);
        }
        for (std::uint32_t i : box->submeshes[0]) mesh->submeshes[0].push_back(base + i);
    }
    mesh->RecalculateBounds();
    GameObject* go = GameObject::Create("shell");
    go->transform().SetPosition(centre);
    go->AddComponent<MeshFilter>()->mesh = mesh;
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(MakeMaterial(Color::Hex(0xC05030), ShaderKind::Unlit));
    r->outdoors = true;
    return r;
}

}  // namespace

class RoomSightTest : public RenderTest {
protected:
    Stage BuildStage() {
        AddBox({0, -0.05f, 0}, {40, 0.1f, 40}, MakeMaterial(Color::Hex(0x556B2F), ShaderKind::Unlit));
        Stage s;
        s.hall = WalledRoom({0, 1.5f, 0}, {6, 3, 6}, 0, 1.2f, 2.2f, Color::Hex(0xD8C8A8));
        // A shed out front whose door faces the hall's, across the yard.
        s.shed = WalledRoom({-6, 1.5f, -6}, {3, 3, 3}, -90, 1.0f, 2.0f, Color::Hex(0x8899AA));
        AddBox({-6, 0.5f, -6}, {1, 1, 1}, MakeMaterial(Color::Hex(0xFF2020), ShaderKind::Unlit));
        for (Vector3 at : {Vector3{1, 0.5f, 1}, Vector3{-2.4f, 0.5f, -2.4f}})
            AddBox(at, {1, 1, 1}, MakeMaterial(Color::Hex(0x20FF20), ShaderKind::Unlit));
        for (float x = -4; x <= 4; x += 2)
            AddBox({x, 0.6f, -7}, {0.8f, 1.2f, 0.8f}, MakeMaterial(Color::Hex(0x2040FF), ShaderKind::Unlit));
        for (Vector3 at : {Vector3{0, 1, 6}, Vector3{6, 1, 0}, Vector3{-6, 1, 1}, Vector3{0, 1, -14}})
            AddBox(at, {1.5f, 2, 1.5f}, MakeMaterial(Color::Hex(0xFFE020), ShaderKind::Unlit));
        return s;
    }
    // Pixels that differ when nothing is hidden.
    int Differences(int* hidden) {
        auto& settings = rt_.Service<RenderSettings>();
        settings.cullByRooms = true;
        const Image culled = Draw();
        *hidden = renderer_->stats().roomCulled;
        settings.cullByRooms = false;
        const Image all = Draw();
        EXPECT_EQ(renderer_->stats().roomCulled, 0);
        int differ = 0;
        for (std::size_t i = 0; i < culled.rgba.size(); i += 4)
            differ += !std::equal(culled.rgba.begin() + long(i), culled.rgba.begin() + long(i) + 3,
                                  all.rgba.begin() + long(i));
        return differ;
    }
};

// In from the yard through the door, looking every way on each step, and up and down.
TEST_F(RoomSightTest, WalkingInThroughTheDoorHidesOnlyWhatTheWallsHide) {
    BuildStage();
    Camera* cam = AddCamera({0, 1.6f, -9});
    int hiddenOutside = 0, hiddenInside = 0;
    for (float z = -9; z <= 2.01f; z += 0.25f)
        for (float yaw : {0.0f, 35.0f, -35.0f, 80.0f, -80.0f, -135.0f, 180.0f})
            for (float pitch : {0.0f, -30.0f, 25.0f}) {
                cam->transform().SetPosition({0.3f * std::sin(z), 1.6f, z});
                cam->transform().SetEulerAngles({pitch, yaw, 0});
                int hidden = 0;
                EXPECT_EQ(Differences(&hidden), 0) << "at z " << z << " yaw " << yaw << " pitch " << pitch;
                (z < -3 ? hiddenOutside : hiddenInside) += hidden;
            }
    EXPECT_GT(hiddenOutside, 0) << "the hall's box is hidden from the yard where the door does not show it";
    EXPECT_GT(hiddenInside, 0) << "the yard is hidden from the hall where the door does not show it";
}

// From inside the hall, the shed's box is seen only where both doors line up; its walls always.
TEST_F(RoomSightTest, ASecondRoomIsSeenThroughBothDoorsOnly) {
    BuildStage();
    Camera* cam = AddCamera({0, 1.6f, -1});
    int hidden = 0;
    for (Vector3 eye : {Vector3{0, 1.6f, -2.5f}, Vector3{0.4f, 1.6f, -1.5f}, Vector3{-0.5f, 1.6f, -2.9f}})
        for (float yaw = -180; yaw < 180; yaw += 15) {
            cam->transform().SetPosition(eye);
            cam->transform().SetEulerAngles({0, yaw, 0});
            int h = 0;
            EXPECT_EQ(Differences(&h), 0) << "at " << eye.x << "," << eye.z << " yaw " << yaw;
            hidden += h;
        }
    EXPECT_GT(hidden, 0);
}

// A building's outer shell lies across its room's box, yet from inside it is seen only where the
// door shows the outside.
TEST_F(RoomSightTest, AnOuterShellIsSeenFromInsideOnlyThroughTheDoor) {
    const Stage s = BuildStage();
    MeshRenderer* shell = OuterShell(s.hall->transform().position(), s.hall->size);
    Camera* cam = AddCamera({0, 1.6f, 0});
    struct Case {
        const char* name;
        float yaw;
        bool shellHidden;
    };
    const Case cases[]{{"facing the back wall", 0, true}, {"facing the door", 180, false}};
    for (const Case& c : cases) {
        cam->transform().SetEulerAngles({0, c.yaw, 0});
        int hiddenAsShell = 0, hiddenAsAnyBox = 0;
        EXPECT_EQ(Differences(&hiddenAsShell), 0) << c.name;
        shell->outdoors = false;
        EXPECT_EQ(Differences(&hiddenAsAnyBox), 0) << c.name;
        shell->outdoors = true;
        EXPECT_EQ(hiddenAsShell - hiddenAsAnyBox, c.shellHidden ? 1 : 0) << c.name;
    }
}

// A camera that leaves out a layer no wall is on is hidden from as before; one that leaves out a
// wall's layer sees everything, as there may be no wall before it.
TEST_F(RoomSightTest, OnlyACameraThatDrawsTheWallsLayersIsHiddenFrom) {
    BuildStage();
    Camera* cam = AddCamera({0, 1.6f, -9});
    auto& settings = rt_.Service<RenderSettings>();
    settings.roomWallLayers = LayerMask::Of(0);
    struct Case {
        const char* name;
        LayerMask mask;
        bool hides;
    };
    const Case cases[]{{"every layer", LayerMask::All(), true},
                       {"all but a panel's", LayerMask(~LayerMask::Of(17).bits), true},
                       {"all but the walls'", LayerMask(~LayerMask::Of(0).bits), false}};
    for (const Case& c : cases) {
        cam->cullingMask = c.mask;
        int hidden = 0;
        EXPECT_EQ(Differences(&hidden), 0) << c.name;
        EXPECT_EQ(hidden > 0, c.hides) << c.name;
    }
}

}  // namespace kv::testing
