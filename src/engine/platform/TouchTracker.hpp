#pragma once
#include "engine/input/Input.hpp"

#include <cstdint>
#include <vector>

namespace kv {

// Turns finger events into this frame's touches: each finger gets the lowest free id while it is
// down, a touch ends one frame after its finger lifts, and a tap within one frame still begins.
class TouchTracker {
public:
    void BeginFrame();
    void Down(std::int64_t finger, Vector2 pixels);
    void Move(std::int64_t finger, Vector2 pixels);
    void Up(std::int64_t finger, Vector2 pixels);
    void CancelAll();
    std::vector<Touch> touches() const;

private:
    struct Finger {
        std::int64_t finger;
        Touch touch;
        bool liftPending = false;  // lifted in the frame it began
    };
    Finger* Find(std::int64_t finger);
    std::vector<Finger> fingers_;
};

}  // namespace kv
