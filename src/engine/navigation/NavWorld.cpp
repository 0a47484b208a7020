#include "engine/navigation/NavWorld.hpp"

#include "engine/core/Log.hpp"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <limits>
#include <thread>

namespace kv {

static_assert(sizeof(dtPolyRef) == sizeof(std::uint32_t), "paths store polygon references as 32 bits");

namespace {

constexpr unsigned short kWalkFlag = 1;
constexpr int kMaxObstacles = 1024;
constexpr int kMaxSearchNodes = 4096;
constexpr int kMaxPathPolygons = 1024;
constexpr int kMaxCorners = 256;
constexpr int kMaxAgents = 128;
constexpr float kMaxAgentRadius = 1.5f;
constexpr int kCorridorPolygons = 256;  // what one crowd agent's corridor holds
constexpr int kAvoidanceBands = 8;      // the crowd's avoidance configurations
// The ends of a path may lie this far from the mesh (half extents: across, up, across).
constexpr float kPathEndExtents[3] = {2.0f, 2.0f, 2.0f};
// An agent is put on the mesh when it stands this near it.
constexpr float kPlacementExtents[3] = {1.0f, 1.0f, 1.0f};
// A destination whose mesh point lies this near the one an agent already walks to is the same.
constexpr float kSameDestination = 0.02f;

// Tiles are kept as built: the cache is small, and rebuilding a tile should cost no unpacking.
struct PlainCompressor final : dtTileCacheCompressor {
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override {
        if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(compressed, buffer, static_cast<std::size_t>(bufferSize));
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override {
        if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(buffer, compressed, static_cast<std::size_t>(compressedSize));
        *bufferSize = compressedSize;
        return DT_SUCCESS;
    }
};

// Every polygon built is walkable; the default query filter passes only flagged polygons.
struct FlagPolygons final : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override {
        for (int i = 0; i < params->polyCount; ++i) {
            polyAreas[i] = 0;
            polyFlags[i] = kWalkFlag;
        }
    }
};

const float* F(const Vector3& v) { return &v.x; }
Vector3 V(const float* f) { return {f[0], f[1], f[2]}; }

int BandOf(int priority) { return std::clamp(priority, 0, 99) * kAvoidanceBands / 100; }

dtCrowdAgentParams ToCrowd(const CrowdAgentParams& p) {
    dtCrowdAgentParams a{};
    a.radius = std::clamp(p.radius, 0.05f, kMaxAgentRadius);
    a.height = std::max(p.height, 0.1f);
    a.maxAcceleration = std::max(p.acceleration, 0.0f);
    a.maxSpeed = std::max(p.maxSpeed, 0.0f);
    a.collisionQueryRange = a.radius * 12.0f;
    a.pathOptimizationRange = a.radius * 30.0f;
    a.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (p.avoid) a.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    a.obstacleAvoidanceType = static_cast<unsigned char>(BandOf(p.priority));
    return a;
}

bool Pending(unsigned char targetState) {
    return targetState == DT_CROWDAGENT_TARGET_REQUESTING || targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// Along corners packed as x, y, z floats.
float CornerLength(const Vector3& from, const float* corners, int count) {
    float sum = 0;
    Vector3 at = from;
    for (int i = 0; i < count; ++i) {
        const Vector3 c = V(&corners[i * 3]);
        sum += glm::length(c - at);
        at = c;
    }
    return sum;
}

}  // namespace

struct NavWorld::Impl {
    dtTileCacheAlloc alloc;
    PlainCompressor compressor;
    FlagPolygons process;
    dtQueryFilter filter;
    dtTileCache* cache = nullptr;
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtCrowd* crowd = nullptr;
    // Raised whenever an obstacle changes the tiles: a path laid before may no longer be the best.
    std::uint64_t carves = 0;
    // What was last laid into each crowd slot's corridor, to know it again.
    struct Laid {
        std::uint64_t carves = 0;  // plus one; 0 while nothing was laid
        dtPolyRef last = 0;
        Vector3 target{0, 0, 0};
        bool whole = false;  // not cut short to fit the corridor
    };
    std::array<Laid, kMaxAgents> laid{};
    // Planning scratch, kept so that a re-plan allocates nothing.
    mutable std::vector<dtPolyRef> polys = std::vector<dtPolyRef>(kMaxPathPolygons);
    mutable std::array<float, kMaxCorners * 3> points{};

