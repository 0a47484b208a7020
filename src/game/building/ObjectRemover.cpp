/*
 * While switched on, casts a ray each frame, outlines the object it meets and destroys that object
 * when the delete key goes down. Aim takes the outline off the old target before it marks and
 * stores a new one, and deletion acts on whatever selected_object then holds. Activation can also
 * switch off the placer and the build menu found on the same object.
 */
#include "game/building/ObjectRemover.hpp"

#include "engine/core/Log.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "game/building/ObjectPlacer.hpp"
#include "game/building/ObjectSelector.hpp"

#include <algorithm>

namespace kav {

void ObjectRemover::Start() {
    if (!cam) cam = kv::Camera::main();
    if (!cam) {
        kv::Log::Error("Missing Camera, please add one");
    } else {
        camT = &cam->transform();
    }
    object_placer = GetComponent<ObjectPlacer>();
    object_selector = GetComponent<ObjectSelector>();
    // Without the flag, lineColor_ keeps the colour a default material carries.
    if (useCustomOutlineColor) lineColor_ = outlineColor;
}

void ObjectRemover::Update() {
    const kv::Input& input = runtime().Service<kv::Input>();
    // The toggle takes effect within the same frame, so one frame can switch on, select and
    // delete.
    if (input.GetKeyDown(Toggle_Key)) Activate(!isEnabled);
    if (!isEnabled) return;
    Aim();
    if (input.GetKeyDown(Delete_key)) deleteSelectedObject();
}

void ObjectRemover::Activate(bool val) {
    isEnabled = val;
    if (!val) {
        // Aim stops running once this is off, so the outline has to come off here.
        ResetSelectedObject();
        return;
    }
    if (!shouldDisablePlacer) return;
    if (ObjectPlacer* p = object_placer.get()) p->Toggle(false);
    // The selector's Toggle passes false on to its own placer as well and announces the menu as
    // closed.
    if (ObjectSelector* s = object_selector.get()) s->Toggle(false);
}

void ObjectRemover::Aim() {
    const kv::Camera* c = cam.get();
    if (!c) return;
    const kv::Ray ray = removeInScreenCenter ? kv::Ray{c->transform().position(), c->transform().forward()}
                                             : c->ScreenPointToRay(runtime().Service<kv::Input>().mousePosition());
    kv::RaycastHit hit;
    if (!kv::Physics::Raycast(ray.origin, ray.direction, hit, maxHitDistance, hitLayers) || !hit.collider) {
        ResetSelectedObject();
        return;
    }
    // A loose thing is one body of many colliders: the body is what goes.
    kv::Rigidbody* body = hit.rigidbody();
    kv::GameObject& target = body ? body->gameObject() : hit.collider->gameObject();
    // The object already selected is left alone, so its materials are not rewritten every frame.
    if (hasIgnoreTag(target.tag()) || &target == selected_object.get()) return;
    ResetSelectedObject();
    Outline(target, true);
    selected_object = &target;
}

void ObjectRemover::deleteSelectedObject() {
    kv::GameObject* go = selected_object.get();
    if (!go) return;
    kv::Log::Info("Removed {}", go->name());
    selected_object = nullptr;
    kv::Destroy(go);
}

void ObjectRemover::ResetSelectedObject() {
    if (kv::GameObject* old = selected_object.get()) Outline(*old, false);
    selected_object = nullptr;
}

// The outline is drawn from the object's own copies of its materials.
void ObjectRemover::Outline(kv::GameObject& go, bool on) {
    std::vector<kv::Renderer*> renderers;
    go.GetComponentsInChildren(renderers, true);
    for (kv::Renderer* r : renderers)
        for (std::size_t i = 0; i < r->sharedMaterials.size(); ++i) {
            if (!r->sharedMaterials[i]) continue;
            kv::MaterialRef own = r->material(i);
            own->outline = on;
            own->outlineColor = lineColor_;
        }
}

void ObjectRemover::SetOutlineColor(float r, float g, float b, float a) {
    lineColor_ = {r, g, b, a};
    // Aim skips an unchanged target, so the current one has to be recoloured here.
    if (kv::GameObject* go = selected_object.get()) Outline(*go, true);
}

// Takes out the first match only: a tag added twice stays ignored until it is removed twice.
void ObjectRemover::RemoveIgnoreTag(std::string_view tag) {
    if (auto it = std::find(ignoredTags.begin(), ignoredTags.end(), tag); it != ignoredTags.end())
        ignoredTags.erase(it);
}

bool ObjectRemover::hasIgnoreTag(std::string_view tag) const {
    return std::find(ignoredTags.begin(), ignoredTags.end(), tag) != ignoredTags.end();
}

}  // namespace kav
