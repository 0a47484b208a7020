#pragma once
// Internal to the navigation folder: turns source geometry into tile-cache layers.
#include "engine/core/Math.hpp"
#include "engine/navigation/NavMeshSurface.hpp"

#include <utility>
#include <vector>

class dtTileCache;
struct dtTileCacheCompressor;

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

// The walkable layers of one tile, as the tile cache keeps them, until the cache takes them.
class TileLayers {
public:
    TileLayers() = default;
    ~TileLayers();
    TileLayers(TileLayers&& other) noexcept;
    TileLayers& operator=(TileLayers&& other) noexcept;
    TileLayers(const TileLayers&) = delete;
    TileLayers& operator=(const TileLayers&) = delete;

    void Add(unsigned char* data, int size);  // data from the tile cache builder
    // Hands every layer to the cache; false when one did not fit.
    bool MoveInto(dtTileCache& cache);

private:
    void Free();
    std::vector<std::pair<unsigned char*, int>> layers_;
};

// Rasterises the sources over tile (tx, ty) and its border into walkable layers. Tiles bake
// independently of each other, so they may bake at the same time.
bool BakeTile(const BakeInput& in, int tx, int ty, dtTileCacheCompressor& compressor, TileLayers& out);

}  // namespace kv
