/*
 * Turns source triangles into compressed navigation layers, one tile at a time. Walkable and solid
 * geometry is rasterised into a heightfield, which is filtered and eroded for the agent's size,
 * split into layers and packed into blobs for the tile cache. The order of the rasterising and
 * filtering passes shapes the result. BakeTile only reads its input and builds on local objects,
 * and the blobs belong to the TileLayers it fills until MoveInto hands them to a cache.
 */
#include "engine/navigation/TileBaker.hpp"

#include "engine/core/Log.hpp"

#include <DetourCommon.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <cmath>
#include <memory>

namespace kv {

namespace {

struct Voxels {
    int walkableHeight;
    int walkableClimb;
    int walkableRadius;
    int border;
};

// Rounds against the agent: height and radius up, climb down. With cells 0.2 wide and 0.25 high,
// an agent 1.8 tall, 0.3 in radius and climbing 0.4 needs 8 cells of headroom, climbs 1, keeps 2
// from walls and gets a border of 5.
Voxels VoxelsOf(const NavMeshBuildSettings& s) {
    Voxels v;
    v.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    v.walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
    v.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    v.border = v.walkableRadius + 3;  // room for the erosion and ledge filters at the tile's edge
    return v;
}

struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};

// Height is ignored, and boxes that merely touch count as overlapping.
bool OverlapsXZ(const Vector3& amin, const Vector3& amax, const float* bmin, const float* bmax) {
    return amin.x <= bmax[0] && amax.x >= bmin[0] && amin.z <= bmax[2] && amax.z >= bmin[2];
}

// Walkable sources are walked where they face up and are flat enough.
void RasterizeWalkable(rcContext& ctx, const BakeInput& in, const Voxels& vox, const float* bmin, const float* bmax,
                       rcHeightfield& hf) {
    // A steeper limit gives a smaller value: 45 degrees gives about 0.707, and a flat floor has a
    // normal of 1.
    const float minNormalY = std::cos(in.settings.agentSlope * math::Deg2Rad);
    for (const BakeSource& src : in.sources) {
        if (!src.walkable || !OverlapsXZ(src.min, src.max, bmin, bmax)) continue;
        for (std::size_t i = 0; i + 2 < src.triangles.size(); i += 3) {
            const Vector3 &a = src.triangles[i], &b = src.triangles[i + 1], &c = src.triangles[i + 2];
            if (!OverlapsXZ(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)), bmin, bmax)) continue;
            Vector3 n = glm::cross(b - a, c - a);
            float len = glm::length(n);
            // A triangle without area has no normal, and dividing by its length would spoil the
            // slope test.
            if (len <= 1e-9f) continue;
            // Winding matters: a triangle facing down has a negative n.y and cannot be walked on,
            // but it is still rasterised, so it takes up headroom.
            unsigned char area = n.y / len >= minNormalY ? RC_WALKABLE_AREA : RC_NULL_AREA;
            rcRasterizeTriangle(&ctx, &a.x, &b.x, &c.x, area, hf, vox.walkableClimb);
        }
    }
}

// Solid sources go in after the filter that lets walking flow over low lips, which would otherwise
// make a solid's underside walkable, and with no merge threshold, so that a span they share with a
// floor keeps their area: a roof or a table top within a step of a floor stays solid.
void RasterizeSolid(rcContext& ctx, const BakeInput& in, const float* bmin, const float* bmax, rcHeightfield& hf) {
    for (const BakeSource& src : in.sources) {
        if (src.walkable || !OverlapsXZ(src.min, src.max, bmin, bmax)) continue;
        for (std::size_t i = 0; i + 2 < src.triangles.size(); i += 3) {
            const Vector3 &a = src.triangles[i], &b = src.triangles[i + 1], &c = src.triangles[i + 2];
            if (!OverlapsXZ(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)), bmin, bmax)) continue;
            rcRasterizeTriangle(&ctx, &a.x, &b.x, &c.x, RC_NULL_AREA, hf, -1);
        }
    }
}

}  // namespace

// Rounds up, so the last tile may reach past the bounds: tiles of 48 cells of 0.2 are 9.6 wide,
// and a width of 20 takes 3. Bounds without width still get one tile.
int TilesAcross(const BakeInput& in) {
    const float tile = static_cast<float>(in.settings.tileSize) * in.settings.cellSize;
    return std::max(1, static_cast<int>(std::ceil((in.max.x - in.min.x) / tile)));
}

int TilesDeep(const BakeInput& in) {
    const float tile = static_cast<float>(in.settings.tileSize) * in.settings.cellSize;
    return std::max(1, static_cast<int>(std::ceil((in.max.z - in.min.z) / tile)));
}

