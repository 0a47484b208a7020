/*
 * Hands out the materials and meshes that props share, and assembles the scene objects that draw
 * them and collide. The getters look in one cache per Runtime, fill an empty slot on the first
 * request and return the same reference from then on, so a change made through one holder shows on
 * whatever else uses it. AddMesh places its object through AddNode and fills missing material
 * slots from LitMaterial. AddSolids comes last, once an object's children are in place, because it
 * may move them.
 */
#include "content/kit/Props.hpp"

#include "engine/render/Renderer.hpp"
#include "engine/scene/Runtime.hpp"

#include <map>

namespace kav::content {

namespace {

struct KitCache {
    kv::MaterialRef lit;
    kv::MaterialRef window;
    std::map<std::uint32_t, kv::MaterialRef> glows;
    std::map<std::uint32_t, kv::MaterialRef> tints;
    std::map<std::string, kv::MaterialRef> textured;
    std::map<std::string, kv::MeshRef> meshes;
};

KitCache& Cache() { return kv::RT().Statics<KitCache>(); }

std::uint32_t Key(kv::Color c) {
    auto b = [](float v) { return static_cast<std::uint32_t>(kv::math::Clamp01(v) * 255.0f + 0.5f); };
    return (b(c.r) << 24) | (b(c.g) << 16) | (b(c.b) << 8) | b(c.a);
}

}  // namespace

kv::MaterialRef LitMaterial() {
    auto& c = Cache();
    if (!c.lit) {
        c.lit = std::make_shared<kv::Material>();
        c.lit->name = "Kit/Lit";
    }
    return c.lit;
}

kv::MaterialRef GlowMaterial(kv::Color glow) {
    auto& slot = Cache().glows[Key(glow)];
    if (!slot) {
        slot = std::make_shared<kv::Material>();
        slot->name = "Kit/Glow";
        slot->shader = kv::ShaderKind::Emissive;
        slot->emission = glow;
    }
    return slot;
}

kv::MaterialRef WindowMaterial() {
    auto& c = Cache();
    if (!c.window) {
        c.window = std::make_shared<kv::Material>();
        c.window->name = "Kit/Window";
        c.window->shader = kv::ShaderKind::Emissive;
    }
    return c.window;
}

kv::MaterialRef TintMaterial(kv::Color tint) {
    auto& slot = Cache().tints[Key(tint)];
    if (!slot) {
        slot = std::make_shared<kv::Material>();
        slot->name = "Kit/Tint";
        slot->color = tint;
    }
    return slot;
}

// The name alone is the key: once a material exists under it, later calls ignore both make and
// unlit.
kv::MaterialRef TexturedMaterial(const std::string& name, const std::function<kv::TextureRef()>& make, bool unlit) {
    auto& slot = Cache().textured[name];
    if (!slot) {
        slot = std::make_shared<kv::Material>();
        slot->name = name;
        slot->shader = unlit ? kv::ShaderKind::Unlit : kv::ShaderKind::Lit;
        // make may ask this cache for other materials, as a std::map keeps its elements in place
        // and slot stays valid.
        slot->mainTexture = make();
    }
    return slot;
}

// As with textured materials, the name decides. The build function is also handed to AddFarCopies,
// so it must give the same shape whenever it is run.
kv::MeshRef SharedMesh(const std::string& name, const std::function<void(MeshBuilder&)>& build) {
    auto& slot = Cache().meshes[name];
    if (!slot) {
        MeshBuilder b;
        build(b);
        slot = b.Build(name);
        AddFarCopies(*slot, build);
    }
    return slot;
}

kv::GameObject* AddNode(kv::GameObject* parent, std::string name, kv::Vector3 position, kv::Vector3 eulerDegrees) {
    kv::GameObject* go = kv::GameObject::Create(std::move(name), parent, true);
    go->transform().SetLocalPosition(position);
    go->transform().SetLocalEulerAngles(eulerDegrees);
    return go;
}

kv::GameObject* AddMesh(kv::GameObject* parent, std::string name, kv::MeshRef mesh, kv::Vector3 position,
                        kv::Vector3 eulerDegrees, std::vector<kv::MaterialRef> materials) {
    kv::GameObject* go = AddNode(parent, std::move(name), position, eulerDegrees);
    go->AddComponent<kv::MeshFilter>()->mesh = mesh;
    auto* r = go->AddComponent<kv::MeshRenderer>();
    // A mesh of three submeshes given one material gets the lit one for the other two.
    if (materials.empty()) materials.push_back(LitMaterial());
    while (materials.size() < mesh->submeshes.size()) materials.push_back(LitMaterial());
    r->sharedMaterials = std::move(materials);
    return go;
}

kv::GameObject* AddMesh(kv::GameObject* parent, std::string name, const MeshBuilder& b, kv::Vector3 position,
                        kv::Vector3 eulerDegrees, std::vector<kv::MaterialRef> materials) {
    // Copied first, because the order in which arguments are evaluated is not fixed and name is
    // moved from in the same call.
    const std::string meshName = name;
    return AddMesh(parent, std::move(name), b.Build(meshName), position, eulerDegrees, std::move(materials));
}

void CastBlobShadow(kv::GameObject* go) {
    std::vector<kv::MeshRenderer*> renderers;
    go->GetComponentsInChildren(renderers, true);
    for (kv::MeshRenderer* r : renderers) r->blobShadow = true;
}

// Solids become colliders, navigation sources and bodies when they first wake (Solids::Awake).
// Continuous detection there wants a loose item's one box at its origin, so a one-box item is
// moved onto its box's centre here and its parts are moved back by as much.
Solids& AddSolids(kv::GameObject* go, SolidKind kind, std::vector<SolidBox> boxes, float mass) {
    auto* s = go->AddComponent<Solids>();
    s->kind = kind;
    s->boxes = std::move(boxes);
    // Zero means no mass was given; Solids::Awake then uses 1.
    s->mass = mass;
    if (kind == SolidKind::SmallDynamic && s->boxes.size() == 1) {
        const kv::Vector3 c = s->boxes[0].center;
        kv::Transform& t = go->transform();
        // The centre is in the object's own frame, so it is turned into the parent's before it is
        // added. An unturned item at height 1 with its box centre at 0.1 moves up to 1.1, and its
        // children drop by 0.1 to stay where they were.
        t.SetLocalPosition(t.localPosition() + t.localRotation() * c);
        for (kv::Transform* child : t.children()) child->SetLocalPosition(child->localPosition() - c);
        s->boxes[0].center = {0, 0, 0};
    }
    return *s;
}

}  // namespace kav::content
