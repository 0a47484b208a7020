#pragma once
// Internal to the render folder: the state RenderSystem keeps between frames.
#include "engine/render/Camera.hpp"
#include "engine/render/GlProgram.hpp"
#include "engine/render/GpuCache.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Renderer.hpp"

#include <array>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace kv {

class RenderRegistry;
class DrawQueue;
class RoomSight;

// Surface programs differ by what they compute; each combination is compiled once, at start.
enum SurfaceFlags : int {
    kSurfaceLit = 1,
    kSurfaceShadows = 2,
    kSurfaceCutout = 4,
    kSurfaceGhost = 8,
    kSurfaceTextured = 16,
    kSurfaceLean = 32,   // lit per vertex: what no lamp reaches, and what is fine enough for its lamps
    kSurfaceNoFog = 64,  // lean, and nearer than the fog begins: it works none out
    kSurfaceVariants = 128,
};

// Where a surface program keeps what a draw sets: found once, not by name at every draw.
struct SurfaceUniforms {
    GLint viewProj = -1, camPos = -1, fogColor = -1, fog = -1;
    GLint sunDir = -1, sunColor = -1, ambSky = -1, ambEquator = -1, ambGround = -1, shadowMat = -1;
    GLint model = -1, normalMat = -1, texST = -1, color = -1, emission = -1, cutoff = -1;
    GLint lightCount = -1, lightPos = -1, lightColor = -1, lightSpot = -1, fill = -1, sunShade = -1;
    void Find(gl::Program& p);
};

// A room that keeps its lamps' light in, as this frame finds it.
struct RoomBox {
    Matrix4 toLocal{1.0f};
    Vector3 half{0, 0, 0};
    Vector3 fill{0, 0, 0};  // its lamps' bounced light
    bool Contains(const Vector3& p) const;
};

// What every draw of one camera shares: matrices, lights, fog.
struct FrameLighting {
    Vector3 sunDir{0, 1, 0};  // towards the sun
    Vector3 sunColor{0, 0, 0};
    Vector3 ambSky, ambEquator, ambGround;
    Vector3 fogColor;
    Vector2 fog{0, 0};
    std::vector<const Light*> lamps;
    std::vector<int> lampRooms;  // each lamp's room in `rooms`, or -1 outdoors
    std::vector<RoomBox> rooms;
    // Walled rooms, which the sun does not reach into without its shadow map: the world into
    // each one's box as -1..1, and the world box around it.
    std::vector<std::pair<Matrix4, Bounds>> sunShades;
    bool shadows = false;
    Matrix4 shadowMatrix{1.0f};
};

struct CameraView {
    const Camera* camera = nullptr;
    Matrix4 view{1.0f}, proj{1.0f}, viewProj{1.0f};
    Vector3 position{0, 0, 0};
    Vector3 forward{0, 0, 1};
    std::array<Vector4, 6> planes{};
    float pixelsPerMetre = 0;  // at one metre away; zero when size does not shrink with distance
    bool Visible(const Bounds& b) const;
    // Far enough, small enough and fogged enough to be under a few pixels of contrast.
    bool TooSmall(const Bounds& b, Vector2 fog) const;
    // The coarsest copy of the mesh that looks the same from here, for a renderer with these
    // world bounds and matrix.
    const MeshRef& Lod(const MeshRef& mesh, const Bounds& b, const Matrix4& model) const;
};

// One material slot of one visible renderer.
struct DrawItem {
    Renderer* renderer = nullptr;
    const gl::GpuMesh* mesh = nullptr;
    int submesh = 0;
    const Material* material = nullptr;
    int queue = 2000;
    float distance = 0;
    int sortingOrder = 0;
    std::array<const Light*, 4> lamps{};
    int lampCount = 0;
    float lampNear = 0;            // from the nearest of them to the renderer's box
    Vector3 fill{0, 0, 0};         // the bounced light of the room it stands in
    bool spotLamps = false;        // one of them is a spot, whose cone needs every pixel
    bool clearOfFog = false;       // wholly nearer the eye than the fog begins
    int sunShade = -1;             // the walled room in `FrameLighting::sunShades` it touches
    std::uint32_t turnedAway = 0;  // bit g: the slot's facing group g shows the eye only its back
};

// What a surface draw binds, picks and blends with: the warm-up asks the same questions as a
// frame, so that it compiles what the frame will draw.
TextureRef SurfaceTexture(const DrawItem& it);  // the slot's block's, else the material's
int SurfaceVariant(const DrawItem& it, const FrameLighting& lit, bool textured);  // SurfaceFlags
enum class SurfaceBlend { None, Alpha, Additive };
SurfaceBlend BlendOf(const Material& m);