TileLayers::~TileLayers() { Free(); }
// Both moves empty the source, since two owners would free the same blobs twice.
TileLayers::TileLayers(TileLayers&& other) noexcept : layers_(std::move(other.layers_)) { other.layers_.clear(); }
TileLayers& TileLayers::operator=(TileLayers&& other) noexcept {
    if (this != &other) {
        Free();
        layers_ = std::move(other.layers_);
        other.layers_.clear();
    }
    return *this;
}

void TileLayers::Free() {
    for (auto& [data, size] : layers_) dtFree(data);
    layers_.clear();
}

void TileLayers::Add(unsigned char* data, int size) { layers_.emplace_back(data, size); }

bool TileLayers::MoveInto(dtTileCache& cache) {
    bool ok = true;
    for (auto& [data, size] : layers_) {
        // On success the cache owns the blob and frees it, so the pointer is cleared to keep Free
        // from doing so too. A refused blob stays here and is freed below; the remaining layers
        // are still tried.
        if (dtStatusSucceed(cache.addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr)))
            data = nullptr;
        else
            ok = false;
    }
    Free();
    return ok;
}

bool BakeTile(const BakeInput& in, int tx, int ty, dtTileCacheCompressor& compressor, TileLayers& out) {
    const NavMeshBuildSettings& s = in.settings;
    const Voxels vox = VoxelsOf(s);
    const float cs = s.cellSize, ch = s.cellHeight;
    const float tile = static_cast<float>(s.tileSize) * cs;
    // With 48 cells to a tile and a border of 5 the grid is 58 cells wide and starts 5 cells
    // before the tile's own corner, so walls just inside a neighbouring tile still count in the
    // erosion.
    const int cells = s.tileSize + vox.border * 2;
    const float pad = static_cast<float>(vox.border) * cs;
    const float bmin[3] = {in.min.x + static_cast<float>(tx) * tile - pad, in.min.y,
                           in.min.z + static_cast<float>(ty) * tile - pad};
    const float bmax[3] = {bmin[0] + static_cast<float>(cells) * cs, in.max.y,
                           bmin[2] + static_cast<float>(cells) * cs};

    rcContext ctx(false);
    std::unique_ptr<rcHeightfield, HeightfieldDeleter> hf(rcAllocHeightfield());
    if (!hf || !rcCreateHeightfield(&ctx, *hf, cells, cells, bmin, bmax, cs, ch)) return false;
    RasterizeWalkable(ctx, in, vox, bmin, bmax, *hf);
    rcFilterLowHangingWalkableObstacles(&ctx, vox.walkableClimb, *hf);
    RasterizeSolid(ctx, in, bmin, bmax, *hf);
    // These two run once the solids are in, so that drops and headroom are judged against them as
    // well.
    rcFilterLedgeSpans(&ctx, vox.walkableHeight, vox.walkableClimb, *hf);
    rcFilterWalkableLowHeightSpans(&ctx, vox.walkableHeight, *hf);

    std::unique_ptr<rcCompactHeightfield, HeightfieldDeleter> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, vox.walkableHeight, vox.walkableClimb, *hf, *chf)) return false;
    // The compact form replaces the heightfield from here on, so its memory is released early.
    hf.reset();
    // Pulls the walkable area back from walls and edges by the agent radius, which lets paths
    // treat the agent as a point.
    if (!rcErodeWalkableArea(&ctx, vox.walkableRadius, *chf)) return false;

    std::unique_ptr<rcHeightfieldLayerSet, HeightfieldDeleter> layers(rcAllocHeightfieldLayerSet());
    // Passing the border trims it off again, so the layers cover only the tile itself.
    if (!layers || !rcBuildHeightfieldLayers(&ctx, *chf, vox.border, vox.walkableHeight, *layers)) return false;
    if (layers->nlayers > kMaxLayersPerTile)
        Log::Warning("navigation tile ({}, {}) has {} walkable layers; only {} are kept", tx, ty, layers->nlayers,
                     kMaxLayersPerTile);

    // Layers past the limit are dropped but the bake still succeeds, as it does for a tile with no
    // layers at all.
    for (int i = 0; i < std::min(layers->nlayers, kMaxLayersPerTile); ++i) {
        const rcHeightfieldLayer& layer = layers->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        header.ty = ty;
        header.tlayer = i;
        // Rasterising rounds a surface up to the next cell; a layer lowered by one cell puts a
        // flat floor's mesh back on the floor.
        dtVcopy(header.bmin, layer.bmin);
        dtVcopy(header.bmax, layer.bmax);
        header.bmin[1] -= ch;
        header.bmax[1] -= ch;
        // The header keeps these in single bytes, so a tile can be at most 255 cells across.
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* data = nullptr;
        int size = 0;
        if (dtStatusFailed(
                dtBuildTileCacheLayer(&compressor, &header, layer.heights, layer.areas, layer.cons, &data, &size)))
            return false;
        // Ownership passes on at once, so if a later layer fails, out still frees this one.
        out.Add(data, size);
    }
    return true;
}

}  // namespace kv
