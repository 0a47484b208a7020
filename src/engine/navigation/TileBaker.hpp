#pragma once
// Internal to the navigation folder: turns source geometry into tile-cache layers.
#include "engine/core/Math.hpp"
#include "engine/navigation/NavMeshSurface.hpp"

#include <vector>

class dtTileCache;

namespace kv {

// One source's world triangles (three vertices each) and their bounds.
struct BakeSource {
    std::vector<Vector3> triangles;
    bool walkable = true;
    Vector3 min{0, 0, 0};
    Vector3 max{0, 0, 0};
};

struct BakeInput {
    NavMeshBuildSettings settings;
    Vector3 min{0, 0, 0};  // bounds
    Vector3 max{0, 0, 0};
    std::vector<BakeSource> sources;
};

// Walkable layers one tile cell can hold: a floor, an upper floor, a gallery.
inline constexpr int kMaxLayersPerTile = 8;

int TilesAcross(const BakeInput& in);
int TilesDeep(const BakeInput& in);

// Rasterises the sources over tile (tx, ty) and its border and adds the tile's walkable layers to
// the cache. False when a layer could not be stored.
bool BakeTile(const BakeInput& in, int tx, int ty, dtTileCache& cache);

}  // namespace kv
