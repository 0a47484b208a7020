#pragma once
#include "engine/render/Renderer.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace kav::content {

// Closes a face's eyelids for a moment every few seconds, at random. An open lid is not drawn at
// all: it would only cost triangles tucked under the brow.
class Blink : public kv::Component {
public:
    kv::Ref<kv::Renderer> leftLid, rightLid;
    float minInterval = 2.0f, maxInterval = 5.5f;  // seconds between blinks
    float closedFor = 0.12f;

    void Start() override;
    void Update() override;

private:
    void SetClosed(bool closed);
    double nextBlink_ = 0;
    bool closed_ = false;
};

}  // namespace kav::content
