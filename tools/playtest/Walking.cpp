/*
 * Moves the player about by simulated mouse and keys alone, never by setting his position. Each
 * walk is a step whose condition runs again and again: it measures how far he is from the goal,
 * nudges his yaw towards it and reports whether he has arrived. The two careful walks hold W only
 * while he roughly faces the way, whereas the chase holds it throughout. Keys stay down between
 * calls of the condition, so each walk lets go of its own once it arrives.
 */
#include "Walking.hpp"

#include "engine/input/PlayerInput.hpp"
#include "engine/navigation/NavMesh.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"

#include <fmt/format.h>
#include <cmath>

namespace kv::playtest {

namespace {

// Mouse pixels per degree of yaw at the default sensitivity.
constexpr float kPixelsPerDegree = 60.0f / PlayerInput::kMouseLookPerPixel;
constexpr float kMostPixelsPerFrame = 40;
constexpr float kWalkOffAngle = 30;  // degrees off the way within which he walks on

float Yaw(GameObject& p) { return p.transform().eulerAngles().y; }

// Yaw 0 looks along +z and grows towards +x, hence x before z in the arctangent: from (0, 0) to
// (1, 1) in x and z gives 45 degrees.
float YawTowards(const Vector3& from, const Vector3& to) {
    return std::atan2(to.x - from.x, to.z - from.z) * math::Rad2Deg;
}

void Steer(Playtest& t, GameObject& p, float wantYaw) {
    // Half the error a frame: a move lands a frame later, so a full correction would overshoot.
    float err = math::DeltaAngle(Yaw(p), wantYaw);
    // An error of 10 degrees asks for 5 now and 2.5 next, unless the cap cuts the move short, so
    // he slows as he comes round.
    float px = math::Clamp(0.5f * err * kPixelsPerDegree, -kMostPixelsPerFrame, kMostPixelsPerFrame);
    if (std::fabs(px) >= 0.5f) t.player().MoveMouse({px, 0});
}

}  // namespace

// The step fails if he is not found within 2 seconds, so the pointer is set by the time it is
// dereferenced.
GameObject& ThePlayer(Playtest& t) {
    GameObject* found = nullptr;
    t.Step("the player is in the scene", 2, [&] {
        found = t.runtime().Find("Player");
        return found != nullptr;
    });
    return *found;
}

void TurnTo(Playtest& t, const std::string& step, float yawDegrees, float limitSeconds) {
    GameObject& p = ThePlayer(t);
    t.Step(step, limitSeconds, [&] {
        // The difference wraps round the circle: 359 and 1 are 2 degrees apart, not 358.
        if (std::fabs(math::DeltaAngle(Yaw(p), yawDegrees)) < 1.5f) return true;
        Steer(t, p, yawDegrees);
        return false;
    });
}

void WalkTo(Playtest& t, const std::string& step, Vector3 target, float limitSeconds, float within) {
    GameObject& p = ThePlayer(t);
    // At a corner he turns before he walks on, as a player does, rather than walking a wide arc
    // into whatever stands beside the way.
    bool walking = false;
    try {
        t.Step(step, limitSeconds, [&] {
            Vector3 pos = p.transform().position();
            if (math::HorizontalDistance(pos, target) < within) return true;
            const float want = YawTowards(pos, target);
            Steer(t, p, want);
            // The key changes only when facing does, so presses and releases pair up. At a
            // right-angled corner W comes up until he is within 30 degrees of the new way.
            if (const bool facing = std::fabs(math::DeltaAngle(Yaw(p), want)) < kWalkOffAngle; facing != walking) {
                walking = facing;
                walking ? t.player().Press(Key::W) : t.player().Release(Key::W);
            }
            return false;
        });
    } catch (Playtest::Failed& f) {
        const Vector3 at = p.transform().position();
        // Caught by reference and rethrown, so the caller gets the same failure with his position
        // added.
        f.reason += fmt::format(": he stands at ({:.2f}, {:.2f}, {:.2f}), {:.2f} m short of ({:.2f}, {:.2f})", at.x,
                                at.y, at.z, math::HorizontalDistance(at, target), target.x, target.z);
        throw;
    }
    // If he was already within reach at the start, W was never pressed.
    if (walking) t.player().Release(Key::W);
}

namespace {

// The solid things touching him, to say what held him up.
std::string AgainstHim(GameObject& p) {
    std::string names;
    const Vector3 chest = p.transform().position() + Vector3{0, 0.6f, 0};
    for (Collider* c : Physics::OverlapSphere(chest, 0.6f, LayerMask::All(), QueryTriggerInteraction::Ignore))
        if (!c->transform().IsChildOf(&p.transform())) names += (names.empty() ? "" : ", ") + c->gameObject().name();
    return names.empty() ? "nothing" : names;
}

// A leg of a way round: straight on, and when something loose on the floor holds him up for a
// second, half a second's step aside, to the right and the left by turns, as a player does.
void WalkLeg(Playtest& t, const std::string& step, Vector3 to, float limitSeconds, float within) {
    GameObject& p = ThePlayer(t);
    bool walking = false;
    int sidesteps = 0;
    // A negative `asideUntil` means no sidestep is under way; `best` is the distance left when
    // progress was last measured.
    double asideUntil = -1, checkAt = t.gameSeconds() + 1;
    float best = math::HorizontalDistance(p.transform().position(), to);
    // The count goes up before the press, so the first sidestep uses A and the second D. It then
    // stays put until the release, which must name the same key.
    const auto aside = [&] { return sidesteps % 2 ? Key::A : Key::D; };
    const auto letGo = [&] {
        t.player().Release(Key::W);
        t.player().Release(Key::A);
        t.player().Release(Key::D);
    };
    try {
        t.Step(step, limitSeconds, [&] {
            const Vector3 pos = p.transform().position();
            const float left = math::HorizontalDistance(pos, to);
            if (left < within) return true;
            const double now = t.gameSeconds();
            if (now < asideUntil) return false;
            // The sidestep itself may have changed the distance, so progress is measured afresh
            // from here, with a full second to show some.
            if (asideUntil >= 0) {
                t.player().Release(aside());
                asideUntil = -1;
                checkAt = now + 1;
                best = left;
            }
            if (now >= checkAt) {
                // He must gain at least 0.1 m a second: from 3 m left, 2.95 a second later counts
                // as held up, 2.8 does not.
                if (left > best - 0.1f) {
                    t.player().Release(Key::W);
                    // Without this, `facing` would still equal `walking` after the sidestep and W
                    // would not be pressed again.
                    walking = false;
                    ++sidesteps;
                    t.player().Press(aside());
                    asideUntil = now + 0.5;
                    return false;
                }
                best = left;
                checkAt = now + 1;
            }
            const float want = YawTowards(pos, to);
            Steer(t, p, want);
            if (const bool facing = std::fabs(math::DeltaAngle(Yaw(p), want)) < kWalkOffAngle; facing != walking) {
                walking = facing;
                walking ? t.player().Press(Key::W) : t.player().Release(Key::W);
            }
            return false;
        });
    } catch (Playtest::Failed& f) {
        // A caller may catch the failure and try another place, so no key may stay down.
        letGo();
        const Vector3 at = p.transform().position();
        f.reason +=
            fmt::format(": he stands at ({:.2f}, {:.2f}, {:.2f}), {:.2f} m short of ({:.2f}, {:.2f}), against {}", at.x,
                        at.y, at.z, math::HorizontalDistance(at, to), to.x, to.z, AgainstHim(p));
        throw;
    }
    letGo();
}

}  // namespace

// The first corner is where he stands and the last is the path's end, so only those between get a
// leg of their own, and the final leg heads for the target itself. Without a complete path he goes
// straight for it. The time limit holds for each leg, not the whole way: three legs of 8 seconds
// may take 24.
void WalkRound(Playtest& t, const std::string& step, Vector3 target, float limitSeconds, float within) {
    GameObject& p = ThePlayer(t);
    const NavMeshPath way = NavMesh::CalculatePath(p.transform().position(), target);
    if (way.status() == NavMeshPathStatus::Complete)
        for (std::size_t i = 1; i + 1 < way.corners().size(); ++i)
            WalkLeg(t, step, way.corners()[i], limitSeconds, 0.3f);
    WalkLeg(t, step, target, limitSeconds, within);
}

// The target's position is read anew each time because it may be moving. If it is destroyed
// meanwhile, the condition stays false and the step runs out its time.
void RunAfter(Playtest& t, const std::string& step, GameObject& target, float limitSeconds, float within) {
    GameObject& p = ThePlayer(t);
    Ref<GameObject> chased = &target;
    t.player().Press(Key::W);
    t.player().Press(Key::LeftShift);
    t.Step(step, limitSeconds, [&] {
        if (!chased) return false;
        const Vector3 pos = p.transform().position(), at = chased->transform().position();
        if (math::HorizontalDistance(pos, at) < within) return true;
        Steer(t, p, YawTowards(pos, at));
        return false;
    });
    t.player().Release(Key::LeftShift);
    t.player().Release(Key::W);
}

}  // namespace kv::playtest
