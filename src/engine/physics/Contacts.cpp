// Contacts after a step: who touches whom, diffed against the step before and told to both sides.
#include "engine/physics/WorldImpl.hpp"

#include <algorithm>
#include <iterator>

namespace kv {

using detail::Actor;
using detail::ActorOf;
using detail::FromBt;

namespace {

// Solids count as touching within a contact offset; triggers only when they overlap.
constexpr float kCollisionOffset = 0.01f;
constexpr float kTriggerOffset = 0.0f;

// The components that hear about a collider are its object's and those of the body it moves
// with; the objects' call sets answer most contacts with a quick no.
bool Heard(const Collider& c, const Rigidbody* body, std::uint32_t calls) {
    return (c.gameObject().calls() & calls) || (body && (body->gameObject().calls() & calls));
}

// Whether anything on an actor could hear of a contact, asked once per manifold instead of once
// per point. Only an actor of one collider is answered here; any other may.
bool MayHear(const Actor& a, std::uint32_t calls) {
    const Collider* only = a.single ? a.single : a.colliders.size() == 1 ? a.colliders[0] : nullptr;
    return !only || Heard(*only, a.body, calls);
}

// A pair that stays in touch is told only where someone listens for it: a watch over the cafe
// stays in touch with every item inside it, and hears only who comes and goes.
bool StayHeard(const PhysicsWorld::Impl::Pair& pair) {
    const std::uint32_t bit = pair.trigger ? Calls::TriggerStay : Calls::CollisionStay;
    const Collider* a = pair.a.get();
    const Collider* b = pair.b.get();
    return a && b && (Heard(*a, pair.bodyA.get(), bit) || Heard(*b, pair.bodyB.get(), bit));
}

// Calls f on each live component there that declares the call. The handles go on a shared stack
// first, since a call may add or remove components.
template <class F>
void ForEachListener(std::vector<Ref<Component>>& stack, Collider& c, Rigidbody* body, std::uint32_t call, F&& f) {
    const std::size_t base = stack.size();
    auto collect = [&](GameObject& g) {
        if (!(g.calls() & call)) return;
        for (auto& comp : g.components())
            if (comp->calls() & call) stack.emplace_back(comp.get());
    };
    collect(c.gameObject());
    if (body && &body->gameObject() != &c.gameObject()) collect(body->gameObject());
    for (std::size_t i = base; i < stack.size(); ++i)
        if (Component* comp = stack[i].get(); comp && comp->isActiveAndEnabled() && !comp->IsDestroying()) f(*comp);
    stack.resize(base);
}

}  // namespace

void PhysicsWorld::Impl::Forget(const Collider* c) {
    // Switched off or destroyed: its pairs end without a word.
    std::uint64_t id = c->InstanceId();
    std::erase_if(touching, [id](const auto& kv) { return kv.first.first == id || kv.first.second == id; });
}

void PhysicsWorld::Impl::ReportContacts() {
    const std::uint64_t step = ++contactStep;
    for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
        btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        if (m->getNumContacts() == 0) continue;
        Actor* x = ActorOf(m->getBody0());
        Actor* y = ActorOf(m->getBody1());
        if (!x || !y) continue;
        bool trigger = x->kind == Actor::Kind::Trigger || y->kind == Actor::Kind::Trigger;
        if (!trigger && (x->kind == Actor::Kind::Controller || y->kind == Actor::Kind::Controller)) continue;
        const std::uint32_t heard = trigger ? Calls::Triggers : Calls::Collisions;
        // Most resting items touch only what nobody listens to.
        if (!MayHear(*x, heard) && !MayHear(*y, heard)) continue;
        float offset = trigger ? kTriggerOffset : kCollisionOffset;
        bool touches = false, asked = false;
        Pair* last = nullptr;  // a manifold's points mostly belong to one pair
        std::pair<std::uint64_t, std::uint64_t> lastKey{0, 0};
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            if (pt.getDistance() > offset) continue;
            Collider* a = x->ChildCollider(pt.m_index0);
            Collider* b = y->ChildCollider(pt.m_index1);
            if (!a || !b || !(Heard(*a, x->body, heard) || Heard(*b, y->body, heard))) continue;
            // A sleeping pair keeps its last manifold, which is what it still touches.
            if (!asked) {
                asked = true;
                touches = Touches(*x, *y);
            }
            if (!touches) break;
            Rigidbody* bodyA = x->body;
            Rigidbody* bodyB = y->body;
            Vector3 normal = FromBt(pt.m_normalWorldOnB);  // from b towards a
            if (a->InstanceId() > b->InstanceId()) {
                std::swap(a, b);
                std::swap(bodyA, bodyB);
                normal = -normal;
            }
            const std::pair<std::uint64_t, std::uint64_t> key{a->InstanceId(), b->InstanceId()};
            bool added = false;
            if (!last || key != lastKey) {
                auto [it, fresh] = touching.try_emplace(key);
                last = &it->second;
                lastKey = key;
                added = fresh;
            }
            Pair& pair = *last;
            if (pair.step != step) {
                pair.began = added;
                pair.step = step;
                pair.a = a;
                pair.b = b;
                pair.bodyA = bodyA;
                pair.bodyB = bodyB;
                pair.trigger = trigger;
                pair.points.clear();
            }
            if (!trigger) pair.points.push_back({FromBt(pt.getPositionWorldOnB()), normal, pt.getDistance()});
        }
    }
    // One walk over the pairs: velocities as they met, before the step pushed them apart, then
    // who stays, in order, and who left after them. Swapped out while calling, so that a step run
    // from inside a call starts a list of its own.
    const auto velocityOf = [](const Collider* c) {
        const Actor* h = HomeOf(c);
        return h && h->rigid() ? h->velocityBefore : Vector3{0, 0, 0};
    };
    std::vector<ContactCall> calls, left;
    calls.swap(callScratch);
    for (auto it = touching.begin(); it != touching.end();) {
        Pair& pair = it->second;
        if (pair.step != step) {
            left.push_back({Phase::Exit, std::move(pair)});
            it = touching.erase(it);
            continue;
        }
        if (!pair.trigger) pair.relativeVelocity = velocityOf(pair.b.get()) - velocityOf(pair.a.get());
        if (pair.began || StayHeard(pair)) calls.push_back({pair.began ? Phase::Enter : Phase::Stay, pair});
        ++it;
    }
    std::move(left.begin(), left.end(), std::back_inserter(calls));

    for (const ContactCall& call : calls) {
        Collider* a = call.pair.a.get();
        Collider* b = call.pair.b.get();
        // Anything switched off by an earlier call has left without a word.
        if (!a || !b || !Registered(a) || !Registered(b)) continue;
        if (call.pair.trigger) {
            const std::uint32_t bit = call.phase == Phase::Enter  ? Calls::TriggerEnter
                                      : call.phase == Phase::Stay ? Calls::TriggerStay
                                                                  : Calls::TriggerExit;
            auto tell = [&](Collider& self, Rigidbody* body, Collider& other) {
                ForEachListener(listenerScratch, self, body, bit, [&](Component& comp) {
                    if (!Registered(&other)) return;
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
            tell(*a, call.pair.bodyA.get(), *b);
            if (Registered(a) && Registered(b)) tell(*b, call.pair.bodyB.get(), *a);
            continue;
        }
        const std::uint32_t bit = call.phase == Phase::Enter  ? Calls::CollisionEnter
                                  : call.phase == Phase::Stay ? Calls::CollisionStay
                                                              : Calls::CollisionExit;
        auto tell = [&](Collider& self, Rigidbody* body, Collider& other, bool flip) {
            if (!Heard(self, body, bit)) return;
            Collision col;
            col.collider = &other;
            col.thisCollider = &self;
            col.rigidbody = other.attachedRigidbody();
            col.relativeVelocity = flip ? -call.pair.relativeVelocity : call.pair.relativeVelocity;
            if (call.phase != Phase::Exit)
                for (const ContactPoint& p : call.pair.points)
                    col.contacts.push_back({p.point, flip ? -p.normal : p.normal, p.separation});
            ForEachListener(listenerScratch, self, body, bit, [&](Component& comp) {
                if (!Registered(&other)) return;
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
        tell(*a, call.pair.bodyA.get(), *b, false);
        if (Registered(a) && Registered(b)) tell(*b, call.pair.bodyB.get(), *a, true);
    }
    calls.clear();
    if (callScratch.empty()) callScratch.swap(calls);
}

}  // namespace kv
