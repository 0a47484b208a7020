#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Transform.hpp"

namespace kav::content {

// Closes a face's eyelids for a moment every few seconds, at random.
class Blink : public kv::Component {
public:
    kv::Ref<kv::Transform> leftLid, rightLid;
    float minInterval = 2.0f, maxInterval = 5.5f;  // seconds between blinks
    float closedFor = 0.12f;
    static constexpr float kOpen = 0.12f;  // an open lid's height, as a share of a closed one

    void Start() override;
    void Update() override;

private:
    void SetClosed(bool closed);
    double nextBlink_ = 0;
    bool closed_ = false;
};

}  // namespace kav::content
