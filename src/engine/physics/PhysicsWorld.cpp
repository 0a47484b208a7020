#include "engine/physics/PhysicsWorld.hpp"

#include "engine/physics/WorldImpl.hpp"

#include <algorithm>

namespace kv {

using detail::Actor;
using detail::ActorOf;

namespace {

// Layers, triggers and sleeping change while a broadphase pair lives, so the final word on a
// pair is asked again at every dispatch, not only when the pair is made.
class FilteredDispatcher final : public btCollisionDispatcher {
public:
    FilteredDispatcher(btCollisionConfiguration* c, const PhysicsWorld::Impl& w) : btCollisionDispatcher(c), w_(w) {}
    // Each actor counts its manifolds: a static that moves with none needs no look for what it woke.
    btPersistentManifold* getNewManifold(const btCollisionObject* a, const btCollisionObject* b) override {
        for (const btCollisionObject* o : {a, b})
            if (Actor* x = ActorOf(o)) ++x->manifolds;
        return btCollisionDispatcher::getNewManifold(a, b);
    }
    void releaseManifold(btPersistentManifold* m) override {
        for (const btCollisionObject* o : {m->getBody0(), m->getBody1()})
            if (Actor* x = ActorOf(o)) --x->manifolds;
        btCollisionDispatcher::releaseManifold(m);
    }
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        // Bullet's own test first: it turns away the many pairs that both sleep at once.
        if (!btCollisionDispatcher::needsCollision(a, b)) return false;
        const Actor* x = ActorOf(a);
        const Actor* y = ActorOf(b);
        // A query's probe belongs to no actor: only the query's own filter applies.
        return !x || !y || w_.Touches(*x, *y);
    }

private:
    const PhysicsWorld::Impl& w_;
};

// Bullet damps and predicts every body at each step, asleep or not; a sleeping body has no
// velocity, so its prediction is where it is. Only awake bodies are looked at.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    // The last step's predicted contacts go before anything leaves: the next step would release
    // them and ask a body already freed whose they were. They are made afresh at every step.
    void removeRigidBody(btRigidBody* body) override {
        releasePredictiveContacts();
        btDiscreteDynamicsWorld::removeRigidBody(body);
    }
    void removeCollisionObject(btCollisionObject* object) override {
        releasePredictiveContacts();
        btDiscreteDynamicsWorld::removeCollisionObject(object);
    }

protected:
    void predictUnconstraintMotion(btScalar dt) override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            if (body->isStaticOrKinematicObject() || !body->isActive()) continue;
            body->applyDamping(dt);
            body->predictIntegratedTransform(dt, body->getInterpolationWorldTransform());
        }
    }
};

class PairFilter final : public btOverlapFilterCallback {
public:
    explicit PairFilter(const PhysicsWorld::Impl& w) : w_(w) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const Actor* x = ActorOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
        const Actor* y = ActorOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
        return x && y && w_.BroadphaseTouches(*x, *y);
    }

private:
    const PhysicsWorld::Impl& w_;
};

}  // namespace

PhysicsWorld::Impl::Impl(Runtime& r) : rt(r) {
    dispatcher = std::make_unique<FilteredDispatcher>(&config, *this);
    pairFilter = std::make_unique<PairFilter>(*this);
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(pairFilter.get());
    world = std::make_unique<DynamicsWorld>(dispatcher.get(), &broadphase, &solver, &config);
    world->setGravity(detail::ToBt(gravity));
    // Resting contacts settle a millimetre deep instead of exactly touching. Bullet drops a
    // compound's child pair the moment the children's boxes stop overlapping, so a part resting
    // exactly on the floor lost its contact whenever rounding lifted it a hair: it fell for a
    // step, was pushed back out over a second or so, and it and all it touched never slept.
    world->getSolverInfo().m_linearSlop = 0.001f;
    // A seat is a stack: parts on a top, the top on a floor. Waking together with fresh contacts,
    // as every seat does when the cafe loads, such a stack rocked by a hair at each step under
    // Bullet's ten passes until it slept, and the parts on a top on a slim stalk walked a
    // centimetre along it each time; thirty passes settle it still, at no cost worth measuring.
    world->getSolverInfo().m_numIterations = 30;
    // Only what moved gets a new box; teleports update theirs by hand.
    world->setForceUpdateAllAabbs(false);
    layerMatrix.fill(0xFFFFFFFFu);
}

