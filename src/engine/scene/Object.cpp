/*
 * Construction takes a slot and a new id from the current Runtime; destruction gives the slot
 * back.
 */
#include "engine/scene/Object.hpp"

#include "engine/scene/Runtime.hpp"

namespace kv {

Object::Object() : runtime_(&Runtime::Current()) {
    slot_ = runtime_->AllocateSlot(this);
    id_ = ++runtime_->nextId_;
    ++runtime_->liveObjects_;
}

Object::~Object() {
    runtime_->ReleaseSlot(slot_);
    --runtime_->liveObjects_;
}

}  // namespace kv
