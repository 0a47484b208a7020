#pragma once
#include "engine/core/Math.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

#include <vector>

namespace kav::content {

// The look of a place from noon to midnight: sun, sky, ambient and fog, lamps and lit windows.
// The day and night clock calls Apply as the hours turn; 0 is full day, 1 full night.
class DaylightLook : public kv::Component {
public:
    kv::Ref<kv::Light> sun;
    std::vector<kv::Ref<kv::Light>> streetLamps;  // brighter at night
    std::vector<kv::Ref<kv::Light>> roomLamps;    // lit at every hour
    std::vector<kv::MaterialRef> windows;         // glow at night

    void Awake() override { Apply(night_); }
    void Apply(float night01);
    float night() const { return night_; }

private:
    float night_ = 0;
};

// Finds the scene's daylight look and sets it; false when the scene has none.
bool SetNight(float night01);

}  // namespace kav::content
