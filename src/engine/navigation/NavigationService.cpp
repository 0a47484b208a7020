/*
 * Owns the baked mesh of one runtime and keeps the registered obstacles and agents in step with
 * it. An obstacle's ref and an agent's crowdIndex_ point into the current world, with zero and -1
 * meaning not in it, so both are reset whenever that world is replaced or dropped. Transform
 * change stamps tell writes by game code from the service's own: a stamp that differs from the
 * recorded one makes Follow put the agent on the mesh anew. Each frame recuts moved obstacles,
 * follows moved agents, sets their speeds, steps the world and then writes the results back to the
 * transforms.
 */
#include "engine/navigation/NavigationService.hpp"

#include "engine/navigation/NavMeshAgent.hpp"
#include "engine/navigation/NavMeshObstacle.hpp"
#include "engine/navigation/NavMeshSource.hpp"
#include "engine/navigation/NavMeshSurface.hpp"
#include "engine/navigation/NavWorld.hpp"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

constexpr float kMaxStep = 0.05f;           // longer frames are walked in steps of this
constexpr float kArrivalTolerance = 0.05f;  // an agent this near its stopping point has arrived
// Floor under the braking curve, which matters at low acceleration: at 0.5 with 0.05 left to go
// the curve gives only about 0.22, and with no acceleration it gives zero, so the agent would
// never get there.
constexpr float kLeastBrakingSpeed = 0.25f;
constexpr float kTurnSpeed = 0.1f;      // slower than this an agent keeps its heading
constexpr float kFinalApproach = 1.0f;  // this near its stopping point an agent walks straight in
// An obstacle is cut again when it has moved or turned this much.
constexpr float kObstacleMove = 0.05f;
constexpr float kObstacleTurnDegrees = 1.0f;

// An obstacle's box in the world, widened for the agent.
struct ObstaclePose {
    Vector3 center{0, 0, 0};
    Vector3 halfExtents{0, 0, 0};
    float yaw = 0;
};

// A registered obstacle and what was last cut for it. stamp, center and size give a cheap test for
// any change; pose is what the movement thresholds are measured against.
struct Carved {
    NavMeshObstacle* obstacle = nullptr;
    std::uint32_t ref = 0;  // zero while not cut into the mesh
    ObstaclePose pose;
    std::uint64_t stamp = 0;
    Vector3 center{0, 0, 0}, size{0, 0, 0};  // the fields the pose was made from
};

}  // namespace

struct NavigationService::Impl {
    Runtime& rt;
    std::unique_ptr<NavWorld> world;
    // Compared by address only, to decide which surface may take the mesh away; null whenever
    // there is no world.
    const NavMeshSurface* bakedBy = nullptr;
    // Goes up with every bake, failed ones too, so two meshes of this service never share an id.
    std::uint64_t lastMeshId = 0;
    std::vector<NavMeshSource*> sources;
    std::vector<Carved> obstacles;
    std::vector<NavMeshAgent*> agents;
    NavMeshPath scratch;  // a destination's path, kept for its buffers

    explicit Impl(Runtime& r) : rt(r) {}

    // ---- obstacles ----

    ObstaclePose PoseOf(const NavMeshObstacle& o) const {
        const Transform& t = o.transform();
        // Needs a world, because the widening uses the agent size the mesh was baked for and not
        // that of any one agent.
        const NavMeshBuildSettings& s = world->settings();
        Vector3 c = t.TransformPoint(o.center);
        Vector3 half = glm::abs(o.size * t.lossyScale()) * 0.5f;
        // Widened across by the agent radius, like every wall the bake eroded, and down by the
        // agent height: whatever hangs lower than a head blocks the floor beneath it.
        float top = c.y + half.y, bottom = c.y - half.y - s.agentHeight;
        Vector3 fwd = t.forward();
        ObstaclePose p;
        // A box 1 high centred at y 0.5, with an agent 1.8 tall, has its top at 1 and its bottom
        // at -1.8, giving a centre of -0.4 and a half height of 1.4.
        p.center = {c.x, (top + bottom) * 0.5f, c.z};
        p.halfExtents = {half.x + s.agentRadius, (top - bottom) * 0.5f, half.z + s.agentRadius};
        // Only the heading is kept, zero when facing +z; a pitched or rolled obstacle is still cut
        // as an upright box.
        p.yaw = std::atan2(fwd.x, fwd.z);
        return p;
    }

