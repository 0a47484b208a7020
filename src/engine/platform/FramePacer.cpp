#include "engine/platform/FramePacer.hpp"

#include <thread>

namespace kv {

FramePacer::FramePacer() : last_(std::chrono::steady_clock::now()) {}

float FramePacer::Pace(int targetFrameRate) {
    using namespace std::chrono;
    if (targetFrameRate > 0) {
        auto due = last_ + duration_cast<steady_clock::duration>(duration<double>(1.0 / targetFrameRate));
        // A frame that ran late is not made up for: the next one starts now.
        if (due > steady_clock::now()) std::this_thread::sleep_until(due);
    }
    auto now = steady_clock::now();
    float dt = duration<float>(now - last_).count();
    last_ = now;
    return dt;
}

void FramePacer::Reset() { last_ = std::chrono::steady_clock::now(); }

}  // namespace kv
