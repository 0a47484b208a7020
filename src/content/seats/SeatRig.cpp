#include "content/seats/SeatRig.hpp"

#include "content/characters/Threats.hpp"
#include "content/kit/GameLayers.hpp"
#include "content/kit/Solids.hpp"
#include "content/seats/StatusCard.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "game/cafe/ComputerSetScript.hpp"

#include <algorithm>

namespace kav::content {

namespace {

using kv::Vector3;

// The table's own extent, from the boxes it declared as its solids.
struct Extent {
    Vector3 min{-0.6f, 0, -0.3f}, max{0.6f, 0.75f, 0.3f};
};

Extent TableExtent(const kv::GameObject& table) {
    Extent e;
    const auto* solids = table.GetComponent<Solids>();
    if (!solids || solids->boxes.empty()) return e;
    e.min = Vector3(1e9f);
    e.max = Vector3(-1e9f);
    for (const SolidBox& b : solids->boxes) {
        e.min = glm::min(e.min, b.center - b.size * 0.5f);
        e.max = glm::max(e.max, b.center + b.size * 0.5f);
    }
    return e;
}

constexpr float kChairRoom = 0.9f;   // in front of the table (its local -z), where the chair stands
constexpr float kPartsRoom = 0.75f;  // above the top: the tallest monitor
constexpr float kSideRoom = 0.35f;   // beside the table, under its top: a tower on the floor

void AddVolume(kv::GameObject* seat, Vector3 lo, Vector3 hi) {
    auto* volume = seat->AddComponent<kv::BoxCollider>();
    volume->isTrigger = true;
    volume->center = (lo + hi) * 0.5f;
    volume->size = hi - lo;
}

kv::Transform* Point(kv::GameObject* parent, const char* name, Vector3 at) {
    kv::GameObject* go = kv::GameObject::Create(name, parent);
    go->transform().SetLocalPosition(at);
    return &go->transform();
}

}  // namespace

void AddComputerSet(kv::GameObject* table, bool console) {
    if (!table) return;
    const Extent e = TableExtent(*table);
    const float top = e.max.y;
    // Built switched off, so that the seat wakes with its card and signs in place.
    kv::GameObject* seatGo = kv::GameObject::Create("ComputerSet", table, false);

    // The volume takes in what stands on the table and on the floor in front of it, and, below the
    // top only, on the floor beside it: so it never reaches over a neighbouring table's top, where
    // a part set down near the edge would go to the wrong seat.
    // Its layer touches only items, so that no look or placing ray stops at it.
    seatGo->SetLayer(layer::SeatVolume);
    AddVolume(seatGo, {e.min.x, 0.02f, e.min.z - kChairRoom}, {e.max.x, top + kPartsRoom, e.max.z + 0.05f});
    AddVolume(seatGo, {e.min.x - kSideRoom, 0.02f, e.min.z}, {e.max.x + kSideRoom, top - 0.02f, e.max.z + 0.05f});

    auto* seat = seatGo->AddComponent<ComputerSetScript>();
    const float midX = (e.min.x + e.max.x) * 0.5f, midZ = (e.min.z + e.max.z) * 0.5f;
    seat->canvasLowPos = Point(seatGo, "CardLow", {midX, top + 0.4f, midZ});
    seat->canvasHighPos = Point(seatGo, "CardHigh", {midX, top + 0.95f, midZ});
    BuildStatusCard(*seat, seatGo, {midX, top + 0.4f, midZ}, console);
    BuildTableNumberSigns(*seat, table, e.min, e.max);
    seat->berantemEffectPrefab = kv::RT().resources().LoadTemplate(std::string(threats::kKidFight));
    seatGo->SetActive(true);
}

}  // namespace kav::content
