#include "engine/platform/FramePacer.hpp"

#include <gtest/gtest.h>

using namespace kv;

namespace {

// A frame never ends before its share of the second: however fast the work, the loop holds the rate.
TEST(FramePacerTest, FramesLastAtLeastTheirShareOfTheTargetRate) {
    FramePacer pacer;
    for (int i = 0; i < 5; ++i) EXPECT_GE(pacer.Pace(30), 1.0f / 30.0f - 1e-4f);
    float total = 0;
    for (int i = 0; i < 5; ++i) total += pacer.Pace(60);
    EXPECT_GE(total, 5.0f / 60.0f - 1e-4f);
}

}  // namespace
