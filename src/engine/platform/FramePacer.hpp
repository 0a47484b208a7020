#pragma once
#include <chrono>

namespace kv {

// Holds the main loop to a frame rate by sleeping out what is left of each frame.
class FramePacer {
public:
    FramePacer();
    // Sleeps until 1/targetFrameRate after the previous frame began (no wait for 0 or less) and
    // returns the real seconds since then.
    float Pace(int targetFrameRate);
    // Forgets the time spent away (minimised), so the next frame is not one long step.
    void Reset();

private:
    std::chrono::steady_clock::time_point last_;
};

}  // namespace kv
