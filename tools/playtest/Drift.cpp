/*
 * Notes the pose of a seat's table and parts at construction, and Report later measures each
 * against it without changing the record, so it can be called repeatedly.
 */
#include "Drift.hpp"

#include "engine/physics/Rigidbody.hpp"
#include "game/cafe/ComputerSetScript.hpp"

#include <cstdio>

namespace kv::playtest {

SeatDrift::SeatDrift(const kav::ComputerSetScript& seat) {
    auto watch = [&](GameObject* go) {
        if (go) parts_.push_back({go, go->transform().position(), go->transform().rotation()});
    };
    // The table is the parent of the seat's own transform, not one of its part lists.
    if (const Transform* table = seat.transform().parent()) watch(&table->gameObject());
    for (const auto* list : {&seat.chair, &seat.monitor, &seat.keyboard, &seat.tower, &seat.mouse})
        for (const Ref<GameObject>& part : *list) watch(part.get());
}

float SeatDrift::Report(const std::string& when) const {
    // The largest move and largest turn are tracked separately and may belong to different parts;
    // only the move is named.
    float most = 0, turned = 0;
    std::string worst = "nothing";
    int awake = 0;
    for (const Watched& w : parts_) {
        const GameObject* go = w.part.get();
        // A part that is gone is skipped but still counts in the printed total.
        if (!go) continue;
        const float d = math::Distance(go->transform().position(), w.position);
        turned = std::max(turned, math::Angle(go->transform().rotation(), w.rotation));
        if (d > most) {
            most = d;
            worst = go->name();
        }
        // Kinematic bodies are left out, as the simulation does not move them.
        if (const auto* body = go->GetComponent<Rigidbody>(); body && !body->isKinematic && !body->IsSleeping())
            ++awake;
    }
    std::printf(
        "  the seat's parts %s: the most any moved is %.1f mm (%s), the most any turned %.2f deg; %d of %zu "
        "awake\n",
        when.c_str(), double(most * 1000), worst.c_str(), double(turned), awake, parts_.size());
    return most;
}

}  // namespace kv::playtest