    // Needs a world and overwrites ref, so an earlier cut must go through Uncut first. The pose
    // and stamp are recorded even when the cut fails, which keeps FollowObstacles from trying
    // again, and logging again, until the obstacle changes.
    void Cut(Carved& c) {
        c.pose = PoseOf(*c.obstacle);
        c.stamp = c.obstacle->transform().changeStamp();
        c.center = c.obstacle->center;
        c.size = c.obstacle->size;
        c.ref = world->AddObstacle(c.pose.center, c.pose.halfExtents, c.pose.yaw);
        if (!c.ref)
            Log::Warning("navigation obstacle '{}' could not be cut: too many obstacles",
                         c.obstacle->gameObject().name());
    }

    void Uncut(Carved& c) {
        if (world && c.ref) world->RemoveObstacle(c.ref);
        c.ref = 0;
    }

    void FollowObstacles() {
        for (Carved& c : obstacles) {
            const NavMeshObstacle& o = *c.obstacle;
            if (o.transform().changeStamp() == c.stamp && o.center == c.center && o.size == c.size) continue;
            ObstaclePose p = PoseOf(o);
            bool moved =
                glm::length(p.center - c.pose.center) > kObstacleMove ||
                std::fabs(math::DeltaAngle(p.yaw * math::Rad2Deg, c.pose.yaw * math::Rad2Deg)) > kObstacleTurnDegrees ||
                glm::length(p.halfExtents - c.pose.halfExtents) > kObstacleMove;
            // The stamp and pose stay as they were at the last cut, so small moves add up: two of
            // 0.03 in the same direction make 0.06 and pass the threshold.
            if (!moved) continue;
            Uncut(c);
            Cut(c);
        }
    }

    // ---- agents ----

    static CrowdAgentParams ParamsOf(const NavMeshAgent& a, float maxSpeed, bool avoid = true) {
        return {a.radius, a.height, maxSpeed, a.acceleration, a.avoidancePriority, avoid};
    }

    // Steering treats walls like agents and slows to a crawl walking up to one, so an agent steers
    // only while others are near, and walks its last stretch straight in. The mesh already keeps
    // it clear of walls.
    static bool Avoids(const NavMeshAgent& a, const CrowdAgentState& st) {
        // With a stopping distance of 0.5, steering ends once the path's end is nearer than 1.5.
        // No nearEnd means the end is still some corners away, and neighbours alone decide.
        return st.neighbours > 0 && !(st.nearEnd && *st.nearEnd < a.stoppingDistance + kFinalApproach);
    }

    // Overwrites the slot, so an agent already in the crowd must be taken out first. The stamp is
    // recorded even if the crowd refuses, so Follow tries again only after the transform changes.
    void Place(const NavMeshAgent& a, bool warn) {
        if (!world) return;
        a.transformStamp_ = a.transform().changeStamp();
        a.crowdIndex_ = world->AddAgent(a.transform().position(), ParamsOf(a, a.speed));
        if (a.crowdIndex_ < 0 && warn)
            Log::Warning("navigation agent '{}' could not be put on the mesh: it is not near it, or the crowd is full",
                         a.gameObject().name());
    }

    void Unplace(const NavMeshAgent& a) {
        if (world && a.crowdIndex_ >= 0) world->RemoveAgent(a.crowdIndex_);
        a.crowdIndex_ = -1;
    }

    // Finds a path from where the agent stands and lays it in; false when there is none. An agent
    // already on its way there walks on.
    bool Head(const NavMeshAgent& a, const Vector3& target) {
        // A slot of zero or more implies a world, as Bake and Forget reset the registered agents'
        // slots; that is why world is used unchecked from here on.
        if (a.crowdIndex_ < 0) return false;
        if (world->AgentHeadsFor(a.crowdIndex_, target)) return true;
        world->AgentPathTo(a.crowdIndex_, target, scratch);
        return scratch.status() != NavMeshPathStatus::Invalid && world->AgentFollow(a.crowdIndex_, scratch);
    }

