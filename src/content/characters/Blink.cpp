#include "content/characters/Blink.hpp"

#include "engine/scene/Runtime.hpp"

namespace kav::content {

void Blink::Start() { nextBlink_ = kv::RT().time().time + kv::RT().random().Range(0.0f, maxInterval); }

void Blink::Update() {
    const double now = kv::RT().time().time;
    if (!closed_ && now >= nextBlink_) {
        SetClosed(true);
    } else if (closed_ && now >= nextBlink_ + closedFor) {
        SetClosed(false);
        nextBlink_ = now + kv::RT().random().Range(minInterval, maxInterval);
    }
}

// An open lid is squashed up under the brow; a closed one covers the eye.
void Blink::SetClosed(bool closed) {
    closed_ = closed;
    const kv::Vector3 scale = closed ? kv::Vector3(1, 1, 1) : kv::Vector3(1, kOpen, 1);
    for (kv::Transform* lid : {leftLid.get(), rightLid.get()})
        if (lid) lid->SetLocalScale(scale);
}

}  // namespace kav::content
