#pragma once
#include "engine/scene/Component.hpp"

#include <string>

namespace kav::content {

// Keeps a walker's feet on the ground: sets its animator's "pace" from how fast its agent goes,
// read against the gait its speed parameter blends to.
class Gait : public kv::Component {
public:
    std::string speedParameter = "Speed";
    float walkAt = 0;  // the parameter's value for walking
    float runAt = 1;   // and for running

    void Update() override;
};

}  // namespace kav::content
