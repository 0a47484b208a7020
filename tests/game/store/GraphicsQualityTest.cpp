/*
 * Checks how GraphicsQualityUtil turns a device and the player's low-quality flag into render
 * settings. Tests describe the device in SystemInfo, call the util, then read RenderSettings from
 * the same Runtime. The second test takes the startup path, where a stored mark decides whether
 * the save record's flag is overwritten or obeyed.
 */
#include "engine/platform/Application.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/render/RenderSettings.hpp"
#include "game/store/GraphicsQualityUtil.hpp"

#include <gtest/gtest.h>

using namespace kv;
using namespace kav;

namespace {

class GraphicsQualityTest : public ::testing::Test {
protected:
    // ApplyMobile and ApplyOnStartup take no device, so this has to run before them.
    void Device(int memoryMb, std::string gpu) {
        auto& info = rt.Service<SystemInfo>();
        info.systemMemorySize = memoryMb;
        info.graphicsDeviceName = std::move(gpu);
    }
    RenderSettings& settings() { return rt.Service<RenderSettings>(); }
    Runtime rt{5};
};

TEST_F(GraphicsQualityTest, DeviceAndChoicePickLevelFrameRateAndTextureDetail) {
    struct Case {
        int memoryMb;
        const char* gpu;
        bool potato;
        QualityLevel level;
        int fps;
        int mipLimit;
    };
    // The 4096 and 4097 rows pin the memory boundary: 4096 MB is still low, 4097 is not. The
    // texture limit follows memory alone, so a PowerVR with 6144 MB runs at 30 but keeps full
    // textures.
    const Case cases[]{
        {2048, "Mali-G52", false, QualityLevel::High, 30, 0},  // low on memory: 30 in both modes
        {2048, "Mali-G52", true, QualityLevel::Low, 30, 1},    // and half textures when low
        {4096, "Adreno 610", true, QualityLevel::Low, 30, 1},
        {4097, "Adreno 610", false, QualityLevel::High, 60, 0},
        {6144, "PowerVR Rogue GE8320", false, QualityLevel::High, 30, 0},  // low-end by its chip
        {6144, "imagination POWERVR", true, QualityLevel::Low, 30, 0},     // but enough memory
        {0, "", false, QualityLevel::High, 60, 0},                         // unknown memory is not low
        {16384, "llvmpipe (LLVM 15.0.6, 256 bits)", true, QualityLevel::Low, 30, 0},
    };
    // All rows share one Runtime, so each call must overwrite what the last one left: the fourth
    // row needs the limit back at 0 after the third set it to 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.memoryMb << " MB, '" << c.gpu << "', potato " << c.potato);
        Device(c.memoryMb, c.gpu);
        GraphicsQualityUtil::ApplyMobile(c.potato);
        EXPECT_EQ(settings().quality, c.level);
        EXPECT_EQ(settings().targetFrameRate, c.fps);
        EXPECT_EQ(GraphicsQualityUtil::GetTargetFrameRate(c.potato), c.fps);
        EXPECT_EQ(settings().textureMipLimit, c.mipLimit);
    }
}

TEST_F(GraphicsQualityTest, StartsLowUntilThePlayerChoosesThenTheRecordRules) {
    Device(8192, "Adreno 740");
    PlayerSaveData record;
    // False here and a strong device above, so Low can only come from the missing choice.
    record.IsPotatoOn = false;
    GraphicsQualityUtil::ApplyOnStartup(record);
    EXPECT_TRUE(record.IsPotatoOn);
    EXPECT_EQ(settings().quality, QualityLevel::Low);
    EXPECT_FALSE(GraphicsQualityUtil::PlayerHasChosen());

    GraphicsQualityUtil::MarkPlayerChosen();
    EXPECT_EQ(rt.Service<StoredSettings>().GetInt(GraphicsQualityUtil::KEY_SUDAH_MEMILIH), 1);
    record.IsPotatoOn = false;
    GraphicsQualityUtil::ApplyOnStartup(record);
    EXPECT_FALSE(record.IsPotatoOn);
    EXPECT_EQ(settings().quality, QualityLevel::High);
    EXPECT_EQ(settings().targetFrameRate, 60);
}

}  // namespace
