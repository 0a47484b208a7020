#pragma once
#include "content/kit/MeshBuilder.hpp"
#include "content/kit/Solids.hpp"
#include "engine/render/Material.hpp"
#include "engine/scene/GameObject.hpp"

#include <functional>
#include <string>
#include <vector>

namespace kav::content {

// The kit's shared materials, made once per Runtime.
kv::MaterialRef LitMaterial();                 // vertex colours under the sun and lamps
kv::MaterialRef GlowMaterial(kv::Color glow);  // lit windows, screens, lamp bulbs
kv::MaterialRef TintMaterial(kv::Color tint);  // lit, vertex colours times a colour: skin, hair, clothes
// Window glass of the whole town: dark by day, warm at night (the daylight look sets it).
kv::MaterialRef WindowMaterial();
kv::MaterialRef TexturedMaterial(const std::string& name, const std::function<kv::TextureRef()>& make,
                                 bool unlit = false);

// A mesh built once per Runtime under a name and shared by every copy of a prop.
kv::MeshRef SharedMesh(const std::string& name, const std::function<void(MeshBuilder&)>& build);

// A child object drawing a mesh; slot 0 takes the lit material unless materials are given.
kv::GameObject* AddMesh(kv::GameObject* parent, std::string name, kv::MeshRef mesh, kv::Vector3 position = {0, 0, 0},
                        kv::Vector3 eulerDegrees = {0, 0, 0}, std::vector<kv::MaterialRef> materials = {});
kv::GameObject* AddMesh(kv::GameObject* parent, std::string name, const MeshBuilder& b,
                        kv::Vector3 position = {0, 0, 0}, kv::Vector3 eulerDegrees = {0, 0, 0},
                        std::vector<kv::MaterialRef> materials = {});

// Gives the meshes of a thing a soft round shadow on the ground wherever there is no sun shadow
// (low quality), so it sits in the world.
void CastBlobShadow(kv::GameObject* go);

// An empty child placed in its parent's frame.
kv::GameObject* AddNode(kv::GameObject* parent, std::string name, kv::Vector3 position = {0, 0, 0},
                        kv::Vector3 eulerDegrees = {0, 0, 0});

// Declares boxes of the given kind on an object; they become colliders, navigation sources and a
// body when it wakes. Call it once the object's parts are its children: a loose item of one box
// is re-centred on that box, its parts following.
Solids& AddSolids(kv::GameObject* go, SolidKind kind, std::vector<SolidBox> boxes, float mass = 0);

}  // namespace kav::content