PhysicsWorld::Impl::~Impl() {
    for (auto& [j, rec] : jointRecords)
        if (rec.constraint) world->removeConstraint(rec.constraint.get());
    jointRecords.clear();
    for (Actor* a : std::vector<Actor*>(actors)) Extract(*a);
}

bool PhysicsWorld::Impl::BroadphaseTouches(const Actor& a, const Actor& b) const {
    if (&a == &b) return false;
    if (a.body && a.body == b.body) return false;  // a body and the triggers riding on it
    return a.mobile() || b.mobile();
}

bool PhysicsWorld::Impl::Touches(const Actor& a, const Actor& b) const {
    if (!BroadphaseTouches(a, b) || !a.inWorld || !b.inWorld) return false;
    if (!LayersTouch(a.layer, b.layer)) return false;
    if ((a.body && !a.body->detectCollisions) || (b.body && !b.body->detectCollisions)) return false;
    if ((a.kind == Actor::Kind::Body && !a.solid) || (b.kind == Actor::Kind::Body && !b.solid)) return false;
    if (a.kind == Actor::Kind::Trigger || b.kind == Actor::Kind::Trigger) return true;
    for (const Actor* c : {&a, &b})
        if (c->kind == Actor::Kind::Controller) {
            const Actor* other = c == &a ? &b : &a;
            return static_cast<const CharacterController*>(c->single)->detectCollisions && other->dynamic();
        }
    return a.dynamic() || b.dynamic();
}

bool PhysicsWorld::Impl::QueryAccepts(const Collider* c, LayerMask mask, QueryTriggerInteraction q) const {
    if (!c || !mask.Contains(c->gameObject().layer())) return false;
    if (c->isTrigger) {
        bool hit = q == QueryTriggerInteraction::Collide ||
                   (q == QueryTriggerInteraction::UseGlobal && rt.Service<PhysicsWorld>().queriesHitTriggers);
        if (!hit) return false;
    }
    if (auto* cc = dynamic_cast<const CharacterController*>(c); cc && !cc->detectCollisions) return false;
    return true;
}

Rigidbody* PhysicsWorld::Impl::RegisteredBodyAbove(const Collider* c) const {
    for (const GameObject* g = &c->gameObject(); g; g = g->parentObject())
        for (const auto& comp : g->components())
            if (auto* b = dynamic_cast<Rigidbody*>(comp.get()); b && !b->IsDestroying() && b->actor_) return b;
    return nullptr;
}

void PhysicsWorld::Impl::Sync(bool settings) {
    TakeMoved(false);
    if (settings) SyncSettings();
    SyncStructure();
    SyncPoses();
    SyncJoints();
}

void PhysicsWorld::Impl::Step(float dt) {
    Sync(true);
    for (Actor* a : actors)
        if (btRigidBody* rb = a->rigid()) a->velocityBefore = detail::FromBt(rb->getLinearVelocity());
    world->stepSimulation(dt, 0);
    for (Actor* a : stirred) a->object->setActivationState(ISLAND_SLEEPING);
    stirred.clear();
    WriteBack();
    ReportContacts();
}

void PhysicsWorld::Impl::WakeTouching(const btCollisionObject* o) {
    for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
        btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        const btCollisionObject* other = m->getBody0() == o   ? m->getBody1()
                                         : m->getBody1() == o ? m->getBody0()
                                                              : nullptr;
        if (other) Wake(other);
    }
}

void PhysicsWorld::Impl::Wake(const btCollisionObject* o) {
    Actor* a = ActorOf(o);
    if (a && a->kind == Actor::Kind::Trigger)
        Stir(*a);
    else if (!o->isStaticObject())
        const_cast<btCollisionObject*>(o)->activate(true);
}

void PhysicsWorld::Impl::Stir(Actor& a) {
    if (a.object->getActivationState() == ISLAND_SLEEPING) stirred.push_back(&a);
    a.object->setActivationState(ACTIVE_TAG);
}

