// The walls of the cafe, the shops and the depot hide what is behind them, and nothing else: an
// eye walks through each of their door ways and windows looking about, and every picture must
// match the one drawn with nothing hidden.
#include "content/Content.hpp"
#include "content/places/Daylight.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/LightRoom.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/UiBatch.hpp"
#include "engine/scene/Transform.hpp"
#include "game/cafe/GameManager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace kav::content {
namespace {

class Walls : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        std::string error;
        gl = kv::HeadlessGl::Create(kWidth, kHeight, &error);
        if (!gl) GTEST_SKIP() << "no GL: " << error;
        rt.SetLogSink([this](kv::LogLevel level, std::string_view m) {
            if (level == kv::LogLevel::Error) errors.emplace_back(m);
        });
        renderer = &rt.Service<kv::RenderSystem>();
        ASSERT_TRUE(renderer->Initialize(&error)) << error;
        ASSERT_TRUE(RegisterContent(rt));
        ASSERT_TRUE(rt.LoadScene("street").valid());
        for (int i = 0; i < 600 && !(GameManager::HasInstance() && GameManager::Instance()->IsFinishLoading); ++i)
            rt.Frame(1.0f / 60.0f);
        // An eye of the test's own, free of the player's body and the HUD.
        for (const char* name : {"Player", "Street/HUD"})
            if (kv::GameObject* go = rt.Find(name)) go->SetActive(false);
        kv::GameObject* eyeObject = kv::GameObject::Create("eye");
        eye = eyeObject->AddComponent<kv::Camera>();
        eye->isMain = true;
        rt.Frame(1.0f / 60.0f);
    }
    void TearDown() override { EXPECT_TRUE(errors.empty()) << errors.front(); }

    // Pixels that differ from the picture with nothing hidden; counts what was hidden.
    int Differences() {
        auto& queue = rt.Service<kv::DrawQueue>();
        queue.ui.clear();                  // the pictures are of the place
        const kv::DrawQueue kept = queue;  // both draw this frame's particles
        auto& settings = rt.Service<kv::RenderSettings>();
        settings.cullByRooms = true;
        renderer->Render(kWidth, kHeight);
        const kv::Image culled = renderer->ReadPixels(kWidth, kHeight);
        hidden += renderer->stats().roomCulled;
        settings.cullByRooms = false;
        queue.particles = kept.particles;
        renderer->Render(kWidth, kHeight);
        const kv::Image all = renderer->ReadPixels(kWidth, kHeight);
        settings.cullByRooms = true;
        queue.particles = kept.particles;
        int differ = 0;
        for (std::size_t i = 0; i < all.rgba.size(); i += 4)
            differ +=
                !std::equal(all.rgba.begin() + long(i), all.rgba.begin() + long(i) + 3, culled.rgba.begin() + long(i));
        if (const char* dir = std::getenv("KV_RENDER_SHOTS"); dir && differ) {
            const std::string name = std::string(dir) + "/walls-" + std::to_string(++shots);
            all.WritePng(name + "-all.png");
            culled.WritePng(name + "-culled.png");
        }
        return differ;
    }

    static constexpr int kWidth = 400, kHeight = 225;
    std::unique_ptr<kv::HeadlessGl> gl;
    kv::Runtime rt{5};
    kv::RenderSystem* renderer = nullptr;
    kv::Camera* eye = nullptr;
    void WalkThrough(const kv::LightRoom& room);

    int hidden = 0;
    int openings = 0;  // walked through
    int shots = 0;     // pictures of the views that differ
    std::vector<std::string> errors;
};

// From out in the street to well inside, along the wall's thinnest side, through each opening
// that is not shut, looking about at each step.
void Walls::WalkThrough(const kv::LightRoom& room) {
    const kv::Transform& frame = room.transform();
    const float roomYaw = frame.eulerAngles().y;
    for (const kv::RoomOpening& opening : room.openings) {
        if (opening.shutBy && opening.shutBy->activeInHierarchy()) continue;
        ++openings;
        const kv::Bounds& o = opening.box;
        const int across = o.extents.x < o.extents.z ? 0 : 2;
        const float inward = o.center[across] < 0 ? 1.0f : -1.0f;
        const bool door = o.min().y <= -room.size.y * 0.5f + 0.2f;
        for (float step : {-3.0f, -0.6f, 0.0f, 0.5f, 2.5f}) {
            kv::Vector3 local = o.center;
            local[across] += inward * step;
            local.y = door ? -room.size.y * 0.5f + 1.6f : o.center.y;
            eye->transform().SetPosition(frame.TransformPoint(local));
            for (kv::Vector2 look : {kv::Vector2{0, 0}, kv::Vector2{-25, 0}, kv::Vector2{0, 60}, kv::Vector2{0, 120},
                                     kv::Vector2{0, 180}, kv::Vector2{0, 240}, kv::Vector2{0, 300}}) {
                eye->transform().SetEulerAngles({look.x, roomYaw + look.y, 0});
                EXPECT_EQ(Differences(), 0)
                    << room.gameObject().name() << " of " << room.gameObject().parentObject()->name() << ", opening "
                    << openings << ", step " << step << ", yaw " << look.y;
            }
        }
    }
}

// By day and by night; then the cafe again once its wall unlock has opened the arch.
TEST_F(Walls, NothingSeenThroughADoorOrAWindowIsHidden) {
    std::vector<kv::LightRoom*> rooms;
    for (kv::GameObject* root : rt.AllRootObjects()) root->GetComponentsInChildren(rooms);
    for (float hour : {kNoon, kLateEvening}) {
        SetTimeOfDay(hour);
        for (const kv::LightRoom* room : rooms)
            if (room->walled) WalkThrough(*room);
    }
    EXPECT_GE(openings, 2 * 3) << "the cafe's door and two front windows, at least";
    EXPECT_GT(hidden, 0);
    kv::GameObject* wall = rt.Find("Street/Cafe/UnlockWallKavelo");
    ASSERT_NE(wall, nullptr);
    wall->SetActive(false);
    const int shut = openings;
    for (const kv::LightRoom* room : rooms)
        if (room->walled && room->gameObject().parentObject() == wall->parentObject()) WalkThrough(*room);
    EXPECT_GE(openings - shut, 5) << "the first room's door, windows and arch, and the second room's arch";
}

}  // namespace
}  // namespace kav::content