    ~Impl() {
        dtFreeCrowd(crowd);
        dtFreeNavMeshQuery(query);
        dtFreeTileCache(cache);
        dtFreeNavMesh(mesh);
    }

    // Obstacle requests are only queued; a batch of them loses some, so each is applied fully.
    void Flush() {
        bool upToDate = false;
        for (int i = 0; i < 4096 && !upToDate; ++i)
            if (dtStatusFailed(cache->update(0, mesh, &upToDate))) break;
    }

    // The straight corners of a run of polygons from start to end, packed in points; their count.
    int StraightCorners(const Vector3& start, const Vector3& end, const dtPolyRef* run, int n) const {
        int count = 0;
        query->findStraightPath(F(start), F(end), run, n, points.data(), nullptr, nullptr, &count, kMaxCorners);
        return count;
    }

    // Fills path (keeping its buffers) with the straight corners of a run of polygons.
    void Lay(NavMeshPath& path, const Vector3& start, const Vector3& reached, const dtPolyRef* run, int n,
             dtPolyRef endRef, const Vector3& end, std::uint64_t meshId, bool partial) const {
        const int count = StraightCorners(start, reached, run, n);
        if (count == 0) return;
        for (int i = 0; i < count; ++i) path.corners_.push_back(V(&points[static_cast<std::size_t>(i) * 3]));
        path.polygons_.assign(run, run + n);
        path.endPolygon_ = endRef;
        path.end_ = end;
        path.meshId_ = meshId;
        path.status_ = partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
    }

    static void Empty(NavMeshPath& path) {
        path.corners_.clear();
        path.polygons_.clear();
        path.endPolygon_ = 0;
        path.end_ = {0, 0, 0};
        path.meshId_ = 0;
        path.status_ = NavMeshPathStatus::Invalid;
    }

    void PathFrom(dtPolyRef startRef, const Vector3& start, dtPolyRef endRef, const Vector3& end, std::uint64_t meshId,
                  NavMeshPath& path) const {
        Empty(path);
        if (!startRef || !endRef) return;
        int n = 0;
        dtStatus st = query->findPath(startRef, endRef, F(start), F(end), &filter, polys.data(), &n, kMaxPathPolygons);
        if (dtStatusFailed(st) || n == 0) return;
        bool partial = dtStatusDetail(st, DT_PARTIAL_RESULT) || polys[std::size_t(n - 1)] != endRef;
        Vector3 reached = end;
        if (partial) query->closestPointOnPoly(polys[std::size_t(n - 1)], F(end), &reached.x, nullptr);
        Lay(path, start, reached, polys.data(), n, endRef, end, meshId, partial);
    }

    // Whether an agent still walks the whole path it was given to this mesh point, and no tile has
    // changed since: planning again would find the way it is on. A partial path counts too, as the
    // reachable point nearest the destination stays while the mesh does.
    bool Heads(const dtCrowdAgent& ag, int agent, dtPolyRef endRef, const Vector3& end) const {
        const Laid& l = laid[std::size_t(agent)];
        return ag.targetState == DT_CROWDAGENT_TARGET_VALID && l.whole && l.carves == carves + 1 &&
               ag.targetRef == endRef && glm::length(V(ag.targetPos) - end) <= kSameDestination &&
               ag.corridor.getLastPoly() == l.last && V(ag.corridor.getTarget()) == l.target && Valid(ag.corridor);
    }