void PhysicsWorld::Impl::WakeTouchingMoved() {
    if (staticsMoved.empty()) return;
    // Only bodies: a static that moved is stirred itself, so its pair with a trigger is looked at
    // anyway, and a stirred trigger as large as the cafe's watch would look again at every item
    // inside it each time someone walks there.
    const auto wakeBody = [this](const btCollisionObject* o) {
        if (const Actor* a = ActorOf(o); !a || a->kind != Actor::Kind::Trigger) Wake(o);
    };
    for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
        btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        Actor* x = ActorOf(m->getBody0());
        Actor* y = ActorOf(m->getBody1());
        if (x && x->wakeTouching) wakeBody(m->getBody1());
        if (y && y->wakeTouching) wakeBody(m->getBody0());
    }
    for (Actor* a : staticsMoved) a->wakeTouching = false;
    staticsMoved.clear();
}

void PhysicsWorld::Impl::WriteBack() {
    for (Actor* a : actors) {
        if (a->kind != Actor::Kind::Body) continue;
        Transform& t = *a->anchor;
        if (a->applied.kinematic) {
            if (a->movePosition || a->moveRotation) {
                const btTransform& w = a->object->getWorldTransform();
                t.SetPositionAndRotation(detail::FromBt(w.getOrigin()), detail::FromBt(w.getRotation()));
            }
            a->movePosition.reset();
            a->moveRotation.reset();
        } else if (a->object->isActive()) {
            const btTransform& w = a->object->getWorldTransform();
            t.SetPositionAndRotation(detail::FromBt(w.getOrigin()), detail::FromBt(w.getRotation()));
        }
    }
    // What the write-back itself changed is not a teleport; nothing else ran since the sync.
    TakeMoved(true);
}

// ---- the service --------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Runtime& rt) : impl_(std::make_unique<Impl>(rt)) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::OnFixedStep() { impl_->Step(impl_->rt.time().fixedDeltaTime); }

Vector3 PhysicsWorld::gravity() const { return impl_->gravity; }
void PhysicsWorld::SetGravity(const Vector3& g) {
    impl_->gravity = g;
    impl_->world->setGravity(detail::ToBt(g));
    for (Actor* a : impl_->actors)
        if (a->kind == Actor::Kind::Body && a->applied.gravity) a->rigid()->setGravity(detail::ToBt(g));
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Warning("IgnoreLayerCollision: layers {} and {} are not both in 0..31", a, b);
        return;
    }
    auto& m = impl_->layerMatrix;
    auto ua = static_cast<std::size_t>(a), ub = static_cast<std::size_t>(b);
    if (ignore) {
        m[ua] &= ~(1u << b);
        m[ub] &= ~(1u << a);
    } else {
        m[ua] |= 1u << b;
        m[ub] |= 1u << a;
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const { return !impl_->LayersTouch(a, b); }

void PhysicsWorld::Add(Collider* c) {
    if (c->slot_.order) return;
    c->slot_.order = ++impl_->nextOrder;
    c->transform().AddWatch();
    impl_->colliders.push_back(c);
    impl_->structureDirty = true;
}

void PhysicsWorld::Remove(Collider* c) {
    if (!c->slot_.order) return;
    c->slot_.order = 0;
    c->transform().RemoveWatch();
    std::erase(impl_->colliders, c);
    impl_->Forget(c);
    impl_->DropCollider(c);
}

void PhysicsWorld::Add(Rigidbody* b) {
    if (std::find(impl_->bodies.begin(), impl_->bodies.end(), b) != impl_->bodies.end()) return;
    impl_->bodies.push_back(b);
    b->transform().AddWatch();
    impl_->structureDirty = true;
}

void PhysicsWorld::Remove(Rigidbody* b) {
    if (!std::erase(impl_->bodies, b)) return;
    b->transform().RemoveWatch();
    impl_->DropBody(b);
}

void PhysicsWorld::Add(CharacterJoint* j) {
    if (std::find(impl_->joints.begin(), impl_->joints.end(), j) != impl_->joints.end()) return;
    impl_->joints.push_back(j);
}

void PhysicsWorld::Remove(CharacterJoint* j) {
    if (!std::erase(impl_->joints, j)) return;
    impl_->SyncJoints();
}

}  // namespace kv
