// Contacts after a step: who touches whom, diffed against the step before and told to both sides.
#include "engine/physics/WorldImpl.hpp"

namespace kv {

using detail::Actor;
using detail::ActorOf;
using detail::FromBt;

namespace {

// Solids count as touching within a contact offset; triggers only when they overlap.
constexpr float kCollisionOffset = 0.01f;
constexpr float kTriggerOffset = 0.0f;

enum class Phase { Enter, Stay, Exit };

struct Call {
    Phase phase;
    PhysicsWorld::Impl::Pair pair;  // a copy: calls may end other pairs
};

// The components that hear about a collider: its object's, and its body's when elsewhere.
void ForEachListener(Collider& c, const std::function<void(Component&)>& f) {
    std::vector<Ref<Component>> listeners;
    auto collect = [&](GameObject& g) {
        for (auto& comp : g.components()) listeners.emplace_back(comp.get());
    };
    collect(c.gameObject());
    if (Rigidbody* b = c.attachedRigidbody(); b && &b->gameObject() != &c.gameObject()) collect(b->gameObject());
    for (auto& r : listeners)
        if (Component* comp = r.get(); comp && comp->isActiveAndEnabled() && !comp->IsDestroying()) f(*comp);
}

}  // namespace

void PhysicsWorld::Impl::Forget(const Collider* c) {
    // Switched off or destroyed: its pairs end without a word.
    std::uint64_t id = c->InstanceId();
    std::erase_if(touching, [id](const auto& kv) { return kv.first.first == id || kv.first.second == id; });
}

void PhysicsWorld::Impl::ReportContacts() {
    PairMap now;
    for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
        btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        if (m->getNumContacts() == 0) continue;
        Actor* x = ActorOf(m->getBody0());
        Actor* y = ActorOf(m->getBody1());
        // A sleeping pair keeps its last manifold, which is what it still touches.
        if (!x || !y || !Touches(*x, *y)) continue;
        bool trigger = x->kind == Actor::Kind::Trigger || y->kind == Actor::Kind::Trigger;
        if (!trigger && (x->kind == Actor::Kind::Controller || y->kind == Actor::Kind::Controller)) continue;
        float offset = trigger ? kTriggerOffset : kCollisionOffset;
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            if (pt.getDistance() > offset) continue;
            Collider* a = x->ChildCollider(pt.m_index0);
            Collider* b = y->ChildCollider(pt.m_index1);
            if (!a || !b) continue;
            Vector3 normal = FromBt(pt.m_normalWorldOnB);  // from b towards a
            if (a->InstanceId() > b->InstanceId()) {
                std::swap(a, b);
                normal = -normal;
            }
            auto [it, added] = now.try_emplace({a->InstanceId(), b->InstanceId()});
            Pair& pair = it->second;
            if (added) {
                pair.a = a;
                pair.b = b;
                pair.trigger = trigger;
            }
            if (!trigger) pair.points.push_back({FromBt(pt.getPositionWorldOnB()), normal, pt.getDistance()});
        }
    }
    // Velocities as they met, before the step pushed them apart.
    for (auto& [key, pair] : now) {
        if (pair.trigger) continue;
        auto velocityOf = [this](const Collider* c) {
            const Actor* h = HomeOf(c);
            return h && h->rigid() ? h->velocityBefore : Vector3{0, 0, 0};
        };
        pair.relativeVelocity = velocityOf(pair.b.get()) - velocityOf(pair.a.get());
    }

    std::vector<Call> calls;
    for (auto& [key, pair] : now) calls.push_back({touching.count(key) ? Phase::Stay : Phase::Enter, pair});
    for (auto& [key, pair] : touching)
        if (!now.count(key)) calls.push_back({Phase::Exit, pair});
    touching = std::move(now);

    for (const Call& call : calls) {
        Collider* a = call.pair.a.get();
        Collider* b = call.pair.b.get();
        // Anything switched off by an earlier call has left without a word.
        if (!a || !b || !order.count(a) || !order.count(b)) continue;
        if (call.pair.trigger) {
            auto tell = [&](Collider& self, Collider& other) {
                ForEachListener(self, [&](Component& comp) {
                    if (!order.count(&other)) return;
                    switch (call.phase) {
                        case Phase::Enter:
                            comp.OnTriggerEnter(other);
                            break;
                        case Phase::Stay:
                            comp.OnTriggerStay(other);
                            break;
                        case Phase::Exit:
                            comp.OnTriggerExit(other);
                            break;
                    }
                });
            };
            tell(*a, *b);
            if (order.count(a) && order.count(b)) tell(*b, *a);
            continue;
        }
        auto tell = [&](Collider& self, Collider& other, bool flip) {
            Collision col;
            col.collider = &other;
            col.thisCollider = &self;
            col.rigidbody = other.attachedRigidbody();
            col.relativeVelocity = flip ? -call.pair.relativeVelocity : call.pair.relativeVelocity;
            if (call.phase != Phase::Exit)
                for (const ContactPoint& p : call.pair.points)
                    col.contacts.push_back({p.point, flip ? -p.normal : p.normal, p.separation});
            ForEachListener(self, [&](Component& comp) {
                if (!order.count(&other)) return;
                switch (call.phase) {
                    case Phase::Enter:
                        comp.OnCollisionEnter(col);
                        break;
                    case Phase::Stay:
                        comp.OnCollisionStay(col);
                        break;
                    case Phase::Exit:
                        comp.OnCollisionExit(col);
                        break;
                }
            });
        };
        tell(*a, *b, false);
        if (order.count(a) && order.count(b)) tell(*b, *a, true);
    }
}

}  // namespace kv
