#include "content/Content.hpp"
#include "content/screens/Guidebook.hpp"
#include "game/save/SaveLoadDataManager.hpp"

#include <gtest/gtest.h>

namespace {

// A new player must be able to build a seat at once and still have money for what comes next.
TEST(NewGameTest, ANewPlayerCanAffordTheFirstSeatWithMoneyToSpare) {
    kv::Runtime rt(1);
    rt.SetLogSink([](kv::LogLevel, std::string_view) {});
    ASSERT_TRUE(kav::content::RegisterContent(rt));
    const std::vector<kav::content::StarterPart> parts = kav::content::StarterParts();
    ASSERT_EQ(parts.size(), 6u);
    float total = 0;
    for (const auto& p : parts) {
        EXPECT_GT(p.price, 0) << p.templatePath;
        EXPECT_FALSE(p.nameEn.empty() || p.nameId.empty()) << p.templatePath;
        EXPECT_TRUE(rt.resources().LoadTemplate(p.templatePath)) << p.templatePath;
        total += p.price;
    }
    const float money = kav::SaveLoadDataManager::Instance()->defaultSaveData.Money;
    EXPECT_LE(total, money * 0.75f) << "the six cheapest parts cost Lp" << total;
}

}  // namespace
