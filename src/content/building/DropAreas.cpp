/*
 * Builds the street's drop areas and the puff shown when an item is consumed. Each area is a
 * tagged trigger box placed at a named street spot, with its kind stored in an EntityEnumFlag for
 * other code to read. The puff is a one-shot particle effect behind a template that is made on
 * first request and then shared within the Runtime.
 */
#include "content/building/DropAreas.hpp"

#include "content/kit/Props.hpp"
#include "content/places/Spots.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "game/items/EntityEnumFlag.hpp"
#include "game/items/PickablesScript.hpp"

#include <algorithm>

namespace kav::content {

namespace {

// Ties a street spot's name to the kind of area and the size of its volume.
struct DropArea {
    const char* spot;
    EntityEnum kind;
    kv::Vector3 size;  // metres; the volume stands on the ground at the spot
};

// Dust and sparks in the yard's colours, gone once they settle.
kv::GameObject* BuildPuff() {
    kv::GameObject* go = kv::GameObject::Create("ItemConsumed", nullptr, false);
    auto* p = go->AddComponent<kv::ParticleSystem>();
    p->looping = false;
    p->duration = 0.4f;
    p->rateOverTime = 0;
    // With no steady rate, the particles all come from this one burst of 24 at time 0.
    p->bursts = {{0, 24}};
    p->shape = kv::ParticleShape::Sphere;
    p->shapeRadius = 0.25f;
    p->startLifetime = {0.5f, 0.9f};
    p->startSpeed = {1.0f, 2.2f};
    p->startSize = {0.08f, 0.18f};
    p->gravityModifier = 0.6f;
    p->simulationSpace = kv::SimulationSpace::World;
    p->startColor = kv::Color::Hex(0xFFD36B);
    p->colorOverLifetime =
        kv::Gradient({{0, kv::Color::Hex(0xFFF1C2)}, {1, kv::Color::Hex(0x9A8F84)}}, {{0, 1}, {0.7f, 0.8f}, {1, 0}});
    p->sizeOverLifetime = kv::AnimationCurve::Linear(0, 1, 1, 0.4f);
    // The effect removes its own object once it stops, so whoever spawns it has nothing to clean
    // up.
    p->stopAction = kv::ParticleStopAction::Destroy;
    return go;
}

}  // namespace

kv::TemplateRef ItemConsumedEffect() {
    struct Effect {
        kv::TemplateRef t;
    };
    // Kept in the Runtime's statics rather than a global, so a new Runtime starts without a
    // template and makes its own.
    Effect& e = kv::RT().Statics<Effect>();
    if (!e.t) e.t = kv::MakeTemplate("Effects/ItemConsumed", BuildPuff);
    return e.t;
}

void AddDropAreas(kv::GameObject* parent) {
    static constexpr DropArea kAreas[] = {
        {"TrashArea", EntityEnum::TrashArea, {1.6f, 1.4f, 2.4f}},
        {"RecycleYard", EntityEnum::RecycleArea, {3.0f, 2.0f, 3.0f}},
    };
    kv::GameObject* areas = AddNode(parent, "DropAreas");
    for (const DropArea& a : kAreas) {
        // Held in a local for as long as found and spot are used, since both refer into it.
        const auto spots = StreetSpots();
        const auto found = std::ranges::find(spots, std::string_view(a.spot), &Spot::name);
        if (found == spots.end()) {
            kv::Log::Warning("No street spot '{}': its drop area is left out", a.spot);
            continue;
        }
        const Spot& spot = *found;
        kv::GameObject* volume = AddNode(areas, a.spot, spot.position, {0, spot.yaw, 0});
        volume->SetTag(std::string(PickablesScript::kDropAreaTag));
        volume->SetLayer(kv::Layers::kIgnoreRaycast);
        volume->AddComponent<EntityEnumFlag>()->_entityEnum = static_cast<std::int32_t>(a.kind);
        auto* box = volume->AddComponent<kv::BoxCollider>();
        box->isTrigger = true;
        // Raises the box by half its height so that it stands on the spot: the trash area, 1.4
        // high, is centred at 0.7 and spans 0 to 1.4.
        box->center = {0, a.size.y * 0.5f, 0};
        box->size = a.size;
    }
}

}  // namespace kav::content
