#pragma once
#include "engine/core/Math.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Runtime.hpp"

#include <cstdint>
#include <vector>

namespace kv {

// What canvases hand to the renderer each frame: coloured, textured triangles in canvas units.
struct UiVertex {
    Vector2 position;  // screen canvas: pixels, origin bottom-left; world canvas: local units
    Vector2 uv;
    Color color;
};

struct UiCommand {
    TextureRef texture;  // null draws plain colour
    Rect clip;           // in pixels; empty width means no clip
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    bool alphaTexture = false;  // a glyph atlas: the texture's red channel is coverage
};

struct UiBatch {
    bool worldSpace = false;
    Matrix4 worldMatrix{1.0f};  // for world canvases: canvas units to world
    int sortOrder = 0;
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UiCommand> commands;
};

// Particle quads handed over by particle systems, already in world space.
struct ParticleQuad {
    Vector3 position;
    float size;
    float rotation;  // degrees about the view axis
    Color color;
};
struct ParticleBatch {
    TextureRef texture;
    bool additive = false;
    std::vector<ParticleQuad> quads;
};

// Filled during the frame, drawn and cleared by the renderer.
class DrawQueue : public RuntimeService {
public:
    explicit DrawQueue(Runtime&) {}
    std::vector<UiBatch> ui;
    std::vector<ParticleBatch> particles;
    void Clear() {
        ui.clear();
        particles.clear();
    }
};

}  // namespace kv
