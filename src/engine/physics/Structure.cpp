// Which Bullet object each collider lives in, and building those objects.
#include "engine/physics/WorldImpl.hpp"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace kv {

using detail::Actor;
using detail::FromBt;
using detail::ShapeDesc;
using detail::ToBt;

namespace {

std::unique_ptr<btCollisionShape> MakeShape(const ShapeDesc& d, const Vector3& scale) {
    Vector3 s = glm::abs(scale);
    switch (d.kind) {
        case ShapeDesc::Kind::Box: {
            Vector3 half = glm::max(glm::abs(d.size) * s * 0.5f, Vector3(1e-3f));
            auto box = std::make_unique<btBoxShape>(ToBt(half));
            // The margin lies inside the box; small items need a thin one.
            box->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
            return box;
        }
        case ShapeDesc::Kind::Sphere:
            return std::make_unique<btSphereShape>(std::max(d.radius * std::max({s.x, s.y, s.z}), 1e-3f));
        case ShapeDesc::Kind::Capsule: {
            int axis = std::clamp(d.direction, 0, 2);
            float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
            float r = std::max(d.radius * across, 1e-3f);
            float cylinder = std::max(d.height * s[axis] - 2 * r, 0.0f);
            if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
            if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
            return std::make_unique<btCapsuleShape>(r, cylinder);
        }
    }
    return nullptr;
}

int DepthOf(const Transform* t) {
    int d = 0;
    for (; t->parent(); t = t->parent()) ++d;
    return d;
}

}  // namespace

btTransform PhysicsWorld::Impl::ObjectPose(const Actor& a) const {
    const Transform& t = *a.anchor;
    if (a.kind == Actor::Kind::Controller) {
        // Always upright, whatever the object's rotation.
        Vector3 c = a.single->shape().center * t.lossyScale();
        return btTransform(btQuaternion::getIdentity(), ToBt(t.position() + t.rotation() * c));
    }
    return detail::Pose(t.position(), t.rotation());
}

btTransform PhysicsWorld::Impl::ChildPose(const Actor& a, const Collider* c, const ShapeDesc& d,
                                          const Vector3& scale) const {
    if (a.kind == Actor::Kind::Controller) return btTransform::getIdentity();
    Vector3 offset = d.center * scale;
    if (a.kind != Actor::Kind::Body) return btTransform(btQuaternion::getIdentity(), ToBt(offset));
    const Transform& ct = c->transform();
    btTransform world = detail::Pose(ct.position() + ct.rotation() * offset, ct.rotation());
    return ObjectPose(a).inverse() * world;
}

Actor& PhysicsWorld::Impl::MakeActor(Actor::Kind kind, Collider* single, Rigidbody* body) {
    auto a = std::make_unique<Actor>();
    a->kind = kind;
    a->single = single;
    a->body = body;
    a->anchor = single ? &single->transform() : &body->transform();
    a->depth = DepthOf(a->anchor);
    a->compound = std::make_unique<btCompoundShape>(true, 1);
    if (kind == Actor::Kind::Body) {
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, a->compound.get(), btVector3(1, 1, 1));
        info.m_friction = 0.6f;
        info.m_linearSleepingThreshold = 0.15f;
        info.m_angularSleepingThreshold = 0.15f;
        a->object = std::make_unique<btRigidBody>(info);
    } else {
        a->object = std::make_unique<btCollisionObject>();
        a->object->setCollisionShape(a->compound.get());
        a->object->setFriction(0.6f);
        if (kind == Actor::Kind::Static) {
            a->object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            // Asleep, so that a body resting on it is not looked at again until one of them wakes;
            // moving it wakes what touches it.
            a->object->setActivationState(ISLAND_SLEEPING);
        } else if (kind == Actor::Kind::Trigger) {
            // Asleep too: a seat's trigger around its resting parts costs nothing until one of
            // them, or the trigger, moves.
            a->object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                         btCollisionObject::CF_NO_CONTACT_RESPONSE);
            a->object->setActivationState(ISLAND_SLEEPING);
        } else {
            // The controller is looked at every step.
            a->object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
            a->object->forceActivationState(DISABLE_DEACTIVATION);
        }
    }
    a->object->setUserPointer(a.get());
    Actor& ref = *a;
    if (kind == Actor::Kind::Body) {
        body->actor_ = &ref;
        bodyActors[body->InstanceId()] = std::move(a);
    } else
        singleActors[single->InstanceId()] = std::move(a);
    return ref;
}

