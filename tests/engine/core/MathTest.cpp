/*
 * Pins down the conventions of the math helpers: angles in degrees, positive yaw turning right,
 * the order of Euler turns, integer conversion at its limits, and rotations built from directions.
 * Rotations are compared by the angle between them or by where they send a vector, since different
 * components can describe the same turn.
 */
#include "engine/core/Math.hpp"

#include <gtest/gtest.h>

using namespace kv;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST(Math, LeftHandedYawTurnsRightAndPitchLooksDown) {
    ExpectNear(math::Euler(0, 90, 0) * math::Forward, {1, 0, 0});
    // Pitch lowers forward by sin 30 = 0.5 and leaves cos 30 = 0.8660254 along z.
    ExpectNear(math::Euler(30, 0, 0) * math::Forward, {0, -0.5f, 0.8660254f});
    // z, then x, then y.
    Quaternion q = math::Euler(10, 20, 30);
    // The rightmost factor acts first on a vector.
    Quaternion manual =
        math::AngleAxis(20, math::Up) * math::AngleAxis(10, math::Right) * math::AngleAxis(30, math::Forward);
    EXPECT_NEAR(math::Angle(q, manual), 0, 1e-3);
}

TEST(Math, EulerAnglesRoundTripInZeroTo360) {
    for (Vector3 e : {Vector3{10, 20, 30}, Vector3{350, 200, 5}, Vector3{0, 270, 0}, Vector3{45, 0, 300}}) {
        Vector3 back = math::EulerAngles(math::Euler(e));
        EXPECT_NEAR(math::Angle(math::Euler(back), math::Euler(e)), 0, 1e-2);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0);
            EXPECT_LT(back[i], 360);
        }
    }
}

TEST(Math, FloatToIntegerSaturatesAndRoundsHalfToEven) {
    EXPECT_EQ(math::SaturateToInt(3e10f), 2147483647);
    EXPECT_EQ(math::SaturateToInt(-3e10f), -2147483647 - 1);
    EXPECT_EQ(math::SaturateToInt(std::nanf("")), 0);
    EXPECT_EQ(math::RoundToInt(2.5f), 2);
    EXPECT_EQ(math::RoundToInt(3.5f), 4);
}

TEST(Math, LookAndFromToRotations) {
    ExpectNear(math::LookRotation({1, 0, 0}) * math::Forward, {1, 0, 0});
    ExpectNear(math::FromToRotation(math::Up, {0, 0, 1}) * math::Up, {0, 0, 1});
    // Opposite vectors have a zero cross product, which gives no turning axis.
    ExpectNear(math::FromToRotation(math::Up, {0, -1, 0}) * math::Up, {0, -1, 0});
    ExpectNear(math::Normalized({0, 0.000001f, 0}), {0, 0, 0});
}

}  // namespace
