#include "content/kit/MeshBuilder.hpp"

namespace kav::content {

// Kept apart from the shapes so that geometry can be checked without the renderer's mesh code.
kv::MeshRef MeshBuilder::Build(std::string name) const {
    auto mesh = std::make_shared<kv::Mesh>();
    mesh->name = std::move(name);
    mesh->vertices = vertices_;
    mesh->submeshes = submeshes_;
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace kav::content
