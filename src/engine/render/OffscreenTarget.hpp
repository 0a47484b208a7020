#pragma once
#include "engine/core/Math.hpp"

#include <memory>

namespace kv {

// A colour and depth target of its own, for drawing off screen (icons, previews) on the context
// that is current: bound while it lives; the target and viewport bound before come back after.
// RenderSystem::Render and ReadPixels then draw into it and read it back.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // False when the driver could not make it; nothing drawn then lands anywhere.
    bool ok() const;
    // Clears colour, alpha included (cameras clear to opaque), and depth.
    void Clear(Color color);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace kv
