/*
 * Forwards physics callbacks to event fields that other code can subscribe to. Each class
 * overrides one callback and invokes its own event with the argument it was given, before the
 * callback returns. They hold no other state and filter nothing, so listeners must check layers,
 * tags or names themselves. The classes don't depend on each other, so an object needs only the
 * relays for the contacts it cares about.
 */
#pragma once
#include "engine/scene/Component.hpp"
#include "game/core/GameEvents.hpp"

namespace kav {

// Components that pass one kind of physics contact on their object to the listeners of their
// event, so that a scene can wire a door or a pit without a component of its own.

class OnCollisionEnterEvent final : public kv::Component {
public:
    CollisionEvent event;
    // Passes on the reference it received and keeps no copy of the contact.
    void OnCollisionEnter(const kv::Collision& c) override { event.Invoke(c); }
};
class OnCollisionStayEvent final : public kv::Component {
public:
    CollisionEvent event;
    void OnCollisionStay(const kv::Collision& c) override { event.Invoke(c); }
};
class OnCollisionExitEvent final : public kv::Component {
public:
    CollisionEvent event;
    void OnCollisionExit(const kv::Collision& c) override { event.Invoke(c); }
};

// Trigger relays hand over the other collider alone, with no collision record, so listeners get no
// contact details from the argument.
class OnTriggerEnterEvent final : public kv::Component {
public:
    ColliderEvent event;
    void OnTriggerEnter(kv::Collider& other) override { event.Invoke(other); }
};
class OnTriggerStayEvent final : public kv::Component {
public:
    ColliderEvent event;
    void OnTriggerStay(kv::Collider& other) override { event.Invoke(other); }
};
class OnTriggerExitEvent final : public kv::Component {
public:
    ColliderEvent event;
    void OnTriggerExit(kv::Collider& other) override { event.Invoke(other); }
};

// The 2D relays have event types of their own, so a listener written for the 3D ones doesn't fit
// here.
class OnCollisionEnter2DEvent final : public kv::Component {
public:
    Collision2DEvent event;
    void OnCollisionEnter2D(const kv::Collision2D& c) override { event.Invoke(c); }
};
class OnCollisionStay2DEvent final : public kv::Component {
public:
    Collision2DEvent event;
    void OnCollisionStay2D(const kv::Collision2D& c) override { event.Invoke(c); }
};
class OnCollisionExit2DEvent final : public kv::Component {
public:
    Collision2DEvent event;
    void OnCollisionExit2D(const kv::Collision2D& c) override { event.Invoke(c); }
};

class OnTriggerEnter2DEvent final : public kv::Component {
public:
    Collider2DEvent event;
    void OnTriggerEnter2D(kv::Collider2D& other) override { event.Invoke(other); }
};
class OnTriggerStay2DEvent final : public kv::Component {
public:
    Collider2DEvent event;
    void OnTriggerStay2D(kv::Collider2D& other) override { event.Invoke(other); }
};
class OnTriggerExit2DEvent final : public kv::Component {
public:
    Collider2DEvent event;
    void OnTriggerExit2D(kv::Collider2D& other) override { event.Invoke(other); }
};

}  // namespace kav
