/*
 * Runs a two-state blink on the scene clock: `nextBlink_` holds the moment of closing, and the
 * lids stay enabled until `closedFor` past it.
 */
#include "content/characters/Blink.hpp"

#include "engine/scene/Runtime.hpp"

namespace kav::content {

// The first wait may be as short as zero, which spreads out faces that start together.
void Blink::Start() { nextBlink_ = kv::RT().time().time + kv::RT().random().Range(0.0f, maxInterval); }

void Blink::Update() {
    const double now = kv::RT().time().time;
    if (!closed_ && now >= nextBlink_) {
        SetClosed(true);
    } else if (closed_ && now >= nextBlink_ + closedFor) {
        SetClosed(false);
        // Counted from the opening, not from the closing before it.
        nextBlink_ = now + kv::RT().random().Range(minInterval, maxInterval);
    }
}

void Blink::SetClosed(bool closed) {
    closed_ = closed;
    for (kv::Renderer* lid : {leftLid.get(), rightLid.get()})
        if (lid) lid->SetEnabled(closed);
}

}  // namespace kav::content
