#include "game/building/PlaceObjCollisionDetector.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "game/building/ObjectPlacer.hpp"

namespace kav {

void PlaceObjCollisionDetector::Start() {
    std::vector<kv::MeshRenderer*> found;
    gameObject().GetComponentsInChildren(found);
    meshes.assign(found.begin(), found.end());
}

// Only solid things block a placement: the seat volumes and drop areas a ghost sits in are where
// items are meant to go.
void PlaceObjCollisionDetector::OnTriggerStay(kv::Collider& other) {
    if (!other.isTrigger) SetColliding(true);
}

void PlaceObjCollisionDetector::OnTriggerExit(kv::Collider& other) {
    if (!other.isTrigger) SetColliding(false);
}

void PlaceObjCollisionDetector::SetColliding(bool colliding) {
    if (ObjectPlacer* placer = objPlacer.get()) placer->isGhostColliding = colliding;
    const kv::MaterialRef& look = colliding ? unplaceableMat : placeableMat;
    if (!look) return;
    for (const kv::Ref<kv::Renderer>& r : meshes)
        if (kv::Renderer* renderer = r.get())
            for (kv::MaterialRef& slot : renderer->sharedMaterials) slot = look;
}

}  // namespace kav
