/*
 * Implements the vector, rotation and number helpers on top of GLM. Normalized returns zero for
 * very short vectors, and the rotation builders rely on that to fall back to the identity instead
 * of dividing by zero. Conversions to whole numbers all end in the saturating casts.
 */
#include "engine/core/Math.hpp"

#include <glm/gtc/matrix_transform.hpp>

namespace kv {

Color Lerp(const Color& a, const Color& b, float t) {
    t = math::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

namespace math {

int SaturateToInt(float v) {
    if (std::isnan(v)) return 0;
    // As a float this limit rounds up to 2147483648, so the test has to be >=: that value itself
    // no longer fits an int. The largest float below it, 2147483520, does.
    if (v >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

std::int64_t SaturateToInt64(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
    if (v <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(v);
}

int RoundToInt(float v) { return SaturateToInt(std::nearbyint(v)); }
int FloorToInt(float v) { return SaturateToInt(std::floor(v)); }
int CeilToInt(float v) { return SaturateToInt(std::ceil(v)); }

float SqrLength(const Vector3& v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
float Length(const Vector3& v) { return std::sqrt(SqrLength(v)); }
Vector3 Normalized(const Vector3& v) {
    float len = Length(v);
    return len > 1e-5f ? v / len : Vector3{0, 0, 0};
}
float Distance(const Vector3& a, const Vector3& b) { return Length(a - b); }
float HorizontalDistance(const Vector3& a, const Vector3& b) {
    float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
    Vector3 d = target - current;
    float len = Length(d);
    // Within reach the exact target is returned, so repeated steps arrive without overshooting.
    // From 0 to 10 along x, a step of 3 gives 3 and a step of 12 gives 10.
    if (len <= maxDelta || len == 0.0f) return target;
    return current + d / len * maxDelta;
}

Quaternion Identity() { return Quaternion{1, 0, 0, 0}; }

Quaternion AngleAxis(float degrees, const Vector3& axis) { return glm::angleAxis(degrees * Deg2Rad, Normalized(axis)); }

// Products of quaternions apply from right to left: z first, then x, then y. EulerAngles undoes
// exactly this order.
Quaternion Euler(const Vector3& d) { return AngleAxis(d.y, Up) * AngleAxis(d.x, Right) * AngleAxis(d.z, Forward); }

static float Wrap360(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    // A tiny negative angle plus 360 can round to 360 itself, which has to become 0 to stay in
    // range.
    if (a >= 360.0f) a -= 360.0f;
    return a;
}

Vector3 EulerAngles(const Quaternion& qIn) {
    Quaternion q = glm::normalize(qIn);
    // Rotation matrix of q = Ry * Rx * Rz; read x from m[2][1] (row 1, column 2).
    glm::mat3 m = glm::mat3_cast(q);
    float sx = -m[2][1];
    // Rounding can push the sine just past 1, where asin would return NaN.
    sx = Clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.9999999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, y and z turn about the same axis and cannot be told apart,
        // so the whole turn goes to y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(x * Rad2Deg), Wrap360(y * Rad2Deg), Wrap360(z * Rad2Deg)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = Normalized(forward);
    if (SqrLength(f) == 0.0f) return Identity();
    Vector3 r = glm::cross(up, f);
    // With up parallel to forward the cross product vanishes, so another axis stands in, chosen
    // not to be nearly parallel to forward.
    if (SqrLength(r) < 1e-12f) r = glm::cross(std::fabs(f.x) < 0.9f ? Right : Forward, f);
    r = Normalized(r);
    Vector3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = Normalized(from), b = Normalized(to);
    float d = glm::dot(a, b);
    if (d >= 1.0f - 1e-6f) return Identity();
    if (d <= -1.0f + 1e-6f) {
        // Opposite vectors have no unique axis, so any perpendicular one serves for the half turn.
        // Up takes over when a lies along Right.
        Vector3 axis = glm::cross(Right, a);
        if (SqrLength(axis) < 1e-6f) axis = glm::cross(Up, a);
        return glm::angleAxis(glm::pi<float>(), Normalized(axis));
    }
    Vector3 c = glm::cross(a, b);
    // Normalizing (1 + cos, sin * axis) gives the quaternion of the half angle without
    // trigonometry. At 90 degrees d is 0 and w becomes 0.707, the cosine of 45.
    return glm::normalize(Quaternion{1.0f + d, c.x, c.y, c.z});
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) { return glm::slerp(a, b, Clamp01(t)); }
Quaternion Inverse(const Quaternion& q) { return glm::inverse(q); }

float Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, hence the absolute value.
    float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Rad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    // Angle reports 0 below about 0.16 degrees, so this both snaps to the target and avoids
    // dividing by zero.
    if (angle == 0.0f) return to;
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Matrix4 TRS(const Vector3& t, const Quaternion& r, const Vector3& s) {
    Matrix4 m = glm::mat4_cast(r);
    // Scaling the columns applies the scale before the rotation.
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = Vector4(t, 1.0f);
    return m;
}

}  // namespace math
}  // namespace kv
