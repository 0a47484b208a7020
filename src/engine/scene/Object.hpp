#pragma once
#include "engine/scene/Ref.hpp"

#include <cstdint>
#include <string>

namespace kv {

class Runtime;

// Base of scene objects and components: a name and a slot in the Runtime's object table.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& name() const { return name_; }
    virtual void SetName(std::string n) { name_ = std::move(n); }
    std::uint64_t InstanceId() const { return id_; }
    Runtime& runtime() const { return *runtime_; }
    // Destroy has been asked for; the object goes at the end of the frame.
    bool IsDestroying() const { return destroying_; }

protected:
    Object();

private:
    friend class Runtime;
    template <class T>
    friend class Ref;
    std::string name_;
    Runtime* runtime_ = nullptr;
    ObjectSlot* slot_ = nullptr;
    std::uint64_t id_ = 0;
    bool destroying_ = false;
    bool tearingDown_ = false;  // its last calls are running: destroying it again does nothing
};

template <class T>
void Ref<T>::Bind(T* p) {
    if (!p) return;
    const Object* o;
    if constexpr (std::is_base_of_v<Object, T>)
        o = p;
    else
        o = dynamic_cast<const Object*>(p);
    if (!o || !o->slot_) return;
    slot_ = o->slot_;
    generation_ = o->slot_->generation;
    ptr_ = p;
}

// True while the object behind p has not been destroyed.
template <class T>
bool IsAlive(const Ref<T>& r) {
    return static_cast<bool>(r);
}

}  // namespace kv
