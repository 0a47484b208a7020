/*
 * Makes placement ghosts by walking an item's model tree and copying its active objects, with
 * their meshes in a see-through material. The same walk gathers the bounds of those meshes in the
 * root's frame, and BuildGhost turns them into one slightly shrunken trigger box. The two
 * materials are made once per Runtime and shared by its ghosts, so changing one changes every
 * ghost that wears it.
 */
#include "content/building/GhostLook.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"

#include <optional>

namespace kav::content {

namespace {

constexpr float kBaseGap = 0.03f;  // metres the trigger stops above the model's base
// Metres taken off each of the four sides, so a ghost touching a neighbour does not overlap it.
constexpr float kSideGap = 0.015f;

struct GhostLooks {
    kv::MaterialRef placeable, unplaceable;
};

kv::MaterialRef MakeLook(const char* name, kv::Color color) {
    auto m = std::make_shared<kv::Material>();
    m->name = name;
    m->shader = kv::ShaderKind::Ghost;
    m->blend = kv::BlendMode::Transparent;
    m->color = color;
    m->doubleSided = true;
    m->renderQueue = 3000;
    return m;
}

GhostLooks& Looks() {
    GhostLooks& l = kv::RT().Statics<GhostLooks>();
    // Both looks are made together, so testing one is enough.
    if (!l.placeable) {
        l.placeable = MakeLook("GhostPlaceable", kv::Color::Hex(0x5BE37D, 0.45f));
        l.unplaceable = MakeLook("GhostUnplaceable", kv::Color::Hex(0xF0463C, 0.5f));
    }
    return l;
}

// Copies the drawn part of src under dst, pose for pose, and widens box by what it draws, in the
// frame of the model's root.
void CopyMeshes(const kv::GameObject& src, kv::GameObject& dst, const kv::Matrix4& rootFromWorld,
                std::optional<kv::Bounds>& box) {
    const auto* filter = src.GetComponent<kv::MeshFilter>();
    const auto* renderer = src.GetComponent<kv::MeshRenderer>();
    if (filter && renderer && filter->mesh) {
        dst.AddComponent<kv::MeshFilter>()->mesh = filter->mesh;
        auto* look = dst.AddComponent<kv::MeshRenderer>();
        // Replaces each material slot with the placeable look. A renderer that has no materials
        // still gets one slot, so its mesh shows in the ghost.
        look->sharedMaterials.assign(std::max<std::size_t>(renderer->sharedMaterials.size(), 1), Looks().placeable);
        look->castShadows = false;
        look->receiveShadows = false;
        // Goes from the mesh's frame to the world and back into the root's frame, so where the
        // model stands does not affect the box.
        const kv::Bounds b = filter->mesh->bounds().Transformed(rootFromWorld * src.transform().localToWorld());
        if (box)
            box->Encapsulate(b);
        else
            box = b;
    }
    for (const kv::Transform* child : src.transform().children()) {
        const kv::GameObject& c = child->gameObject();
        // Skips the whole branch under an inactive child, which then adds neither meshes nor size
        // to the box.
        if (!c.activeSelf()) continue;
        kv::GameObject* copy = kv::GameObject::Create(c.name(), &dst, true);
        copy->transform().SetLocalPosition(child->localPosition());
        copy->transform().SetLocalRotation(child->localRotation());
        copy->transform().SetLocalScale(child->localScale());
        CopyMeshes(c, *copy, rootFromWorld, box);
    }
}

}  // namespace

kv::MaterialRef GhostPlaceableMaterial() { return Looks().placeable; }
kv::MaterialRef GhostUnplaceableMaterial() { return Looks().unplaceable; }

kv::GameObject* BuildGhost(const kv::GameObject& model) {
    kv::GameObject* ghost = kv::GameObject::Create(model.name() + " (Ghost)", nullptr, false);
    // Only the root's scale is carried over; its position and rotation are left for whoever places
    // the ghost.
    ghost->transform().SetLocalScale(model.transform().localScale());
    std::optional<kv::Bounds> box;
    CopyMeshes(model, *ghost, model.transform().worldToLocal(), box);
    // A model that draws nothing leaves box empty, and its ghost then has no trigger.
    if (box) {
        kv::Vector3 mn = box->min(), mx = box->max();
        // The base and sides move in while the top stays: a model 1.0 wide and 0.8 high, standing
        // at 0, gets a box from -0.485 to 0.485 across and from 0.03 to 0.8 upwards.
        mn += kv::Vector3{kSideGap, kBaseGap, kSideGap};
        mx -= kv::Vector3{kSideGap, 0, kSideGap};
        auto* trigger = ghost->AddComponent<kv::BoxCollider>();
        trigger->isTrigger = true;
        trigger->center = (mn + mx) * 0.5f;
        // Thin models would come out negative: a mat 0.02 high gives 0.02 - 0.03 = -0.01, which is
        // raised to 0.01.
        trigger->size = glm::max(mx - mn, kv::Vector3{0.01f});
    }
    return ghost;
}

}  // namespace kav::content
