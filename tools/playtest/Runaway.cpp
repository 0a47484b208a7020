#include "Runaway.hpp"

#include "DeskRoute.hpp"
#include "Hands.hpp"
#include "Walking.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/GameObject.hpp"
#include "game/npc/CustomerNPCScript.hpp"
#include "game/player/PlayerScript.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <cstdio>
#include <limits>
#include <set>
#include <vector>

namespace kv::playtest {

namespace {

constexpr float kReach = 2.4f;  // metres: inside the look ray's length, so the swing lands
constexpr float kWatch = 6;     // metres: a runaway this near is followed with the eyes
constexpr float kChase = 30;    // seconds a runaway followed when the wait ends may still take

}  // namespace

kav::CustomerNPCScript* FindRunaway(Runtime& rt, const Vector3& near) {
    std::vector<kav::CustomerNPCScript*> customers;
    for (GameObject* root : rt.AllRootObjects()) root->GetComponentsInChildren(customers, false);
    kav::CustomerNPCScript* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (kav::CustomerNPCScript* c : customers)
        if (c->gameObject().CompareTag("CustomerKabur") && !c->IsPunched())
            if (const float d = math::HorizontalDistance(c->transform().position(), near); d < best) {
                best = d;
                nearest = c;
            }
    return nearest;
}

bool PunchRunaway(Playtest& t, float waitSeconds, const std::function<void()>& meanwhile) {
    // Out from behind the counter by its north end, then along the floor just east of the door's
    // lane, where everyone leaving, from either room, passes within a punch, out of the crowd in the
    // door, which would shove the player into the seats behind him.
    const std::vector<Vector3> way = DeskRoute();
    WalkTo(t, "walk out from behind the counter", way[kBehindCounter], 6, 0.3f);
    WalkTo(t, "walk round the counter", way[kPastCounter], 6, 0.3f);
    WalkTo(t, "walk down the counter", way[kAlongFront], 6, 0.3f);
    const Vector3 post = way[kInsideDoor] + Vector3{1.05f, 0, 0};
    WalkTo(t, "wait before the door", post, 8, 0.3f);
    TurnTo(t, "watch the room", -60);
    kav::PlayerScript& ps = TheHands(t);
    GameObject& player = *ps.PlayerPrefab;
    // Jostled off the spot by the crowd, the player steps back onto it.
    const auto holdThePost = [&] {
        if (math::HorizontalDistance(player.transform().position(), post) < 0.5f) {
            t.player().Release(Key::W);
            return;
        }
        AimAt(t, post + Vector3{0, ps.transform().position().y, 0});
        t.player().Press(Key::W);
    };
    Ref<GameObject> him;
    std::set<std::uint64_t> seen;  // runaways that ran off meanwhile
    float nearest = std::numeric_limits<float>::infinity();
    int swings = 0;
    const double until = t.runtime().time().time + waitSeconds;
    bool following = false;  // a runaway is near enough to follow with the eyes
    const auto watch = [&] {
        meanwhile();
        if (him && him->GetComponent<kav::CustomerNPCScript>()->IsPunched()) return true;
        // One still being followed is let finish; nobody near, the wait is over.
        if (t.runtime().time().time > until && !following) return true;
        kav::CustomerNPCScript* runaway = FindRunaway(t.runtime(), player.transform().position());
        const Collider* body = runaway ? runaway->coll.get() : nullptr;
        const Vector3 centre = body      ? body->bounds().center
                               : runaway ? runaway->transform().position() + Vector3{0, 0.8f, 0}
                                         : Vector3{};
        if (runaway) {
            seen.insert(runaway->gameObject().InstanceId());
            nearest = std::min(nearest, math::HorizontalDistance(player.transform().position(), centre));
        }
        following = runaway && math::HorizontalDistance(player.transform().position(), centre) <= kWatch;
        if (!following) {
            holdThePost();
            return false;
        }
        him = &runaway->gameObject();
        t.player().Release(Key::W);
        AimAt(t, centre);
        if (ps.readyToHit && ps.hit.collider && &ps.hit.collider->gameObject() == him.get() &&
            math::Distance(ps.transform().position(), ps.hit.point) < kReach) {
            t.player().Tap(Key::Mouse0);
            ++swings;
        }
        return false;
    };
    try {
        t.Step("watch the door for a runaway", waitSeconds + kChase, watch);
    } catch (Playtest::Failed& f) {
        f.reason += fmt::format(": {} ran off meanwhile, the nearest {:.1f} m from the player; {} swings", seen.size(),
                                nearest, swings);
        throw;
    }
    t.player().Release(Key::W);
    const bool punched = him && him->GetComponent<kav::CustomerNPCScript>()->IsPunched();
    if (!punched)
        std::printf("  no runaway was punched in %.0f s: %zu ran off, the nearest %.1f m from the player\n",
                    double(waitSeconds), seen.size(), double(nearest));
    return punched;
}

}  // namespace kv::playtest