    // Game code that wrote the transform has moved the agent; a walking one walks on from there.
    void Follow(const NavMeshAgent& a) {
        // With updatePosition off the transform does not stand for the agent's place on the mesh,
        // so writes to it are ignored.
        if (!world || !a.updatePosition || a.transform().changeStamp() == a.transformStamp_) return;
        // Has to be asked before Unplace, which gives up the slot that knows the answer.
        bool walking = a.crowdIndex_ >= 0 && world->Agent(a.crowdIndex_).moving;
        Unplace(a);
        Place(a, false);
        // The result is dropped: an agent set down where no path leads to its destination just
        // stands there.
        if (walking) Head(a, a.destination());
    }

    // Brakes so as to stop at the stopping distance, at the agent's own deceleration.
    float SpeedOf(const NavMeshAgent& a, const CrowdAgentState& st) const {
        if (a.isStopped()) return 0;
        if (!a.autoBraking || !st.nearEnd) return a.speed;
        float left = std::max(*st.nearEnd - a.stoppingDistance, 0.0f);
        // The speed from which constant deceleration stops within the distance left, the square
        // root of 2ad. At acceleration 8, 1 left gives 4, which a top speed of 3.5 caps, and 0.25
        // left gives 2.
        float braking = std::sqrt(2.0f * std::max(a.acceleration, 0.0f) * left);
        return std::min(a.speed, std::max(braking, kLeastBrakingSpeed));
    }

    void Move(NavMeshAgent& a, float dt) {
        CrowdAgentState st = world->Agent(a.crowdIndex_);
        // Arrival ends the walk whether or not the agent brakes; the tolerance keeps it from
        // having to hit the exact point.
        if (st.moving && st.nearEnd && *st.nearEnd <= a.stoppingDistance + kArrivalTolerance) {
            world->AgentStop(a.crowdIndex_);
            // st was read before the stop, so its old velocity would still turn the agent below.
            st.velocity = {0, 0, 0};
        }
        Transform& t = a.transform();
        Vector3 position = t.position();
        Quaternion rotation = t.rotation();
        if (a.updatePosition) position = st.position;
        Vector3 flat{st.velocity.x, 0, st.velocity.z};
        // Height is left out so the agent stays upright on slopes, and very small velocities are
        // ignored because their direction is mostly noise.
        if (a.updateRotation && glm::length(flat) > kTurnSpeed)
            rotation = math::RotateTowards(rotation, math::LookRotation(flat), a.angularSpeed * dt);
        if (position != t.position() || rotation != t.rotation()) t.SetPositionAndRotation(position, rotation);
        // Marks the write above as the service's own. Without it the next Follow would take it for
        // a move by game code, put the agent back in the crowd and replan its path every frame.
        a.transformStamp_ = t.changeStamp();
    }
};

NavigationService::NavigationService(Runtime& rt) : impl_(std::make_unique<Impl>(rt)) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
NavigationService::~NavigationService() = default;

// ---- the mesh ------------------------------------------------------------------------------

