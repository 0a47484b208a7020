/*
 * Holds a list of shared listener records and calls them in the order they were added. Removal
 * first marks a record and then lets Compact drop it, which waits until no raise is running. A
 * raise walks its own copy of the list, so listeners can change the event freely, and the shared
 * mark still reaches that copy.
 */
#pragma once
#include "engine/scene/Object.hpp"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kv {

// A typed event. Every listener has an owner and is never called once its owner is gone; a
// listener without an owner lives as long as the event. Listeners may be added, removed and the
// event raised again while it is being raised: a raise runs the listeners present when it began.
template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Event() = default;
    // A copy would share the listener records, so removing from one event would silence the other.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    Id Add(const Object* owner, Fn fn) { return Push(owner, std::move(fn), {}); }
    Id Add(Fn fn) { return Push(nullptr, std::move(fn), {}); }

    // A member function listener, removable by the same pair.
    template <class T>
    Id Add(T* owner, void (T::*method)(Args...)) {
        return Push(
            owner, [owner, method](Args... a) { (owner->*method)(a...); }, KeyOf(owner, method));
    }
    template <class T>
    void Remove(T* owner, void (T::*method)(Args...)) {
        auto key = KeyOf(owner, method);
        // Only the first live match goes: a pair added twice has to be removed twice.
        for (auto& l : list_)
            if (!l->removed && l->hasKey && l->key == key) {
                l->removed = true;
                break;
            }
        Compact();
    }
    void Remove(Id id) {
        for (auto& l : list_)
            if (l->id == id) l->removed = true;
        Compact();
    }
    void RemoveOwner(const Object* owner) {
        for (auto& l : list_)
            if (l->ownerPtr == owner) l->removed = true;
        Compact();
    }
    void RemoveAll() {
        // The marks stop a raise in progress, which still holds these records in its snapshot.
        for (auto& l : list_) l->removed = true;
        list_.clear();
    }

    void Invoke(Args... args) {
        ++raising_;
        std::vector<std::shared_ptr<Listener>> snapshot = list_;
        for (auto& l : snapshot) {
            if (l->removed) continue;
            // An empty owner reference alone could also mean a listener added without one, so
            // hasOwner tells the two apart.
            if (l->hasOwner && !l->owner) {
                l->removed = true;
                continue;
            }
            // Passed as lvalues, not forwarded, so one listener cannot move a value away from the
            // next.
            l->fn(args...);
        }
        // In a nested raise the count drops from 2 to 1 here and Compact does nothing; the
        // outermost raise cleans up.
        --raising_;
        Compact();
    }
    void operator()(Args... args) { Invoke(args...); }

    // Live listeners whose owners are still there.
    int Count() const {
        int n = 0;
        for (auto& l : list_)
            if (!l->removed && (!l->hasOwner || l->owner)) ++n;
        return n;
    }

private:
    using Key = std::array<unsigned char, sizeof(void*) + 2 * sizeof(void*) + sizeof(void*)>;
    struct Listener {
        Id id = 0;
        Ref<Object> owner;
        const Object* ownerPtr = nullptr;
        bool hasOwner = false;
        bool hasKey = false;
        bool removed = false;
        Key key{};
        Fn fn;
    };

    template <class T, class M>
    static Key KeyOf(T* owner, M method) {
        // Member function pointers differ in size between compilers. With 8-byte pointers the key
        // has 32 bytes, and a 16-byte method pointer uses 24 of them; the rest stay zero so that
        // equal pairs compare equal.
        static_assert(sizeof(M) + sizeof(void*) <= sizeof(Key));
        Key k{};
        const void* p = owner;
        std::memcpy(k.data(), &p, sizeof(p));
        std::memcpy(k.data() + sizeof(p), &method, sizeof(M));
        return k;
    }

    Id Push(const Object* owner, Fn fn, std::optional<Key> key) {
        auto l = std::make_shared<Listener>();
        // Ids start at 1, which leaves 0 free to mean no listener.
        l->id = ++nextId_;
        if (owner) {
            l->owner = Ref<Object>(const_cast<Object*>(owner));
            l->ownerPtr = owner;
            l->hasOwner = true;
        }
        if (key) {
            l->hasKey = true;
            l->key = *key;
        }
        l->fn = std::move(fn);
        list_.push_back(std::move(l));
        return nextId_;
    }

    void Compact() {
        if (raising_ > 0) return;
        std::erase_if(list_, [](const auto& l) { return l->removed || (l->hasOwner && !l->owner); });
    }

    std::vector<std::shared_ptr<Listener>> list_;
    Id nextId_ = 0;
    int raising_ = 0;
};

}  // namespace kv
