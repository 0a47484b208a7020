#pragma once
// Internal to the render folder: GPU copies of meshes and textures, made on first draw and
// refreshed when their version changes; copies of what has been freed are dropped in Sweep.
#include "engine/render/Facing.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/Texture.hpp"

#include <GLES3/gl3.h>

#include <unordered_map>
#include <vector>

namespace kv::gl {

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    struct Range {
        GLsizei first = 0, count = 0;
        GLsizei ungrouped = 0;            // from `first`, always sent; the facing groups follow
        std::vector<FacingGroup> facing;  // their `first` counts from `first`
    };
    std::vector<Range> submeshes;
    float longestEdge = 0;  // of any triangle, in the mesh's units: how finely light can be sampled at its vertices
    std::uint64_t version = 0;
    std::weak_ptr<const Mesh> owner;
};

// Interleaved vertex of quads and canvases streamed each frame.
struct StreamVertex {
    Vector3 position;
    Vector2 uv;
    Color color;
};

class GpuCache {
public:
    ~GpuCache();
    const GpuMesh* Mesh(const std::shared_ptr<const kv::Mesh>& mesh);
    // Binds to the active unit; null binds plain white.
    void BindTexture(const std::shared_ptr<const Texture>& tex, int mipLimit);
    void Sweep();

    // Sends a batch of triangles (three indices each) once; DrawStreamed then draws a run of its
    // indices with the bound program, as many times as the batch has parts.
    void Stream(const std::vector<StreamVertex>& vertices, const std::vector<std::uint32_t>& indices);
    void DrawStreamed(std::uint32_t firstIndex, std::uint32_t indexCount);
    void DrawStreamQuads(const std::vector<StreamVertex>& vertices);  // four vertices a quad
    // Two triangles over the whole target, for full-screen passes.
    void DrawFullScreen();
    void Release();

private:
    struct GpuTexture {
        GLuint id = 0;
        std::uint64_t version = 0;
        int baseLevel = -1;  // mip levels dropped from what was sent
        std::weak_ptr<const Texture> owner;
    };
    std::unordered_map<const kv::Mesh*, GpuMesh> meshes_;
    std::unordered_map<const Texture*, GpuTexture> textures_;
    GLuint white_ = 0;
    GLuint streamVao_ = 0, streamVbo_ = 0, streamIbo_ = 0;
    GLuint screenVao_ = 0, screenVbo_ = 0;
    std::vector<std::uint32_t> quadIndices_;
    void EnsureStream();
    void Upload(const StreamVertex* vertices, std::size_t vertexCount, const std::uint32_t* indices,
                std::size_t indexCount);
};

}  // namespace kv::gl
