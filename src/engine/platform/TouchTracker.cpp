/*
 * Keeps one entry per finger and moves it through its phases as events arrive. BeginFrame must run
 * once per frame, before that frame's events: it drops finished touches and resets the movement
 * that Move then adds up.
 */
#include "engine/platform/TouchTracker.hpp"

#include <algorithm>

namespace kv {

void TouchTracker::BeginFrame() {
    // Must come before the loop, which would turn an Ended touch back into a Stationary one and
    // keep it for good.
    std::erase_if(fingers_, [](const Finger& f) { return f.touch.phase == Touch::Phase::Ended; });
    for (Finger& f : fingers_) {
        f.touch.deltaPosition = {0, 0};
        f.touch.phase = f.liftPending ? Touch::Phase::Ended : Touch::Phase::Stationary;
        f.liftPending = false;
    }
}

TouchTracker::Finger* TouchTracker::Find(std::int64_t finger) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.finger == finger; });
    return it == fingers_.end() ? nullptr : &*it;
}

void TouchTracker::Down(std::int64_t finger, Vector2 pixels) {
    if (Find(finger)) return;
    // With ids 0 and 2 taken, the new finger gets 1. An ended touch holds its id until BeginFrame
    // removes it.
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.touch.fingerId == id; })) ++id;
    Finger f{finger, Touch{id, pixels, {0, 0}, Touch::Phase::Began}};
    fingers_.push_back(f);
}

void TouchTracker::Move(std::int64_t finger, Vector2 pixels) {
    Finger* f = Find(finger);
    if (!f || f->touch.phase == Touch::Phase::Ended) return;
    // Steps within a frame add up: 10 to 14 to 20 gives a delta of 10.
    f->touch.deltaPosition += pixels - f->touch.position;
    f->touch.position = pixels;
    if (f->touch.phase == Touch::Phase::Stationary) f->touch.phase = Touch::Phase::Moved;
}

void TouchTracker::Up(std::int64_t finger, Vector2 pixels) {
    Finger* f = Find(finger);
    if (!f) return;
    Move(finger, pixels);
    // A tap shows Began in this frame, Ended after the next BeginFrame, and is gone after the one
    // that follows.
    if (f->touch.phase == Touch::Phase::Began)
        f->liftPending = true;
    else
        f->touch.phase = Touch::Phase::Ended;
}

void TouchTracker::CancelAll() {
    // Skips the liftPending delay, so a touch that has just begun ends in the same frame.
    for (Finger& f : fingers_) f.touch.phase = Touch::Phase::Ended;
}

std::vector<Touch> TouchTracker::touches() const {
    std::vector<Touch> out;
    out.reserve(fingers_.size());
    for (const Finger& f : fingers_) out.push_back(f.touch);
    return out;
}

}  // namespace kv
