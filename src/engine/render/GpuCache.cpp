/*
 * Keeps GPU copies of meshes and textures, keyed by the address of the CPU object, and shared
 * buffers for geometry that changes from draw to draw. Mesh and BindTexture compare an entry's
 * owner and version with the object's to decide whether to upload again. Sweep drops entries whose
 * owner has gone, and Release drops everything. The GL calls here need the context current.
 */
#include "engine/render/GpuCache.hpp"

#include <algorithm>
#include <cstddef>

namespace kv::gl {

namespace {

// Fills one level of the texture bound at the moment, so the caller binds first. The image must
// hold four bytes for each pixel.
void UploadImage(const Image& img, int level) {
    // Images are stored from the top; textures read v = 0 at the bottom, so rows go in reversed.
    std::vector<std::uint8_t> flipped(img.rgba.size());
    const std::size_t row = static_cast<std::size_t>(img.width) * 4;
    for (int y = 0; y < img.height; ++y)
        std::copy_n(img.rgba.begin() + static_cast<long>(row * static_cast<std::size_t>(y)), row,
                    flipped.begin() + static_cast<long>(row * static_cast<std::size_t>(img.height - 1 - y)));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, img.width, img.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
}

// Half the size, each pixel the mean of the four it covers.
Image Halved(const Image& img) {
    // Odd sizes round down, 5 to 2, and a side of 1 stays 1. On such a side the clamped reads
    // below take the same pixel twice, which leaves the mean right.
    Image out(std::max(img.width / 2, 1), std::max(img.height / 2, 1));
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        sum += img.at(std::min(x * 2 + dx, img.width - 1), std::min(y * 2 + dy, img.height - 1))[c];
                // Adding 2 rounds to the nearest value: 10, 10, 11 and 11 sum to 42, and 44 / 4
                // gives 11. Four times 255 still comes out as 255.
                out.at(x, y)[c] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
    return out;
}

// The result is in the mesh's own units, and 0 when no triangle is usable. Triangles naming a
// missing vertex are passed over.
float LongestEdge(const kv::Mesh& mesh, const std::vector<std::uint32_t>& indices) {
    float longest = 0;
    const std::size_t n = mesh.vertices.size();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (indices[i] >= n || indices[i + 1] >= n || indices[i + 2] >= n) continue;
        const Vector3& a = mesh.vertices[indices[i]].position;
        const Vector3& b = mesh.vertices[indices[i + 1]].position;
        const Vector3& c = mesh.vertices[indices[i + 2]].position;
        longest = std::max({longest, glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)});
    }
    return longest;
}

}  // namespace

// No GL call is made here: Release has to run earlier, while the context still exists, to free the
// GPU objects.
GpuCache::~GpuCache() = default;