bool NavigationService::Bake(const NavMeshSurface& surface) {
    Impl& m = *impl_;
    BakeInput in;
    in.settings = surface.settings;
    // The volume takes only the surface's position; its rotation and scale have no effect, so the
    // bounds stay aligned to the world axes.
    Vector3 c = surface.transform().position() + surface.center;
    in.min = c - glm::abs(surface.size) * 0.5f;
    in.max = c + glm::abs(surface.size) * 0.5f;
    for (NavMeshSource* src : m.sources) {
        if (src->gameObject().scene() != surface.gameObject().scene()) continue;
        BakeSource b;
        src->AppendWorldTriangles(b.triangles);
        // The bounds below start from the first vertex, so there must be one.
        if (b.triangles.empty()) continue;
        b.walkable = src->area == NavArea::Walkable;
        b.min = b.max = b.triangles.front();
        for (const Vector3& v : b.triangles) {
            b.min = glm::min(b.min, v);
            b.max = glm::max(b.max, v);
        }
        if (glm::any(glm::greaterThan(b.min, in.max)) || glm::any(glm::lessThan(b.max, in.min))) continue;
        in.sources.push_back(std::move(b));
    }

    // Everything cut into or standing on the old mesh goes with it.
    std::vector<NavMeshAgent*> walking;
    // Who is walking must be asked of the old world, before it is replaced. Slots are simply
    // reset, since the whole crowd goes with that world.
    for (NavMeshAgent* a : m.agents) {
        if (m.world && a->crowdIndex_ >= 0 && m.world->Agent(a->crowdIndex_).moving) walking.push_back(a);
        a->crowdIndex_ = -1;
    }
    for (Carved& o : m.obstacles) o.ref = 0;
    // A failed bake leaves no mesh at all: the previous one is not kept.
    m.world = NavWorld::Bake(in, ++m.lastMeshId);
    m.bakedBy = m.world ? &surface : nullptr;
    if (!m.world) return false;

    // Obstacles come first, so that agents are placed and paths planned on a mesh that already has
    // its holes.
    for (Carved& o : m.obstacles) m.Cut(o);
    for (NavMeshAgent* a : m.agents) m.Place(*a, true);
    for (NavMeshAgent* a : walking) m.Head(*a, a->destination());
    return true;
}

bool NavigationService::IsBakedBy(const NavMeshSurface& surface) const {
    return impl_->world && impl_->bakedBy == &surface;
}

void NavigationService::Forget(const NavMeshSurface& surface) {
    Impl& m = *impl_;
    if (m.bakedBy != &surface) return;
    // A slot or ref left over from this world would pass for a valid one in the next.
    for (NavMeshAgent* a : m.agents) a->crowdIndex_ = -1;
    for (Carved& o : m.obstacles) o.ref = 0;
    m.world.reset();
    m.bakedBy = nullptr;
}

bool NavigationService::hasMesh() const { return impl_->world != nullptr; }

std::optional<NavMeshHit> NavigationService::SamplePosition(const Vector3& point, float maxDistance) const {
    if (!impl_->world) return std::nullopt;
    return impl_->world->Sample(point, maxDistance);
}

NavMeshPath NavigationService::CalculatePath(const Vector3& from, const Vector3& to) const {
    if (!impl_->world) return {};
    return impl_->world->FindPath(from, to);
}

// ---- registration --------------------------------------------------------------------------

void NavigationService::Register(NavMeshSource* source) { impl_->sources.push_back(source); }
// A mesh already baked keeps the source's geometry until the next bake.
void NavigationService::Unregister(NavMeshSource* source) { std::erase(impl_->sources, source); }

void NavigationService::Register(NavMeshObstacle* obstacle) {
    Carved& c = impl_->obstacles.emplace_back();
    c.obstacle = obstacle;
    // Without a mesh the obstacle is only listed, and the next Bake cuts it.
    if (impl_->world) impl_->Cut(c);
}

void NavigationService::Unregister(NavMeshObstacle* obstacle) {
    auto& list = impl_->obstacles;
    auto it = std::find_if(list.begin(), list.end(), [&](const Carved& c) { return c.obstacle == obstacle; });
    if (it == list.end()) return;
    impl_->Uncut(*it);
    list.erase(it);
}

void NavigationService::Register(NavMeshAgent* agent) {
    impl_->agents.push_back(agent);
    // Does nothing without a mesh; the next Bake then places the agent.
    impl_->Place(*agent, true);
}

void NavigationService::Unregister(NavMeshAgent* agent) {
    impl_->Unplace(*agent);
    std::erase(impl_->agents, agent);
}

// ---- agents --------------------------------------------------------------------------------

