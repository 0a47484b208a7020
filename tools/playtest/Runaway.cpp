#include "Runaway.hpp"

#include "Hands.hpp"
#include "engine/input/PlayerInput.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/GameObject.hpp"
#include "game/npc/CustomerNPCScript.hpp"
#include "game/player/PlayerScript.hpp"

#include <cmath>
#include <vector>

namespace kv::playtest {

namespace {

constexpr float kPixelsPerDegree = 60.0f / PlayerInput::kMouseLookPerPixel;
constexpr float kMostPixelsPerFrame = 40;
constexpr float kReach = 2.4f;  // metres: inside the look ray's length, so the swing lands

// Half the error a frame on each axis: a move lands a frame later.
void Aim(Playtest& t, const kav::PlayerScript& ps, GameObject& player, Vector3 at) {
    const Vector3 d = at - ps.transform().position();
    const float yaw = std::atan2(d.x, d.z) * math::Rad2Deg;
    const float pitch = -std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * math::Rad2Deg;
    const float ex = math::DeltaAngle(player.transform().eulerAngles().y, yaw);
    const float ey = pitch - math::DeltaAngle(0, ps.transform().localEulerAngles().x);
    const Vector2 px{math::Clamp(0.5f * ex * kPixelsPerDegree, -kMostPixelsPerFrame, kMostPixelsPerFrame),
                     math::Clamp(-0.5f * ey * kPixelsPerDegree, -kMostPixelsPerFrame, kMostPixelsPerFrame)};
    if (std::fabs(px.x) >= 0.5f || std::fabs(px.y) >= 0.5f) t.player().MoveMouse(px);
}

}  // namespace

kav::CustomerNPCScript* FindRunaway(Runtime& rt) {
    std::vector<kav::CustomerNPCScript*> customers;
    for (GameObject* root : rt.AllRootObjects()) root->GetComponentsInChildren(customers, false);
    for (kav::CustomerNPCScript* c : customers)
        if (c->gameObject().CompareTag("CustomerKabur") && !c->IsPunched()) return c;
    return nullptr;
}

void PunchRunaway(Playtest& t, kav::CustomerNPCScript& runaway) {
    kav::PlayerScript& ps = TheHands(t);
    GameObject& player = *ps.PlayerPrefab;
    Ref<GameObject> him = &runaway.gameObject();
    bool running = false;
    t.Step("head off the runaway and punch him", 40, [&] {
        if (!him) throw Playtest::Failed{"punch a runaway", "he reached the exit unpunched"};
        if (runaway.IsPunched()) return true;
        const Collider* body = runaway.coll.get();
        const Vector3 centre = body ? body->bounds().center : him->transform().position() + Vector3{0, 0.8f, 0};
        Aim(t, ps, player, centre);
        const bool near = math::HorizontalDistance(player.transform().position(), centre) < kReach * 0.6f;
        if (near == running) {
            running = !near;
            for (Key k : {Key::W, Key::LeftShift})
                if (running)
                    t.player().Press(k);
                else
                    t.player().Release(k);
        }
        if (ps.readyToHit && ps.hit.collider && &ps.hit.collider->gameObject() == him.get() &&
            math::Distance(ps.transform().position(), ps.hit.point) < kReach)
            t.player().Tap(Key::Mouse0);
        return false;
    });
    for (Key k : {Key::W, Key::LeftShift}) t.player().Release(k);
}

}  // namespace kv::playtest