// The cache can be used again afterwards, since the zeroed names make the lazy makers below start
// afresh.
void GpuCache::Release() {
    for (auto& [k, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    for (auto& [k, t] : textures_) glDeleteTextures(1, &t.id);
    meshes_.clear();
    textures_.clear();
    if (white_) glDeleteTextures(1, &white_);
    if (streamVao_) glDeleteVertexArrays(1, &streamVao_);
    if (screenVao_) glDeleteVertexArrays(1, &screenVao_);
    GLuint buffers[] = {streamVbo_, streamIbo_, screenVbo_};
    // GL ignores a name of 0, so buffers that were never made need no check.
    glDeleteBuffers(3, buffers);
    white_ = streamVao_ = streamVbo_ = streamIbo_ = screenVao_ = screenVbo_ = 0;
}

// Returns null for a missing mesh or one without vertices. The pointer leads into the cache, so it
// must not be kept across a Sweep or Release.
const GpuMesh* GpuCache::Mesh(const std::shared_ptr<const kv::Mesh>& mesh) {
    if (!mesh || mesh->vertices.empty()) return nullptr;
    GpuMesh& g = meshes_[mesh.get()];
    // The owner is held weakly: the cache does not keep a mesh alive, and a freed one no longer
    // equals its successor. The entry's buffers are reused for the new mesh.
    if (g.owner.lock() != mesh) g.version = 0;  // a new mesh at a freed one's address
    if (g.version == mesh->version()) return &g;
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
    }
    g.owner = mesh;
    g.version = mesh->version();
    std::vector<std::uint32_t> indices;
    g.submeshes.clear();
    for (const auto& sub : mesh->submeshes) {
        // The slots are joined into one index list. A range's first counts from the start of that
        // list, but a group's first counts from its slot: a group at 36 in a slot starting at 300
        // begins at index 336.
        FacingSort sorted = SortByFacing(mesh->vertices, sub);
        g.submeshes.push_back({static_cast<GLsizei>(indices.size()), static_cast<GLsizei>(sorted.indices.size()),
                               static_cast<GLsizei>(sorted.ungrouped), std::move(sorted.groups)});
        indices.insert(indices.end(), sorted.indices.begin(), sorted.indices.end());
    }
    // Measured before the loop below renumbers the indices, because it looks them up in the mesh's
    // own vertices.
    g.longestEdge = LongestEdge(*mesh, indices);
    // Each run a draw may send alone, whole slots and facing groups, on vertices of its own.
    std::vector<Vertex> vertices;
    // Only a starting size: vertices shared between runs are copied, so the list may outgrow it.
    vertices.reserve(mesh->vertices.size());
    for (const GpuMesh::Range& r : g.submeshes) {
        const auto first = static_cast<std::size_t>(r.first);
        GiveOwnVertices(indices, first, static_cast<std::size_t>(r.ungrouped), mesh->vertices, vertices);
        for (const FacingGroup& f : r.facing)
            GiveOwnVertices(indices, first + f.first, f.count, mesh->vertices, vertices);
    }
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    // The vertex array records this binding, so it has to be bound already. A draw then needs only
    // the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    // Unbound so that a later index buffer binding does not change this mesh's record.
    glBindVertexArray(0);
    mesh->gpuHandle = g.vao;
    mesh->gpuVersion = g.version;
    return &g;
}

// Leaves the texture, or a white pixel in its place, bound to the active texture unit. Each unit
// of mipLimit drops one level of detail from the top.
void GpuCache::BindTexture(const std::shared_ptr<const Texture>& tex, int mipLimit) {
    if (!tex || tex->width() <= 0 || tex->height() <= 0) {
        if (!white_) {
            glGenTextures(1, &white_);
            glBindTexture(GL_TEXTURE_2D, white_);
            // A shader that multiplies by the texture then shows its own colour unchanged.
            const std::uint8_t px[4] = {255, 255, 255, 255};
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
            // GL's default minifying filter expects mip levels, and without them this texture
            // would be incomplete.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        }
        glBindTexture(GL_TEXTURE_2D, white_);
        return;
    }
    GpuTexture& g = textures_[tex.get()];
    if (g.owner.lock() != tex) g.version = 0;
    if (!g.id) glGenTextures(1, &g.id);
    glBindTexture(GL_TEXTURE_2D, g.id);
    // Only surface textures drop detail: interface art and glyphs stay sharp.
    const int limit = tex->filter() == TextureFilter::Trilinear ? std::max(mipLimit, 0) : 0;
    // A changed limit uploads again even when the pixels are the same, since it decides which
    // level comes first. The texture is already bound, so returning here is enough.
    if (g.version == tex->version() && g.baseLevel == limit) return;
    g.owner = tex;
    g.version = tex->version();
    g.baseLevel = limit;
    // Skipped levels are never sent, so that a low-memory device keeps only what it draws.
    const Image* level = &tex->image();
    Image smaller;
    // With a limit of 2, a 256 x 64 image is sent as 64 x 16. The loop ends early at 1 x 1.
    for (int i = 0; i < limit && (level->width > 1 || level->height > 1); ++i) {
        // `level` may point at `smaller` itself; that works because Halved finishes its new image
        // before the assignment replaces the old one.
        smaller = Halved(*level);
        level = &smaller;
    }
    // The mip chain is made here: the driver's own maker compiles a drawing program for each new
    // shape of texture, tens of milliseconds apiece on the software rasteriser.
    for (int mip = 0;; ++mip) {
        UploadImage(*level, mip);
        // Mipmapped filters need the chain down to a single pixel: 8 x 2 is followed by 4 x 1, 2 x
        // 1 and 1 x 1.
        if (level->width == 1 && level->height == 1) break;
        smaller = Halved(*level);
        level = &smaller;
    }
    const bool point = tex->filter() == TextureFilter::Point;
    // Point and bilinear textures read from the one nearest level, while trilinear ones blend two.
    const GLint min = point                                      ? GL_NEAREST_MIPMAP_NEAREST
                      : tex->filter() == TextureFilter::Bilinear ? GL_LINEAR_MIPMAP_NEAREST
                                                                 : GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    const GLint wrap = tex->wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    tex->gpuHandle = g.id;
    tex->gpuVersion = g.version;
}

// Frees the GPU side of meshes and textures that nothing owns any more; until it runs, their
// memory stays in use.
void GpuCache::Sweep() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.owner.expired()) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            // Erasing ends the current iterator, so the loop goes on from the one erase returns.
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.owner.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

// Sets the layout up once; later uploads change only what the buffers hold.
void GpuCache::EnsureStream() {
    if (streamVao_) return;
    glGenVertexArrays(1, &streamVao_);
    glGenBuffers(1, &streamVbo_);
    glGenBuffers(1, &streamIbo_);
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamIbo_);
    const auto stride = static_cast<GLsizei>(sizeof(StreamVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(StreamVertex, position)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(StreamVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(StreamVertex, color)));
    // Streamed vertices carry no normal, so attribute 1 reads this constant, pointing up, in place
    // of an array.
    glVertexAttrib3f(1, 0, 1, 0);
    glBindVertexArray(0);
}

// Replaces the whole contents of both buffers, so DrawStreamed sees only the latest upload. Giving
// new storage each time lets the driver leave the old data to draws still under way.
void GpuCache::Upload(const StreamVertex* vertices, std::size_t vertexCount, const std::uint32_t* indices,
                      std::size_t indexCount) {
    EnsureStream();
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount * sizeof(StreamVertex)), vertices,
                 GL_STREAM_DRAW);
    // The index buffer needs no bind of its own: it came with the vertex array.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount * 4), indices, GL_STREAM_DRAW);
    glBindVertexArray(0);
}

