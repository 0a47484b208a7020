// The cheat panel and the way into the building demo exist only when the game runs with --dev.
#include "content/Content.hpp"
#include "engine/platform/Application.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "game/cafe/CheatController.hpp"
#include "game/cafe/OnTriggerEnterElectricBox.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

TEST(DevMode, OnlyDeveloperModeBuildsTheCheatPanelAndItsWayIntoTheDemo) {
    for (const bool dev : {false, true}) {
        SCOPED_TRACE(dev ? "with --dev" : "without --dev");
        // A new runtime for each pass keeps objects and settings of the first mode out of the
        // second.
        kv::Runtime rt{5};
        std::vector<std::string> errors;
        rt.SetLogSink([&](kv::LogLevel level, std::string_view m) {
            if (level == kv::LogLevel::Error) errors.emplace_back(m);
        });
        // The mode is set before content is registered and the street is built, because the test
        // compares what gets built under it.
        rt.Service<kv::Application>().SetDeveloperMode(dev);
        ASSERT_TRUE(kav::content::RegisterContent(rt).has_value());
        ASSERT_TRUE(rt.LoadScene("street").valid());
        kav::CheatController* cheats = rt.FindObjectOfType<kav::CheatController>(true);
        // Comparing with the flag checks both directions: present with it, absent without it.
        EXPECT_EQ(cheats != nullptr, dev);
        // Without a panel this stays null, so the next check compares false with false and does
        // not read through a missing object.
        const kv::Transform* buttons = cheats ? cheats->transform().Find("CheatButtons") : nullptr;
        EXPECT_EQ(buttons && buttons->Find("BuildingDemo"), dev);
        EXPECT_NE(rt.FindObjectOfType<kav::OnTriggerEnterElectricBox>(true), nullptr) << "the fuse box is always there";
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
}

}  // namespace
