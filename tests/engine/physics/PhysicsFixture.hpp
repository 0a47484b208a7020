/*
 * Shared base for the 3D physics tests: it builds simple scenes, runs them and counts what objects
 * hear. Box and Floor make colliders, Body turns one into a rigidbody, and a ContactProbe added to
 * an object tallies its callbacks while Steps advances the runtime. Tests then read the tallies by
 * the other object's name.
 */
#pragma once
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/CharacterJoint.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/Runtime.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace kv::test {

// Counts the contact calls its object hears, by the other object's name.
struct ContactProbe : Component {
    // Reading a missing name with [] inserts a zero, after which empty() is false; use count() or
    // Clear() where emptiness matters.
    std::map<std::string, int> enter, stay, exit, hitEnter, hitStay, hitExit;
    void OnTriggerEnter(Collider& o) override { ++enter[o.gameObject().name()]; }
    void OnTriggerStay(Collider& o) override { ++stay[o.gameObject().name()]; }
    void OnTriggerExit(Collider& o) override { ++exit[o.gameObject().name()]; }
    Vector3 lastImpact{0, 0, 0};
    void OnCollisionEnter(const Collision& c) override {
        ++hitEnter[c.gameObject().name()];
        lastImpact = c.relativeVelocity;
    }
    void OnCollisionStay(const Collision& c) override { ++hitStay[c.gameObject().name()]; }
    void OnCollisionExit(const Collision& c) override { ++hitExit[c.gameObject().name()]; }
    void Clear() { enter.clear(), stay.clear(), exit.clear(), hitEnter.clear(), hitStay.clear(), hitExit.clear(); }
};

class PhysicsTest : public ::testing::Test {
protected:
    Runtime rt{3};

    void Steps(int n) {
        // A frame of exactly one fixedDeltaTime keeps frames and physics steps level, so Steps(5)
        // can be matched with five stays.
        for (int i = 0; i < n; ++i) rt.Frame(rt.time().fixedDeltaTime);
    }
    GameObject* Box(const std::string& name, Vector3 pos, Vector3 size, bool trigger = false) {
        GameObject* g = GameObject::Create(name);
        g->transform().SetPosition(pos);
        auto* c = g->AddComponent<BoxCollider>();
        c->size = size;
        c->isTrigger = trigger;
        return g;
    }
    // Centred at -0.5 and 1 high, its top lies at y 0: a 1 m crate rests at y 0.5.
    GameObject* Floor() { return Box("floor", {0, -0.5f, 0}, {40, 1, 40}); }
    Rigidbody* Body(GameObject* g, bool kinematic = false) {
        auto* b = g->AddComponent<Rigidbody>();
        b->isKinematic = kinematic;
        return b;
    }
};

}  // namespace kv::test
