#pragma once
// The Bullet side of PhysicsWorld. Included only by this folder's sources.
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/CharacterJoint.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace kv::detail {

inline btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
inline btTransform Pose(const Vector3& p, const Quaternion& q) { return btTransform(ToBt(q), ToBt(p)); }

// One object in the Bullet world. A body holds a compound of its solid colliders; a static
// collider, a trigger and a controller each have an object of their own with one child.
struct Actor {
    enum class Kind { Static, Body, Trigger, Controller };
    Kind kind = Kind::Static;
    std::unique_ptr<btCollisionObject> object;  // a btRigidBody for Kind::Body
    std::unique_ptr<btCompoundShape> compound;
    std::vector<Collider*> colliders;  // by compound child; null for a body's placeholder
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<ShapeDesc> descs;
    std::vector<Vector3> scales;
    std::vector<std::uint64_t> stamps;
    Rigidbody* body = nullptr;   // its own body, or the one a trigger rides on
    Collider* single = nullptr;  // the collider of a static, trigger or controller
    Transform* anchor = nullptr;
    std::uint64_t anchorStamp = 0;
    int layer = 0;
    int depth = 0;        // in the scene tree: bodies write back parents first
    bool solid = false;   // a body with at least one solid collider
    bool direct = false;  // a body whose only shape sits at its origin, held without the compound
    bool inWorld = false;
    bool wakeTouching = false;  // a static moved this sync: wake what rests on it
    bool moved = false;         // on the world's list of actors to visit at the next sync
    int manifolds = 0;          // contact manifolds it is in
    struct Applied {
        float mass = -1, drag = -1, angularDrag = -1, dt = -1;
        bool kinematic = false, gravity = true, continuous = false;
        int constraints = -1;
    } applied;
    Vector3 velocityBefore{0, 0, 0};  // at the start of the last step, for collision records
    std::optional<Vector3> movePosition;
    std::optional<Quaternion> moveRotation;

    btRigidBody* rigid() const { return kind == Kind::Body ? static_cast<btRigidBody*>(object.get()) : nullptr; }
    bool mobile() const { return body != nullptr || kind == Kind::Controller; }
    bool dynamic() const { return kind == Kind::Body && !applied.kinematic; }
    Collider* ChildCollider(int index) const {
        if (single) return single;
        if (colliders.size() == 1) return colliders[0];  // also a body holding its one shape directly
        return index >= 0 && index < static_cast<int>(colliders.size()) ? colliders[static_cast<std::size_t>(index)]
                                                                        : nullptr;
    }
};

struct MoveResult {
    int flags = 0;  // CollisionFlags
    Vector3 moved{0, 0, 0};
};

inline Actor* ActorOf(const btCollisionObject* o) { return o ? static_cast<Actor*>(o->getUserPointer()) : nullptr; }

}  // namespace kv::detail

namespace kv {

struct PhysicsWorld::Impl {
    using Actor = detail::Actor;

    explicit Impl(Runtime& rt);
    ~Impl();

    // Brings Bullet up to date with the components: structure and what was written since the
    // last sync. Settings (layers, body settings, shapes, triggers) are public fields, so they are
    // compared for every actor, once a step; a query sees them from the step on.
    void Sync(bool settings = false);
    void Step(float dt);

    // Rules.
    bool LayersTouch(int a, int b) const { return (layerMatrix[LayerIndex(a)] >> LayerIndex(b)) & 1u; }
    static std::size_t LayerIndex(int l) { return static_cast<std::size_t>(l < 0 || l > 31 ? 0 : l); }
    bool Touches(const Actor& a, const Actor& b) const;
    bool BroadphaseTouches(const Actor& a, const Actor& b) const;
    bool QueryAccepts(const Collider* c, LayerMask mask, QueryTriggerInteraction q) const;
    static Actor* HomeOf(const Collider* c) { return c->slot_.actor; }
    static Actor* BodyActor(const Rigidbody* b) { return b ? b->actor_ : nullptr; }
    static bool Registered(const Collider* c) { return c->slot_.order != 0; }
    Rigidbody* RegisteredBodyAbove(const Collider* c) const;

