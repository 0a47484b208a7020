#include "content/kit/MeshBuilder.hpp"

#include <fmt/format.h>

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

void AddFarCopies(kv::Mesh& mesh, const std::function<void(MeshBuilder&)>& build) {
    // About 3, 10 and beyond 10 metres away at 720 lines, for what has detail of every size.
    constexpr float kLevels[] = {0.005f, 0.015f, 1.0f};
    kv::Mesh* finer = &mesh;
    int level = 0;
    for (float upTo : kLevels) {
        MeshBuilder b;
        b.LeaveOut(upTo);
        build(b);
        kv::MeshRef far = b.Build(fmt::format("{}/Far{}", mesh.name, ++level));
        if (far->triangleCount() * 10 > finer->triangleCount() * 9) continue;
        finer->coarse = far;
        finer->coarseDetail = b.droppedDetail();
        finer = far.get();
    }
}

kv::MeshRef WithFarCopies(std::string name, const std::function<void(MeshBuilder&)>& build) {
    MeshBuilder b;
    build(b);
    kv::MeshRef mesh = b.Build(std::move(name));
    AddFarCopies(*mesh, build);
    return mesh;
}

}  // namespace kav::content