    bool Valid(const dtPathCorridor& c) const {
        for (int i = 0; i < c.getPathCount(); ++i)
            if (!query->isValidPolyRef(c.getPath()[i], &filter)) return false;
        return c.getPathCount() > 0;
    }
};

NavWorld::NavWorld() : impl_(std::make_unique<Impl>()) {}
NavWorld::~NavWorld() = default;

std::unique_ptr<NavWorld> NavWorld::Bake(const BakeInput& in, std::uint64_t id) {
    const NavMeshBuildSettings& s = in.settings;
    if (!(s.cellSize > 0.01f) || !(s.cellHeight > 0.01f) || s.tileSize < 16 || s.tileSize > 240 ||
        !(s.agentHeight > 0) || s.agentRadius < 0 || s.agentClimb < 0 || !(in.max.x > in.min.x) ||
        !(in.max.y > in.min.y) || !(in.max.z > in.min.z)) {
        Log::Warning("navigation mesh not baked: unusable settings or bounds");
        return nullptr;
    }
    const int tw = TilesAcross(in), th = TilesDeep(in);
    if (tw * th * kMaxLayersPerTile > (1 << 14)) {
        Log::Warning("navigation mesh not baked: {} x {} tiles is too many; raise the tile size", tw, th);
        return nullptr;
    }

    std::unique_ptr<NavWorld> w(new NavWorld());
    w->id_ = id;
    w->settings_ = s;
    Impl& m = *w->impl_;

    dtTileCacheParams tcp{};
    dtVcopy(tcp.orig, F(in.min));
    tcp.cs = s.cellSize;
    tcp.ch = s.cellHeight;
    tcp.width = s.tileSize;
    tcp.height = s.tileSize;
    tcp.walkableHeight = s.agentHeight;
    tcp.walkableRadius = s.agentRadius;
    tcp.walkableClimb = s.agentClimb;
    tcp.maxSimplificationError = 1.3f;
    tcp.maxTiles = tw * th * kMaxLayersPerTile;
    tcp.maxObstacles = kMaxObstacles;
    m.cache = dtAllocTileCache();
    if (!m.cache || dtStatusFailed(m.cache->init(&tcp, &m.alloc, &m.compressor, &m.process))) {
        Log::Error("navigation: the tile cache could not be made");
        return nullptr;
    }

    const int tileBits = std::min(static_cast<int>(dtIlog2(dtNextPow2(static_cast<unsigned>(tcp.maxTiles)))), 14);
    dtNavMeshParams nmp{};
    dtVcopy(nmp.orig, F(in.min));
    nmp.tileWidth = static_cast<float>(s.tileSize) * s.cellSize;
    nmp.tileHeight = nmp.tileWidth;
    nmp.maxTiles = 1 << tileBits;
    nmp.maxPolys = 1 << (22 - tileBits);
    m.mesh = dtAllocNavMesh();
    if (!m.mesh || dtStatusFailed(m.mesh->init(&nmp))) {
        Log::Error("navigation: the mesh could not be made");
        return nullptr;
    }

    // Tiles rasterise on several threads; the cache takes them in order, so a bake comes out the
    // same however many threads made it.
    const int tiles = tw * th;
    std::vector<TileLayers> baked(static_cast<std::size_t>(tiles));
    std::vector<char> bakedOk(static_cast<std::size_t>(tiles), 0);
    std::atomic<int> nextTile{0};
    auto work = [&] {
        for (int i; (i = nextTile++) < tiles;)
            bakedOk[static_cast<std::size_t>(i)] =
                BakeTile(in, i % tw, i / tw, m.compressor, baked[static_cast<std::size_t>(i)]);
    };
    const int threads = std::min(tiles, std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8));
    std::vector<std::thread> helpers;
    for (int i = 1; i < threads; ++i) helpers.emplace_back(work);
    work();
    for (std::thread& t : helpers) t.join();
    for (int i = 0; i < tiles; ++i)
        if (!bakedOk[static_cast<std::size_t>(i)] || !baked[static_cast<std::size_t>(i)].MoveInto(*m.cache)) {
            Log::Error("navigation: tile ({}, {}) could not be baked", i % tw, i / tw);
            return nullptr;
        }
    for (int ty = 0; ty < th; ++ty)
        for (int tx = 0; tx < tw; ++tx) m.cache->buildNavMeshTilesAt(tx, ty, m.mesh);

    int polygons = 0;
    const dtNavMesh* mesh = m.mesh;
    for (int i = 0; i < mesh->getMaxTiles(); ++i)
        if (const dtMeshTile* t = mesh->getTile(i); t && t->header) polygons += t->header->polyCount;
    if (polygons == 0) {
        Log::Warning("navigation mesh not baked: no walkable source inside the bounds");
        return nullptr;
    }