// One upload can serve several DrawStreamed calls, each with its own range of indices.
void GpuCache::Stream(const std::vector<StreamVertex>& vertices, const std::vector<std::uint32_t>& indices) {
    Upload(vertices.data(), vertices.size(), indices.data(), indices.size());
}

void GpuCache::DrawStreamed(std::uint32_t firstIndex, std::uint32_t indexCount) {
    if (indexCount == 0) return;
    glBindVertexArray(streamVao_);
    // GL takes the start as a byte offset: index 6 is byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<std::uintptr_t>(firstIndex) * 4));
    glBindVertexArray(0);
}

// Takes four vertices a quad, in order around its edge, and ignores a remainder short of four. It
// overwrites whatever Stream had uploaded.
void GpuCache::DrawStreamQuads(const std::vector<StreamVertex>& vertices) {
    const std::size_t quads = vertices.size() / 4;
    // The index pattern is the same for each call, so it is kept and only grows. The second quad
    // starts from q = 4 and adds 4, 5, 6, 4, 6, 7.
    while (quadIndices_.size() < quads * 6) {
        auto q = static_cast<std::uint32_t>(quadIndices_.size() / 6 * 4);
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) quadIndices_.push_back(q + i);
    }
    if (quads == 0) return;
    Upload(vertices.data(), quads * 4, quadIndices_.data(), quads * 6);
    DrawStreamed(0, static_cast<std::uint32_t>(quads * 6));
}

void GpuCache::DrawFullScreen() {
    if (!screenVao_) {
        glGenVertexArrays(1, &screenVao_);
        glGenBuffers(1, &screenVbo_);
        glBindVertexArray(screenVao_);
        glBindBuffer(GL_ARRAY_BUFFER, screenVbo_);
        // One triangle reaching past the view covers it whole: the corner (1, 1) lies on its long
        // edge. Two triangles would meet in a diagonal, where pixels get shaded twice.
        const float tri[] = {-1, -1, 0, 3, -1, 0, -1, 3, 0};
        glBufferData(GL_ARRAY_BUFFER, sizeof tri, tri, GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 12, nullptr);
    }
    glBindVertexArray(screenVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace kv::gl
