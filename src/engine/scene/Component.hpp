#pragma once
#include "engine/scene/Object.hpp"
#include "engine/scene/Routine.hpp"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

class GameObject;
class Transform;
class Collider;
class Collider2D;
struct Collision;
struct Collision2D;

// Calls of Component that a type declares for itself. The Runtime and the physics make only
// those, so that an object with nothing to do each frame or on contact costs nothing.
namespace Calls {
enum : std::uint32_t {
    Update = 1u << 0,
    LateUpdate = 1u << 1,
    FixedUpdate = 1u << 2,
    ApplicationPause = 1u << 3,
    ApplicationQuit = 1u << 4,
    TriggerEnter = 1u << 5,
    TriggerStay = 1u << 6,
    TriggerExit = 1u << 7,
    CollisionEnter = 1u << 8,
    CollisionStay = 1u << 9,
    CollisionExit = 1u << 10,
    PerFrame = Update | LateUpdate | FixedUpdate | ApplicationPause | ApplicationQuit,
    Triggers = TriggerEnter | TriggerStay | TriggerExit,
    Collisions = CollisionEnter | CollisionStay | CollisionExit,
};
}  // namespace Calls

// A behaviour on a scene object. The Runtime calls it at creation (Awake, once, the first time
// its object is active), on enable and disable, at start (before its first frame), each frame,
// each physics step, on contact, at application pause and at quit.
class Component : public Object {
public:
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Runs at once up to its first wait; stops when this object is switched off or destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Lower runs first: Awake, Start and every per-frame call follow it.
    virtual int ExecutionOrder() const { return 0; }

    // Raised by animation and timeline events, by name.
    virtual void OnAnimationEvent(std::string_view /*name*/) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*c*/) {}
    virtual void OnCollisionStay(const Collision& /*c*/) {}
    virtual void OnCollisionExit(const Collision& /*c*/) {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*c*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*c*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*c*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    // The Calls its type declares.
    std::uint32_t calls() const { return calls_; }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Runtime;
    GameObject* owner_ = nullptr;
    std::uint64_t sequence_ = 0;
    std::uint32_t calls_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;
    bool startQueued_ = false;
    bool inUpdateList_ = false;
};

namespace detail {

// A member pointer taken through T has Component's type only when name lookup finds Component's
// own declaration: a declaration in T or a base between (or one out of reach) gives another.
template <class T>
constexpr std::uint32_t CallsOf() {
#define KV_CALL(name, bit)                                        \
    (requires {                                                   \
        { &T::name } -> std::same_as<decltype(&Component::name)>; \
    }                                                             \
         ? 0u                                                     \
         : std::uint32_t{bit})
    return KV_CALL(Update, Calls::Update) | KV_CALL(LateUpdate, Calls::LateUpdate) |
           KV_CALL(FixedUpdate, Calls::FixedUpdate) | KV_CALL(OnApplicationPause, Calls::ApplicationPause) |
           KV_CALL(OnApplicationQuit, Calls::ApplicationQuit) | KV_CALL(OnTriggerEnter, Calls::TriggerEnter) |
           KV_CALL(OnTriggerStay, Calls::TriggerStay) | KV_CALL(OnTriggerExit, Calls::TriggerExit) |
           KV_CALL(OnCollisionEnter, Calls::CollisionEnter) | KV_CALL(OnCollisionStay, Calls::CollisionStay) |
           KV_CALL(OnCollisionExit, Calls::CollisionExit);
#undef KV_CALL
}

}  // namespace detail

}  // namespace kv