struct SunShadow {
    GLuint staticTex = 0, dynamicTex = 0, fbo = 0;
    int staticSize = 2048, dynamicSize = 1024;
    Matrix4 viewProj{1.0f};
    Vector3 center{1e9f, 0, 0};
    Vector3 sunForward{0, 0, 0};
    std::uint64_t staticKey = 0;
    bool dynamicEmpty = false;
    int redraws = 0;
    // Casters not marked static join the cached map once they have kept still for a while.
    struct Stillness {
        std::uint64_t stamp = 0;
        int since = 0;
    };
    std::unordered_map<const Renderer*, Stillness> stillness;
    int updates = 0;
};

// High quality draws the scene here, then smooths its edges into the real target.
struct SceneTarget {
    GLuint fbo = 0, color = 0, depth = 0;
    int width = 0, height = 0;
};

// What the warm-up has drawn once: the keys of draw states the driver has compiled.
struct Warmth {
    std::unordered_set<std::uint64_t> drawn;
    SceneTarget target;  // a few pixels, in the formats of the scene target
    int screenWidth = 0, screenHeight = 0;
};

struct RenderSystem::Impl {
    Runtime& rt;
    explicit Impl(Runtime& r) : rt(r) {}
    bool ready = false;
    gl::ErrorReporter errors;
    gl::GpuCache cache;
    std::array<gl::Program, kSurfaceVariants> surface;
    std::array<SurfaceUniforms, kSurfaceVariants> surfaceUniforms;
    gl::Program depth, outline, sky, quad, ui, blit, smooth;
    TextureRef cloudNoise, blob;
    SunShadow shadow;
    SceneTarget scene;
    Warmth warmth;
    int frames = 0;
    Stats* stats = nullptr;

    bool BuildPrograms(std::string* error);
    void WarmUp();
    void MakeTextures();
    bool BindSceneTarget(SceneTarget& t, int w, int h);
    void SmoothEdges(const SceneTarget& from, GLuint target, int w, int h);
    void Release();
    // Draws once, where no pixel is written, each state these renderers will be drawn
    // with at every quality level, so that the driver compiles it now rather than in a frame.
    void WarmScene(const RenderSettings& s, const RenderRegistry& reg, const std::vector<Renderer*>& renderers);
    // The same for canvases and particles a frame handed over without drawing them: a loading
    // loop that only updates, or a frame drawn after its end.
    void WarmQueue(const RenderSettings& s, const RenderRegistry& reg, const DrawQueue& q);

    // Frame parts.
    FrameLighting Lighting(const RenderSettings& s, const RenderRegistry& reg) const;
    void RenderCamera(const Camera& cam, const RenderSettings& s, const RenderRegistry& reg, FrameLighting& lit);
    void UpdateShadows(const RenderSettings& s, const RenderRegistry& reg, const Light& sun, FrameLighting& lit);
    void BeginShadowPass();  // binds the shadow map's framebuffer and the depth program
    void EndShadowPass();
    void DrawSky(const CameraView& v, const RenderSettings& s, const FrameLighting& lit);
    void DrawItems(const CameraView& v, const std::vector<DrawItem>& items, const FrameLighting& lit, int mipLimit);
    void DrawOutlines(const CameraView& v, const std::vector<DrawItem>& items);
    void DrawBlobs(const CameraView& v, const std::vector<Renderer*>& casters, const FrameLighting& lit);
    void DrawSprite(const CameraView& v, const SpriteRenderer& sr, const FrameLighting& lit, int mipLimit);
    void DrawParticles(const CameraView& v, DrawQueue& q, const FrameLighting& lit, int mipLimit);
    // Canvases out of the view or hidden by walls are skipped; without `sight` all are drawn, as
    // the warm-up must.
    void DrawWorldUi(const CameraView& v, DrawQueue& q, const RoomSight* sight);
    // `scissor` false keeps the scissor box as it is, for the warm-up's, which writes nothing.
    void DrawScreenUi(DrawQueue& q, int w, int h, bool scissor = true);
    void SetFogUniforms(gl::Program& p, const CameraView& v, const FrameLighting& lit);
};

CameraView MakeView(const Camera& c);
float LargestScale(const Matrix4& m);
// The coarsest copy of the mesh that leaves out nothing as big as `detail`, in the mesh's units.
const MeshRef& CoarsestWithin(const MeshRef& mesh, float detail);
// How far a blob shadow reaches from the middle of what casts it.
float BlobRadius(const Bounds& b);
// The first room that holds the point, or -1 outdoors.
int RoomAt(const std::vector<RoomBox>& rooms, const Vector3& p);

}  // namespace kv