    m.query = dtAllocNavMeshQuery();
    m.crowd = dtAllocCrowd();
    if (!m.query || dtStatusFailed(m.query->init(m.mesh, kMaxSearchNodes)) || !m.crowd ||
        !m.crowd->init(kMaxAgents, kMaxAgentRadius, m.mesh)) {
        Log::Error("navigation: the mesh query or the crowd could not be made");
        return nullptr;
    }
    // Avoidance priority picks a band: an important agent keeps to its way, a less important one
    // shies away from a coming collision sooner, so two agents that meet do not mirror each other.
    for (int band = 0; band < kAvoidanceBands; ++band) {
        dtObstacleAvoidanceParams p = *m.crowd->getObstacleAvoidanceParams(0);
        const float t = static_cast<float>(band) / static_cast<float>(kAvoidanceBands - 1);
        p.velBias = 0.5f;
        p.adaptiveDivs = 7;
        p.adaptiveRings = 2;
        p.adaptiveDepth = 3;
        p.weightDesVel = 2.5f - t;
        p.weightToi = 1.5f + 2.0f * t;
        m.crowd->setObstacleAvoidanceParams(band, &p);
    }
    return w;
}

std::optional<NavMeshHit> NavWorld::Sample(const Vector3& point, float maxDistance) const {
    if (!(maxDistance > 0)) return std::nullopt;
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    Vector3 nearest;
    impl_->query->findNearestPoly(F(point), extents, &impl_->filter, &ref, &nearest.x);
    if (!ref) return std::nullopt;
    float d = glm::length(nearest - point);
    if (d > maxDistance) return std::nullopt;
    return NavMeshHit{nearest, d};
}

NavMeshPath NavWorld::FindPath(const Vector3& from, const Vector3& to) const {
    const Impl& m = *impl_;
    dtPolyRef startRef = 0, endRef = 0;
    Vector3 start, end;
    m.query->findNearestPoly(F(from), kPathEndExtents, &m.filter, &startRef, &start.x);
    m.query->findNearestPoly(F(to), kPathEndExtents, &m.filter, &endRef, &end.x);
    NavMeshPath path;
    m.PathFrom(startRef, start, endRef, end, id_, path);
    return path;
}

std::uint32_t NavWorld::AddObstacle(const Vector3& center, const Vector3& halfExtents, float yawRadians) {
    dtObstacleRef ref = 0;
    if (dtStatusFailed(impl_->cache->addBoxObstacle(F(center), F(halfExtents), yawRadians, &ref))) return 0;
    impl_->Flush();
    ++impl_->carves;
    return ref;
}

void NavWorld::RemoveObstacle(std::uint32_t ref) {
    if (!ref) return;
    impl_->cache->removeObstacle(ref);
    impl_->Flush();
    ++impl_->carves;
}

int NavWorld::AddAgent(const Vector3& position, const CrowdAgentParams& p) {
    dtPolyRef ref = 0;
    Vector3 nearest;
    impl_->query->findNearestPoly(F(position), kPlacementExtents, &impl_->filter, &ref, &nearest.x);
    if (!ref) return -1;
    dtCrowdAgentParams params = ToCrowd(p);
    const int agent = impl_->crowd->addAgent(F(nearest), &params);
    if (agent >= 0) impl_->laid[std::size_t(agent)] = {};
    return agent;
}

void NavWorld::RemoveAgent(int agent) { impl_->crowd->removeAgent(agent); }

void NavWorld::SetAgentParams(int agent, const CrowdAgentParams& p) {
    dtCrowdAgentParams params = ToCrowd(p);
    impl_->crowd->updateAgentParameters(agent, &params);
}

void NavWorld::AgentPathTo(int agent, const Vector3& target, NavMeshPath& path) const {
    const Impl& m = *impl_;
    Impl::Empty(path);
    const dtCrowdAgent* ag = m.crowd->getAgent(agent);
    if (!ag || !ag->active || ag->state == DT_CROWDAGENT_STATE_INVALID) return;
    dtPolyRef endRef = 0;
    Vector3 end;
    m.query->findNearestPoly(F(target), kPathEndExtents, &m.filter, &endRef, &end.x);
    const Vector3 start = V(ag->npos);
    const dtPathCorridor& c = ag->corridor;
    if (m.Heads(*ag, agent, endRef, end))  // the corridor is that path, trimmed to where the agent stands
        m.Lay(path, start, V(c.getTarget()), c.getPath(), c.getPathCount(), endRef, end, id_, ag->partial);
    else
        m.PathFrom(c.getFirstPoly(), start, endRef, end, id_, path);
}

bool NavWorld::AgentHeadsFor(int agent, const Vector3& target) const {
    const Impl& m = *impl_;
    const dtCrowdAgent* ag = m.crowd->getAgent(agent);
    if (!ag || !ag->active || ag->state == DT_CROWDAGENT_STATE_INVALID) return false;
    dtPolyRef endRef = 0;
    Vector3 end;
    m.query->findNearestPoly(F(target), kPathEndExtents, &m.filter, &endRef, &end.x);
    return m.Heads(*ag, agent, endRef, end);
}

// The crowd plans in slices over several updates; a rule that sets a destination expects the agent
// to be under way at once, so the path is found whole and laid into the agent's corridor.
bool NavWorld::AgentFollow(int agent, const NavMeshPath& path) {
    dtCrowdAgent* ag = impl_->crowd->getEditableAgent(agent);
    if (!ag || !ag->active || ag->state == DT_CROWDAGENT_STATE_INVALID) return false;
    if (path.meshId_ != id_ || path.status_ == NavMeshPathStatus::Invalid || path.polygons_.empty()) return false;
    const std::vector<std::uint32_t>& polys = path.polygons_;
    auto from = std::find(polys.begin(), polys.end(), ag->corridor.getFirstPoly());
    if (from == polys.end()) return false;
    for (auto it = from; it != polys.end(); ++it)
        if (!impl_->query->isValidPolyRef(*it, &impl_->filter)) return false;
    const int n = std::min(static_cast<int>(polys.end() - from), kCorridorPolygons);
    const bool truncated = n < static_cast<int>(polys.end() - from);
    Vector3 target = path.corners_.back();
    if (truncated) impl_->query->closestPointOnPoly(*(from + n - 1), F(path.end_), &target.x, nullptr);
    ag->corridor.setCorridor(F(target), &*from, n);
    ag->targetRef = path.endPolygon_;
    dtVcopy(ag->targetPos, F(path.end_));
    ag->targetState = DT_CROWDAGENT_TARGET_VALID;
    ag->targetPathqRef = DT_PATHQ_INVALID;
    ag->targetReplan = false;
    ag->targetReplanTime = 0;
    ag->partial = truncated || path.status_ == NavMeshPathStatus::Partial;
    // The crowd finds corners in its update; braking and arrival read them before that.
    ag->ncorners = ag->corridor.findCorners(ag->cornerVerts, ag->cornerFlags, ag->cornerPolys,
                                            DT_CROWDAGENT_MAX_CORNERS, impl_->query, &impl_->filter);
    impl_->laid[std::size_t(agent)] = {impl_->carves + 1, ag->corridor.getLastPoly(), target, !truncated};
    return true;
}

void NavWorld::AgentStop(int agent) {
    impl_->crowd->resetMoveTarget(agent);
    if (dtCrowdAgent* ag = impl_->crowd->getEditableAgent(agent)) {
        dtVset(ag->vel, 0, 0, 0);
        dtVset(ag->nvel, 0, 0, 0);
        ag->ncorners = 0;
    }
}

CrowdAgentState NavWorld::Agent(int agent) const {
    CrowdAgentState s;
    const dtCrowdAgent* ag = impl_->crowd->getAgent(agent);
    if (!ag || !ag->active) return s;
    s.position = V(ag->npos);
    s.velocity = V(ag->vel);
    s.desiredVelocity = V(ag->dvel);
    s.onMesh = ag->state != DT_CROWDAGENT_STATE_INVALID;
    s.pending = Pending(ag->targetState);
    s.moving = s.pending || ag->targetState == DT_CROWDAGENT_TARGET_VALID;
    s.neighbours = ag->nneis;
    if (ag->targetState == DT_CROWDAGENT_TARGET_VALID && ag->ncorners > 0 &&
        (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END))
        s.nearEnd = CornerLength(s.position, ag->cornerVerts, ag->ncorners);
    return s;
}

float NavWorld::AgentRemainingDistance(int agent) const {
    const dtCrowdAgent* ag = impl_->crowd->getAgent(agent);
    if (!ag || !ag->active) return 0;
    if (Pending(ag->targetState)) return std::numeric_limits<float>::infinity();
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return 0;
    const Vector3 at = V(ag->npos);
    const dtPathCorridor& c = ag->corridor;
    const int count = impl_->StraightCorners(at, V(c.getTarget()), c.getPath(), c.getPathCount());
    return CornerLength(at, impl_->points.data(), count);
}

void NavWorld::Update(float dt) { impl_->crowd->update(dt, nullptr); }

}  // namespace kv