    // Structure.
    void SyncStructure();
    Actor& MakeActor(Actor::Kind kind, Collider* single, Rigidbody* body);
    void Insert(Actor& a);
    void Extract(Actor& a);
    void Rebuild(Actor& a, const std::vector<Collider*>& list);
    btTransform ObjectPose(const Actor& a) const;
    btTransform ChildPose(const Actor& a, const Collider* c, const detail::ShapeDesc& d, const Vector3& scale) const;
    void SyncJoints();
    // Leave no pointer to a component that is going away.
    void DropCollider(Collider* c);
    void DropBody(Rigidbody* b);

    // Poses and settings.
    // The transforms written since the last look, turned into actors to visit. After the
    // write-back what moved with a body is its own doing, not a teleport.
    void TakeMoved(bool writeBack);
    void MarkMoved(Actor& a);
    void SyncSettings();
    void SyncPoses();
    void ApplyBodySettings(Actor& a);
    void WriteBack();
    void WakeTouching(const btCollisionObject* o);
    // Wakes a body, or stirs a trigger; a static stays as it is.
    void Wake(const btCollisionObject* o);
    // Statics and triggers sleep, so that a pair of two sleepers is not looked at again and its
    // last contacts stand. One that comes in, moves or is woken is stirred: awake for the next
    // step only.
    void Stir(Actor& a);
    // One pass over the contacts for every static that moved, however many did.
    void WakeTouchingMoved();

    // Contacts.
    void ReportContacts();
    void Forget(const Collider* c);

    // Character controller.
    detail::MoveResult MoveController(const CharacterController& cc, const Vector3& delta, bool wasGrounded);

    // Queries.
    std::vector<RaycastHit> Ray(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask mask,
                                QueryTriggerInteraction q, bool nearestOnly);
    bool SphereSweep(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit, float maxDistance,
                     LayerMask mask, QueryTriggerInteraction q);
    std::vector<Collider*> Overlap(btCollisionShape& shape, const btTransform& pose, LayerMask mask,
                                   QueryTriggerInteraction q);

    Runtime& rt;
    btDefaultCollisionConfiguration config;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btOverlapFilterCallback> pairFilter;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    Vector3 gravity{0, -9.81f, 0};
    std::array<std::uint32_t, 32> layerMatrix;

    std::vector<Collider*> colliders;  // registered, in the order they were switched on
    std::vector<Rigidbody*> bodies;
    std::vector<CharacterJoint*> joints;
    std::uint64_t nextOrder = 0;
    // By the instance id of their body or collider: what is walked over in these maps is added to
    // or taken from Bullet's lists in that order, and Bullet solves in list order, so a replay
    // needs an order that does not hang on where the heap put things.
    std::map<std::uint64_t, std::unique_ptr<Actor>> bodyActors;
    std::map<std::uint64_t, std::unique_ptr<Actor>> singleActors;
    std::vector<Actor*> actors;        // in world, bodies sorted parents first
    std::vector<Actor*> staticsMoved;  // those with wakeTouching set
    std::vector<Actor*> stirred;
    std::vector<Transform*> movedTransforms;  // kept between syncs for its room
    std::vector<Actor*> movedActors;
    struct JointRecord {
        std::unique_ptr<btTypedConstraint> constraint;
        btRigidBody* a = nullptr;
        btRigidBody* b = nullptr;
    };
    std::map<std::uint64_t, JointRecord> jointRecords;  // by the joint's instance id, as above
    bool structureDirty = false;

    // Pairs that someone hears of, touching after the last step, by the instance ids of their
    // colliders. A pair nobody listens to is never kept, so resting items cost nothing here.
    struct Pair {
        Ref<Collider> a, b;
        Ref<Rigidbody> bodyA, bodyB;  // the bodies they move with, whose objects hear too
        bool trigger = false;
        std::vector<ContactPoint> points;   // seen from a
        Vector3 relativeVelocity{0, 0, 0};  // b's minus a's
        std::uint64_t step = 0;             // the last step that saw them touch
        bool began = false;                 // at that step
    };
    using PairMap = std::map<std::pair<std::uint64_t, std::uint64_t>, Pair>;
    PairMap touching;
    std::uint64_t contactStep = 0;
    enum class Phase { Enter, Stay, Exit };
    struct ContactCall {
        Phase phase;
        Pair pair;  // a copy: calls may end other pairs
    };
    std::vector<ContactCall> callScratch;         // kept between steps for its room
    std::vector<Ref<Component>> listenerScratch;  // a stack, for calls made while calling
};

}  // namespace kv
