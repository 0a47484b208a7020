#pragma once
#include <string>

// Internal to the render folder: GLSL ES 3.00 bodies (the version line and precision are added).

namespace kv::shaders {

// Lit, emissive and unlit surfaces: one body, chosen by LIT, SHADOWS, CUTOUT, GHOST and TEXTURED defines.
extern const std::string kSurfaceVertex;
extern const std::string kSurfaceFragment;
// Surfaces that no lamp reaches, lit per vertex (LIT, SHADOWS, CUTOUT, TEXTURED).
extern const std::string kLeanVertex;
extern const std::string kLeanFragment;
// Depth only, for the sun's shadow map.
extern const char* kDepthVertex;
extern const char* kDepthFragment;
// The inverted hull behind outlined objects.
extern const char* kOutlineVertex;
extern const char* kOutlineFragment;
// Full-screen sky behind everything.
extern const char* kSkyVertex;
extern const char* kSkyFragment;
// Camera-facing quads in world space: sprites, particles, blob shadows.
extern const char* kQuadVertex;
extern const char* kQuadFragment;
// Canvas triangles: screen pixels or world canvases.
extern const char* kUiVertex;
extern const char* kUiFragment;
// One textured quad over the whole target (the bench's floor).
extern const char* kBlitVertex;
extern const char* kBlitFragment;
// High quality's edge smoothing: the scene drawn to a texture, blurred along its hard edges only.
extern const char* kSmoothFragment;

}  // namespace kv::shaders