void PhysicsWorld::Impl::Insert(Actor& a) {
    if (a.inWorld) return;
    btTransform pose = ObjectPose(a);
    a.object->setWorldTransform(pose);
    a.anchorStamp = a.anchor->changeStamp();
    a.layer = a.anchor->gameObject().layer();
    if (btRigidBody* rb = a.rigid()) {
        rb->setInterpolationWorldTransform(pose);
        world->addRigidBody(rb, 1, -1);
        a.applied = {};
        ApplyBodySettings(a);
    } else {
        world->addCollisionObject(a.object.get(), 1, -1);
    }
    a.inWorld = true;
    // What it finds where it comes in is looked at in the next step.
    if (a.kind == Actor::Kind::Static || a.kind == Actor::Kind::Trigger) Stir(a);
    actors.push_back(&a);
    std::stable_sort(actors.begin(), actors.end(), [](const Actor* x, const Actor* y) { return x->depth < y->depth; });
}

void PhysicsWorld::Impl::Extract(Actor& a) {
    if (!a.inWorld) return;
    WakeTouching(a.object.get());
    if (btRigidBody* rb = a.rigid())
        world->removeRigidBody(rb);
    else
        world->removeCollisionObject(a.object.get());
    a.inWorld = false;
    std::erase(actors, &a);
    std::erase(stirred, &a);
    if (a.moved) std::erase(movedActors, &a);
    if (a.wakeTouching) std::erase(staticsMoved, &a);
    a.moved = a.wakeTouching = false;
}

void PhysicsWorld::Impl::Rebuild(Actor& a, const std::vector<Collider*>& list) {
    btCompoundShape& comp = *a.compound;
    for (int i = comp.getNumChildShapes() - 1; i >= 0; --i) comp.removeChildShapeByIndex(i);
    for (Collider* old : a.colliders)
        if (old && old->slot_.actor == &a) old->slot_.actor = nullptr;
    a.shapes.clear();
    a.descs.clear();
    a.scales.clear();
    a.stamps.clear();
    a.colliders = list;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Collider* c = list[i];
        ShapeDesc d = c->shape();
        Vector3 s = c->transform().lossyScale();
        a.shapes.push_back(MakeShape(d, s));
        comp.addChildShape(ChildPose(a, c, d, s), a.shapes.back().get());
        a.descs.push_back(d);
        a.scales.push_back(s);
        a.stamps.push_back(c->transform().changeStamp());
        c->slot_.actor = &a;
        c->slot_.child = static_cast<int>(i);
    }
    a.solid = !list.empty();
    if (list.empty()) {
        // A body with no solid collider still falls; a speck keeps its box valid.
        a.colliders.push_back(nullptr);
        a.shapes.push_back(std::make_unique<btSphereShape>(0.05f));
        comp.addChildShape(btTransform::getIdentity(), a.shapes.back().get());
        a.descs.emplace_back();
        a.scales.emplace_back(1, 1, 1);
        a.stamps.push_back(0);
    }
    if (a.kind == Actor::Kind::Body) {
        // Bullet sweeps only convex shapes for continuous detection: a lone shape at the body's
        // origin is held directly, so that small items can use it. Carried deep in a turned
        // hierarchy the shape's pose relative to the body is only that near nothing; the angle
        // of a near-identity rotation is lost in its rounding, so its axis part is what is asked.
        const btTransform& local = comp.getChildTransform(0);
        const btQuaternion q = local.getRotation();
        a.direct = a.colliders.size() == 1 && local.getOrigin().length2() < 1e-8f &&
                   btVector3(q.x(), q.y(), q.z()).length2() < 1e-10f;
        a.object->setCollisionShape(a.direct ? a.shapes[0].get() : static_cast<btCollisionShape*>(&comp));
        a.applied.mass = -1;
    }
    if (a.inWorld) {
        // Drop cached contact algorithms that still point at the old children.
        broadphase.getOverlappingPairCache()->cleanProxyFromPairs(a.object->getBroadphaseHandle(), dispatcher.get());
        world->updateSingleAabb(a.object.get());
        if (a.kind == Actor::Kind::Body) {
            ApplyBodySettings(a);
            a.object->activate(true);
        } else if (a.kind != Actor::Kind::Controller) {
            Stir(a);
        }
    }
}

