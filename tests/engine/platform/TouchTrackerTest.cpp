/*
 * Feeds finger events by hand and checks the resulting touches frame by frame. BeginFrame is the
 * boundary: it drops touches already seen as ended and settles the phases of the rest.
 */
#include "engine/platform/TouchTracker.hpp"

#include <gtest/gtest.h>

using namespace kv;
using Phase = Touch::Phase;

namespace {

TEST(TouchTrackerTest, FingersGetPhasesAndTheLowestFreeId) {
    TouchTracker t;
    t.Down(501, {10, 10});
    t.Down(502, {50, 50});
    ASSERT_EQ(t.touches().size(), 2u);
    EXPECT_EQ(t.touches()[1].fingerId, 1);
    EXPECT_EQ(t.touches()[0].phase, Phase::Began);

    t.BeginFrame();
    t.Move(501, {14, 13});
    t.Up(502, {50, 50});
    EXPECT_EQ(t.touches()[0].phase, Phase::Moved);
    // The move from (10, 10) to (14, 13).
    EXPECT_EQ(t.touches()[0].deltaPosition, Vector2(4, 3));
    EXPECT_EQ(t.touches()[1].phase, Phase::Ended);

    t.BeginFrame();  // the lifted finger is gone; its id is free again
    ASSERT_EQ(t.touches().size(), 1u);
    EXPECT_EQ(t.touches()[0].phase, Phase::Stationary);
    t.Down(503, {70, 70});
    EXPECT_EQ(t.touches()[1].fingerId, 1);
}

TEST(TouchTrackerTest, ATapWithinOneFrameBeginsThenEnds) {
    TouchTracker t;
    t.Down(7, {30, 40});
    t.Up(7, {30, 40});
    ASSERT_EQ(t.touches().size(), 1u);
    EXPECT_EQ(t.touches()[0].phase, Phase::Began);
    // The lift is held back until this frame, so code that looks once a frame sees both Began and
    // Ended.
    t.BeginFrame();
    EXPECT_EQ(t.touches()[0].phase, Phase::Ended);
    t.BeginFrame();
    EXPECT_TRUE(t.touches().empty());
}

}  // namespace
