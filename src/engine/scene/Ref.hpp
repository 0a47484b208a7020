#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace kv {

class Object;

// A slot of the Runtime's object table. Slots never move and are reused with a new generation.
struct ObjectSlot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

// A handle to a scene object or component: a slot and a generation that turns false once its
// object is destroyed. A stale handle is null, never a crash.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Bind(p); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) {
        if (U* u = o.get()) Bind(u);
    }

    T* get() const { return slot_ && slot_->generation == generation_ && slot_->object ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // Set at some time, whether or not it is still alive.
    bool assigned() const { return slot_ != nullptr; }
    void reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    template <class U>
    friend class Ref;
    void Bind(T* p);

    ObjectSlot* slot_ = nullptr;
    std::uint32_t generation_ = 0;
    T* ptr_ = nullptr;
};

}  // namespace kv