void PhysicsWorld::Impl::SyncStructure() {
    if (!structureDirty) return;
    structureDirty = false;
    for (Rigidbody* b : bodies)
        if (!bodyActors.count(b->InstanceId())) MakeActor(Actor::Kind::Body, nullptr, b);
    // What each actor should hold, bodies first, in registration order: a rebuild moves the actor
    // in the broadphase tree and drops its contacts, which sets the order in which new contacts
    // are made and solved.
    std::vector<std::pair<Actor*, std::vector<Collider*>>> want;
    std::unordered_map<const Actor*, std::size_t> wantAt;
    auto wants = [&](Actor* a) -> std::vector<Collider*>& {
        auto [it, fresh] = wantAt.try_emplace(a, want.size());
        if (fresh) want.emplace_back(a, std::vector<Collider*>{});
        return want[it->second].second;
    };
    for (Rigidbody* b : bodies) wants(BodyActor(b));
    std::unordered_set<const Collider*> singles;
    for (Collider* c : colliders) {
        bool controller = dynamic_cast<CharacterController*>(c) != nullptr;
        Rigidbody* rb = controller ? nullptr : RegisteredBodyAbove(c);
        Actor::Kind kind = controller     ? Actor::Kind::Controller
                           : c->isTrigger ? Actor::Kind::Trigger
                           : rb           ? Actor::Kind::Body
                                          : Actor::Kind::Static;
        if (kind == Actor::Kind::Body) {
            wants(BodyActor(rb)).push_back(c);
            continue;
        }
        singles.insert(c);
        auto it = singleActors.find(c->InstanceId());
        if (it != singleActors.end() && it->second->kind != kind) {
            Extract(*it->second);
            c->slot_.actor = nullptr;
            singleActors.erase(it);
            it = singleActors.end();
        }
        Actor& a = it == singleActors.end() ? MakeActor(kind, c, rb) : *it->second;
        if (a.body != rb) {
            // Riding on another body changes which pairs the broadphase may make.
            Extract(a);
            a.body = rb;
        }
        wants(&a) = {c};
    }
    for (auto it = singleActors.begin(); it != singleActors.end();) {
        Collider* c = it->second->single;
        if (singles.count(c)) {
            ++it;
            continue;
        }
        Extract(*it->second);
        // Still registered (it joined a body): a removed collider has left this map already.
        if (c->slot_.actor == it->second.get()) c->slot_.actor = nullptr;
        it = singleActors.erase(it);
    }
    for (auto& [a, list] : want) {
        // A body without solids holds a placeholder, which is the same as an empty list.
        bool same = !a->shapes.empty() && (a->solid ? a->colliders == list : list.empty());
        if (!same) Rebuild(*a, list);
    }
    // Added in registration order, so that a replay builds the same world.
    for (Rigidbody* b : bodies) Insert(*BodyActor(b));
    for (Collider* c : colliders)
        if (auto it = singleActors.find(c->InstanceId()); it != singleActors.end()) Insert(*it->second);
}

