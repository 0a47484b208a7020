#pragma once
#include "engine/scene/Component.hpp"

namespace kav {

// A trigger volume that plays a disc dropped into it, as music or as a sound that pauses the
// music, and takes the disc.
class JukeboxScript final : public kv::Component {
public:
    void OnTriggerEnter(kv::Collider& other) override;
};

}  // namespace kav
