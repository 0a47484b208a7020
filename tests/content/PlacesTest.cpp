// The map and the cafe's rooms: where people can walk, how far things are, and which surfaces take
// which placed items.
#include "content/Content.hpp"
#include "content/places/Spots.hpp"
#include "engine/navigation/NavMesh.hpp"
#include "engine/scene/Runtime.hpp"
#include "game/player/FirstPersonController.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kav::content;

namespace {

class Places : public ::testing::Test {
protected:
    void SetUp() override {
        rt.SetLogSink([this](kv::LogLevel level, std::string_view m) {
            if (level == kv::LogLevel::Error) errors.emplace_back(m);
        });
        ASSERT_TRUE(RegisterContent(rt).has_value());
        ASSERT_TRUE(rt.LoadScene("street").valid());
        rt.Frame(1.0f / 60.0f);
    }
    kv::Runtime rt{5};
    std::vector<std::string> errors;
};

// The map is kept small: every place people walk to is reached on foot from the cafe's door, anything
// in the first town within 40 s, and the depot within 10 s of the operator desk.
TEST_F(Places, EveryPlacePeopleWalkToIsReachableAndNear) {
    auto* walker = rt.FindObjectOfType<kav::FirstPersonController>();
    ASSERT_NE(walker, nullptr);
    const float speed = walker->MoveSpeed;
    auto secondsOnFoot = [&](kv::Vector3 from, kv::Vector3 to) {
        const kv::NavMeshPath path = kv::NavMesh::CalculatePath(from, to);
        return path.status() == kv::NavMeshPathStatus::Complete ? path.length() / speed : -1.0f;
    };
    const kv::Vector3 door = StreetSpot("CafeDoor").position;
    int walked = 0;
    for (const Spot& s : StreetSpots()) {
        if (!s.walkTo) continue;
        ++walked;
        const float seconds = secondsOnFoot(door, s.position);
        EXPECT_GE(seconds, 0.0f) << s.name << " cannot be reached from the cafe's door";
        const bool outOfTown = s.name.starts_with("RoadOut");
        if (!outOfTown) {
            EXPECT_LT(seconds, 40.0f) << s.name;
        }
    }
    EXPECT_GE(walked, 40);
    // The operator's side of the desk is inside the cafe, and the depot's drops are near it.
    const kv::Vector3 operatorSide = StreetSpot("OperatorDesk").position + kv::Vector3(0.8f, 0, 0);
    for (const char* drop : {"DepotDrop1", "DepotDrop2", "DepotDrop3", "DepotDrop4"}) {
        const float seconds = secondsOnFoot(operatorSide, StreetSpot(drop).position);
        EXPECT_GE(seconds, 0.0f) << drop;
        EXPECT_LT(seconds, 10.0f) << drop;
    }
    // The second room stays shut behind its wall until the wall is taken away, and the second city
    // and the arenas are reached by teleport alone.
    for (const char* apart : {"SecondRoom", "SecondCity", "Arena1", "Arena4"})
        EXPECT_LT(secondsOnFoot(door, StreetSpot(apart).position), 0.0f) << apart;
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