void PhysicsWorld::Impl::DropCollider(Collider* c) {
    Actor* a = c->slot_.actor;
    if (!a) {
        structureDirty = true;
        return;
    }
    if (a->single == c) {
        Extract(*a);
        c->slot_.actor = nullptr;
        singleActors.erase(c->InstanceId());
        return;
    }
    std::vector<Collider*> rest;
    for (Collider* x : a->colliders)
        if (x && x != c) rest.push_back(x);
    Rebuild(*a, rest);
}

void PhysicsWorld::Impl::DropBody(Rigidbody* b) {
    Actor* a = BodyActor(b);
    structureDirty = true;
    if (!a) return;
    for (auto& [j, rec] : jointRecords)
        if (rec.constraint && (rec.a == a->rigid() || rec.b == a->rigid())) {
            world->removeConstraint(rec.constraint.get());
            rec = {};
        }
    for (Collider* c : a->colliders)
        if (c) c->slot_.actor = nullptr;
    Extract(*a);
    for (auto& [id, s] : singleActors)
        if (s->body == b) {
            Extract(*s);
            s->body = nullptr;
        }
    b->actor_ = nullptr;
    bodyActors.erase(b->InstanceId());
}

void PhysicsWorld::Impl::SyncJoints() {
    for (auto it = jointRecords.begin(); it != jointRecords.end();) {
        if (std::any_of(joints.begin(), joints.end(),
                        [&](const CharacterJoint* j) { return j->InstanceId() == it->first; })) {
            ++it;
            continue;
        }
        if (it->second.constraint) world->removeConstraint(it->second.constraint.get());
        it = jointRecords.erase(it);
    }
    for (CharacterJoint* j : joints) {
        Actor* own = BodyActor(j->GetComponent<Rigidbody>());
        Actor* other = j->connectedBody ? BodyActor(j->connectedBody.get()) : nullptr;
        btRigidBody* ra = own && own->inWorld ? own->rigid() : nullptr;
        btRigidBody* rb = other && other->inWorld ? other->rigid() : nullptr;
        JointRecord& rec = jointRecords[j->InstanceId()];
        if (rec.constraint && rec.a == ra && rec.b == rb) continue;
        if (rec.constraint) world->removeConstraint(rec.constraint.get());
        rec = {};
        if (!ra) continue;
        // The joint's frame: x along the twist axis, y along the swing axis.
        Vector3 x = math::Normalized(j->axis);
        if (math::SqrLength(x) == 0) x = math::Right;
        Vector3 y = j->swingAxis - x * glm::dot(j->swingAxis, x);
        y = math::SqrLength(y) < 1e-8f ? math::Normalized(glm::cross(x, math::Forward)) : math::Normalized(y);
        if (math::SqrLength(y) == 0) y = math::Normalized(glm::cross(x, math::Up));
        Vector3 z = glm::cross(x, y);
        btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
        btTransform frameA(basis, ToBt(j->anchor * j->transform().lossyScale()));
        std::unique_ptr<btConeTwistConstraint> cone;
        if (rb) {
            btTransform frameB = rb->getWorldTransform().inverse() * ra->getWorldTransform() * frameA;
            cone = std::make_unique<btConeTwistConstraint>(*ra, *rb, frameA, frameB);
        } else {
            cone = std::make_unique<btConeTwistConstraint>(*ra, frameA);
        }
        float twist = std::max(std::fabs(j->lowTwistLimit), std::fabs(j->highTwistLimit));
        cone->setLimit(std::max(j->swing1Limit, 1.0f) * math::Deg2Rad, std::max(j->swing2Limit, 1.0f) * math::Deg2Rad,
                       std::max(twist, 1.0f) * math::Deg2Rad);
        world->addConstraint(cone.get(), !j->enableCollision);
        rec.constraint = std::move(cone);
        rec.a = ra;
        rec.b = rb;
    }
}

}  // namespace kv
