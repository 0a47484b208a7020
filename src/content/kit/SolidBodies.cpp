#include "content/kit/SolidBodies.hpp"

#include "content/kit/GameLayers.hpp"
#include "content/kit/Solids.hpp"
#include "engine/navigation/NavMeshSource.hpp"
#include "engine/navigation/NavMeshSurface.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/GameObject.hpp"

namespace kav::content {

using namespace kv;

// Ground is walked on, static pieces block, small loose items fall and can be knocked over.
void Solids::Awake() {
    GameObject& go = gameObject();
    if (kind == SolidKind::Ground) go.SetLayer(layer::Ground);
    for (const SolidBox& b : boxes) {
        auto* c = go.AddComponent<BoxCollider>();
        c->center = b.center;
        c->size = b.size;
        if (kind == SolidKind::SmallDynamic) continue;
        auto* nav = go.AddComponent<NavMeshSource>();
        nav->shape = NavMeshSource::Shape::Box;
        nav->area = kind == SolidKind::Ground ? NavArea::Walkable : NavArea::NotWalkable;
        nav->center = b.center;
        nav->size = b.size;
    }
    if (kind == SolidKind::SmallDynamic) {
        auto* body = go.AddComponent<Rigidbody>();
        body->mass = mass > 0 ? mass : 1;
        // Small things need a swept test or they fall through a desk; it works on one centred box.
        bool single = boxes.size() == 1 && boxes[0].center == Vector3{0, 0, 0};
        body->collisionDetectionMode = single ? CollisionDetectionMode::Continuous : CollisionDetectionMode::Discrete;
    }
}

GameObject* AddWalkableMesh(GameObject* parent) {
    GameObject* nav = GameObject::Create("WalkableMesh", parent);
    nav->AddComponent<NavMeshSurface>()->size = {200, 40, 200};
    return nav;
}

}  // namespace kav::content