bool NavigationService::SetDestination(NavMeshAgent& agent, const Vector3& target) {
    // Comes first so that the path starts from where game code last put the transform.
    impl_->Follow(agent);
    if (!impl_->Head(agent, target)) return false;
    // Kept only on success, so after a refusal a later replan still heads for the earlier
    // destination.
    agent.destination_ = target;
    return true;
}

bool NavigationService::SetPath(NavMeshAgent& agent, const NavMeshPath& path) {
    impl_->Follow(agent);
    if (agent.crowdIndex_ < 0 || !impl_->world->AgentFollow(agent.crowdIndex_, path)) return false;
    // Only the end is remembered: after a new bake or a moved transform the agent gets a freshly
    // planned path there, not the rest of this one.
    agent.destination_ = path.end_;
    return true;
}

void NavigationService::PathFrom(const NavMeshAgent& agent, const Vector3& target, NavMeshPath& path) {
    impl_->Follow(agent);
    if (agent.crowdIndex_ < 0) {
        path.Clear();
        return;
    }
    impl_->world->AgentPathTo(agent.crowdIndex_, target, path);
}

void NavigationService::ResetPath(NavMeshAgent& agent) {
    impl_->Follow(agent);
    if (agent.crowdIndex_ >= 0) impl_->world->AgentStop(agent.crowdIndex_);
}

bool NavigationService::Warp(NavMeshAgent& agent, const Vector3& position) {
    Impl& m = *impl_;
    if (!m.world || !agent.isActiveAndEnabled()) return false;
    // The new slot is taken before the old one is given up, so a failed warp leaves the agent
    // walking as before. It also means a full crowd refuses the warp.
    int placed = m.world->AddAgent(position, Impl::ParamsOf(agent, agent.speed));
    if (placed < 0) return false;
    m.Unplace(agent);
    agent.crowdIndex_ = placed;
    Transform& t = agent.transform();
    // Uses the crowd's position rather than the one asked for, so the transform agrees with the
    // mesh. The old path went with the old slot.
    if (agent.updatePosition) t.SetPosition(m.world->Agent(placed).position);
    agent.transformStamp_ = t.changeStamp();
    return true;
}

NavAgentStatus NavigationService::Status(const NavMeshAgent& agent) {
    impl_->Follow(agent);
    if (agent.crowdIndex_ < 0) return {};
    CrowdAgentState st = impl_->world->Agent(agent.crowdIndex_);
    return {st.velocity, st.desiredVelocity, st.onMesh, st.pending, st.moving};
}

float NavigationService::RemainingDistance(const NavMeshAgent& agent) {
    impl_->Follow(agent);
    // Zero also stands for an agent off the mesh; Status tells that apart from having arrived.
    if (agent.crowdIndex_ < 0) return 0;
    return impl_->world->AgentRemainingDistance(agent.crowdIndex_);
}

// ---- the frame -----------------------------------------------------------------------------

void NavigationService::OnUpdate() {
    Impl& m = *impl_;
    if (!m.world) return;
    // Done before the agents, so any path replanned below already goes round the moved obstacles.
    m.FollowObstacles();
    for (NavMeshAgent* a : m.agents) {
        m.Follow(*a);
        if (a->crowdIndex_ < 0) continue;
        CrowdAgentState st = m.world->Agent(a->crowdIndex_);
        // Parameters are read from the component again each frame, so changed fields need no
        // notice; speed and steering then hold for all the steps of the frame.
        m.world->SetAgentParams(a->crowdIndex_, Impl::ParamsOf(*a, m.SpeedOf(*a, st), Impl::Avoids(*a, st)));
    }
    const float dt = m.rt.time().deltaTime;
    if (dt <= 0) return;  // time stands still, and so does everyone on the mesh
    // A frame of 0.12 gives 2.4, rounded up to 3 steps of 0.04.
    const int steps = static_cast<int>(std::ceil(dt / kMaxStep));
    for (int i = 0; i < steps; ++i) m.world->Update(dt / static_cast<float>(steps));
    for (NavMeshAgent* a : m.agents)
        if (a->crowdIndex_ >= 0) m.Move(*a, dt);
}

}  // namespace kv
